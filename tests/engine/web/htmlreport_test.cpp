// The HTML animal report below the windows: which sections it holds and in
// what order, the stored web options it reads for its pedigree, its file in
// the HTML folder (written whole or not at all) and tidy as the judge.
#include "engine/web/htmlreport.h"

#include "../reports/reportfixture.h"
#include "engine/describe/animaltexts.h"
#include "engine/web/branchpedigree.h"
#include "engine/web/reportblocks.h"
#include "webfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// The end of every report. body() relies on its exact length to cut it off, so it must match the
// document to the character.
const QString closing = QStringLiteral("</body>\n</html>");

// Fixture for whole reports about one animal, Bella. storeOptions() sets the pedigree settings in
// the database, create() writes the report, and body() strips its head and tail so that the
// sections can be compared, for the pedigree with what branchPage() builds separately.
class HtmlReport : public WebFixture {
protected:
    // No web options are stored here, so a test that asks for section 1, the pedigree, has to call
    // storeOptions() first if it expects a report.
    void SetUp() override
    {
        sire = add(QStringLiteral("Duke"), QStringLiteral("male"));
        dam = add(QStringLiteral("Daisy"), QStringLiteral("female"));
        // The health text has a blank line and markup, for the checks on paragraphs and escaping.
        bella = add(QStringLiteral("Bella"), QStringLiteral("female"), sire, dam,
                    {{QStringLiteral("tag"), QStringLiteral("T-77")},
                     {QStringLiteral("health"), QStringLiteral("Hip score good\n\nEyes <clear> & bright")}});
        animal.setAnimal(db.connection(), User(), bella, true, nullptr);
        // Only list 2, the journal, is supplied; the other list codes stay missing until a test
        // adds them.
        lists.lists[2] = fixtureList({{QStringLiteral("Date"), 80}, {QStringLiteral("Entry"), 240}}, 2);
        htmlFolder = QDir(pages.path()).filePath(QStringLiteral("HTML"));
    }

    // The "default" row as the web pedigree window stores it.
    void storeOptions(const QVariantMap& changes = {})
    {
        // The base row that the tests vary. The values are texts, as the report has to turn them
        // into page options itself.
        QVariantMap row{{QStringLiteral("layoutName"), QStringLiteral("default")},
                        {QStringLiteral("style"), QStringLiteral("0")},
                        {QStringLiteral("generations"), QStringLiteral("3")},
                        {QStringLiteral("subjectPic"), QStringLiteral("False")},
                        {QStringLiteral("genPic"), QStringLiteral("False")},
                        {QStringLiteral("subjectDetails"), QStringLiteral("1")},
                        {QStringLiteral("genDetails"), QStringLiteral("0")},
                        {QStringLiteral("fields"), QStringLiteral("tag")},
                        {QStringLiteral("genFields"), QStringLiteral("tag")},
                        {QStringLiteral("studDetails"), QStringLiteral("False")},
                        {QStringLiteral("showLogo"), QStringLiteral("False")},
                        {QStringLiteral("recordChoice"), QStringLiteral("0")}};
        // The given values replace the defaults of the same name, so a test names only what it
        // changes.
        for (auto it = changes.constBegin(); it != changes.constEnd(); ++it) row[it.key()] = it.value();
        // Clears earlier rows so that exactly one remains, which lets a loop call this again for
        // each case.
        db.exec(QStringLiteral("DELETE FROM web"));
        insert(QStringLiteral("web"), row);
    }

    // Uses the animal as it was last loaded. A test that wants another animal must call
    // setAnimal() before this.
    web::HtmlReportOutcome create(const QList<qint64>& sections)
    {
        web::HtmlReportSources sources{render, lists, herd(), false, nullptr};
        return web::createHtmlReport(animal, sections, htmlFolder, sources);
    }
    QString reportPath() const { return QDir(htmlFolder).filePath(QStringLiteral("Bella report.html")); }
    // Cuts by length, not by searching, so the title must be the one the document was written
    // with; another title would shift the cut. A report without sections is just head and closing
    // tags, which leaves a length of 0 and an empty string.
    static QString body(const QString& document, const QString& title)
    {
        const qsizetype head = web::addHtmlHeader(title).size();
        return document.mid(head, document.size() - head - closing.size());
    }
    // The branch page the report should hold for these options.
    QString branchPage(web::PageOptions options)
    {
        options.mainId = bella;
        // A single page without its own header is the form embedded in the report, so the result
        // can be compared directly with body(). The options were passed by value, so the caller's
        // copy stays as it was.
        options.singlePage = true;
        options.includeHeader = false;
        web::PageCache own;
        web::BuildContext place{render, false, htmlFolder, newStopToken(), own, nullptr};
        web::Branchpedigree page(place, options);
        EXPECT_TRUE(page.run().ok);
        return page.htmlResult;
    }

    // The ids of the stored animals, not their names.
    QString sire, dam, bella;
    Animal animal;
    // Supplies lists by section code and records in asked which codes were requested and whether
    // from the tab.
    FixtureSource lists;
    QString htmlFolder;
};

TEST_F(HtmlReport, SectionsFollowTheListAndTheDocumentEndsWithItsClosingTags)
{
    storeOptions();
    // The higher code comes first, so a report that sorted its sections would fail the order check
    // below.
    const web::HtmlReportOutcome outcome = create({8, 1});
    EXPECT_TRUE(outcome.message.isEmpty()) << outcome.message.toStdString();
    ASSERT_EQ(outcome.written, reportPath());
    const QString document = QString::fromUtf8(bytesOf(reportPath()));
    EXPECT_TRUE(document.startsWith(web::addHtmlHeader(QStringLiteral("Bella report"))));
    EXPECT_TRUE(document.endsWith(closing));
    const qsizetype notes = document.indexOf(QLatin1String("<h1>Bella - Health Notes</h1>"));
    // The start of a class attribute in the pedigree's markup, used to find where that section
    // begins.
    const qsizetype pedigree = document.indexOf(QLatin1String("class='n"));
    ASSERT_GE(notes, 0);
    ASSERT_GE(pedigree, 0);
    EXPECT_LT(notes, pedigree) << "the health notes before the pedigree";
    EXPECT_TRUE(document.contains(QLatin1String("<p>Hip score good</p>")));
    EXPECT_TRUE(document.contains(QLatin1String("<p>Eyes &lt;clear&gt; &amp; bright</p>")));
    EXPECT_FALSE(document.contains(QLatin1String("<html><head>"))) << "the pedigree brings no head of its own";
}

TEST_F(HtmlReport, EachCodeAddsItsSection)
{
    storeOptions();
    const QString titled = QStringLiteral("<h1>%1</h1>");
    const struct {
        const char* name;
        QList<qint64> sections;
        QStringList present;
        // The list codes the report should request, in order. Code 3 is requested although there
        // is no such list, while unknown codes such as 9 request nothing.
        std::vector<qint64> listsAsked;
    } cases[] = {
        {"none: only the head and the closing tags", {}, {}, {}},
        {"an unknown code adds nothing", {9, -1}, {}, {}},
        {"details", {0}, {titled.arg(QStringLiteral("Bella - Animal Details")), QStringLiteral("T-77")}, {}},
        {"journal", {2}, {titled.arg(QStringLiteral("Bella - Journal Entries")), QStringLiteral("<td>r1c1</td>")}, {2}},
        {"a list the window lacks adds nothing", {3}, {}, {3}},
        {"inbreeding", {7}, {titled.arg(QStringLiteral("Bella - COI ") + animalText::getCOI(herd(), false, animal))}, {}},
        {"repeated codes repeat", {2, 2}, {}, {2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record would otherwise pile up from one case to the next.
        lists.asked.clear();
        const web::HtmlReportOutcome outcome = create(c.sections);
        ASSERT_EQ(outcome.written, reportPath());
        const QString document = QString::fromUtf8(bytesOf(reportPath()));
        const QString sections = body(document, QStringLiteral("Bella report"));
        // Only cases that expect neither text nor a list request are held to an empty body here.
        if (c.present.isEmpty() && c.listsAsked.empty()) {
            EXPECT_EQ(sections, QString());
        }
        for (const QString& text : c.present) EXPECT_TRUE(sections.contains(text)) << text.toStdString();
        std::vector<qint64> asked;
        for (const auto& [code, fromTab] : lists.asked) {
            asked.push_back(code);
            EXPECT_FALSE(fromTab) << "each list is filled afresh";
        }
        EXPECT_EQ(asked, c.listsAsked);
    }
    // Reads the file left by the last case, {2, 2}, so the heading must appear twice. A case added
    // after that one would replace the file and break this count.
    EXPECT_EQ(body(QString::fromUtf8(bytesOf(reportPath())), QStringLiteral("Bella report"))
                  .count(QLatin1String("Bella - Journal Entries")),
              2);
}

TEST_F(HtmlReport, WithoutStoredOptionsNothingIsWrittenAndTheEarlierReportStays)
{
    storeOptions();
    // Writes a good report first, so there is something that the failed attempt could damage.
    ASSERT_FALSE(create({8}).written.isEmpty());
    const QByteArray earlier = bytesOf(reportPath());
    db.exec(QStringLiteral("DELETE FROM web"));
    lists.asked.clear();

    // Section 8 can be made, section 1 fails for want of options, and section 2 comes after it.
    // This shows that neither the finished part is written nor the later list requested.
    const web::HtmlReportOutcome outcome = create({8, 1, 2});

    EXPECT_EQ(outcome.message, QStringLiteral("Please enter some pedigree settings."));
    EXPECT_TRUE(outcome.written.isEmpty());
    EXPECT_EQ(bytesOf(reportPath()), earlier) << "byte for byte";
    EXPECT_TRUE(lists.asked.empty()) << "no later section is made";
    // The earlier report is the only file, so no temporary or partial one remains.
    EXPECT_EQ(QDir(htmlFolder).entryList(QDir::Files), QStringList{QStringLiteral("Bella report.html")});
}

// The stored texts turned into the page's options: the report's pedigree is
// the branch page made with those options.
TEST_F(HtmlReport, StoredOptionsGiveTheBranchPageTheirOptions)
{
    // The sire's litter brother shows where the sire's siblings are listed.
    const QString grandsire = add(QStringLiteral("Gramps"), QStringLiteral("male"));
    const QString granddam = add(QStringLiteral("Granny"), QStringLiteral("female"));
    // The sire was stored without parents in SetUp, so they are added afterwards. Baron then
    // shares both parents with him and counts as his sibling.
    db.exec(QStringLiteral("UPDATE tree SET fatherId = ?, motherId = ? WHERE id = ?"), {grandsire, granddam, sire});
    add(QStringLiteral("Baron"), QStringLiteral("male"), grandsire, granddam);
    // Each case changes one stored text and names the options it should become. Subject details 0,
    // 1 and 2 give none, short and full; an empty generations text gives 0; and only generation
    // details 1 turns siblings on.
    const struct {
        const char* name;
        QVariantMap stored;
        const char* showNotes;
        qint64 generations;
        bool siblings;
    } cases[] = {
        {"subject details 2: full", {{"subjectDetails", "2"}}, "full", 3, false},
        {"subject details 1: short", {{"subjectDetails", "1"}}, "short", 3, false},
        {"subject details 0: none", {{"subjectDetails", "0"}}, "none", 3, false},
        {"box layout stored: still the branch page", {{"style", "1"}}, "short", 3, false},
        {"five generations", {{"generations", "5"}}, "short", 5, false},
        {"no generations stored", {{"generations", ""}}, "short", 0, false},
        {"generation details 1: siblings", {{"genDetails", "1"}}, "short", 3, true},
        {"generation details 2 (None): no siblings", {{"genDetails", "2"}}, "short", 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeOptions(c.stored);
        ASSERT_EQ(create({1}).written, reportPath());
        web::PageOptions expected;
        // The remaining options repeat the defaults of storeOptions(): no pictures, and tag as the
        // one field. A changed default there has to be changed here too.
        expected.mainPic = expected.genPics = false;
        expected.genNumber = c.generations;
        expected.showNotes = QString::fromLatin1(c.showNotes);
        expected.showSiblings = c.siblings;
        expected.fields = expected.genFields = {QStringLiteral("tag")};
        const QString pedigree = body(QString::fromUtf8(bytesOf(reportPath())), QStringLiteral("Bella report"));
        EXPECT_EQ(pedigree, branchPage(expected));
        // Checks the siblings independently: the comparison above would also pass if both pages
        // left Baron out, or both showed him, by mistake.
        EXPECT_EQ(pedigree.contains(QLatin1String("Baron")), c.siblings);
    }
}

TEST_F(HtmlReport, ANameThatIsNoFileNameStaysInTheHtmlFolder)
{
    const QString id = add(QStringLiteral("A/B"), QStringLiteral("male"));
    // The fixture still holds Bella, so the new animal has to be loaded before the report is made.
    animal.setAnimal(db.connection(), User(), id, true, nullptr);
    // The slash survives in the name itself, so it has to be dealt with when the file name is
    // formed.
    ASSERT_EQ(animal.name, QStringLiteral("A/B"));
    const web::HtmlReportOutcome outcome = create({});
    ASSERT_FALSE(outcome.written.isEmpty());
    // Had the slash been taken as a path separator, the file would lie in a subfolder and this
    // comparison would fail.
    EXPECT_EQ(QFileInfo(outcome.written).absolutePath(), QFileInfo(htmlFolder).canonicalFilePath());
    EXPECT_TRUE(QString::fromUtf8(bytesOf(outcome.written)).contains(QLatin1String("<title>A/B report</title>")));
    EXPECT_EQ(QDir(htmlFolder).entryList(QDir::Files).size(), 1);
}

TEST_F(HtmlReport, AFileThatCannotBeReplacedIsToldAndNothingIsShown)
{
    // Also makes the HTML folder on the way, so the failure comes from the file's own place being
    // taken. Section 8 needs no stored pedigree options, which leaves that as the only obstacle.
    ASSERT_TRUE(QDir().mkpath(reportPath())) << "a folder where the file would go";
    const web::HtmlReportOutcome outcome = create({8});
    EXPECT_TRUE(outcome.written.isEmpty());
    EXPECT_TRUE(outcome.message.startsWith(QLatin1String("Error saving file: "))) << outcome.message.toStdString();
    EXPECT_TRUE(QFileInfo(reportPath()).isDir());
}

// tidy judges a report of every section and an empty one. Its one warning
// left, "trimming empty <tbody>" for a list without rows, is about valid
// HTML: an empty tbody is allowed.
TEST_F(HtmlReport, TidyFindsNoErrors)
{
    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    if (tidy.isEmpty()) GTEST_SKIP() << "tidy is not installed";
    storeOptions({{"subjectDetails", "2"}, {"generations", "4"}, {"genDetails", "1"}});
    // Adds the lists SetUp leaves out, so that every list section has content to judge. Code 4
    // gets no rows, which produces the empty tbody, and the second heading holds characters that
    // need escaping.
    for (qint64 code = 3; code <= 6; ++code)
        lists.lists[code] = fixtureList({{QStringLiteral("A"), 100}, {QStringLiteral("B & <c>"), 100}}, code == 4 ? 0 : 2);
    for (const QList<qint64>& sections : {QList<qint64>{0, 1, 2, 3, 4, 5, 6, 7, 8}, QList<qint64>{}}) {
        ASSERT_EQ(create(sections).written, reportPath());
        QProcess run;
        // With -e tidy reports problems without printing the page, and -q drops its summary text.
        // The report is read from standard error, where tidy writes its messages.
        run.start(tidy, {QStringLiteral("-e"), QStringLiteral("-q"), reportPath()});
        ASSERT_TRUE(run.waitForFinished(30000));
        const QString report = QString::fromUtf8(run.readAllStandardError());
        // tidy exits with 0 when all is well, 1 for warnings and 2 for errors, so the allowed
        // warning may raise the code to 1 but no further.
        EXPECT_LT(run.exitCode(), 2) << report.toStdString();
        EXPECT_FALSE(report.contains(QLatin1String("Error:"))) << report.toStdString();
        QStringList warnings = report.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Drops just the allowed warning; whatever else tidy printed stays in the list and fails
        // the test.
        warnings.removeIf([](const QString& line) { return line.contains(QLatin1String("trimming empty <tbody>")); });
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
