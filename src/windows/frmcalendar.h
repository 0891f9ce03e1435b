#pragma once
// The calendar window, reached through its one instance: the events of the
// open database (or of every database of the data folder) from three months
// back to four ahead, in a list and as the calendar page, chosen by a filter;
// a toolbar with an Add menu for new records, CSV export, reload, PDF and
// print. Shown by its openers, hidden while an Add window is open, released
// when closed.

#include "engine/calendar/calendarevents.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/recordlist.h"
#include "widgets/toolbar1.h"
#include "windows/calendar/calendarlayout.h"
#include "windows/layout/controlbinding.h"

#include <QCheckBox>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <memory>
#include <vector>

class MenuAddEdit;
class QAction;
class QWebEngineView;

namespace layout {
class Builder;
}

class frmCalendar : public QMainWindow {
    Q_OBJECT
public:
    // The window, made hidden when there is none; its opener shows it.
    static frmCalendar* instance();
    // The window, or null.
    static frmCalendar* existing();

    // The openers of the main window: shown centred (a window closed a
    // moment ago gives way to a new one) with the open database's calendar;
    // without an open database the menu's says "Please open a database
    // first" and the toolbar's shows the combined calendar instead.
    static void showForMenu();
    static frmCalendar* showForToolbar(bool databaseOpen);

    // True: the calendar covers every database of the data folder. Set by the
    // openers before a load; the toolbar follows it at the next load.
    bool combinedDb = false;

    OSTREVANE_CALENDAR_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    MenuAddEdit* menu() const { return menu_; }

    // The open database's calendar for the filter: the list with the row of
    // today and the events, sorted by day in the direction last chosen; the
    // page shown when it exists. The flag has no effect.
    void loadCalendar(bool unused);
    // The same over every database of the data folder.
    void loadCombinedCalendar(bool unused);

    // The toolbar: emptied, and built for the calendar shown.
    void clearToolbar();
    void showCalendarToolbar();
    void Toolbar11_Action(QAction* item);
    void Toolbar11_DropDownMenuAction(QAction* item, QAction* entry);
    void btnCombined_Action();

    // Where the calendar hands work that comes with later parts of the
    // program; tests put recorders in.
    struct Outputs {
        // Writes the calendar page of the list's rows ("calendar#today.html"
        // in the HTML folder) and hands it to the browser.
        std::function<void(const RecordList& events)> writePage;
        // The events of every database of the data folder.
        std::function<std::vector<calendarEvents::Event>(const QString& filter)> combinedEvents;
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

protected:
    void closeEvent(QCloseEvent* event) override;

public:
    ~frmCalendar() override;

private:
    explicit frmCalendar(QWidget* parent = nullptr);
    void buildControls();
    void connectHandlers();
    void Event_Open();
    void fillList(std::vector<calendarEvents::Event> events);
    void setTitleAndSwitch(const QString& title, bool combined);
    void showPage();
    void makePdf();
    void pdfPrinted(const QString& path, bool success);
    void lstCalendar_HeaderPressed(int column);
    void backFromAdd();
    void rebuildToolbarIfStale();

    std::unique_ptr<layout::Builder> builder_;
    MenuAddEdit* menu_ = nullptr;
    Qt::SortOrder dateOrder_ = Qt::AscendingOrder;
    bool toolbarCombined_ = false;
    bool pdfWanted_ = false;
    QString pdfTemporary_;
};
