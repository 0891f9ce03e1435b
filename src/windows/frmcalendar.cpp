#include "windows/frmcalendar.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/pictures.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "base/atomicfile.h"
#include "base/programsettings.h"
#include "engine/calendar/calendarhtml.h"
#include "engine/calendar/calendarwindow.h"
#include "widgets/lplistboxprinter.h"
#include "widgets/menuaddedit.h"
#include "widgets/recordlistsource.h"
#include "widgets/rowpainting.h"
#include "widgets/toolitems.h"
#include "widgets/windowplacement.h"
#include "windows/calendar/calendaradd.h"
#include "windows/calendar/calendarpage.h"
#include "windows/exportlist.h"
#include "windows/layout/layoutbuilder.h"
#include "windows/pageedititems.h"

#include "data/db/database.h"
#include "data/db/errorlog.h"

#include <QAction>
#include <QApplication>
#include <QWebEngineSettings>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QSignalBlocker>
#include <QTemporaryFile>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

using language::gl;

bool sameText(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The toolbar's Pdf item, found by its name.
QAction* pdfItem(QToolBar* toolbar)
{
    for (QAction* action : toolbar->actions())
        if (sameText(action->objectName(), "btnPdf")) return action;
    return nullptr;
}

const toolwindow::CustomClass calendarClasses[] = {
    {calendarwindow::pageViewClass, [](QWidget* parent) -> QWidget* {
         auto* view = new QWebEngineView(parent);
         // The page is the program's own, but its texts come from the records.
         view->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
         return view;
     }},
};

// Its texts stay as laid out: only what the code sets is translated.
const toolwindow::Spec calendarSpec{
    .name = toolwindow::toolWindows("frmCalendar"),
    .title = "Calendar - All Events",
    .layout = calendarwindow::controls,
    .lists = calendarwindow::lists,
    .designWidth = calendarwindow::designWidth,
    .designHeight = calendarwindow::designHeight,
    .content = toolwindow::Content::Fixed,
    .texts = toolwindow::Texts::AsLaidOut,
    .tabOrder = false,
    .customClasses = calendarClasses,
};

QString sqlText(const QDate& day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

QStringList cellsOf(const calendarEvents::Event& event)
{
    return {event.date, event.name, event.description, event.done, event.category, event.sqlDate};
}

// The row every load starts with.
calendarEvents::Event todayRow()
{
    const QDate today = QDate::currentDate();
    return {mysystem::cShortDate(QDateTime(today, QTime(0, 0))), QString(), gl("Today"), QString(), QString(),
            sqlText(today)};
}

// A window closed a moment ago only waits for its deletion; a new one takes
// its place.
frmCalendar* shownCentred(std::shared_ptr<Herd> herd)
{
    if (frmCalendar* closed = frmCalendar::existing(); closed && !closed->isVisible()) delete closed;
    frmCalendar* calendar = frmCalendar::instance(std::move(herd));
    mysystem::centreMe(calendar, false);
    return calendar;
}

} // namespace

// ---- the instance and its openers

frmCalendar* frmCalendar::instance(std::shared_ptr<Herd> herd)
{
    return sharedWindow(herd, [&herd] {
        auto* window = new frmCalendar(std::move(herd));
        window->Event_Open();
        return window;
    });
}

frmCalendar* frmCalendar::existing()
{
    return windowIfOpen();
}

void frmCalendar::showForMenu(std::shared_ptr<Herd> herd)
{
    if (!toolwindow::herdOpen(herd)) {
        messages::msgBox(gl("Please open a database first"));
        return;
    }
    frmCalendar* calendar = shownCentred(std::move(herd));
    calendar->combinedDb = false;
    calendar->loadCalendar(false);
}

frmCalendar* frmCalendar::showForToolbar(std::shared_ptr<Herd> herd)
{
    const bool databaseOpen = toolwindow::herdOpen(herd);
    frmCalendar* calendar = shownCentred(std::move(herd));
    calendar->combinedDb = !databaseOpen;
    if (databaseOpen) {
        calendar->loadCalendar(false);
    } else {
        calendar->btnCombined->hide();
        calendar->loadCombinedCalendar(false);
    }
    return calendar;
}

QString frmCalendar::pagePath()
{
    return QDir(publicVar.htmlFolder).filePath(QStringLiteral("calendar#today.html"));
}

QString frmCalendar::pdfPath()
{
    return QDir(publicVar.htmlFolder).filePath(QStringLiteral("calendar.pdf"));
}

// ---- building

frmCalendar::frmCalendar(std::shared_ptr<Herd> herd, QWidget* parent)
    : ToolWindow(calendarSpec, std::move(herd), parent)
{
    outputs.writePage = [this](const RecordList& list, bool toBrowser) { return writeAndOpenPage(list, toBrowser); };
    outputs.exportGoogle = [](const RecordList& events) {
        static_cast<void>(Export::exportGoogleCalendar(gl("Google Calendar import file"), RecordListSource(events),
                                                         publicVar.VelmoranFolder));
    };
    bindControls();
    connectHandlers();
    // A stamp is read in microseconds; a load follows only a change.
    followChanges_.setInterval(1000);
    connect(&followChanges_, &QTimer::timeout, this, &frmCalendar::refreshIfStale);
}

// One Pdf: the print form of the page in a file of its own beside the page
// (where the page's own links lead), read by a page no one sees, so the view
// stays as it is; the PDF is written aside and put in place whole.
struct frmCalendar::PdfJob {
    std::unique_ptr<QTemporaryFile> page;
    std::unique_ptr<QTemporaryFile> part;
    QPointer<QWebEnginePage> printer;
};

frmCalendar::~frmCalendar() { cancelCombinedRun(); }

void frmCalendar::bindControls()
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_CALENDAR_CONTROLS(OSTREVANE_BIND_CONTROL)
    Toolbar11->setMovable(false);
    Toolbar11->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    cboFilter->setCompleter(nullptr);
    cboFilter->setInsertPolicy(QComboBox::NoInsert);
    lstCalendar->setSortKeyColumn(calendarwindow::DateColumn, calendarwindow::SqlDateColumn);
    lstCalendar->setSortOrderPerColumn(true);
    lstCalendar->setRowBackgrounds(&displayGraphics::paintRows);
    // A long date form would be cut at the laid-out width.
    lstCalendar->widenColumnToFit(calendarwindow::DateColumn, mysystem::cShortDate(QDateTime(QDate(2024, 12, 28), QTime(0, 0))));
    finishFrame();
}

void frmCalendar::connectHandlers()
{
    connect(Toolbar11, &QToolBar::actionTriggered, this, &frmCalendar::Toolbar11_Action);
    connect(Toolbar11, &Toolbar1::dropDownMenuAction, this, &frmCalendar::Toolbar11_DropDownMenuAction);
    connect(cboFilter, &QComboBox::currentTextChanged, this, [this] {
        if (combinedDb) loadCombinedCalendar(false);
        else loadCalendar(false);
    });
    connect(btnCombined, &QPushButton::clicked, this, &frmCalendar::btnCombined_Action);
    // After the list's own handling: the direction it chose is known.
    connect(lstCalendar->header(), &QHeaderView::sectionClicked, this, &frmCalendar::lstCalendar_HeaderPressed);
    offerPageEditItems(this, *menu(), htmlCalendar, [this] {
        return htmlCalendar->isVisible() && htmlCalendar->isAncestorOf(QApplication::focusWidget());
    });
}

void frmCalendar::Event_Open()
{
    showCalendarToolbar();
    chkShowOnStartup->setChecked(publicVar.showCalendarOnStartup);
}

void frmCalendar::closeEvent(QCloseEvent* event)
{
    publicVar.showCalendarOnStartup = chkShowOnStartup->isChecked();
    ToolWindow::closeEvent(event);
}

void frmCalendar::showEvent(QShowEvent* event)
{
    ToolWindow::showEvent(event);
    refreshIfStale();
    followChanges_.start();
}

void frmCalendar::hideEvent(QHideEvent* event)
{
    followChanges_.stop();
    ToolWindow::hideEvent(event);
}

void frmCalendar::changeEvent(QEvent* event)
{
    ToolWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) refreshIfStale();
}

// ---- loading

void frmCalendar::loadCalendar(bool)
{
    loadOwn(true);
}

void frmCalendar::refreshIfStale()
{
    if (!loadedStamp_ || combinedDb || combinedRunning() || pdfJob_ || !herdOpen()) return;
    // Not while a write is under way here or in a worker: the file is read
    // as stored once it ends.
    const db::Connection& connection = herd()->connection();
    if (herd()->writerRunning() || connection.inTransaction()) return;
    if (herd()->changeStamp() == *loadedStamp_) return;
    loadOwn(false);
}

void frmCalendar::loadOwn(bool toBrowser)
{
    loadedStamp_.reset();
    cancelCombinedRun();
    rebuildToolbarIfStale();
    // Without an open database the list holds today alone; nothing else changes.
    if (!herdOpen()) {
        fillList({});
        return;
    }
    const QString database = QFileInfo(herd()->connection().path()).fileName();
    setTitleAndSwitch(database + QLatin1Char(' ') + gl("Calendar"), false);
    std::vector<calendarEvents::Event> events;
    if (const User* settings = herdSettings()) {
        events = calendarEvents::collectFor(herd()->connection(), cboFilter->currentText(),
                                            calendarEvents::settingsOf(*settings), QDate::currentDate());
    }
    fillList(std::move(events));
    loadedStamp_ = herd()->changeStamp();
    pageWritten_ = outputs.writePage(*lstCalendar, toBrowser);
    showPage();
}

void frmCalendar::loadCombinedCalendar(bool)
{
    loadedStamp_.reset();
    cancelCombinedRun();
    rebuildToolbarIfStale();
    const QString folder = publicVar.VelmoranFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return;
    const QStringList files = combinedCalendar::databaseFiles(folder);
    if (files.isEmpty()) {
        fillList({});
        return;
    }
    startCombinedRun(files);
}

// Each file is read on its own read-only connection in a worker; the rows
// come back in one piece when all are read.
void frmCalendar::startCombinedRun(const QStringList& files)
{
    setControlsWaiting(true);
    const QString heading = gl("Reading the calendars of all databases");
    const int count = static_cast<int>(files.size());
    combinedRun_ = background::runInBackground<combinedCalendar::Result>(
        this,
        [files, heading, count, key = programSettings::databaseKey(), filter = cboFilter->currentText(),
         today = QDate::currentDate()](const std::atomic<bool>& stop, const background::Report& report) {
            return combinedCalendar::collect(files, key, filter, today, stop,
                                             [&report, &heading, count](int done, int, const QString& name) {
                                                 report({heading + QStringLiteral(" - ") + name, count, done});
                                             });
        },
        {heading, QPixmap(), true, false, count},
        [this](background::Outcome<combinedCalendar::Result> outcome) { combinedRunEnded(std::move(outcome)); });
}

void frmCalendar::combinedRunEnded(background::Outcome<combinedCalendar::Result> outcome)
{
    combinedRun_ = {};
    setControlsWaiting(false);
    // A reading that broke off is logged, like a file that does not open.
    if (outcome.failed()) (void)Error::writeErrorLog(QStringLiteral("frmCalendar.loadCombinedCalendar"), outcome.failure());
    // A Stop pressed after the last file still counts: nothing is shown.
    combinedCalendar::Result* collected = outcome.result();
    if (!collected) {
        Q_EMIT combinedFinished(false);
        return;
    }
    setTitleAndSwitch(gl("Combined Database") + QLatin1Char(' ') + gl("Calendar"), true);
    fillList(std::move(collected->events));
    pageWritten_ = outputs.writePage(*lstCalendar, true);
    showPage();
    Q_EMIT combinedFinished(true);
}

// A new load replaces a combined run still going: its rows are not wanted.
void frmCalendar::cancelCombinedRun()
{
    if (!combinedRun_.isRunning()) return;
    combinedRun_.cancel();
    combinedRun_ = {};
    setControlsWaiting(false);
}

// What could start the run again waits; the switch stays, as the way back.
void frmCalendar::setControlsWaiting(bool waiting)
{
    Toolbar11->setEnabled(!waiting);
    cboFilter->setEnabled(!waiting);
    chkShowOnStartup->setEnabled(!waiting);
}

void frmCalendar::setTitleAndSwitch(const QString& title, bool combined)
{
    setWindowTitle(title + QStringLiteral(" - ") + cboFilter->currentText());
    btnCombined->setText(gl(combined ? "Show Current Database" : "Show All Databases"));
    btnCombined->setToolTip(
        gl(combined ? "Generate a calendar for the current database" : "Generate a combined calendar for all databases"));
}

void frmCalendar::fillList(std::vector<calendarEvents::Event> events)
{
    events.insert(events.begin(), todayRow());
    const QString today = events.front().sqlDate;
    calendarEvents::sortByDate(events, dateOrder_);
    std::vector<QStringList> rows;
    rows.reserve(events.size());
    int todayIndex = -1;
    for (const calendarEvents::Event& event : events) {
        if (todayIndex < 0 && event.category.isEmpty() && event.sqlDate == today && event.name.isEmpty())
            todayIndex = static_cast<int>(rows.size());
        rows.push_back(cellsOf(event));
    }
    // The list stands in the date order chosen last, whatever heading was
    // pressed since, so today's row is where it was counted.
    lstCalendar->forgetHeadingOrder();
    lstCalendar->setRows(std::move(rows));
    if (todayIndex >= 0) lstCalendar->setRowTag(todayIndex, today);
    lstCalendar->markSorted(calendarwindow::DateColumn, dateOrder_);
    lstCalendar->show();
}

// The page written for this load, at today; the view stays as it was while
// there is none.
void frmCalendar::showPage()
{
    const QString path = pagePath();
    if (publicVar.htmlFolder.isEmpty() || !pageWritten_ || !QFileInfo::exists(path)) return;
    QUrl page = QUrl::fromLocalFile(path);
    page.setFragment(QStringLiteral("today"));
    htmlCalendar->load(page);
}

// The page goes whole into its file, or the file stays as it was and the
// user hears why once; only a written page reaches the browser and the view.
bool frmCalendar::writeAndOpenPage(const RecordList& list, bool toBrowser)
{
    // A run without the program's folders (tools, tests) has no page to write.
    if (publicVar.htmlFolder.isEmpty()) return false;
    const QDate today = QDate::currentDate();
    const QString path = pagePath();
    const atomicFile::WriteResult written =
        atomicFile::writeFile(path, GenerateHTMLCalendar(list, today.month(), today.year()).toUtf8());
    if (!written) {
        htmlCalendar->setUrl(QUrl(QStringLiteral("about:blank")));
        messages::msgBox(gl("The calendar page could not be written:") + QLatin1Char(' ') + written.error);
        return false;
    }
    // A desktop without a browser is not reported: the page is in the view.
    if (toBrowser) (void)QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    return true;
}

QString frmCalendar::GenerateHTMLCalendar(const RecordList& list, int month, int year)
{
    std::vector<CalendarEvent> events;
    events.reserve(static_cast<std::size_t>(list.rowCount()));
    for (int row = 0; row < list.rowCount(); ++row) {
        const calendarEvents::Event cells{list.cell(row, calendarwindow::DateColumn),
                                          list.cell(row, calendarwindow::NameColumn),
                                          list.cell(row, calendarwindow::DescriptionColumn),
                                          list.cell(row, calendarwindow::DoneColumn),
                                          list.cell(row, calendarwindow::CategoryColumn),
                                          list.cell(row, calendarwindow::SqlDateColumn)};
        if (std::optional<CalendarEvent> event = calendarHtml::eventOfRow(cells)) events.push_back(std::move(*event));
    }
    return GenerateFourMonthHTMLCalendar(month, year, events, QDateTime::currentDateTime());
}

QString frmCalendar::GenerateFourMonthHTMLCalendar(int month, int year, const std::vector<CalendarEvent>& events,
                                                   const QDateTime& now)
{
    return calendarHtml::GenerateFourMonthHTMLCalendar(month, year, events, now);
}

QString frmCalendar::GenerateSingleMonthHTML(int month, int year, const std::vector<CalendarEvent>& events,
                                             const QStringList& monthNames, bool firstPair, const QDate& today)
{
    return calendarHtml::GenerateSingleMonthHTML(month, year, events, monthNames, firstPair, today);
}

QString frmCalendar::GetDualCalendarCSS() { return calendarHtml::GetDualCalendarCSS(); }
QString frmCalendar::GetEnhancedCalendarTableCSS() { return calendarHtml::GetEnhancedCalendarTableCSS(); }
QString frmCalendar::GetCategoryClass(const QString& category) { return calendarHtml::GetCategoryClass(category); }
int frmCalendar::DaysInMonth(int month, qint64 year) { return calendarHtml::DaysInMonth(month, year); }
bool frmCalendar::IsLeapYear(qint64 year) { return calendarHtml::IsLeapYear(year); }
QString frmCalendar::HTMLEncode(const QString& text) { return calendarHtml::HTMLEncode(text); }

void frmCalendar::lstCalendar_HeaderPressed(int column)
{
    if (column != calendarwindow::DateColumn) return;
    dateOrder_ = lstCalendar->header()->sortIndicatorOrder();
}

// ---- the toolbar

void frmCalendar::clearToolbar()
{
    const QList<QAction*> items = Toolbar11->actions();
    for (auto item = items.crbegin(); item != items.crend(); ++item) {
        Toolbar11->removeAction(*item);
        (*item)->deleteLater();
    }
}

void frmCalendar::showCalendarToolbar()
{
    toolbarCombined_ = combinedDb;
    const User* settings = herdSettings();
    if (!combinedDb && settings) {
        mysystem::AddToolItem(Toolbar11, true, QStringLiteral("btnAdd"), gl("Add"), QIcon(pictures::calendar()),
                              QString(),
                              {{settings->animalType, QIcon(pictures::add())},
                               {gl("Treatment"), QIcon(pictures::health())},
                               {gl("Mating"), QIcon(pictures::pedigree())},
                               {gl("Reminder"), QIcon(pictures::reminder())},
                               {gl("Heat"), QIcon(pictures::clock())}});
    }
    const struct {
        const char* name;
        const char* caption;
        const QPixmap& (*picture)();
        const char* help;
    } items[] = {
        {"btnExport", "Export", pictures::csv, ""},   {"btnGoogle", "Google", pictures::Google_Drive, ""},
        {"btnlist", "List", pictures::edit, ""},      {"btnBrowser", "Browser", pictures::update, ""},
        {"btnPdf", "Pdf", pictures::pdf, "Make pdf file"}, {"btnPrint", "Print", pictures::printer, ""},
    };
    for (const auto& item : items) {
        mysystem::AddToolItem(Toolbar11, false, QLatin1String(item.name), gl(item.caption), QIcon(item.picture()),
                              *item.help ? gl(item.help) : QString());
    }
}

void frmCalendar::rebuildToolbarIfStale()
{
    if (toolbarCombined_ == combinedDb) return;
    clearToolbar();
    showCalendarToolbar();
}

void frmCalendar::Toolbar11_Action(QAction* item)
{
    if (!item) return;
    const QString name = item->objectName();
    if (sameText(name, "btnExport")) {
        (void)Export::exportCSV(gl("Calendar"), lstCalendar, QString(), QString());
    } else if (sameText(name, "btnGoogle")) {
        outputs.exportGoogle(*lstCalendar);
    } else if (sameText(name, "btnBrowser")) {
        if (combinedDb) loadCombinedCalendar(true);
        else loadCalendar(true);
    } else if (sameText(name, "btnList")) {
        htmlCalendar->hide();
        lstCalendar->show();
    } else if (sameText(name, "btnPrint")) {
        const QString title = gl("Calendar") + QStringLiteral(" - ") + mysystem::cShortDate(QDateTime::currentDateTime());
        lpListboxPrinter* printer = nullptr;
        if (QWidget* main = mysystem::mainWindow()) printer = main->findChild<lpListboxPrinter*>();
        if (!printer) printer = new lpListboxPrinter(this);
        printer->Print(*lstCalendar, title, true, false);
    } else if (sameText(name, "btnPdf")) {
        if (publicVar.htmlFolder.isEmpty() || !pageWritten_ || !QFileInfo::exists(pagePath())) {
            messages::msgBox(gl("There is no calendar page to make a pdf file of."));
            return;
        }
        // Read afresh: the file is printed as it is now, not as once shown.
        makePdf();
    }
}

void frmCalendar::Toolbar11_DropDownMenuAction(QAction*, QAction* entry)
{
    if (!entry) return;
    const QString text = entry->text();
    const auto is = [&text](const QString& word) { return text.compare(word, Qt::CaseInsensitive) == 0; };
    // Hidden first: a window that comes back at once shows it again.
    hide();
    const QPointer<frmCalendar> calendar(this);
    const auto backHere = [calendar] {
        if (calendar) calendar->backFromAdd();
    };
    bool opened = true;
    if (const User* settings = herdSettings(); settings && is(settings->animalType)) opened = calendarAdd::openAnimal(backHere);
    else if (is(gl("Treatment"))) opened = calendarAdd::openTreatment(backHere);
    else if (is(gl("Mating"))) opened = calendarAdd::openMating();
    else if (is(gl("Reminder"))) opened = calendarAdd::openReminder();
    else if (is(gl("Heat"))) opened = calendarAdd::openHeat();
    // The user kept the typing of the open window: the calendar stays, for
    // another choice.
    if (!opened && calendar) show();
}

void frmCalendar::backFromAdd()
{
    loadCalendar(false);
    show();
}

void frmCalendar::btnCombined_Action()
{
    if (btnCombined->text() == gl("Show All Databases")) {
        combinedDb = true;
        loadCombinedCalendar(false);
        // At once, while the herds are still being read: a second press
        // goes back to the open database's calendar.
        btnCombined->setText(gl("Show Current Database"));
        btnCombined->setToolTip(gl("Generate a calendar for the current database"));
    } else {
        combinedDb = false;
        loadCalendar(false);
    }
    clearToolbar();
    showCalendarToolbar();
}

// ---- PDF of the page

void frmCalendar::makePdf()
{
    if (pdfJob_) return; // its item waits until the run's end is told
    auto job = std::make_unique<PdfJob>();
    const QDir folder(publicVar.htmlFolder);
    QFile page(pagePath());
    const QByteArray printed =
        page.open(QIODevice::ReadOnly) ? calendarHtml::printForm(QString::fromUtf8(page.readAll())).toUtf8() : QByteArray();
    job->page = std::make_unique<QTemporaryFile>(folder.filePath(QStringLiteral("calendar-print-XXXXXX.html")));
    job->part = std::make_unique<QTemporaryFile>(folder.filePath(QStringLiteral("calendar-XXXXXX.part")));
    const bool ready = !printed.isEmpty() && job->page->open() && job->page->write(printed) == printed.size()
                       && job->page->flush() && job->part->open();
    if (!ready) {
        endPdf(false, page.isOpen() ? job->page->errorString() : page.errorString());
        return;
    }
    job->page->close();
    job->part->close();
    job->printer = new QWebEnginePage(this);
    job->printer->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    // A child of the page outlives the page's own destructor, as it must.
    job->printer->setUrlRequestInterceptor(new calendarPage::LocalRequestsOnly(job->printer));
    connect(job->printer, &QWebEnginePage::loadFinished, this, &frmCalendar::printPdf);
    connect(job->printer, &QWebEnginePage::pdfPrintingFinished, this, &frmCalendar::pdfPrinted);
    job->printer->load(QUrl::fromLocalFile(job->page->fileName()));
    pdfJob_ = std::move(job);
    if (QAction* item = pdfItem(Toolbar11)) item->setEnabled(false);
}

void frmCalendar::printPdf(bool loaded)
{
    if (!pdfJob_ || !pdfJob_->printer) return;
    if (!loaded) {
        endPdf(false, gl("The calendar page could not be read."));
        return;
    }
    pdfJob_->printer->printToPdf(pdfJob_->part->fileName());
}

void frmCalendar::pdfPrinted(const QString& path, bool success)
{
    if (!pdfJob_ || path != pdfJob_->part->fileName()) return;
    // A PDF of blank pages is no calendar, whatever the printer says.
    if (!success) endPdf(false, QString());
    else if (!calendarPage::holdsText(path)) endPdf(false, gl("It holds none of the calendar's text."));
    else endPdf(true, QString());
}

void frmCalendar::endPdf(bool printed, const QString& problem)
{
    std::unique_ptr<PdfJob> job = std::move(pdfJob_);
    if (job && job->printer) job->printer->deleteLater(); // not inside its own signal
    if (QAction* item = pdfItem(Toolbar11)) item->setEnabled(true);
    const QString target = pdfPath();
    const bool written = printed && job && calendarPage::putInPlace(job->part->fileName(), target);
    if (written) job->part->setAutoRemove(false); // the name is the target's now
    // The print form and a part not put in place go before anything is said.
    job.reset();
    if (written) {
        calendarPage::showPdf(target);
    } else {
        QString text = gl("The pdf file could not be written:") + QLatin1Char(' ') + target;
        if (!problem.isEmpty()) text += QLatin1Char('\n') + problem;
        messages::msgBox(text);
    }
    Q_EMIT pdfFinished(written);
}
