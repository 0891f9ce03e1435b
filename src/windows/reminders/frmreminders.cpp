#include "windows/reminders/frmreminders.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/pictures.h"
#include "data/db/database.h"
#include "data/herd/herd.h"
#include "data/records/doneflag.h"
#include "widgets/publicvar.h"
#include "engine/reports/listpdf.h"
#include "widgets/controls/recordrowsource.h"
#include "widgets/lplistboxprinter.h"
#include "widgets/menuaddedit.h"
#include "widgets/recordlistsource.h"
#include "widgets/toolitems.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/exportlist.h"
#include "windows/frmcalendar.h"
#include "windows/layout/layoutbuilder.h"
#include "windows/reminders/frmaddreminder.h"
#include "windows/reports/pdffiles.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMouseEvent>
#include "data/db/readonlyfile.h"

using namespace reminderswindow;

namespace {

const toolwindow::Spec remindersSpec{
    .name = toolwindow::toolWindows("frmReminders"),
    .title = "Reminders",
    .layout = controls,
    .lists = lists,
    .designWidth = designWidth,
    .designHeight = designHeight,
    // The choice of reminders and a few rows of the list.
    .leastContent = QSize(640, 240),
};

using language::gl;

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The list's rows, each written as the list first needs it.
class ReminderRows final : public RecordRowSource {
public:
    explicit ReminderRows(std::vector<reminders::Reminder> rows) : rows_(std::move(rows)) {}
    int rowCount() const override { return static_cast<int>(rows_.size()); }
    QStringList cells(int row) const override
    {
        const reminders::Reminder& reminder = rows_[static_cast<size_t>(row)];
        const QString date = mysystem::IsDate(reminder.dueDate) ? mysystem::convSqlToShortDate(reminder.dueDate) : QString();
        return {reminder.id, date, reminder.text,
                doneFlag::isDone(reminder.done) ? QStringLiteral("yes") : QStringLiteral("no")};
    }

private:
    std::vector<reminders::Reminder> rows_;
};

editwindows::EditWindowRegistry* recordWindows()
{
    return editwindows::EditWindowRegistry::of(mysystem::mainWindow());
}

} // namespace

frmReminders* frmReminders::shared(std::shared_ptr<Herd> herd)
{
    return sharedWindow(herd, [&herd] {
        auto* window = new frmReminders(std::move(herd));
        window->show();
        window->Event_Open();
        return window;
    });
}

frmReminders* frmReminders::sharedIfOpen()
{
    return windowIfOpen();
}

void frmReminders::showReminders(std::shared_ptr<Herd> herd)
{
    if (toolwindow::databaseOpenOrSay(herd)) shared(std::move(herd))->showCentred();
}

frmReminders::frmReminders(std::shared_ptr<Herd> herd)
    : ToolWindow(remindersSpec, std::move(herd), mysystem::mainWindow())
{
    bindControls();
    connectHandlers();
}

frmReminders::~frmReminders() = default;

void frmReminders::bindControls()
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_REMINDERS_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_REMINDERS_SETS(OSTREVANE_BIND_SET)
    Toolbar11->setMovable(false);
    Toolbar11->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    lpListboxPrinter1 = new lpListboxPrinter(this);
    finishFrame();
    lstReminders->setToolTip(gl("Click on a record to view details or edit."));
    lstReminders->setColumnMarks(DoneColumn, {{QStringLiteral("yes"), QStringLiteral("\u2713"), QColor(50, 200, 50)},
                                              {QStringLiteral("no"), QStringLiteral("X"), QColor(255, 0, 0)}});
    lstReminders->setAlternateRows(true);
    // A contextual press keeps the selection the menu acts on.
    lstReminders->viewport()->installEventFilter(this);
}

void frmReminders::connectHandlers()
{
    for (QRadioButton* option : optReminderDone)
        connect(option, &QRadioButton::clicked, this, &frmReminders::FillReminderList);
    connect(lstReminders, &RecordList::mouseDown, this, [this](int x, int y) { lastPress_ = QPoint(x, y); });
    connect(lstReminders, &RecordList::doubleClick, this, &frmReminders::lstReminders_DoubleClick);
    connect(lstReminders, &RecordList::constructContextualMenu, this,
            [this](QMenu* menu, int, int) { lstReminders_ConstructContextualMenu(menu); });
    connect(lstReminders, &RecordList::contextualMenuAction, this, &frmReminders::lstReminders_ContextualMenuAction);
    connect(Toolbar11, &QToolBar::actionTriggered, this, &frmReminders::Toolbar11_Action);
}

void frmReminders::Event_Open()
{
    showReminderToolbar();
    lstReminders->setHeadings({QStringLiteral("id"), gl("Date"), gl("Reminder"), gl("Completed")});
    // The widest short date shows whole in the user's form and size.
    lstReminders->widenColumnToFit(DateColumn, mysystem::cShortDate(QDateTime(QDate(2024, 12, 28), QTime(0, 0))));
    LoadReminders();
}

reminders::View frmReminders::view() const
{
    return optReminderDone[notDoneOption]->isChecked() ? reminders::View::NotDone : reminders::View::All;
}

void frmReminders::FillReminderList()
{
    std::vector<reminders::Reminder> rows = herdOpen() ? reminders::list(herd()->connection(), view())
                                                           : std::vector<reminders::Reminder>{};
    lstReminders->setRows(std::make_shared<const ReminderRows>(std::move(rows)));
}

void frmReminders::LoadReminders()
{
    FillReminderList();
}

QStringList frmReminders::selectedIds() const
{
    QStringList ids;
    for (int row = 0; row < lstReminders->rowCount(); ++row)
        if (lstReminders->isRowSelected(row)) ids << lstReminders->cell(row, IdColumn);
    return ids;
}

// ---- Commands ----

void frmReminders::markSelected(const QString& doneWord, const char* countWord, bool refillFirst)
{
    if (!herdOpen()) return;
    const recordMarks::Result result = reminders::markReminders(herd()->connection(), herd()->user(), selectedIds(), doneWord);
    if (refillFirst) FillReminderList();
    if (result.committed)
        messages::msgBox(gl("Updated") + QLatin1Char(' ') + QString::number(result.changed) + QLatin1Char(' ')
                         + gl(countWord));
    else
        messages::msgBox(QStringLiteral("Error updating record - ") + result.error);
    if (!refillFirst) FillReminderList();
}

void frmReminders::deleteSelected(const char* countWord)
{
    if (!herdOpen()) return;
    const rowDeletion::Outcome outcome = reminders::deleteReminders(herd()->connection(), herd()->user(), selectedIds());
    FillReminderList();
    if (outcome.ok)
        messages::msgBox(gl("Deleted") + QLatin1Char(' ') + QString::number(outcome.deleted) + QLatin1Char(' ')
                         + gl(countWord));
    else
        messages::msgBox(gl("Failed to delete record") + QStringLiteral(" - ") + outcome.error);
}

void frmReminders::removeDone()
{
    const messages::Answer sure = messages::askYesNo(
        gl("Are you sure you want to delete all completed reminders") + QLatin1Char('?'), gl("Delete Reminders"),
        messages::Icon::Question);
    if (sure != messages::Answer::Yes || !herdOpen()) return;
    const reminders::CleanUp cleaned = reminders::removeDone(herd()->connection(), herd()->user());
    if (!cleaned.ok) messages::msgBox(QStringLiteral("Error deleting records - ") + cleaned.error);
    LoadReminders();
}

void frmReminders::showCalendar()
{
    frmCalendar* calendar = frmCalendar::instance(herd());
    mysystem::centreMe(calendar, false);
    calendar->cboFilter->setCurrentText(gl("Reminders"));
    // Shown already with that filter: no load came of it.
    calendar->refreshIfStale();
    close();
}

void frmReminders::lstReminders_ConstructContextualMenu(QMenu* menu)
{
    for (const char* item : {"Mark - done", "Mark - not done", "Delete"}) menu->addAction(gl(item));
}

void frmReminders::lstReminders_ContextualMenuAction(QAction* item)
{
    if (!item) return;
    const QString text = item->text();
    if (sameText(text, gl("Mark - done")))
        markSelected(QStringLiteral("yes"), "reminders", false);
    else if (sameText(text, gl("Mark - not done")))
        markSelected(QStringLiteral("no"), "reminders", false);
    else if (sameText(text, gl("Delete")))
        deleteSelected("reminders");
}

void frmReminders::lstReminders_DoubleClick()
{
    const QModelIndex under = lstReminders->indexAt(lastPress_);
    if (!under.isValid() || !herdOpen()) return;
    const QString id = lstReminders->cell(under.row(), IdColumn);
    editwindows::EditWindowRegistry* windows = recordWindows();
    if (!windows) return;
    publicVar.editmode = true;
    frmAddReminder::openForEdit(*windows, id, reminders::read(herd()->connection(), id));
}

void frmReminders::showReminderToolbar()
{
    const auto add = [this](const char* name, const char* caption, const QPixmap& picture) {
        mysystem::AddToolItem(Toolbar11, false, QString::fromLatin1(name), gl(caption), QIcon(picture));
    };
    add("btnAdd", "Add", pictures::calendar());
    add("btnDelete", "Delete", pictures::delete_());
    add("btnDone", "Done", pictures::tick());
    add("btnNotDone", "Not done", pictures::cross());
    add("btnRemoveDone", "Clean up", pictures::clean());
    add("btnCalendar", "Calendar", pictures::calendar());
    add("btnExport", "Export", pictures::csv());
    add("btnPDF", "PDF", pictures::pdf());
    add("btnPrint", "Print", pictures::printer());
}

void frmReminders::Toolbar11_Action(QAction* item)
{
    if (!item) return;
    const QString name = item->objectName();
    const auto is = [&name](const char* key) { return sameText(name, QLatin1String(key)); };
    const bool writes = is("btnAdd") || is("btnDelete") || is("btnDone") || is("btnNotDone") || is("btnRemoveDone");
    if (writes && herd() && db::readOnlyFile::refused(herd()->connection())) return;
    if (is("btnAdd")) {
        if (editwindows::EditWindowRegistry* windows = recordWindows()) {
            publicVar.editmode = false;
            frmAddReminder::openForAdd(*windows);
        }
    } else if (is("btnDelete")) {
        deleteSelected("Reminders");
    } else if (is("btnDone")) {
        markSelected(QStringLiteral("yes"), "Reminders", false);
    } else if (is("btnNotDone")) {
        markSelected(QStringLiteral("n"), "Reminders", false);
    } else if (is("btnRemoveDone")) {
        removeDone();
    } else if (is("btnCalendar")) {
        showCalendar();
    } else if (is("btnExport")) {
        (void)Export::exportCSV(gl("Reminders"), lstReminders, QString(), QString()); // it says its own outcome
    } else if (is("btnPDF")) {
        if (lstReminders->rowCount() == 0) {
            messages::msgBox(gl("Nothing to print"));
            return;
        }
        const RecordListSource source(*lstReminders);
        pdfFiles::showWritten(Print::printPdfList(pdfFiles::askingTarget(herd().get(), publicVar.A), source, gl("Reminders")));
    } else if (is("btnPrint")) {
        const QString title = gl("Reminders") + QStringLiteral(" - ") + mysystem::cShortDate(QDateTime::currentDateTime());
        lpListboxPrinter1->Print(*lstReminders, title, true, false);
    }
}

bool frmReminders::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lstReminders->viewport() && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        return true;
    return ToolWindow::eventFilter(watched, event);
}

void frmReminders::closeEvent(QCloseEvent* event)
{
    publicVar.editmode = false;
    ToolWindow::closeEvent(event);
}
