// The treatment window: its spec, its openers, its two faces (adding for many
// animals, editing one stored row) and the showing of a stored treatment.
#include "windows/treatments/frmaddvaccination.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "data/animals/animal.h"
#include "data/animals/lookups.h"
#include "data/animals/settingslookups.h"
#include "widgets/publicvar.h"
#include "data/health/treatments.h"
#include "data/db/user.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/mainwindow/layout/mainwindownames.h"

#include <QDateTime>
#include <QFontMetrics>

#include <algorithm>

using editwindows::Mode;

namespace {

using editwindows::Entry;
using treatmentwindow::treatmentControls;

const editwindows::BoxCheck treatmentBoxes[] = {
    {treatmentControls("txtVacsDate"), Entry::Date, "Please enter the treatment date in a valid format"},
    {treatmentControls("txtVacsUntil"), Entry::Date, "Please enter a proper date in the UNTIL box"},
    {treatmentControls("txtVacsEvery"), Entry::Days, "Please enter the schedule interval as a number of days"},
};

const editwindows::WindowSpec treatmentSpec{
    .name = editwindows::recordWindows("frmAddVaccination"),
    .defaultTitle = "Treatment",
    .layout = treatmentwindow::controls,
    .designWidth = treatmentwindow::designWidth,
    .designHeight = treatmentwindow::designHeight,
    .optionCombo = mainwindow::mainWindowControls("cboVaccinationOptions"),
    .list = editwindows::TabList::Treatments,
    .saveButton = treatmentwindow::treatmentControls("cmdSave"),
    .deleteButton = treatmentwindow::treatmentControls("cmdDelete"),
    .writeTexts = {.insertFailed = "Error saving record - "},
    .boxChecks = treatmentBoxes,
};

// The instructions are shown in the program's own words, whatever the language.
const QString addInstructions = QStringLiteral(
    "Check one or more names on the list.\nEnter the date and treatment.\nSchedule future treatments (optional).\n"
    "Click 'Done' if the treatment has already been administered.");
const QString editInstructions =
    QStringLiteral("Edit the date and treatment.\nClick 'Done' if the treatment has been administered.");

// The controls the user's text size reaches (pictures keep their own font).
bool takesTheTextSize(const QWidget* control)
{
    if (qobject_cast<const QLabel*>(control)) return language::usesStandardFont(control);
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractButton*>(control)
           || qobject_cast<const QComboBox*>(control) || qobject_cast<const QTextEdit*>(control);
}

// Only a group box's caption is bold: its controls keep the normal weight.
// Those the user's text size reaches are fitted to their boxes again at that
// weight, from that size, as the bold text may have been shrunk further.
void keepCaptionAloneBold(QWidget* group)
{
    for (QWidget* control : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!takesTheTextSize(control)) {
            // The rest keeps following the group's size: only the weight is its own.
            QFont plain;
            plain.setResolveMask(0);
            plain.setBold(false);
            control->setFont(plain);
            continue;
        }
        QFont font = control->font();
        font.setBold(false);
        font.setPointSize(std::max(1, publicVar.gIntFontSize));
        control->setFont(font);
        textFit::fitText(control, textFit::smallestTextSize);
    }
}

// A date field narrower than a date at the chosen size takes the largest
// size at which a whole date shows.
void fitDateField(QLineEdit* field)
{
    const QString longest = mysystem::cShortDate(QDateTime(QDate(2024, 12, 30), QTime(0, 0)));
    constexpr int frameAndMargins = 12;
    QFont font = field->font();
    while (font.pointSize() > textFit::smallestTextSize
           && QFontMetrics(font).horizontalAdvance(longest) + frameAndMargins > field->width()) {
        font.setPointSize(font.pointSize() - 1);
        field->setFont(font);
    }
}

QString animalType(const Herd* herd)
{
    return herd ? herd->user().animalType : QStringLiteral("Animal");
}

} // namespace

const char* const frmAddVaccination::windowName = editwindows::recordWindows("frmAddVaccination");

frmAddVaccination::frmAddVaccination(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent)
    : EditWindow(treatmentSpec, lists, std::move(herd), parent)
{
    bindControls();
    fitOwnTexts();
    connectListHandlers();
    open();
}

void frmAddVaccination::bindControls()
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_TREATMENT_CONTROLS(OSTREVANE_BIND_CONTROL)
    // Typed texts are the user's, never new entries of a box's list.
    for (ComboBox* box : {cboVaccination, cboCategory, cboGroup, cboCage}) box->setInsertPolicy(QComboBox::NoInsert);
    txtNotes->setTabChangesFocus(true);
}

void frmAddVaccination::fitOwnTexts()
{
    keepCaptionAloneBold(fmeEdit);
    keepCaptionAloneBold(fmeSchedule);
    fitDateField(txtVacsDate);
    fitDateField(txtVacsUntil);
}

// ---- the openers ----

frmAddVaccination* frmAddVaccination::openForAdd(editwindows::EditWindowRegistry& windows)
{
    publicVar.editmode = false;
    if (!windows.closeAnyOpen(QLatin1String(windowName), treatmentSpec)) return nullptr;
    auto* window = windows.reused<frmAddVaccination>();
    if (!window) return nullptr;
    window->setWindowTitle(language::gl(QStringLiteral("Add Treatment")));
    mysystem::centreMe(window, false);
    return window;
}

frmAddVaccination* frmAddVaccination::openFromCalendar(editwindows::EditWindowRegistry& windows,
                                                       std::function<void()> backToCalendar)
{
    auto* window = qobject_cast<frmAddVaccination*>(windows.forNewRecord(QLatin1String(windowName)));
    if (!window) return nullptr;
    window->returnToCalendarOnClose([window, back = std::move(backToCalendar)] {
        window->noteAnimalsOutsideStock();
        if (back) back();
    });
    mysystem::centreMe(window, false);
    return window;
}

// ---- opening ----

void frmAddVaccination::prepareOpen()
{
    lblFilter->setText(language::gl(QStringLiteral("My")) + QLatin1Char(' ') + animalType(herd().get()));
    refillList(true);
    if (mode() == Mode::Edit) showEditFace();
    else showAddFace();
}

void frmAddVaccination::showAddFace()
{
    lblInfo->setText(addInstructions);
    textFit::fitText(lblInfo, textFit::smallestTextSize);
}

// Only the treatment's own fields and its two buttons, at the left edge.
void frmAddVaccination::showEditFace()
{
    setMode(Mode::Edit);
    if (editFaceShown_) return;
    editFaceShown_ = true;
    if (publicVar.A && !publicVar.A->name.contains(QLatin1String("record"), Qt::CaseInsensitive))
        setWindowTitle(language::gl(QStringLiteral("Add treatment for")) + QLatin1Char(' ') + publicVar.A->titleName);
    lblInfo->setText(editInstructions);
    textFit::fitText(lblInfo, textFit::smallestTextSize);
    fmeEdit->move(0, fmeEdit->y());
    contentArea()->setFixedSize(fmeEdit->width(), treatmentwindow::editHeight);
    SearchList->hide();
    cmdSave->setText(language::gl(QStringLiteral("Update")));
    cmdDelete->show();
    for (QWidget* choosing : std::initializer_list<QWidget*>{optCStock, lblFilter, imgHeart, cboGroup, cboCage,
                                                            fmeSchedule, lblGroup, lblCage, cmdSelectAll, cmdClear})
        choosing->hide();
}

// ---- a stored treatment ----

void frmAddVaccination::showForEdit(const treatments::StoredTreatment& treatment)
{
    const ProgramWrite writing(*this);
    showEditFace();
    editedAnimalId_ = treatment.animalId;
    // The animal's name in these words, whatever the language.
    setWindowTitle(QStringLiteral("Edit treatment for ")
                   + dataConnect::readAnimal(herd()->connection(), editedAnimalId_).bracketTitleName());
    txtID->setText(treatment.id);
    txtVacsDate->setText(mysystem::convSqlToShortDate(treatment.dueDate));
    cboVaccination->setEditText(treatment.form.vaccination);
    cboCategory->setEditText(treatment.form.category);
    chkDone->setChecked(treatment.form.done);
    txtNotes->setPlainText(treatment.form.notes);
    forgetChanges();
}

treatments::TreatmentForm frmAddVaccination::shownTreatment() const
{
    return {cboVaccination->currentText(), cboCategory->currentText(), chkDone->isChecked(), txtNotes->toPlainText()};
}

// ---- closing ----

void frmAddVaccination::closeAfterSave(const QStringList& animals)
{
    savedAnimals_ = animals;
    closeSaved();
}

void frmAddVaccination::noteAnimalsOutsideStock() const
{
    for (const QString& id : savedAnimals_) {
        if (dataConnect::GetStatusMyStock(herd()->connection(), id)) continue;
        messages::msgBox(language::gl(
            QStringLiteral("Treatments has been saved but may not appear in the calendar if they are not your stock.")));
        return;
    }
}
