// The treatment window: building it, its openers, its open and close steps
// and its two faces (adding for many animals, editing one stored row).
#include "windows/treatments/frmaddvaccination.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/animal.h"
#include "data/dataconnect.h"
#include "data/lookups.h"
#include "data/publicvar.h"
#include "data/settingslookups.h"
#include "data/user.h"
#include "data/words.h"
#include "widgets/animalselectionlist.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/menuaddedit.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"
#include "windows/treatments/mainlists.h"
#include "windows/treatments/treatmentlayout.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QFontMetrics>
#include <QLayout>
#include <QPushButton>
#include <QTextEdit>

namespace {

// The instructions are shown in the program's own words, whatever the language.
const QString addInstructions = QStringLiteral(
    "Check one or more names on the list.\nEnter the date and treatment.\nSchedule future treatments (optional).\n"
    "Click 'Done' if the treatment has already been administered.");
const QString editInstructions =
    QStringLiteral("Edit the date and treatment.\nClick 'Done' if the treatment has been administered.");

// Only a group box's caption is bold: its controls keep the normal weight.
void keepCaptionAloneBold(QWidget* group)
{
    for (QWidget* control : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QFont font = control->font();
        font.setBold(false);
        control->setFont(font);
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

QString animalType()
{
    return publicVar.U ? publicVar.U->animalType : QStringLiteral("Animal");
}

} // namespace

frmAddVaccination::frmAddVaccination()
{
    setObjectName(QStringLiteral("frmAddVaccination"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    connectHandlers();
    Event_Open();
}

frmAddVaccination::~frmAddVaccination() = default;

QPointer<frmAddVaccination>& frmAddVaccination::sharedSlot()
{
    static QPointer<frmAddVaccination> window;
    return window;
}

frmAddVaccination* frmAddVaccination::sharedIfOpen()
{
    return sharedSlot();
}

frmAddVaccination* frmAddVaccination::shared()
{
    QPointer<frmAddVaccination>& slot = sharedSlot();
    if (!slot) slot = new frmAddVaccination; // deletes itself when closed
    return slot;
}

// ---- the openers ----

frmAddVaccination* frmAddVaccination::openForAdd()
{
    publicVar.editmode = false;
    if (frmAddVaccination* open = sharedIfOpen()) {
        open->close();
    } else {
        // What closing a fresh window would do: the list refilled with the
        // option it would have kept, its chosen row forgotten.
        runClosingSteps(treatments::mainOption(), false, {});
    }
    frmAddVaccination* window = shared();
    window->setWindowTitle(language::gl(QStringLiteral("Add Treatment")));
    mysystem::centreMe(window, false);
    return window;
}

frmAddVaccination* frmAddVaccination::openForEdit(const QString& id)
{
    publicVar.editmode = true;
    frmAddVaccination* window = shared();
    mysystem::centreMe(window, false);
    window->fillFromRow(id);
    return window;
}

frmAddVaccination* frmAddVaccination::openFromCalendar()
{
    frmAddVaccination* window = sharedIfOpen();
    if (!window) {
        // A new window adds, whatever another window left in the edit flag.
        const bool flag = publicVar.editmode;
        publicVar.editmode = false;
        window = shared();
        publicVar.editmode = flag;
    }
    window->updateCalendar = true;
    mysystem::centreMe(window, false);
    return window;
}

// ---- building ----

void frmAddVaccination::buildControls()
{
    menu_ = MenuAddEdit::attachTo(this);
    setWindowTitle(QStringLiteral("Treatment"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    setCentralWidget(content);
    content->setFixedSize(treatments::layout::designWidth, treatments::layout::designHeight);
    // The window takes the size of its menu bar and content and keeps it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    builder_ = std::make_unique<layout::Builder>(this, content);
    builder_->build(treatments::layout::treatmentControls(), {});
    builder_->applyTabOrder();
    const layout::ControlRegistry& controls = builder_->registry();
    OSTREVANE_TREATMENT_CONTROLS(OSTREVANE_BIND_CONTROL)
    keepCaptionAloneBold(fmeEdit);
    keepCaptionAloneBold(fmeSchedule);
    // Typed texts are the user's, never new entries of a box's list.
    for (ComboBox* box : {cboVaccination, cboCategory, cboGroup, cboCage}) box->setInsertPolicy(QComboBox::NoInsert);
    txtNotes->setTabChangesFocus(true);
    applyTextSize();
}

// The user's language and text size; a control whose text outgrows its box
// at a large size shrinks until it fits.
void frmAddVaccination::applyTextSize()
{
    language::setLanguageAndFontSize(this);
    for (QObject* object : builder_->registry().inCreationOrder())
        if (auto* control = qobject_cast<QWidget*>(object)) textFit::fitText(control, textFit::smallestTextSize);
    fitDateField(txtVacsDate);
    fitDateField(txtVacsUntil);
}

void frmAddVaccination::connectHandlers()
{
    connect(cmdSave, &QPushButton::clicked, this, &frmAddVaccination::cmdSave_Action);
    connect(cmdDelete, &QPushButton::clicked, this, &frmAddVaccination::cmdDelete_Action);
    connectListHandlers();
}

// ---- opening ----

void frmAddVaccination::Event_Open()
{
    retainCboIndex = treatments::mainOption();
    lblFilter->setText(language::gl(QStringLiteral("My")) + QLatin1Char(' ') + animalType());
    refillList(true);
    if (publicVar.editmode) showEditFace();
    else showAddFace();
}

void frmAddVaccination::showAddFace()
{
    mode_ = Mode::Add;
    lblInfo->setText(addInstructions);
    textFit::fitText(lblInfo, textFit::smallestTextSize);
}

// Only the treatment's own fields and its two buttons, at the left edge.
void frmAddVaccination::showEditFace()
{
    mode_ = Mode::Edit;
    if (editFaceShown_) return;
    editFaceShown_ = true;
    if (publicVar.A && !publicVar.A->name.contains(QLatin1String("record"), Qt::CaseInsensitive))
        setWindowTitle(language::gl(QStringLiteral("Add treatment for")) + QLatin1Char(' ') + publicVar.A->titleName);
    lblInfo->setText(editInstructions);
    textFit::fitText(lblInfo, textFit::smallestTextSize);
    fmeEdit->move(0, fmeEdit->y());
    centralWidget()->setFixedSize(fmeEdit->width(), treatments::layout::editHeight);
    SearchList->hide();
    cmdSave->setText(language::gl(QStringLiteral("Update")));
    cmdDelete->show();
    for (QWidget* choosing : std::initializer_list<QWidget*>{optCStock, lblFilter, imgHeart, cboGroup, cboCage,
                                                            fmeSchedule, lblGroup, lblCage, cmdSelectAll, cmdClear})
        choosing->hide();
}

// The Edit opener's fill: the stored row in the fields, the window set to
// update it.
void frmAddVaccination::fillFromRow(const QString& id)
{
    const auto row = dataConnect::GetRecordset(QStringLiteral("SELECT * FROM vaccinations WHERE id = ?"), {id});
    const auto raw = [&row](const char* column) {
        return dataConnect::GetFieldString(row.get(), QString::fromLatin1(column), true);
    };
    // Stored once more escaped than read: the texts pass the reversal twice.
    const auto shown = [&row](const char* column) {
        return validate::rpa(dataConnect::GetFieldString(row.get(), QString::fromLatin1(column)));
    };
    showEditFace();
    rowId_ = id;
    editedAnimalId_ = raw("nameId");
    // The animal's name in these words, whatever the language.
    setWindowTitle(QStringLiteral("Edit treatment for ")
                   + dataConnect::getName(editedAnimalId_, QStringLiteral("bracketTitleName")));
    txtID->setText(raw("id"));
    txtVacsDate->setText(mysystem::convSqlToShortDate(dataConnect::GetFieldString(row.get(), QStringLiteral("dueDate"))));
    cboVaccination->setEditText(shown("vaccination"));
    cboCategory->setEditText(shown("category"));
    chkDone->setChecked(lists::GetCheckValue(dataConnect::GetFieldString(row.get(), QStringLiteral("done"))));
    txtNotes->setPlainText(shown("notes"));
}

// ---- closing ----

void frmAddVaccination::closeAfterSave(const QStringList& animals)
{
    savedAnimals_ = animals;
    close();
}

void frmAddVaccination::closeEvent(QCloseEvent* event)
{
    if (!closingStepsDone_) {
        closingStepsDone_ = true;
        // Released at once: the next opener makes a fresh window even before
        // this one's deletion comes round.
        if (sharedSlot() == this) sharedSlot() = nullptr;
        runClosingSteps(retainCboIndex, updateCalendar, savedAnimals_);
        if (updateCalendar) Q_EMIT calendarHandBack();
    }
    QMainWindow::closeEvent(event);
}

void frmAddVaccination::runClosingSteps(int option, bool toCalendar, const QStringList& savedAnimals)
{
    publicVar.editmode = false;
    if (toCalendar) {
        // The calendar shows the breeder's own stock only.
        for (const QString& id : savedAnimals) {
            if (dataConnect::GetStatusMyStock(id)) continue;
            messages::msgBox(language::gl(QStringLiteral(
                "Treatments has been saved but may not appear in the calendar if they are not your stock.")));
            break;
        }
        return;
    }
    treatments::refillMainList(option);
    treatments::forgetChosenTreatment();
}
