#include "windows/weights/frmaddweight.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/numberkinds.h"
#include "data/animals/animal.h"
#include "data/animals/lookups.h"
#include "data/animals/mysystem_weights.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "data/health/weighings.h"
#include "widgets/formhelpers.h"
#include "widgets/textfit.h"
#include "windows/editwindows/notesarea.h"
#include "windows/mainwindow/layout/mainwindownames.h"

#include <QLocale>

using editwindows::Mode;
using editwindows::TabList;

namespace {

const editwindows::CustomClass weightClasses[] = {{weightwindow::notesClass, editwindows::makeNotesArea}};

// The list is refilled with the option it shows as the window closes.
const editwindows::WindowSpec weightSpec{
    .name = editwindows::recordWindows("frmAddWeight"),
    .defaultTitle = "Add Weight",
    .layout = weightwindow::controls,
    .designWidth = weightwindow::designWidth,
    .designHeight = weightwindow::designHeight,
    .customClasses = weightClasses,
    .optionCombo = mainwindow::mainWindowControls("cboWeightOptions"),
    .list = TabList::Weights,
    .saveButton = weightwindow::weightControls("btnSave"),
    .deleteButton = weightwindow::weightControls("btnDelete"),
    .rereadOptionOnClose = true,
    .animalChooser = weightwindow::weightControls("picName"),
};

using language::gl;

QString currentAnimalName()
{
    return publicVar.A ? publicVar.A->name : QString();
}

// Whether the settings' unit is pounds and ounces now.
bool settingsInPounds(const Herd* herd)
{
    return herd && herd->user().weightMeasure.contains(QLatin1String("pounds"), Qt::CaseInsensitive);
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
    return numberKinds::valueOf(numberKinds::Kind::Quantity, text).value_or(0);
}

} // namespace

const char* const frmAddWeight::windowName = editwindows::recordWindows("frmAddWeight");

frmAddWeight::frmAddWeight(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent, Clock clock)
    : EditWindow(weightSpec, lists, std::move(herd), parent),
      clock_(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_WEIGHT_CONTROLS(OSTREVANE_BIND_CONTROL)
    picName->findSex.clear();
    picName->listMine = false;
    fitOwnTexts();
    connectHandlers();
    open();
}

// The date and time the window presets show whole.
void frmAddWeight::fitOwnTexts()
{
    const QDateTime widest(QDate(2024, 12, 28), QTime(23, 58));
    textFit::fitSample(txtWeightDate, mysystem::cShortDate(widest), textFit::smallestTextSize);
    textFit::fitSample(txtWeightTime, QLocale().toString(widest.time(), QLocale::ShortFormat), textFit::smallestTextSize);
}

void frmAddWeight::connectHandlers()
{
    connect(btnDatePicker, &PictureButton::mouseUp, this, &frmAddWeight::btnDatePicker_MouseUp);
}

// The title names the main window's animal, whichever weighing is edited.
QString frmAddWeight::titleByMode() const
{
    return gl(mode() == Mode::Edit ? "Edit Weight" : "New Weight") + QStringLiteral(" - ") + currentAnimalName();
}

void frmAddWeight::prepareOpen()
{
    const QString animalWord = herd() ? herd()->user().animalType : QString();
    lblInfo->setText(gl("Enter your") + QLatin1Char(' ') + animalWord + QLatin1Char(' ') + gl("weight"));
    // The unit as the settings hold it.
    lblWeightFormat->setText(herd() ? herd()->user().weightMeasure : QString());
    inPounds_ = settingsInPounds(herd().get());
    showPounds(inPounds_);
    if (mode() == Mode::Edit) return;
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

void frmAddWeight::showForEdit(const std::optional<weighings::Weighing>& stored)
{
    const weighings::Weighing shown = stored.value_or(weighings::Weighing{});
    timeStoredEmpty_ = stored && shown.time.isEmpty();
    {
        const ProgramWrite writing(*this);
        txtWeightID->setText(stored ? rowId() : QString());
        // The id first: the chooser shows that animal's name, then the name given.
        picName->txtId->setText(shown.animalId);
        picName->txtName->setText(dataConnect::readAnimal(herd()->connection(), shown.animalId).titleName());
        txtWeightDate->setText(mysystem::convSqlToShortDate(shown.date));
        txtWeightTime->setText(shown.time);
        txtWeight->setText(shown.weight);
        chkPregnant->setChecked(shown.pregnant);
        txtNotes->setPlainText(shown.notes);
        if (settingsInPounds(herd().get())) {
            txtPounds->setText(QString::number(mysystem::ConvertLbs(shown.weight)));
            txtOunces->setText(QString::number(mysystem::ConvertOZs(shown.weight)));
        }
    }
    forgetChanges();
}

void frmAddWeight::btnDatePicker_MouseUp()
{
    mysystem::setDatePicker(txtWeightDate);
}

// ---- Checks ----

QStringList frmAddWeight::poundsAndOuncesProblems()
{
    QStringList problems;
    const auto problem = [&problems](const char* text) { problems << gl(text); };
    // The shown row alone counts, before any box is filled in.
    const bool noneTyped = txtPounds->text().isEmpty() && txtOunces->text().isEmpty();
    if (noneTyped) problem("Please enter a weight");
    const ProgramWrite writing(*this);
    if (txtPounds->text().isEmpty())
        txtPounds->setText(QStringLiteral("0"));
    else if (!numberKinds::holds(numberKinds::Kind::Quantity, txtPounds->text()))
        problem("Pounds must be a number");
    if (txtOunces->text().isEmpty()) txtOunces->setText(QStringLiteral("0"));
    if (!numberKinds::holds(numberKinds::Kind::Quantity, txtOunces->text()))
        problem("Ounces must be a number");
    else if (typedAmount(txtOunces->text()) >= 16)
        problem("Ounces is 16 or more, please convert extra ounces to pounds.");
    // Each part may be 0, the weight they make may not.
    const bool partsRead = numberKinds::holds(numberKinds::Kind::Quantity, txtPounds->text())
                           && numberKinds::holds(numberKinds::Kind::Quantity, txtOunces->text());
    if (!noneTyped && partsRead && typedAmount(txtPounds->text()) + typedAmount(txtOunces->text()) <= 0)
        problem("Please enter a weight");
    return problems;
}

bool frmAddWeight::Validate()
{
    const std::optional<QStringList> typed = inPounds_ ? std::optional(poundsAndOuncesProblems()) : std::nullopt;
    const QStringList problems =
        weighings::problems(shownWeighing(), typed, mode() == Mode::Edit && timeStoredEmpty_);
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
    const ProgramWrite writing(*this);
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

bool frmAddWeight::store()
{
    settleWeight();
    const weighings::Weighing weighing = shownWeighing();
    const bool editing = mode() == Mode::Edit;
    return reportWrite(onDatabase([&](db::Connection& connection) {
        return editing ? weighings::updateWeighing(connection, settings(), rowId(), weighing)
                       : weighings::addWeighing(connection, settings(), weighing);
    }));
}

// A refusal has said why: the failed-update message is for a failed write.
void frmAddWeight::saveClicked()
{
    if (!Validate()) return;
    const bool stored = store();
    if (mode() == Mode::Add) {
        if (stored) offerAnother();
        return;
    }
    if (!stored) {
        messages::msgBox(gl("Record failed to update"));
        return;
    }
    closeSaved();
}

void frmAddWeight::offerAnother()
{
    const messages::Answer another = messages::askYesNo(gl("Do you want to add another weight") + QLatin1Char('?'),
                                                        gl("Add Weight"), messages::Icon::Question);
    if (another != messages::Answer::Yes) {
        closeSaved();
        return;
    }
    // The animal, date, time, pregnancy and notes stay for the next weighing.
    {
        const ProgramWrite writing(*this);
        for (QLineEdit* box : {static_cast<QLineEdit*>(txtWeight), static_cast<QLineEdit*>(txtPounds),
                               static_cast<QLineEdit*>(txtOunces)})
            box->clear();
    }
    forgetChanges();
}

void frmAddWeight::deleteClicked()
{
    if (!confirmed(gl("Are you sure you want to permanently delete this record") + QLatin1Char('?'))) return;
    const weighings::Outcome outcome =
        onDatabase([&](db::Connection& connection) { return weighings::deleteWeighing(connection, settings(), rowId()); });
    // A row that went already is no failure.
    if (!outcome.written() && outcome.result != weighings::Result::NoSuchRow) {
        messages::msgBox(gl("Failed to delete record"));
        return;
    }
    closeDone();
}

// ---- Closing ----

void frmAddWeight::runCloseStep()
{
    EditWindow::runCloseStep();
    lists().repaintWeightChart();
}
