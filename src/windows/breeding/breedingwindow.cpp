// The window itself: its own fitting of the texts, its open steps, an
// edited row shown, the due date, the breed list, the date pickers, Save and
// Delete.
#include "windows/breeding/breedingwindow.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "base/numberkinds.h"
#include "base/validate.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/choiceboxes.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/formhelpers.h"
#include "widgets/menuaddedit.h"
#include "widgets/namechooser.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace breeding {

namespace {

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

using language::gl;

QString today()
{
    return mysystem::cShortDate(QDateTime::currentDateTime());
}

// Shrinks the control's font, down to the smallest size, while it does not fit.
template <typename DoesNotFit>
void shrinkWhile(QWidget* control, DoesNotFit doesNotFit)
{
    QFont font = control->font();
    while (font.pointSize() > textFit::smallestTextSize && doesNotFit(QFontMetrics(font))) {
        font.setPointSize(font.pointSize() - 1);
        control->setFont(font);
    }
}

// Paints a group box as a frame whose line runs through the middle of its
// caption, the caption at the standard text size (smaller when it would run
// past the frame): the controls below a caption then stay clear of both at
// every text size.
class CaptionFrame : public QObject {
public:
    explicit CaptionFrame(QGroupBox* box) : QObject(box), box_(box), caption_(box->font())
    {
        constexpr int indent = 16;
        caption_.setPointSize(textFit::standardTextSize);
        while (caption_.pointSize() > textFit::smallestTextSize
               && QFontMetrics(caption_).horizontalAdvance(box->title()) + indent > box->width())
            caption_.setPointSize(caption_.pointSize() - 1);
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_ || event->type() != QEvent::Paint) return false;
        QPainter painter(box_);
        const QFontMetrics metrics(caption_);
        const int lineAt = box_->title().isEmpty() ? 1 : metrics.height() / 2;
        painter.setPen(box_->palette().color(QPalette::Mid));
        painter.drawRoundedRect(QRectF(0.5, lineAt + 0.5, box_->width() - 1.0, box_->height() - lineAt - 1.0), 3, 3);
        if (!box_->title().isEmpty()) {
            const QRect text(8, 0, metrics.horizontalAdvance(box_->title()) + 4, metrics.height());
            painter.fillRect(text, box_->palette().color(QPalette::Window));
            painter.setFont(caption_);
            painter.setPen(box_->palette().color(QPalette::WindowText));
            painter.drawText(text, Qt::AlignCenter, box_->title());
        }
        return true;
    }

private:
    QGroupBox* box_;
    QFont caption_;
};

// A group box's bold is its caption's alone: what it holds is written
// plainly. Whether the control's font changed.
bool plainInsideBoldBoxes(QWidget* control)
{
    const auto* box = qobject_cast<QGroupBox*>(control->parentWidget());
    if (!box || !box->font().bold() || qobject_cast<QGroupBox*>(control)) return false;
    QFont font = control->font();
    font.setBold(false);
    control->setFont(font);
    return true;
}

// The control's font back at the user's text size.
void atUserSize(QWidget* control)
{
    QFont font = control->font();
    font.setPointSize(std::max(publicVar.gIntFontSize, textFit::smallestTextSize));
    control->setFont(font);
}

// The room a one-line label and a date field need beyond what the general
// rule checks: a label's line within its height, a whole date within its field.
void fitOwnRules(QWidget* control, const QStringList& dateFields)
{
    if (auto* label = qobject_cast<QLabel*>(control); label && !label->wordWrap()) {
        shrinkWhile(label, [label](const QFontMetrics& metrics) { return metrics.height() > label->height(); });
    } else if (auto* date = qobject_cast<QLineEdit*>(control); date && dateFields.contains(date->objectName())) {
        constexpr int frame = 10;
        const QString widest = mysystem::cShortDate(QDateTime(QDate(2024, 12, 28), QTime(0, 0)));
        shrinkWhile(date, [date, &widest](const QFontMetrics& metrics) {
            return metrics.horizontalAdvance(widest) + frame > date->width();
        });
    }
}

} // namespace

BreedingWindow::BreedingWindow(const BreedingSpec& spec, editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent)
    : EditWindow(spec.window, lists, std::move(herd), parent), spec_(spec)
{
    bindControls();
    frameGroupBoxes();
    fitOwnTexts();
    connectHandlers();
    open();
}

BreedingWindow::~BreedingWindow() = default;

void BreedingWindow::bindControls()
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_BREEDING_WINDOW_CONTROLS(OSTREVANE_BIND_CONTROL)
}

// Each box drawn with its caption on the frame.
void BreedingWindow::frameGroupBoxes()
{
    for (QObject* made : registry().inCreationOrder())
        if (auto* box = qobject_cast<QGroupBox*>(made)) new CaptionFrame(box); // owned by the box
}

// After the common fitting: what a bold box holds written plainly (and
// fitted again at the user's size), the choosers' parts by their own rule,
// and the window's own rules for one-line labels and date fields.
void BreedingWindow::fitOwnTexts()
{
    for (QObject* made : registry().inCreationOrder()) {
        auto* control = qobject_cast<QWidget*>(made);
        if (!control) continue;
        if (plainInsideBoldBoxes(control)) {
            atUserSize(control);
            textFit::fitText(control, textFit::smallestTextSize);
        }
        if (qobject_cast<nameChooser*>(control))
            textFit::fitTexts(control);
        else
            fitOwnRules(control, {latin(spec_.firstDate), latin(spec_.bornDate)});
    }
}

// Also for a text the window writes later, from the user's size again.
void BreedingWindow::refitText(QLabel* caption) const
{
    atUserSize(caption);
    fitText(caption);
}

void BreedingWindow::fitText(QWidget* control) const
{
    textFit::fitText(control, textFit::smallestTextSize);
    fitOwnRules(control, {latin(spec_.firstDate), latin(spec_.bornDate)});
}

void BreedingWindow::connectHandlers()
{
    connect(specControl<QPushButton>(spec_.makeRecords), &QPushButton::clicked, this, &BreedingWindow::makeRecords);
    // The breeds recorded so far, read again each time the list opens.
    connect(cboBreed, &ComboBox::mouseDown, this,
            [this] { lists::GetList(herd().get(), records::Table::Animals, QStringLiteral("Breed"), cboBreed); });
    for (const DatePicker& picker : spec_.datePickers) {
        QLineEdit* date = fieldOf(picker.field);
        connect(registry().get<PictureButton>(latin(picker.button)), &PictureButton::mouseUp, this,
                [date] { mysystem::setDatePicker(date); });
    }
    if (*spec_.dueLabel) connect(fieldOf(spec_.firstDate), &QLineEdit::textChanged, this, &BreedingWindow::showDueDate);
    if (*spec_.notPregnant)
        connect(specControl<QCheckBox>(spec_.notPregnant), &QCheckBox::toggled, this,
                [this](bool ticked) { ShowLitterDetails(!ticked); });
    offerEditItems(txtNotes);
}

// After the common part (mode, kept option, titles and buttons by mode).
void BreedingWindow::prepareOpen()
{
    if (const std::shared_ptr<Herd>& herd = this->herd()) {
        const User& settings = herd->user();
        lblMaleTitle->setText(settings.father);
        lblFemaleTitle->setText(settings.mother);
        refitText(lblMaleTitle);
        refitText(lblFemaleTitle);
    }
    if (spec_.todayAsFirstDate) fieldOf(spec_.firstDate)->setText(today());
    if (spec_.dateHints) {
        const QString hint = gl("Enter the date in the same format as your system Short Date") + QLatin1Char('\n')
                             + gl("for example - ") + today();
        fieldOf(spec_.firstDate)->setToolTip(hint);
        fieldOf(spec_.bornDate)->setToolTip(hint);
    }
    picFather->findSex = QStringLiteral("male");
    picMother->findSex = QStringLiteral("female");
    for (nameChooser* parent : {picFather, picMother}) parent->listMine = true;
    cboBreed->setFocus();
}

void BreedingWindow::showForEdit(const breedingRecords::Form& row)
{
    {
        const ProgramWrite writing(*this);
        if (spec_.rereadsOptionOnEdit) retainCboIndex = lists().optionIndex(latin(spec_.window.optionCombo));
        txtID->setText(row.id);
        cboBreed->setCurrentText(row.breed);
        picFather->setChosen(row.fatherName, row.fatherId);
        picMother->setChosen(row.motherName, row.motherId);
        fieldOf(spec_.firstDate)->setText(breedingRecords::shownDate(row.mated));
        txtNotes->setPlainText(row.notes);
        if (*spec_.notPregnant) specControl<QCheckBox>(spec_.notPregnant)->setChecked(row.unsuccessful);
        // An empty date born empties what an earlier row left there.
        fieldOf(spec_.bornDate)->setText(breedingRecords::shownDate(row.born));
        for (const ShownText& shown : spec_.shownCounts) fieldOf(shown.field)->setText(row.*shown.value);
    }
    forgetChanges();
}

// "Due" and the first date plus the gestation days; nothing without a date.
void BreedingWindow::showDueDate()
{
    QLabel* due = specControl<QLabel>(spec_.dueLabel);
    const std::optional<QDate> date =
        breedingRecords::dueDate(textOf(spec_.firstDate), herd() ? herd()->user().gestation : QString());
    due->setText(date ? gl("Due") + QLatin1Char(' ') + mysystem::cShortDate(QDateTime(*date, QTime(0, 0)))
                      : QString());
    refitText(due);
}

void BreedingWindow::ShowLitterDetails(bool show)
{
    if (QGroupBox* births = specControl<QGroupBox>(spec_.birthsBox)) births->setVisible(show);
}

QString BreedingWindow::textOf(const char* name) const
{
    QWidget* found = control(latin(name));
    if (auto* line = qobject_cast<QLineEdit*>(found)) return line->text();
    if (auto* box = qobject_cast<QComboBox*>(found)) return box->currentText();
    if (auto* animal = qobject_cast<nameChooser*>(found)) return animal->txtName->text();
    if (auto* text = qobject_cast<QPlainTextEdit*>(found)) return text->toPlainText();
    return {};
}

QLineEdit* BreedingWindow::fieldOf(const char* name) const
{
    return specControl<QLineEdit>(name);
}

// ---- Save

void BreedingWindow::saveClicked()
{
    if (findValidateBoxErrors() || !parentsConfirmed()) return;
    breedingRecords::CommandCopy copy(settings());
    if (!storedAnew([&] { return updateRow(copy); }, [&] { return insertRow(copy).has_value(); })) return;
    const messages::Answer another = messages::askYesNo(gl(spec_.addAnother) + QLatin1Char('?'),
                                                        gl(spec_.addAnotherTitle), messages::Icon::Question);
    if (another == messages::Answer::Yes)
        addAnother();
    else
        closeSaved();
}

// The next mating of the same pair, or of one of them: the notes and the
// chosen animals stay.
void BreedingWindow::addAnother()
{
    const ProgramWrite writing(*this);
    publicVar.editmode = false;
    setMode(editwindows::Mode::Add);
    setRowId(QString());
    for (const char* name : spec_.cleared) {
        QWidget* found = control(latin(name));
        if (auto* line = qobject_cast<QLineEdit*>(found))
            line->clear();
        else if (auto* box = qobject_cast<QComboBox*>(found))
            box->setCurrentText(QString());
        else if (auto* tick = qobject_cast<QCheckBox*>(found))
            tick->setChecked(false);
    }
}

breedingRecords::Columns BreedingWindow::rowColumns() const
{
    breedingRecords::Columns columns;
    for (const Column& column : spec_.columns) {
        QString value;
        switch (column.source) {
        case Source::Text: value = textOf(column.control); break;
        case Source::Count: value = numberKinds::storedForm(numberKinds::Kind::Count, textOf(column.control)); break;
        case Source::Date: value = breedingRecords::sqlDate(textOf(column.control)); break;
        case Source::Notes: value = validate::rma(textOf(column.control)); break;
        case Source::Ticked:
            value = mysystem::GetCheckboxString(specControl<QCheckBox>(column.control)->isChecked());
            break;
        case Source::FatherId: value = picFather->txtId->text(); break;
        case Source::MotherId: value = picMother->txtId->text(); break;
        case Source::Due: {
            const std::optional<QDate> due =
                breedingRecords::dueDate(textOf(spec_.firstDate), herd() ? herd()->user().gestation : QString());
            if (due) value = due->toString(QStringLiteral("yyyy-MM-dd"));
            break;
        }
        }
        columns.append({latin(column.name), value});
    }
    return columns;
}

// A row gone from under an update says no more than that the update failed.
bool BreedingWindow::stored(const rowWrite::Outcome& outcome) const
{
    if (outcome.result == rowWrite::Result::NoSuchRow) return false;
    return reportWrite(outcome);
}

std::optional<qint64> BreedingWindow::insertRow(breedingRecords::CommandCopy& copy)
{
    const breedingRecords::Columns columns = rowColumns();
    const rowWrite::Outcome outcome = onDatabase(
        [&](db::Connection& connection) { return breedingRecords::insertRow(connection, columns, copy); });
    if (!stored(outcome)) return std::nullopt;
    savedFemaleId_ = picMother->txtId->text();
    return outcome.id;
}

bool BreedingWindow::updateRow(breedingRecords::CommandCopy& copy)
{
    const breedingRecords::Columns columns = rowColumns();
    const rowWrite::Outcome outcome = onDatabase(
        [&](db::Connection& connection) { return breedingRecords::updateRow(connection, rowId(), columns, copy); });
    if (!stored(outcome)) return false;
    savedFemaleId_ = picMother->txtId->text();
    return true;
}

// ---- Delete

void BreedingWindow::deleteClicked()
{
    const messages::Answer sure =
        messages::askYesNo(gl("Are you sure you want to permanently delete this record") + QLatin1Char('?'),
                           gl("Delete Record"), messages::Icon::Question);
    if (sure != messages::Answer::Yes) return;
    breedingRecords::CommandCopy copy(settings());
    const rowWrite::Outcome outcome = onDatabase(
        [&](db::Connection& connection) { return breedingRecords::deleteRow(connection, rowId(), copy); });
    if (!outcome.written()) messages::msgBox(gl("Failed to delete record"));
    closeDone();
}

} // namespace breeding
