// The HTML report made from the Reports window by real clicks over the main
// window: the file in the HTML folder, the viewer showing it, the stored web
// options it reads, the main window's tabs it refills, and the report that
// cannot be made (the earlier one stays as it was).
#include "../mainwindow/mainwindowfixture.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "data/herd/herd.h"

#include "base/validate.h"
#include "engine/web/weboptions.h"
#include "support/otherprogram.h"
#include "support/screenshots.h"
#include "support/scriptedmessages.h"
#include "support/urlcatcher.h"
#include "windows/calculator/frmcalculator.h"
#include "windows/reports/frmreports.h"
#include "windows/webpedigree/frmhtmlviewer.h"
#include "windows/webpedigree/frmwebpedigree.h"

#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

namespace {

// Makes real HTML reports for the animal Bella and reads them back from disk to check sections,
// order and wording. create() opens the Reports window, sets its ticks and clicks Create; report()
// then returns the file's text, and waitForTheReport() follows the viewer until it has reached the
// page. The pedigree section needs web options stored in the herd, so tests that ask for it call
// storeOptions() first, except the one about their absence. The report folder comes from
// publicVar.htmlFolder, which SetUp points into the test's own folder.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, the same as an empty file, so a test that
    // compares bytes first checks that the file exists.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void click(QAbstractButton* button)
{
    // Aims at the mark near the left edge, since the middle of a wide check box can lie outside
    // the part that reacts.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

class HtmlReportWindow : public MainWindowFixture {
protected:
    // The open file and its settings record, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    User& herdSettings() const { return window->openHerd()->user(); }

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        // Not made yet: the report makes it.
        publicVar.htmlFolder = folder.filePath(QStringLiteral("data/HTML"));
        // The parents are stored first because Bella's row takes their ids.
        sire = add(QStringLiteral("Duke"), QStringLiteral("male"));
        dam = add(QStringLiteral("Daisy"), QStringLiteral("female"));
        bella = add(QStringLiteral("Bella"), QStringLiteral("female"), sire, dam);
        // The blank line in the health text separates two paragraphs, so the report must show
        // "Eyes clear" in a paragraph of its own. Colour and tag are values that tests look for in
        // the details and the pedigree.
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET health = ?, colour = ?, tag = ? WHERE id = ?"),
                                          {validate::rma(QStringLiteral("Hip score good\n\nEyes clear")),
                                           QStringLiteral("Red Merle"), QStringLiteral("T-77"), bella}));
        // Comes after the update, so the main window loads Bella with her health text, colour and
        // tag.
        window->SetCurrentAnimal(bella);
    }
    void TearDown() override
    {
        // Which of these windows is open differs by test, so each is looked up and closed if
        // there, before the main window goes.
        if (frmHTMLviewer* viewer = frmHTMLviewer::existing()) viewer->close();
        if (frmReports* reports = frmReports::existing()) reports->close();
        if (frmWebPedigree* web = frmWebPedigree::existing()) web->close();
        if (frmCalculator* calculator = frmCalculator::existing()) calculator->close();
        MainWindowFixture::TearDown();
    }

    QString add(const QString& name, const QString& sex, const QString& father = {}, const QString& mother = {})
    {
        EXPECT_TRUE(herdConnection().exec(
            QStringLiteral("INSERT INTO tree (name, sex, fatherId, motherId) VALUES (?, ?, ?, ?)"),
            {validate::rma(name), sex, father, mother}));
        // Read on the same connection straight after the insert; another insert in between would
        // give the wrong id.
        return QString::number(herdConnection().lastInsertId());
    }
    // The defaults give the short details about the subject and style 0. Each call stores the
    // options anew, so a test can go through several settings in one herd.
    void storeOptions(int subjectDetails = 1, int style = 0)
    {
        web::WebOptions options;
        options.style = style;
        options.generations = QStringLiteral("3");
        // Without pictures the pedigree needs no image files, which this herd does not have.
        options.subjectPic = options.genPic = false;
        options.subjectDetails = subjectDetails;
        options.fields = options.genFields = {QStringLiteral("tag")};
        ASSERT_EQ(web::saveWebOptions(herdConnection(), herdSettings(), options), QString());
    }
    // The Reports window through the menu, with only these sections ticked
    // besides its always-sent details.
    frmReports* openWith(const QList<int>& codes)
    {
        window->mnuReports->trigger();
        frmReports* reports = frmReports::existing();
        if (!reports) return nullptr;
        // Starts at 1 because section 0 is hidden and cannot be clicked.
        for (int code = 1; code < reportswindow::sectionCount; ++code) {
            QCheckBox* box = reports->chkReportOption[static_cast<size_t>(code)];
            // The window may still be open with the ticks of an earlier report, so a box is
            // clicked only when its state is wrong. After create({1, 8}), create({2}) unticks 1
            // and 8 and ticks 2.
            if (box->isChecked() != codes.contains(code)) click(box);
        }
        return reports;
    }
    void create(const QList<int>& codes)
    {
        frmReports* reports = openWith(codes);
        // A failure here ends this helper only; the test goes on and fails at its own checks of
        // the file.
        ASSERT_NE(reports, nullptr);
        click(reports->cmdCreate);
    }
    // The name is the animal's, so this path holds only while Bella is the current animal.
    QString reportPath() const { return QDir(publicVar.htmlFolder).filePath(QStringLiteral("Bella report.html")); }
    QString report() const { return QString::fromUtf8(bytesOf(reportPath())); }
    // The viewer once it shows the report.
    void waitForTheReport()
    {
        frmHTMLviewer* viewer = frmHTMLviewer::existing();
        ASSERT_NE(viewer, nullptr);
        const QUrl page = QUrl::fromLocalFile(reportPath());
        EXPECT_EQ(viewer->txtURL->text(), page.toString());
        // The page loads in another process, so its address is waited for while events run, for at
        // most 20 seconds. If the viewer is already at this address the wait ends at once and says
        // nothing about a reload.
        EXPECT_TRUE(QTest::qWaitFor([viewer, page] { return viewer->htmlPage->url() == page; }, 20000));
    }

    QString sire, dam, bella;
    ScriptedMessages messages;
    UrlCatcher desktop;
};

TEST_F(HtmlReportWindow, CreateWritesTheReportAndShowsItInTheViewer)
{
    storeOptions();
    create({1, 8});
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    const QString first = report();
    EXPECT_TRUE(first.contains(QLatin1String("<title>Bella report</title>")));
    EXPECT_TRUE(first.contains(QLatin1String("<h1>Bella - Animal Details</h1>"))) << "the details the window always sends";
    EXPECT_TRUE(first.contains(QLatin1String("Red Merle")));
    // This class name stands in for the pedigree in these tests: present with section 1 and gone
    // from the second report, which does not ask for it.
    EXPECT_TRUE(first.contains(QLatin1String("class='n")));
    EXPECT_TRUE(first.contains(QLatin1String("<p>Eyes clear</p>")));
    // The closing tags are the last thing written, so their presence at the end shows that the
    // report was not cut short.
    EXPECT_TRUE(first.endsWith(QLatin1String("</body>\n</html>")));
    waitForTheReport();

    // A second report replaces the first, and the open viewer shows it.
    create({2});
    const QString second = report();
    EXPECT_NE(second, first);
    EXPECT_TRUE(second.contains(QLatin1String("<h1>Bella - Journal Entries</h1>")));
    EXPECT_FALSE(second.contains(QLatin1String("class='n")));
    // One file after two reports: the second took the place of the first and did not get a
    // numbered name.
    EXPECT_EQ(QDir(publicVar.htmlFolder).entryList({QStringLiteral("*.html")}, QDir::Files),
              QStringList{QStringLiteral("Bella report.html")});
    EXPECT_TRUE(desktop.urls.isEmpty());
}

TEST_F(HtmlReportWindow, SectionsStandInTheOrderTheyAreAskedFor)
{
    storeOptions();
    frmReports* reports = openWith({});
    ASSERT_NE(reports, nullptr);
    // Create sends its sections in code order, so 8 before 1 can be asked for only by calling the
    // output directly.
    reports->outputs.htmlReport({8, 1});
    const QString text = report();
    const qsizetype notes = text.indexOf(QLatin1String("<h1>Bella - Health Notes</h1>"));
    // A missing heading gives -1, which is less than any found position and would let the order
    // check pass.
    ASSERT_GE(notes, 0);
    EXPECT_LT(notes, text.indexOf(QLatin1String("class='n"))) << "the health notes before the pedigree";
    EXPECT_TRUE(text.endsWith(QLatin1String("</body>\n</html>")));
}

TEST_F(HtmlReportWindow, WithoutStoredOptionsThePedigreeIsRefusedAndTheEarlierReportStays)
{
    // The health notes need no pedigree options, so this report succeeds and leaves a file to
    // protect.
    create({8});
    ASSERT_TRUE(QFileInfo::exists(reportPath()));
    const QByteArray earlier = bytesOf(reportPath());
    frmHTMLviewer::existing()->close();
    // The closed viewer must really be gone, or the last check could not tell a newly opened
    // viewer from the old one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(frmHTMLviewer::existing(), nullptr);

    // Section 8 alone worked a moment ago; together with the refused pedigree it must not be
    // written either.
    create({1, 8});

    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Please enter some pedigree settings.")});
    EXPECT_EQ(bytesOf(reportPath()), earlier) << "byte for byte";
    EXPECT_EQ(frmHTMLviewer::existing(), nullptr) << "no viewer opens";
}

// Every section asked (Select All) while another program holds the file:
// one Stop ends the report, the user told once that the file is in use,
// nothing asked for and nothing written; once the file is let go of the
// same Create writes the report.
TEST_F(HtmlReportWindow, OneStopBehindAnotherProgramsHoldEndsTheReportWithTheWordsOfTheFileInUseOnce)
{
    storeOptions();
    window->mnuReports->trigger();
    frmReports* reports = frmReports::existing();
    ASSERT_NE(reports, nullptr);
    click(reports->btnSelectAll);
    OtherProgram other(herdConnection().path(), programSettings::databaseKey());
    other.hold();
    // A fatal check inside hold() ends only hold(), so its failure is asked for here before the
    // test relies on the file being held.
    ASSERT_FALSE(HasFatalFailure());
    {
        // Presses Stop for as long as this block lasts, which has to cover the click because the
        // report waits within it.
        const StopPressed pressing(other);
        click(reports->cmdCreate);
    }

    // Each statement that ran into the hold would wait again. A count of one shows that the first
    // Stop ended the whole report.
    EXPECT_EQ(other.takeWaitsSeen(), 1) << "a Stop for each statement of the report";
    EXPECT_EQ(messages.texts(), QStringList{db::lockWait::stoppedWords()});
    EXPECT_FALSE(QFileInfo::exists(reportPath()));
    EXPECT_EQ(frmHTMLviewer::existing(), nullptr) << "a viewer opened";

    other.letGo();
    QCoreApplication::processEvents();  // the stopped action is over
    click(reports->cmdCreate);
    // The recorder still holds the message from the stopped run; an unchanged list means the
    // second run said nothing.
    EXPECT_EQ(messages.texts(), QStringList{db::lockWait::stoppedWords()});
    EXPECT_TRUE(report().contains(QLatin1String("class='n"))) << "no pedigree in the report";
    waitForTheReport();
}

// The stored number sets how much the pedigree tells of its subject: 0 neither line nor block, 1
// the dated line, 2 the line and the whole block.
TEST_F(HtmlReportWindow, StoredSubjectDetailsAndStyleAsThePedigreeShowsThem)
{
    const struct {
        const char* name;
        int subjectDetails;
        int style;
        bool dated;  // the subject's "Current details as of" line
        bool notes;  // the whole details block
    } cases[] = {
        {"2: full", 2, 0, true, true},
        {"1: short", 1, 0, true, false},
        {"0: none", 0, 0, false, false},
        {"box layout stored: a branch pedigree still", 1, 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeOptions(c.subjectDetails, c.style);
        create({1});
        const QString text = report();
        // The details section ahead of the pedigree also prints "Red Merle", so the text is cut at
        // the pedigree's table before looking. Otherwise the case "1: short" would find the colour
        // and fail.
        const QString pedigree = text.mid(text.indexOf(QLatin1String("<table  style=")));
        EXPECT_EQ(pedigree.contains(QLatin1String("Current details as of")), c.dated);
        EXPECT_EQ(pedigree.contains(QLatin1String("Red Merle")), c.notes);
        // Cells spanning rows mark the branch layout, which the report uses for stored style 1 as
        // well as 0.
        EXPECT_TRUE(pedigree.contains(QLatin1String("<td rowspan = '")));
        EXPECT_TRUE(messages.texts().isEmpty());
    }
}

TEST_F(HtmlReportWindow, AStoppedWebRunDoesNotStopTheReportsPedigree)
{
    storeOptions();
    frmWebPedigree* web = frmWebPedigree::open(window->openHerd());
    ASSERT_NE(web, nullptr);
    // Leaves the web pedigree window as a stopped run would. The report's pedigree must not take
    // this flag for its own.
    web->killProcess->store(true);
    create({1});
    EXPECT_TRUE(report().contains(QLatin1String("<td rowspan = '")));
    EXPECT_TRUE(report().contains(QLatin1String("Duke")));
}

TEST_F(HtmlReportWindow, TheJournalTabShowsTheAnimalsEntriesAfterTheReport)
{
    ASSERT_TRUE(herdConnection().exec(
        QStringLiteral("INSERT INTO journal (nameId, journalDate, journalTime, note) VALUES (?, '2024-01-02', '', ?)"),
        {bella, QStringLiteral("Bella's walk")}));
    AnimalSection& section = window->animalSection();
    // Starts the list on another option, so that index 2 after the report shows that the report
    // changed it.
    section.cboJournalOptions->setCurrentIndex(0);
    create({2});
    EXPECT_EQ(section.cboJournalOptions->currentIndex(), 2);
    // Asserted before the cell is read, since an empty list has no row 0.
    ASSERT_EQ(section.lstJournal->rowCount(), 1);
    EXPECT_EQ(section.lstJournal->cell(0, 4), QStringLiteral("Bella's walk"));
    // The apostrophe is written as &#39; in the page, while the list in the main window shows the
    // plain note.
    EXPECT_TRUE(report().contains(QLatin1String("<td>Bella&#39;s walk</td>")));
}

// The inbreeding section is computed for the report: the calculator the
// user has open keeps its animals and its list.
TEST_F(HtmlReportWindow, TheInbreedingSectionLeavesAnOpenCalculatorAsItWas)
{
    frmCalculator* calculator = frmCalculator::showShared(window->openHerd());
    ASSERT_NE(calculator, nullptr);
    // Rows and both animals are noted before the report, as the state that the section's own
    // calculation must leave alone.
    const int rows = calculator->lstCoefficient->rowCount();
    const QString sireField = calculator->picName_1->txtId->text();
    const QString damField = calculator->picName_2->txtId->text();
    create({7});
    EXPECT_EQ(frmCalculator::existing(), calculator);
    EXPECT_TRUE(calculator->isVisible());
    EXPECT_EQ(calculator->lstCoefficient->rowCount(), rows);
    EXPECT_EQ(calculator->picName_1->txtId->text(), sireField);
    EXPECT_EQ(calculator->picName_2->txtId->text(), damField);
    EXPECT_TRUE(report().contains(QLatin1String("<h1>Bella - COI ")));
}

TEST_F(HtmlReportWindow, ANameWithASlashStaysInTheHtmlFolder)
{
    // Taken as a path, "A/B report.html" would mean a file "B report.html" in a folder A. The
    // listing below covers the HTML folder itself and no subfolders, so one hit shows that the
    // file stayed there.
    window->SetCurrentAnimal(add(QStringLiteral("A/B"), QStringLiteral("male")));
    create({});
    const QStringList files = QDir(publicVar.htmlFolder).entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // The file is found by listing because the name it gets in place of the slash is not fixed
    // here; the title and heading must keep the slash.
    const QString text = QString::fromUtf8(bytesOf(QDir(publicVar.htmlFolder).filePath(files.first())));
    EXPECT_TRUE(text.contains(QLatin1String("<title>A/B report</title>")));
    EXPECT_TRUE(text.contains(QLatin1String("<h1>A/B - Animal Details</h1>")));
}

// A report of every section in the headless Chromium of the viewer.
TEST_F(HtmlReportWindow, Screenshot)
{
    storeOptions(2);
    // The note holds an ampersand and tags, so the picture shows how such text appears in the
    // page.
    ASSERT_TRUE(herdConnection().exec(
        QStringLiteral("INSERT INTO journal (nameId, journalDate, journalTime, note) VALUES (?, '2024-01-02', '', ?)"),
        {bella, QStringLiteral("First show & <b>win</b>")}));
    create({1, 2, 3, 4, 5, 6, 7, 8});
    waitForTheReport();
    frmHTMLviewer* viewer = frmHTMLviewer::existing();
    viewer->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    viewer->raise();
    // The spy has to be listening before the load starts, or a quick finish would be missed and
    // the wait would run out after 30 seconds.
    QSignalSpy loaded(viewer->htmlPage, &QWebEngineView::loadFinished);
    viewer->tmrHTML_Action();
    EXPECT_TRUE(loaded.wait(30000));
    screenshots::saveScreen(QStringLiteral("html-report-full"));
    // The whole report at once.
    viewer->htmlPage->setZoomFactor(0.3);
    screenshots::saveScreen(QStringLiteral("html-report-whole"));
}

} // namespace
