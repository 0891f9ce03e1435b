#include "windows/heat/frmaddheat.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "data/animaldates.h"
#include "data/heatcycles.h"
#include "data/publicvar.h"
#include "data/settingslookups.h"
#include "data/user.h"
#include "engine/heatstages.h"
#include "widgets/formhelpers.h"
#include "widgets/menuaddedit.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/frmcalendar.h"
#include "windows/layout/layoutbuilder.h"

#include <QSignalBlocker>
#include <QVBoxLayout>

using editwindows::EditWindow;
using editwindows::Mode;
using editwindows::TabList;

namespace {

const editwindows::StandInTable heatTable{
    .name = "frmAddHeat",
    .defaultTitle = "Add Heat Cycle",
    .controls = {},
    .optionCombo = "cboHeatOptions",
    .list = TabList::Heat,
    .addTitle = "Add Heat Cycle",
    .editTitle = "Edit Heat Cycle",
    .saveButton = "btnSave",
    .deleteButton = "btnDelete",
};

QString gl(const char* text)
{
    return language::gl(QString::fromUtf8(text));
}

// What Validate asks of each stage's field, in stage order.
constexpr const char* stageProblems[heatCycles::stageCount] = {
    "Please enter a valid date for the start of the Proestrus stage",
    "Please enter a valid date for the start of the Estrus stage",
    "Please enter a valid date for the start of the Diestrus stage",
    "Please enter a valid date for the start of the Anestrus stage",
};

// A stage's text as a date: the user's short form or an SQL date.
std::optional<QDate> stageDate(const QString& text)
{
    if (!mysystem::IsDate(text)) return std::nullopt;
    const mysystem::Date date = mysystem::convSqlToDate(mysystem::convDisplayDateToSql(text));
    if (!date) return std::nullopt;
    return date->date();
}

QString shown(const QDate& date)
{
    return mysystem::cShortDate(QDateTime(date, QTime(0, 0)));
}

} // namespace

const char* const frmAddHeat::windowName = "frmAddHeat";

frmAddHeat::frmAddHeat(editwindows::TabListOwner& lists, QWidget* parent)
    : EditWindow(heatTable, lists, parent, OwnControls{})
{
    buildControls();
    applyTextSize();
    connectHandlers();
    runOpenStep();
    Event_Open();
    adjustSize();
    mysystem::centreMe(this);
}

frmAddHeat::~frmAddHeat() = default;

void frmAddHeat::buildControls()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The window takes the size of its menu bar and content and keeps it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    MenuAddEdit::attachTo(this);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(heatwindow::designWidth, heatwindow::designHeight);
    column->addWidget(content);

    builder_ = std::make_unique<layout::Builder>(this, content);
    builder_->build(heatwindow::controls(), {});
    const layout::ControlRegistry& controls = builder_->registry();
    OSTREVANE_HEAT_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_HEAT_SETS(OSTREVANE_BIND_SET)
    // The pickers take the focus when clicked, not by Tab.
    for (PictureButton* picker : btnDatePicker) picker->setFocusPolicy(Qt::ClickFocus);
    builder_->applyTabOrder();

    for (QWidget* control : std::initializer_list<QWidget*>{lblInfo, btnSave, btnDelete, picName, txtID, lblNextHeat})
        adopt(control);
    adoptSet(QStringLiteral("txtHeatDate"), std::vector<QLineEdit*>(txtHeatDate.begin(), txtHeatDate.end()));
}

// The user's language and text size; a text that outgrows its box at that
// size shrinks until it fits.
void frmAddHeat::applyTextSize()
{
    language::setLanguageAndFontSize(this);
    for (QObject* object : builder_->registry().inCreationOrder())
        if (auto* control = qobject_cast<QWidget*>(object)) textFit::fitText(control, textFit::smallestTextSize);
    const QString widestDate = shown(QDate(2024, 12, 28));
    for (TextField* stage : txtHeatDate) textFit::fitSample(stage, widestDate, textFit::smallestTextSize);
}

void frmAddHeat::connectHandlers()
{
    connect(btnSave, &QPushButton::clicked, this, &frmAddHeat::btnSave_Action);
    connect(btnDelete, &QPushButton::clicked, this, &frmAddHeat::btnDelete_Action);
    for (int stage = 0; stage < heatCycles::stageCount; ++stage) {
        const auto index = static_cast<size_t>(stage);
        connect(txtHeatDate[index], &QLineEdit::textChanged, this, [this, stage] { txtHeatDate_TextChange(stage); });
        // A field's own press acts as its picker's whenever the field is enabled.
        connect(txtHeatDate[index], &TextField::mouseDown, this, [this, stage] { btnDatePicker_MouseUp(stage); });
        connect(btnDatePicker[index], &PictureButton::mouseUp, this, [this, stage] { btnDatePicker_MouseUp(stage); });
    }
    // Another female brings her own interval between heats; a fill sets
    // the next heat itself.
    connect(picName, &nameChooser::nameChanged, this, [this] {
        if (!isProgramWriting()) showNextHeat();
    });
}

// The window's own part of its open step, after the title and buttons by mode.
void frmAddHeat::Event_Open()
{
    picName->findSex = QStringLiteral("female");
    const QString animalWord = publicVar.U ? publicVar.U->animalType : QString();
    lblInfo->setText(gl("Enter your") + QLatin1Char(' ') + animalWord + QLatin1Char(' ') + gl("Heat Cycle"));
}

frmAddHeat* frmAddHeat::openFromCalendar(editwindows::EditWindowRegistry& windows)
{
    auto* window = qobject_cast<frmAddHeat*>(windows.reused(QLatin1String(windowName)));
    if (!window) return nullptr;
    window->updateCalendar = true;
    if (frmCalendar* calendar = frmCalendar::existing()) calendar->hide();
    return window;
}

// ---- The stage dates ----

void frmAddHeat::txtHeatDate_TextChange(int stage)
{
    if (mysystem::IsDate(txtHeatDate.at(static_cast<size_t>(stage))->text())) adjustHeatCycle(stage);
}

void frmAddHeat::btnDatePicker_MouseUp(int stage)
{
    mysystem::setDatePicker(txtHeatDate.at(static_cast<size_t>(stage)));
}

void frmAddHeat::adjustHeatCycle(int stage)
{
    if (stage < 0 || stage >= heatCycles::stageCount) {
        showNextHeat();
        return;
    }
    const std::optional<QDate> picked = stageDate(txtHeatDate[static_cast<size_t>(stage)]->text());
    if (!picked) return;
    const auto dates = heatStages::fromStage(stage, *picked, heatStages::settingsLengths());
    if (!dates) return;
    // Written without their change handling: only the user's pick derives.
    for (size_t index = 0; index < dates->size(); ++index) {
        const QSignalBlocker quiet(txtHeatDate[index]);
        txtHeatDate[index]->setText(shown((*dates)[index]));
    }
    showNextHeat();
}

void frmAddHeat::showNextHeat()
{
    const QString anestrus = txtHeatDate[heatCycles::stageCount - 1]->text();
    lblNextHeat->setText(anestrus.isEmpty() ? QString() : mysystem::nextHeatOf(picName->txtId->text(), anestrus));
}

// ---- Storing ----

heatCycles::Cycle frmAddHeat::shownCycle() const
{
    heatCycles::Cycle cycle;
    cycle.femaleId = picName->txtId->text();
    for (size_t index = 0; index < cycle.startDates.size(); ++index)
        cycle.startDates[index] = mysystem::convDisplayDateToSql(txtHeatDate[index]->text());
    return cycle;
}

bool frmAddHeat::Validate()
{
    QString problems;
    if (picName->txtId->text().isEmpty())
        problems += gl("Please select a name to add this heat cycle to") + QLatin1Char('\n');
    for (size_t index = 0; index < txtHeatDate.size(); ++index)
        if (!mysystem::IsDate(txtHeatDate[index]->text())) problems += gl(stageProblems[index]) + QLatin1Char('\n');
    if (problems.isEmpty()) return true;
    messages::msgBox(problems);
    return false;
}

void frmAddHeat::btnSave_Action()
{
    if (mode() == Mode::Edit)
        updateRecord();
    else
        saveRecord();
}

void frmAddHeat::saveRecord()
{
    if (!Validate()) return;
    const heatCycles::Cycle cycle = shownCycle();
    const heatCycles::Outcome outcome = publicVar.db ? heatCycles::insertCycle(*publicVar.db, cycle)
                                                     : heatCycles::Outcome{.error = QStringLiteral("No database is open")};
    if (!outcome.written()) {
        // Nothing was stored: the window stays with what was typed, to try again.
        messages::msgBox(QStringLiteral("Error saving record - ") + outcome.error);
        return;
    }
    savedFemale_ = cycle.femaleId;
    publicVar.editmode = false;
    close();
}

bool frmAddHeat::updateRecord()
{
    if (!Validate()) return false;
    const heatCycles::Cycle cycle = shownCycle();
    const heatCycles::Outcome outcome = publicVar.db ? heatCycles::updateCycle(*publicVar.db, rowId(), cycle)
                                                     : heatCycles::Outcome{.error = QStringLiteral("No database is open")};
    // A failure leaves the row as it was and the window with what it shows.
    switch (outcome.result) {
    case heatCycles::Result::NoSuchRow:
        messages::msgBox(QStringLiteral("Error updating record - ") + outcome.error);
        return false;
    case heatCycles::Result::Failed:
        messages::msgBox(QStringLiteral("Error Updating record - ") + outcome.error);
        return false;
    case heatCycles::Result::Written:
        savedFemale_ = cycle.femaleId;
        break;
    }
    publicVar.editmode = false;
    close();
    return true;
}

void frmAddHeat::btnDelete_Action()
{
    const QString question =
        gl("Are you sure you want to remove the heat cycle for ") + picName->txtName->text() + QLatin1Char('?');
    if (messages::askYesNo(question, QString(), messages::Icon::Question) != messages::Answer::Yes) return;
    deleteHeatCycle(rowId());
    lists().refillTabList(TabList::Heat, lists().optionIndex(QLatin1String(heatTable.optionCombo)));
    close();
}

bool frmAddHeat::deleteHeatCycle(const QString& id)
{
    const heatCycles::Outcome outcome = publicVar.db ? heatCycles::deleteCycle(*publicVar.db, id) : heatCycles::Outcome{};
    // A row that went already is no failure.
    if (outcome.written() || outcome.result == heatCycles::Result::NoSuchRow) return true;
    messages::msgBox(gl("Failed to delete record"));
    return false;
}

// ---- Closing ----

void frmAddHeat::runCloseStep()
{
    publicVar.editmode = false;
    if (!updateCalendar) {
        lists().refillTabList(TabList::Heat, retainCboIndex);
        lists().clearTabRowId(TabList::Heat);
        return;
    }
    // The calendar shows the own stock's cycles only.
    if (savedFemale_ && !dataConnect::GetStatusMyStock(*savedFemale_))
        messages::msgBox(gl("This heat has been saved but it wont appear in the calendar as it is not your stock."));
    frmCalendar* calendar = frmCalendar::instance();
    calendar->loadCalendar(false);
    calendar->show();
}
