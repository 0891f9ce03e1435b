// The record bar's HTML List on the real main window: on every tab that
// shows it, the tab's list as one page in the HTML folder (the Pdf button's
// title, the headings, the rows as the list shows them, only the selected
// ones while some are), valid for tidy whatever the cells hold, and open in
// the program's HTML viewer; a page that cannot be written is reported.
#include "mainwindowfixture.h"

#include "base/childpath.h"
#include "base/validate.h"
#include "data/animals/animal.h"
#include "data/animals/documentfolders.h"
#include "data/db/user.h"
#include "support/insertrow.h"
#include "support/screenshots.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"
#include "support/urlcatcher.h"
#include "widgets/controls/basiccontrols.h"
#include "windows/webpedigree/frmhtmlviewer.h"

#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QUrl>
#include <QWebEngineView>

namespace {

// Cells no page may take as markup, and the ones that are easy to lose.
const QString scriptCell = QStringLiteral("<script>alert('x')</script>");
// The trailing &amp; is literal cell text. It shows whether an ampersand is escaped even where it
// already looks like an entity.
const QString markupCell = QStringLiteral("a & b < c > \"d\" 'e' &amp;");
const QString foreignCell = QStringLiteral("Zoë’s ✓ 名前");

// &amp; must be undone last. The text "&lt;" is written as "&amp;lt;", which this order turns back
// into "&lt;"; undoing &amp; first would go on to make it "<".
QString unescaped(QString text)
{
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// The texts of one kind of cell (th, td) in each table row of the part.
std::vector<QStringList> cellsOf(const QString& part, const char* tag)
{
    // The lazy match stops at the first closing tag, and the dot option lets a row span several
    // lines. Only a bare <tr> without attributes matches.
    static const QRegularExpression rowPattern(QStringLiteral("<tr>(.*?)</tr>"),
                                               QRegularExpression::DotMatchesEverythingOption);
    // Both %1 marks take the tag. With "th" the pattern asks for <th> exactly, so <thead> is not
    // mistaken for a cell.
    const QRegularExpression cellPattern(QStringLiteral("<%1>(.*?)</%1>").arg(QLatin1String(tag)),
                                         QRegularExpression::DotMatchesEverythingOption);
    std::vector<QStringList> rows;
    for (const QRegularExpressionMatch& row : rowPattern.globalMatch(part)) {
        QStringList cells;
        for (const QRegularExpressionMatch& cell : cellPattern.globalMatch(row.captured(1)))
            cells << unescaped(cell.captured(1));
        // A row without cells of this kind still adds an empty list, so a stray row shows up as a
        // difference from the expected rows.
        rows.push_back(cells);
    }
    return rows;
}

// Returns the text after the first start marker up to the next end marker, without the markers. If
// either is missing the result is empty, and the caller's comparison fails.
QString between(const QString& text, const QString& start, const QString& end)
{
    const qsizetype from = text.indexOf(start);
    if (from < 0) return {};
    const qsizetype to = text.indexOf(end, from);
    return to < 0 ? QString() : text.mid(from + start.size(), to - from - start.size());
}

// What the list shows: the columns wider than a mark, row by row as listed.
bool shownColumn(const RecordList* list, int column)
{
    // The limit is exclusive: a column exactly 20 pixels wide counts as a mark and is left out.
    // Rows and headings both use this test, so their columns line up.
    return !list->isColumnHidden(column) && list->columnWidth(column) > 20;
}

// An empty `only` means every row. The result follows the list's order and not that of `only`, so
// {2, 0} still gives row 0 before row 2.
std::vector<QStringList> listedRows(const RecordList* list, const QList<int>& only = {})
{
    std::vector<QStringList> rows;
    for (int row = 0; row < list->rowCount(); ++row) {
        if (!only.isEmpty() && !only.contains(row)) continue;
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column)
            if (shownColumn(list, column)) cells << list->cell(row, column);
        rows.push_back(cells);
    }
    return rows;
}

QStringList listedHeadings(const RecordList* list)
{
    QStringList headings;
    for (int column = 0; column < list->columnCount(); ++column)
        if (shownColumn(list, column)) headings << list->headings().value(column);
    return headings;
}

// An unreadable file gives an empty string, so a missing page fails the checks on its contents
// without stopping the run.
QString textOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every test starts with the same current animal and filled tables, and differs in the tab it
// shows and what it does to the list before pressing the button.
class HtmlListButton : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        window->resize(1600, 1000);
        // A Monday: the Diet page opens on the day's feedings.
        window->healthSection().setClock([] { return QDateTime(QDate(2024, 6, 17), QTime(9, 0)); });
        // Not made yet: the first page makes it.
        publicVar.htmlFolder = folder.filePath(QStringLiteral("data/HTML"));
        // fillTables() writes real files below this folder, so the setup stops unless it lies
        // inside the test's own folder.
        ASSERT_EQ(herdDocuments(), folder.filePath(QStringLiteral("data/Docfiles")));
        ASSERT_TRUE(QDir().mkpath(herdDocuments()));
        settings({{"proestrus", "9"}, {"estrus", "9"}, {"diestrus", "60"}, {"anestrus", "150"}, {"Gestation", "63"},
                  {"removeMale", "7"}, {"checkPregnant", "28"}, {"NestBox", "56"}, {"Wean", "56"},
                  {"Rebreed", "180"}});
        // The name carries a non-ASCII letter and an ampersand, so titles built from it test the
        // escaping and the file name as well as the cells do.
        zoe = row("tree", {{"prefix", "Oak"}, {"name", validate::rma(QStringLiteral("Zoë & Co"))}, {"sex", "female"},
                           {"dob", "2020-01-01"}});
        rex = row("tree", {{"name", "Rex"}, {"sex", "male"}});
        // This comes before fillTables(), which takes the animal's document folder from
        // publicVar.A.
        window->SetCurrentAnimal(zoe);
        fillTables();
    }
    void TearDown() override
    {
        // The viewer is reached through a static function and not through the main window. It is
        // closed here so that the test expecting no viewer doesn't find one from an earlier test.
        if (frmHTMLviewer* viewer = frmHTMLviewer::existing()) viewer->close();
        MainWindowFixture::TearDown();
    }

    QString row(const char* table, std::initializer_list<std::pair<const char*, QString>> columns)
    {
        return insertRow(herdConnection(), QString::fromLatin1(table), columns);
    }
    // A column name can't be bound as an SQL parameter, so it is put into the statement text while
    // the value is bound. The reload at the end brings the settings held in memory in line with
    // the table.
    void settings(std::initializer_list<std::pair<const char*, QString>> columns)
    {
        for (const auto& [column, value] : columns)
            EXPECT_TRUE(herdConnection().exec(
                QStringLiteral("UPDATE settings SET %1 = ? WHERE id = 1").arg(QString::fromLatin1(column)), {value}));
        herdSettings().getSettings(herdConnection(), User::ProgramDates::FollowCountry);
    }
    // Rows of every tab's table for Zoë, their texts the hostile cells.
    void fillTables()
    {
        // Texts and dates are paired by index, so both lists need the same length. The dates are
        // out of order, so insertion order is not date order, and the empty text covers a blank
        // cell.
        const QStringList texts{scriptCell, markupCell, foreignCell, QString()};
        const QStringList dates{"2024-03-05", "2024-01-10", "2024-02-20", "2023-12-01"};
        for (int k = 0; k < texts.size(); ++k) {
            const QString text = validate::rma(texts[k]);
            const QString date = dates[k];
            row("journal", {{"nameId", zoe}, {"journalDate", date}, {"journalTime", "10:00"}, {"note", text}});
            row("shows", {{"nameId", zoe}, {"show", text}, {"showDate", date}, {"judge", text}});
            row("vaccinations", {{"nameId", zoe}, {"dueDate", date}, {"vaccination", text}, {"category", "Vaccine"},
                                 {"done", "no"}, {"notes", text}});
            // Day 2 goes with the Monday the clock is set to; feedings of another day would not be
            // on the page. The times run from 06:00 to 09:00. The pattern has room for one digit,
            // so a fifth text would give "010:00".
            row("diet", {{"nameId", zoe}, {"day", "2"}, {"time", QStringLiteral("0%1:00").arg(k + 6)},
                         {"feed", text}});
            row("weights", {{"nameId", zoe}, {"weightDate", date}, {"weightTime", ""},
                            {"weight", QString::number(k + 1)}, {"pregnant", "False"}, {"notes", text}});
            row("heat", {{"nameId", zoe}, {"proestrusDate", date}});
            row("breeding", {{"fatherId", rex}, {"motherId", zoe}, {"mated", date}, {"notes", text}});
            // These are offspring of Zoë and Rex. The blank text becomes "Pup" so that each of
            // them has a name.
            row("tree", {{"name", text.isEmpty() ? QStringLiteral("Pup") : text}, {"motherId", zoe},
                         {"fatherId", rex}, {"dob", date}, {"sex", "male"}});
        }
        // Documents are the entries of the animal's folder.
        const QString documents = documentFolders::animalFolder(herdDocuments(), publicVar.A->prefix, publicVar.A->dbName,
                                                                      publicVar.A->id);
        // An empty path would make QDir use the current directory, and the files below would land
        // there.
        ASSERT_FALSE(documents.isEmpty());
        ASSERT_TRUE(QDir().mkpath(documents));
        // The names hold angle brackets, quotes and an ampersand because the Documents tab lists
        // file names as cells. The file system must allow those characters.
        for (const char* name : {"<b>bold</b> & 'so'.txt", "Zoë’s papers.pdf", "\"quoted\".txt"})
            testfiles::writeFile(QDir(documents).filePath(QString::fromUtf8(name)), "x");
    }

    // The tab shown as choosing its section and then its page does.
    void showTab(int section, int page)
    {
        window->chooseTabHeading(section);
        // The order matches the section numbers in the table of cases: 0 animal, 1 health, 2
        // breeding. A section outside 0 to 2 would read past the array.
        TabPanel* panels[] = {window->animalSection().tabstripIndividual, window->healthSection().TabStripHealth,
                              window->breedingSection().TabStripBreeding};
        TabPanel* panel = panels[section];
        // A page that is already up is refreshed explicitly instead of being set again, so its
        // list is filled anew from the tables.
        if (panel->value() == page)
            window->refreshTab();
        else
            panel->setValue(page);
    }
    // Presses HTML List, which must be in the bar; the page it wrote, the
    // only one in the HTML folder.
    QString press()
    {
        // Clearing the folder first means that any page found afterwards came from this press,
        // even when a test presses more than once. It also makes the program create the folder
        // each time.
        QDir(publicVar.htmlFolder).removeRecursively();
        QPushButton* button = window->recordBar().btnGenericHtmlList;
        EXPECT_TRUE(button->isVisibleTo(window)) << "HTML List is in the bar";
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        const QStringList pages = QDir(publicVar.htmlFolder).entryList({QStringLiteral("*.html")}, QDir::Files);
        EXPECT_EQ(pages.size(), 1) << pages.join(QLatin1Char(',')).toStdString();
        // No page gives an empty path, which callers either assert on or read as empty text.
        return pages.isEmpty() ? QString() : QDir(publicVar.htmlFolder).filePath(pages.first());
    }
    // tidy's complaints about the page; an empty list for none.
    static QStringList tidyComplaints(const QString& path)
    {
        const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
        // A missing tidy counts as a complaint, so the tests fail on such a machine rather than
        // pass without the check.
        if (tidy.isEmpty()) return {QStringLiteral("tidy is not installed")};
        QProcess run;
        // With -e tidy prints only its errors and warnings, and -q drops the summary. They arrive
        // on standard error, one per line.
        run.start(tidy, {QStringLiteral("-e"), QStringLiteral("-q"), path});
        if (!run.waitForFinished(30000)) return {QStringLiteral("tidy did not finish")};
        QStringList complaints = QString::fromUtf8(run.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // tidy exits with 1 for warnings and 2 for errors. Warnings already stand in the list as
        // lines, so the code is added only from 2 up, which catches a failure that printed
        // nothing.
        if (run.exitCode() >= 2) complaints << QStringLiteral("tidy exit code %1").arg(run.exitCode());
        return complaints;
    }
    static void expectShownIn(const QString& path)
    {
        frmHTMLviewer* viewer = frmHTMLviewer::existing();
        // A failed ASSERT leaves only this helper. It keeps the next line from using a null
        // viewer, while the calling test goes on.
        ASSERT_NE(viewer, nullptr) << "the viewer opens";
        EXPECT_EQ(viewer->txtURL->text(), QUrl::fromLocalFile(path).toString());
    }

    QString zoe, rex;
    // As members these exist before SetUp() runs, so a message or opened address during the setup
    // counts in the tests' final checks too.
    ScriptedMessages messages;
    UrlCatcher desktop;
};

QString titleName()
{
    return publicVar.A->titleName;
}

// The table is built before any window exists, so a case holds functions that take the window and
// look up the list or title when the test runs.
struct TabCase {
    const char* key;
    int section;
    int page;
    RecordList* (*list)(frmTree*);
    const char* word;
    // The title's source after the word: the option combo, or the animal.
    QString (*source)(frmTree*);
};

// Gives the animal's title name the signature that `source` needs. It is read at the call, when
// the fixture has made an animal current.
QString animalSource(frmTree*)
{
    return titleName();
}

// The key is compared with publicVar.activeTab, while the word begins the page's title. They can
// differ, as with "Diet" and "Diet Records", so both are spelled out.
const TabCase tabCases[] = {
    {"Journal", 0, 1, [](frmTree* w) -> RecordList* { return w->animalSection().lstJournal; }, "Journal",
     [](frmTree* w) { return w->animalSection().cboJournalOptions->currentText(); }},
    {"Shows", 0, 4, [](frmTree* w) -> RecordList* { return w->animalSection().lstShows; }, "Shows",
     [](frmTree* w) { return w->animalSection().cboShowOptions->currentText(); }},
    {"Documents", 0, 5, [](frmTree* w) -> RecordList* { return w->animalSection().lstDocuments; }, "Documents",
     animalSource},
    {"Treatments", 1, 0, [](frmTree* w) -> RecordList* { return w->healthSection().lstReminders; }, "Treatments",
     [](frmTree* w) { return w->healthSection().cboVaccinationOptions->currentText(); }},
    {"Diet", 1, 1, [](frmTree* w) -> RecordList* { return w->healthSection().lstDiet; }, "Diet Records",
     animalSource},
    {"Weights", 1, 2, [](frmTree* w) -> RecordList* { return w->healthSection().lstWeight; }, "Weights",
     animalSource},
    {"Heat", 2, 0, [](frmTree* w) -> RecordList* { return w->breedingSection().lstHeat; }, "Heat Records",
     animalSource},
    {"Mating", 2, 1, [](frmTree* w) -> RecordList* { return w->breedingSection().lstMating; }, "Matings",
     [](frmTree* w) { return w->breedingSection().cboBreedOptions->currentText(); }},
    {"Pairs", 2, 2, [](frmTree* w) -> RecordList* { return w->breedingSection().lstLitters; }, "Pairs Records",
     animalSource},
};

TEST_F(HtmlListButton, EveryTabThatShowsItWritesItsListAsOneValidPageAndShowsItInTheViewer)
{
    for (const TabCase& c : tabCases) {
        SCOPED_TRACE(c.key);
        showTab(c.section, c.page);
        // If the wrong tab came up, the later checks would compare another tab's list, so the test
        // stops here.
        ASSERT_EQ(publicVar.activeTab, QString::fromLatin1(c.key));
        const RecordList* list = c.list(window);
        // An empty list would match an empty table body and prove nothing.
        ASSERT_GT(list->rowCount(), 0) << "the tab lists the fixture's rows";
        const QString title = QString::fromLatin1(c.word) + QStringLiteral(" - ") + c.source(window);

        const QString path = press();
        ASSERT_FALSE(path.isEmpty());
        // The file name goes through childName(), but the title and heading inside the page must
        // keep the full text, as the next two checks require.
        EXPECT_EQ(QFileInfo(path).fileName(), childName(title + QStringLiteral(".html")))
            << "named after its title, cleaned as file names are";
        const QString page = textOf(path);
        EXPECT_EQ(unescaped(between(page, QStringLiteral("<title>"), QStringLiteral("</title>"))), title);
        EXPECT_EQ(unescaped(between(page, QStringLiteral("<h1>"), QStringLiteral("</h1>"))), title);
        const std::vector<QStringList> headings =
            cellsOf(between(page, QStringLiteral("<thead>"), QStringLiteral("</thead>")), "th");
        // Exactly one heading row is expected, and front() below needs at least one.
        ASSERT_EQ(headings.size(), 1u);
        EXPECT_EQ(headings.front(), listedHeadings(list));
        EXPECT_EQ(cellsOf(between(page, QStringLiteral("<tbody>"), QStringLiteral("</tbody>")), "td"),
                  listedRows(list));
        // cellsOf() would read a raw tag and an escaped one as the same text, so the raw page is
        // searched as well.
        EXPECT_FALSE(page.contains(QLatin1String("<script>"))) << "no cell becomes markup";
        EXPECT_EQ(tidyComplaints(path), QStringList());
        expectShownIn(path);
    }
    // Checked after the loop, so one message or one address sent to the desktop on any of the tabs
    // fails the test.
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(desktop.urls.isEmpty()) << "the program's own viewer, not the desktop's";
}

TEST_F(HtmlListButton, TheHostileCellsReachThePageAsText)
{
    showTab(0, 1);
    const QString page = textOf(press());
    const std::vector<QStringList> rows = cellsOf(between(page, QStringLiteral("<tbody>"), QStringLiteral("</tbody>")), "td");
    QStringList cells;
    // Appending one string list to another adds its cells one by one, so this flattens the rows.
    // Which column holds a text doesn't matter here.
    for (const QStringList& r : rows) cells << r;
    for (const QString& hostile : {scriptCell, markupCell, foreignCell})
        EXPECT_TRUE(cells.contains(hostile)) << hostile.toStdString();
    // The exact escaped form is checked on the raw page, because the unescaped cells above would
    // look the same had nothing been escaped.
    EXPECT_TRUE(page.contains(QLatin1String("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;")));
    EXPECT_TRUE(page.contains(QLatin1String("&amp;amp;"))) << "an entity in a cell is text, escaped again";
}

TEST_F(HtmlListButton, ThePageKeepsTheOrderASortByAHeadingGaveTheList)
{
    showTab(1, 2);  // Weights: dates, weights and notes
    RecordList* list = window->healthSection().lstWeight;
    ASSERT_GE(list->rowCount(), 3);
    const std::vector<QStringList> before = listedRows(list);
    // The Notes heading: the hostile texts sort unlike the dates.
    int notes = -1;
    // The column is found by its heading, so the test doesn't depend on its position. If no shown
    // column is called Notes, the index stays -1 and the next check stops the test.
    for (int column = 0; column < list->columnCount(); ++column)
        if (shownColumn(list, column) && list->headings().value(column) == QLatin1String("Notes")) notes = column;
    ASSERT_GE(notes, 0);
    // The heading has to be in view before a mouse click can land on it.
    list->scrollTo(list->model()->index(0, notes));
    clickHeading(list, notes);
    const std::vector<QStringList> sorted = listedRows(list);
    // Without a real change of order, a page that ignored the sort would pass too.
    ASSERT_NE(sorted, before) << "the click sorted the list anew";

    const QString page = textOf(press());
    EXPECT_EQ(cellsOf(between(page, QStringLiteral("<tbody>"), QStringLiteral("</tbody>")), "td"), sorted);
}

TEST_F(HtmlListButton, WhileRowsAreSelectedOnlyTheyAreWrittenInTheListsOrder)
{
    showTab(0, 1);
    RecordList* list = window->animalSection().lstJournal;
    // One journal row for each of the four texts, so selecting two leaves two that must stay out
    // of the page.
    ASSERT_EQ(list->rowCount(), 4);
    // Chosen by keys, which leave the bar as the tab placed it: the first
    // row, then the third beside it.
    list->setFocus();
    // Home selects row 0. Ctrl+Down moves the current row without changing the selection, twice to
    // reach row 2, and Ctrl+Space adds that row. Without Ctrl, each step down would replace the
    // selection.
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_EQ(list->selectedRows(), (QList<int>{0, 2}));

    const QString path = press();
    const QString page = textOf(path);
    EXPECT_EQ(cellsOf(between(page, QStringLiteral("<tbody>"), QStringLiteral("</tbody>")), "td"),
              listedRows(list, {0, 2}));
    // The total counts the rows written, 2 here, and not the 4 in the list.
    EXPECT_TRUE(page.contains(QLatin1String("Total rows: 2<br>")));
    EXPECT_EQ(tidyComplaints(path), QStringList());

    // None selected: every row again.
    list->clearSelection();
    // press() empties the folder again, so this reads a new page and not the one with two rows.
    EXPECT_EQ(cellsOf(between(textOf(press()), QStringLiteral("<tbody>"), QStringLiteral("</tbody>")), "td"),
              listedRows(list));
}

TEST_F(HtmlListButton, APageThatCannotBeWrittenIsReportedAndNothingIsShown)
{
    // A file where the HTML folder should be.
    testfiles::writeFile(publicVar.htmlFolder, "not a folder");
    showTab(1, 1);
    // The button is clicked directly because press() clears the HTML path and expects one page,
    // while here the blocking file must stay and no page may appear.
    QPushButton* button = window->recordBar().btnGenericHtmlList;
    ASSERT_TRUE(button->isVisibleTo(window));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    // ASSERT, because first() below must not be called on an empty list.
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith(QLatin1String("Error saving file: ")))
        << messages.texts().first().toStdString();
    EXPECT_EQ(frmHTMLviewer::existing(), nullptr);
    // The file in the way must keep its contents: a failed save may not replace it.
    EXPECT_EQ(textOf(publicVar.htmlFolder), QStringLiteral("not a folder"));
}

// A page in the viewer, for a person to look at.
TEST_F(HtmlListButton, Screenshot)
{
    showTab(0, 1);
    const QString path = press();
    frmHTMLviewer* viewer = frmHTMLviewer::existing();
    ASSERT_NE(viewer, nullptr);
    const QUrl page = QUrl::fromLocalFile(path);
    // The viewer loads its page asynchronously, so the test waits up to 20 seconds for the address
    // to become that of the page just written.
    EXPECT_TRUE(QTest::qWaitFor([viewer, page] { return viewer->htmlPage->url() == page; }, 20000));
    viewer->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    viewer->raise();
    // The spy is connected before the action that loads the page again; connected afterwards, it
    // could miss the signal. The viewer already has its full-screen size by then, so the picture
    // shows the page laid out for it.
    QSignalSpy loaded(viewer->htmlPage, &QWebEngineView::loadFinished);
    viewer->tmrHTML_Action();
    EXPECT_TRUE(loaded.wait(30000));
    screenshots::saveScreen(QStringLiteral("html-list"));
}

} // namespace
