#pragma once
// The calendar window, reached through its one instance: the events of the
// open database (or of every database of the data folder) from three months
// back to four ahead, in a list and as the calendar page, chosen by a filter;
// a toolbar with an Add menu for new records, CSV export, reload, PDF and
// print. Shown by its openers, hidden while an Add window is open, released
// when closed.

#include "base/progress.h"
#include "engine/calendar/calendarevents.h"
#include "engine/calendar/combinedcalendar.h"
#include "data/db/database.h"
#include "data/lists/calendarevent.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/recordlist.h"
#include "widgets/runinbackground.h"
#include "widgets/toolbar1.h"
#include "windows/calendar/calendarlayout.h"
#include "windows/layout/controlbinding.h"
#include "windows/toolwindow/toolwindow.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QWebEngineView;

class frmCalendar : public toolwindow::ToolWindow<frmCalendar> {
    Q_OBJECT
public:
    // The window, made hidden for `herd` when there is none; its opener shows it.
    static frmCalendar* instance(std::shared_ptr<Herd> herd);
    // The window, or null.
    static frmCalendar* existing();

    // The openers of the main window: shown centred (a window closed a
    // moment ago gives way to a new one for `herd`) with the calendar of
    // `herd`; without an open herd the menu's says "Please open a database
    // first" and the toolbar's shows the combined calendar instead.
    static void showForMenu(std::shared_ptr<Herd> herd);
    static frmCalendar* showForToolbar(std::shared_ptr<Herd> herd);

    // True: the calendar covers every database of the data folder. Set by the
    // openers before a load; the toolbar follows it at the next load.
    bool combinedDb = false;

    OSTREVANE_CALENDAR_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // The open database's calendar for the filter: the list with the row of
    // today and the events, sorted by day in the direction last chosen; the
    // page shown when it exists. The flag has no effect.
    void loadCalendar(bool unused);
    // The same over every database of the data folder, read in a worker
    // with progress and Stop in the wait window while the window's controls
    // wait; combinedFinished tells the end. The open database, the current
    // animal, the settings and every file stay as they were.
    void loadCombinedCalendar(bool unused);
    bool combinedRunning() const { return combinedRun_.isRunning(); }

    // The open database's calendar shows its records as stored: loaded
    // again (without a hand-over to the browser) when the file changed since
    // the last load. The window does so itself when it is shown or
    // activated and, while shown, as a change comes; its openers call it
    // when the window may be showing already.
    void refreshIfStale();

    // The page of the list's rows around the month, as of now.
    static QString GenerateHTMLCalendar(const RecordList& list, int month, int year);
    // The page's parts (the engine builds them).
    static QString GenerateFourMonthHTMLCalendar(int month, int year, const std::vector<CalendarEvent>& events,
                                                 const QDateTime& now);
    static QString GenerateSingleMonthHTML(int month, int year, const std::vector<CalendarEvent>& events,
                                           const QStringList& monthNames, bool firstPair, const QDate& today);
    static QString GetDualCalendarCSS();
    static QString GetEnhancedCalendarTableCSS();
    static QString GetCategoryClass(const QString& category);
    static int DaysInMonth(int month, qint64 year);
    static bool IsLeapYear(qint64 year);
    static QString HTMLEncode(const QString& text);

    // The toolbar: emptied, and built for the calendar shown.
    void clearToolbar();
    void showCalendarToolbar();
    void Toolbar11_Action(QAction* item);
    void Toolbar11_DropDownMenuAction(QAction* item, QAction* entry);
    void btnCombined_Action();

    // What the calendar hands on outside the window: its page to the
    // browser, its list to an outside calendar's file. Tests put recorders in.
    struct Outputs {
        // Writes the calendar page of the list's rows ("calendar#today.html"
        // in the HTML folder) and hands it to the browser when asked; true
        // when written.
        std::function<bool(const RecordList& events, bool toBrowser)> writePage;
        // The list as an outside calendar's import file.
        std::function<void(const RecordList& events)> exportGoogle;
    };
    Outputs outputs;

    // The page file a load shows; "calendar.pdf" beside it.
    static QString pagePath();
    static QString pdfPath();
    // The direction the Date heading last chose (ascending at first).
    Qt::SortOrder dateOrder() const { return dateOrder_; }

Q_SIGNALS:
    // "Pdf" ended: the file written and handed to the desktop, or not.
    void pdfFinished(bool written);
    // A combined load ended: shown (true), or stopped or given up with the
    // list, title and page as they were (false).
    void combinedFinished(bool shown);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

public:
    ~frmCalendar() override;

private:
    explicit frmCalendar(std::shared_ptr<Herd> herd, QWidget* parent = nullptr);
    void bindControls();
    void connectHandlers();
    void Event_Open();
    void loadOwn(bool toBrowser);
    void fillList(std::vector<calendarEvents::Event> events);
    void setTitleAndSwitch(const QString& title, bool combined);
    void showPage();
    void makePdf();
    void printPdf(bool loaded);
    void pdfPrinted(const QString& path, bool success);
    void endPdf(bool written, const QString& problem);
    void lstCalendar_HeaderPressed(int column);
    void backFromAdd();
    void rebuildToolbarIfStale();
    bool writeAndOpenPage(const RecordList& list, bool toBrowser);
    void startCombinedRun(const QStringList& files);
    void combinedRunEnded(background::Outcome<combinedCalendar::Result> outcome);
    void cancelCombinedRun();
    void setControlsWaiting(bool waiting);

    Qt::SortOrder dateOrder_ = Qt::AscendingOrder;
    bool toolbarCombined_ = false;
    // The Pdf under way, if any.
    struct PdfJob;
    std::unique_ptr<PdfJob> pdfJob_;
    // The page file of the last load was written by it: the view shows no other.
    bool pageWritten_ = false;
    background::Run<combinedCalendar::Result> combinedRun_;
    // The file as the last load of the open database read it; none before
    // one and for the combined calendar.
    std::optional<db::Connection::ChangeStamp> loadedStamp_;
    // While shown: a look at the file's stamp now and then, so a change made
    // in another window shows here too.
    QTimer followChanges_;
};
