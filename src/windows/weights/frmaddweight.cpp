#include "windows/weights/frmaddweight.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/textnumbers.h"
#include "data/animal.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "data/weighings.h"
#include "widgets/formhelpers.h"
#include "widgets/menuaddedit.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"
#include "windows/layout/layoutbuilder.h"

#include <QLocale>
#include <QVBoxLayout>

using editwindows::Mode;
using editwindows::TabList;

namespace {

const editwindows::WindowSpec weightTable{
    .name = "frmAddWeight",
    .defaultTitle = "Add Weight",
    .controls = {},
    .optionCombo = "cboWeightOptions",
    .list = TabList::Weights,
    .saveButton = "btnSave",
    .deleteButton = "btnDelete",
    // The list is refilled with the option it shows as the window closes.
    .rereadOptionOnClose = true,
};

QString gl(const char* text)
{
    return language::gl(QString::fromUtf8(text));
}

QString currentAnimalName()
{
    return publicVar.A ? publicVar.A->name : QString();
}

// The weighing's number as stored: a point as the decimal separator.
QString storedNumber(double value)
{
    return QString::number(value, 'g', 10);
}

// Pounds or ounces as the user typed them: in the desktop's notation, or
// with a point; 0 when the text holds no number. Pounds are read so too: the
// check lets "2,5" pass on a desktop with a decimal comma, and a reading with
// a point alone would store it as 2 lb without a word.
double typedAmount(const QString& text)
{
    return textnumbers::typedNumber(text).value_or(0);
}

// A notes area as the weight window wants it: plain text, wrapped, and Tab
// moves on to the next control.
QWidget* makeNotesArea(QWidget* parent)
{
    auto* area = new QPlainTextEdit(parent);
    area->setTabChangesFocus(true);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return area;
}

} // namespace

const char* const frmAddWeight::windowName = "frmAddWeight";

frmAddWeight::frmAddWeight(editwindows::TabListOwner& lists, QWidget* parent, Clock clock)
    : EditWindow(weightTable, lists, parent, OwnControls{}),
      clock_(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
{
    buildControls();
    applyTextSize();
    connectHandlers();
    runOpenStep();
    Event_Open();
    adjustSize();
    mysystem::centreMe(this);
}

frmAddWeight::~frmAddWeight() = default;

void frmAddWeight::buildControls()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The window takes the size of its menu bar and content and keeps it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    MenuAddEdit::attachTo(this);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(weightwindow::designWidth, weightwindow::designHeight);
    column->addWidget(content);

    builder_ = std::make_unique<layout::Builder>(this, content);
    builder_->addCustomClass(QLatin1String(weightwindow::notesClass), makeNotesArea);
    builder_->build(weightwindow::controls(), {});
    const layout::ControlRegistry& controls = builder_->registry();
    OSTREVANE_WEIGHT_CONTROLS(OSTREVANE_BIND_CONTROL)
    builder_->applyTabOrder();
    picName->findSex.clear();
    picName->listMine = false;

    for (QWidget* control : std::initializer_list<QWidget*>{
             lblInfo, txtWeightDate, txtWeightTime, txtWeight, lblWeightFormat, btnDelete, btnSave, txtWeightID,
             txtOunces, txtPounds, picName, chkPregnant, txtNotes})
        adopt(control);
}

// The user's language and text size; a text that outgrows its box at that
// size shrinks until it fits.
void frmAddWeight::applyTextSize()
{
    language::setLanguageAndFontSize(this);
    for (QObject* object : builder_->registry().inCreationOrder())
        if (auto* control = qobject_cast<QWidget*>(object)) textFit::fitText(control, textFit::smallestTextSize);
    // The date and time the window presets show whole.
    const QDateTime widest(QDate(2024, 12, 28), QTime(23, 58));
    textFit::fitSample(txtWeightDate, mysystem::cShortDate(widest), textFit::smallestTextSize);
    textFit::fitSample(txtWeightTime, QLocale().toString(widest.time(), QLocale::ShortFormat), textFit::smallestTextSize);
}

void frmAddWeight::connectHandlers()
{
    connect(btnSave, &QPushButton::clicked, this, &frmAddWeight::btnSave_Action);
    connect(btnDelete, &QPushButton::clicked, this, &frmAddWeight::btnDelete_Action);
    connect(btnDatePicker, &PictureButton::mouseUp, this, &frmAddWeight::btnDatePicker_MouseUp);
}

// The window's own part of its open step, after the buttons by mode. The
// title names the main window's animal, whichever weighing is edited.
void frmAddWeight::Event_Open()
{
    const EditWindow::ProgramWrite writing(*this);
    const QString animalWord = publicVar.U ? publicVar.U->animalType : QString();
    lblInfo->setText(gl("Enter your") + QLatin1Char(' ') + animalWord + QLatin1Char(' ') + gl("weight"));
    // The unit as the settings hold it.
    const QString unit = publicVar.U ? publicVar.U->weightMeasure : QString();
    lblWeightFormat->setText(unit);
    inPounds_ = unit.contains(QLatin1String("pounds"), Qt::CaseInsensitive);
    showPounds(inPounds_);
    if (mode() == Mode::Edit) {
        setWindowTitle(gl("Edit Weight") + QStringLiteral(" - ") + currentAnimalName());
        return;
    }
    setWindowTitle(gl("New Weight") + QStringLiteral(" - ") + currentAnimalName());
    const QDateTime now = clock_();
    txtWeightDate->setText(mysystem::cShortDate(now));
    txtWeightTime->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
}

void frmAddWeight::showPounds(bool show)
{
    for (QWidget* part : std::initializer_list<QWidget*>{txtPounds, txtOunces, lblPounds, lblOunces, lblWeightLbs})
        part->setVisible(show);
    for (QWidget* part : std::initializer_list<QWidget*>{txtWeight, lblWeightFormat, lblWeight}) part->setVisible(!show);
}

void frmAddWeight::btnDatePicker_MouseUp()
{
    mysystem::setDatePicker(txtWeightDate);
}

// ---- Checks ----

bool frmAddWeight::Validate()
{
    QStringList problems;
    const auto problem = [&problems](const char* text) { problems << gl(text); };
    if (picName->txtId->text().isEmpty()) problem("Please select a name to add this weight to");
    // The shown row alone counts, before any box is filled in.
    const bool nothing = inPounds_ ? txtPounds->text().isEmpty() && txtOunces->text().isEmpty()
                                   : txtWeight->text().isEmpty();
    if (nothing) problem("Please enter a weight");
    if (!inPounds_) {
        if (!txtWeight->text().isEmpty() && !textnumbers::isNumeric(txtWeight->text())) problem("Weight must be a number");
    } else {
        const EditWindow::ProgramWrite writing(*this);
        if (txtPounds->text().isEmpty())
            txtPounds->setText(QStringLiteral("0"));
        else if (!textnumbers::isNumeric(txtPounds->text()))
            problem("Pounds must be a number");
        if (txtOunces->text().isEmpty()) txtOunces->setText(QStringLiteral("0"));
        if (!textnumbers::isNumeric(txtOunces->text()))
            problem("Ounces must be a number");
        else if (typedAmount(txtOunces->text()) >= 16)
            problem("Ounces is 16 or more, please convert extra ounces to pounds.");
    }
    if (!mysystem::IsDate(txtWeightDate->text())) problem("Please enter the weight date in a date format");
    const QString time = txtWeightTime->text();
    if (time.left(2) == QLatin1String("24")) problem("Weight time hours must be 0 to 23");
    if (time.size() < 4) problem("Please enter time in valid time format eg 1:23pm, 13:23, 13.23");
    if (problems.isEmpty()) return true;
    messages::msgBox(problems.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    return false;
}

// ---- Storing ----

// In pounds and ounces the weight is stored as decimal pounds with a point;
// a single box is stored as typed.
void frmAddWeight::settleWeight()
{
    if (!inPounds_) return;
    const EditWindow::ProgramWrite writing(*this);
    txtWeight->setText(storedNumber(typedAmount(txtPounds->text()) + typedAmount(txtOunces->text()) / 16));
}

weighings::Weighing frmAddWeight::shownWeighing() const
{
    return {.animalId = picName->txtId->text(),
            .date = mysystem::convDisplayDateToSql(txtWeightDate->text()),
            .time = txtWeightTime->text(),
            .weight = txtWeight->text(),
            .pregnant = chkPregnant->isChecked(),
            .notes = txtNotes->toPlainText()};
}

bool frmAddWeight::saveRecord()
{
    if (!Validate()) return false;
    settleWeight();
    const weighings::Outcome outcome = publicVar.db ? weighings::addWeighing(*publicVar.db, shownWeighing())
                                                    : weighings::Outcome{.error = QStringLiteral("No database is open")};
    if (outcome.written()) return true;
    messages::msgBox(QStringLiteral("Error saving record - ") + outcome.error);
    return false;
}

bool frmAddWeight::updateRecord()
{
    if (!Validate()) return false;
    settleWeight();
    const weighings::Outcome outcome = publicVar.db
                                           ? weighings::updateWeighing(*publicVar.db, rowId(), shownWeighing())
                                           : weighings::Outcome{.error = QStringLiteral("No database is open")};
    if (outcome.written()) return true;
    messages::msgBox(QStringLiteral("Error saving record - ") + outcome.error);
    return false;
}

void frmAddWeight::btnSave_Action()
{
    if (mode() == Mode::Edit) {
        if (updateRecord())
            close();
        else
            messages::msgBox(gl("Record failed to update"));
        return;
    }
    if (!saveRecord()) return;
    const messages::Answer another = messages::askYesNo(gl("Do you want to add another weight") + QLatin1Char('?'),
                                                        gl("Add Weight"), messages::Icon::Question);
    if (another != messages::Answer::Yes) {
        publicVar.editmode = false;
        close();
        return;
    }
    // The animal, date, time, pregnancy and notes stay for the next weighing.
    const EditWindow::ProgramWrite writing(*this);
    for (QLineEdit* box : {static_cast<QLineEdit*>(txtWeight), static_cast<QLineEdit*>(txtPounds),
                           static_cast<QLineEdit*>(txtOunces)})
        box->clear();
    forgetChanges();
}

void frmAddWeight::btnDelete_Action()
{
    const QString question = gl("Are you sure you want to permanently delete this record") + QLatin1Char('?');
    if (messages::askYesNo(question, QString(), messages::Icon::Question) != messages::Answer::Yes) return;
    const weighings::Outcome outcome =
        publicVar.db ? weighings::deleteWeighing(*publicVar.db, rowId()) : weighings::Outcome{};
    // A row that went already is no failure.
    if (!outcome.written() && outcome.result != weighings::Result::NoSuchRow) {
        messages::msgBox(gl("Failed to delete record"));
        return;
    }
    close();
}

// ---- Closing ----

void frmAddWeight::runCloseStep()
{
    EditWindow::runCloseStep();
    lists().repaintWeightChart();
}
