// The branch layout page: its cells as exact strings, the ancestor table's
// placement for every depth, the page around it, site pages, escaping of
// record texts, a stopped run, and tidy as the judge of whole pages.
#include "engine/web/branchpedigree.h"

#include "base/mysystem_dates.h"
#include "data/db/user.h"
#include "engine/web/sitebuilder.h"
#include "webfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <map>

namespace {

class BranchPage : public WebFixture {
protected:
    // The pages render the test's herd.
    BranchPage() { render = describe::Render::onGuiThread(herd(), false, describe::OutputKind::Html); }

    // A `tree` row without refilling the pedigree engine, for large herds.
    QString row(const QString& name, const QString& sex, const QString& father = {}, const QString& mother = {},
                const QVariantMap& more = {})
    {
        QVariantMap columns = more;
        columns[QStringLiteral("name")] = name;
        columns[QStringLiteral("sex")] = sex;
        columns[QStringLiteral("fatherId")] = father;
        columns[QStringLiteral("motherId")] = mother;
        insert(QStringLiteral("tree"), columns);
        return QString::number(db.connection().lastInsertId());
    }
    // A subject with every ancestor of `generations` generations recorded:
    // ancestor k is named "N<k>x" with the registration "T<k>x".
    QString fullPedigree(int generations)
    {
        const int last = (1 << (generations + 1)) - 2;
        std::map<int, QString> ids;
        for (int k = last; k >= 0; --k) {
            const QString father = ids.count(2 * k + 1) ? ids[2 * k + 1] : QString();
            const QString mother = ids.count(2 * k + 2) ? ids[2 * k + 2] : QString();
            ids[k] = row(QStringLiteral("N%1x").arg(k), QLatin1String(k % 2 ? "male" : "female"), father, mother,
                         {{QStringLiteral("tag"), QStringLiteral("T%1x").arg(k)}});
        }
        return ids[0];
    }
    web::PageOptions options(const QString& id, qint64 generations)
    {
        web::PageOptions page;
        page.mainId = id;
        page.mainPic = false;
        page.genPics = false;
        page.genNumber = generations;
        page.showNotes = QStringLiteral("none");
        page.includeHeader = true;
        page.genFields = {QStringLiteral("tag")};
        return page;
    }
    QString make(const web::PageOptions& page, bool site = false)
    {
        web::Branchpedigree pedigree(context(site), page);
        const web::Branchpedigree::Run run = pedigree.run();
        EXPECT_TRUE(run.ok) << run.failure.toStdString();
        EXPECT_TRUE(pedigree.isComplete);
        lastTree = pedigree.htmlTree;
        return pedigree.htmlResult;
    }
    // The ancestor table of a page: from "<table><tbody>" on.
    static QString ancestorTable(const QString& page)
    {
        const qsizetype start = page.indexOf(QLatin1String("<table><tbody>"));
        const qsizetype end = page.indexOf(QLatin1String("</tbody></table>"), start);
        return start < 0 || end < 0 ? QString() : page.mid(start, end - start + 16);
    }
    QStringList lastTree;
};

TEST_F(BranchPage, TheNameTextHasColouredPrefixAndSuffixAndTheSexMark)
{
    const QString rex = row(QStringLiteral("Rex"), QStringLiteral("male"), {}, {}, {{QStringLiteral("prefix"), QStringLiteral("Ch")}});
    const QString bella = row(QStringLiteral("Bella"), QStringLiteral("female"));
    const QString jr = row(QStringLiteral("Jo"), QStringLiteral(""), {}, {},
                           {{QStringLiteral("prefix"), QStringLiteral("Int")}, {QStringLiteral("suffix"), QStringLiteral("JR")}});
    const QString tail = row(QStringLiteral("Max"), QStringLiteral("male"), {}, {}, {{QStringLiteral("suffix"), QStringLiteral("CD")}});
    web::PageOptions page = options(rex, 1);
    web::Branchpedigree pedigree(context(), page);
    pedigree.htmlTree = {rex, bella, QString(), jr, tail};
    const std::pair<qint64, const char*> cases[] = {
        {0, "<span style= color:red;>Ch</span> Rex (M)"},
        {1, "Bella (F)"},
        {2, "&nbsp;"},
        {3, "<span style= color:red;>Int</span> Jo <span style= color:green;>JR</span> (M)"},
        {4, "Max <span style= color:green;>CD</span> (M)"},
        {9, "&nbsp;"},
        {-1, "&nbsp;"},
    };
    for (const auto& [index, expected] : cases) EXPECT_EQ(pedigree.bt(index), QString::fromLatin1(expected)) << index;
}

TEST_F(BranchPage, NameCellsArePlainOrLinkedAsTheStarterSays)
{
    const QString rex = row(QStringLiteral("Rex"), QStringLiteral("male"));
    const QString lake = row(QStringLiteral("Lake #2"), QStringLiteral("female"));
    const struct {
        bool site;
        bool selected;
        qint64 rowspan;
        qint64 index;
        const char* expected;
    } cases[] = {
        {false, false, 0, 1, "<td  class='n'>Rex (M)</td>"},
        {false, false, 2, 1, "<td rowspan = '2' class='n'>Rex (M)</td>"},
        {false, false, 1, 1, "<td rowspan = '1' class='n'>Rex (M)</td>"},
        {true, false, 0, 1, "<td class='n'><a href='Rex.html'>Rex (M)</a></td>"},
        {true, false, 2, 1, "<td rowspan ='2' class='n'><a href='Rex.html'>Rex (M)</a></td>"},
        {true, false, 0, 2, "<td class='n'><a href='Lake_%232.html'>Lake #2 (F)</a></td>"},
        {true, true, 2, 1, "<td rowspan = '2' class='n'>Rex (M)</td>"},
        {true, true, 0, 1, "<td  class='n'>Rex (M)</td>"},
        {true, false, 0, 3, ""},
        {false, false, 4, 7, ""},
    };
    for (const auto& c : cases) {
        web::PageOptions page = options(rex, 1);
        page.showSelectedRecords = c.selected;
        web::Branchpedigree pedigree(context(c.site), page);
        pedigree.htmlTree = {QString(), rex, lake, QString()};
        EXPECT_EQ(pedigree.bn(c.rowspan, QStringLiteral("n"), c.index), QString::fromLatin1(c.expected))
            << c.site << c.selected << " " << c.rowspan << " " << c.index;
    }
}

TEST_F(BranchPage, DetailCellsCarryFieldsOrTheLitterAndEmptySlotsNoClass)
{
    const QString sire = row(QStringLiteral("Sire"), QStringLiteral("male"));
    const QString dam = row(QStringLiteral("Dam"), QStringLiteral("female"));
    const QString rex = row(QStringLiteral("Rex"), QStringLiteral("male"), sire, dam,
                            {{QStringLiteral("tag"), QStringLiteral("R1")}, {QStringLiteral("callname"), QStringLiteral("Rexy")}});
    row(QStringLiteral("Amy"), QStringLiteral("female"), sire, dam);
    const QString alone = row(QStringLiteral("Solo"), QStringLiteral("male"));
    row(QStringLiteral("Other"), QStringLiteral("male"));
    web::PageOptions page = options(rex, 1);
    page.fields = {QStringLiteral("callname")};
    page.genFields = {QStringLiteral("tag")};
    web::Branchpedigree fields(context(), page);
    fields.htmlTree = {rex, rex, QString()};
    EXPECT_EQ(fields.bd(0, QStringLiteral("d"), 0), QStringLiteral("<td class='d'>Callname: Rexy</td>"));
    EXPECT_EQ(fields.bd(4, QStringLiteral("d lb"), 1), QStringLiteral("<td rowspan = '4' class='d lb'>Registration: R1</td>"));
    EXPECT_EQ(fields.bd(0, QStringLiteral("d"), 2), QStringLiteral("<td></td>"));
    EXPECT_EQ(fields.bd(2, QStringLiteral("d"), 2), QStringLiteral("<td rowspan = '2'></td>"));
    EXPECT_EQ(fields.bd(2, QStringLiteral("d"), 40), QStringLiteral("<td rowspan = '2'></td>"));

    page.showSiblings = true;
    web::Branchpedigree litter(context(), page);
    litter.htmlTree = {QString(), rex, alone};
    EXPECT_EQ(litter.bd(0, QStringLiteral("d"), 1), QStringLiteral("<td class='d'><br>1. Amy (F)<br><b>2. Rex (M)</b><br></td>"));
    EXPECT_EQ(litter.bd(0, QStringLiteral("d"), 2), QStringLiteral("<td class='d'><br><b>1. Solo (M)</b><br></td>"));
}

TEST_F(BranchPage, SubjectDetailsFollowTheDetailLevel)
{
    const QString rex = row(QStringLiteral("Rex"), QStringLiteral("male"), {}, {},
                            {{QStringLiteral("callname"), QStringLiteral("Rexy")}, {QStringLiteral("notes"), QStringLiteral("<script>x</script>")}});
    const QString dateLine =
        QLatin1String("Current details as of ") + shortDateFix::ShortDateWorking(QDateTime::currentDateTime()) + QLatin1String("<br>");
    const struct {
        const char* level;
        QString expected;
    } cases[] = {
        {"none", ""}, {"", ""}, {"other", ""}, {"short", dateLine + "Callname: Rexy"}, {"SHORT", dateLine + "Callname: Rexy"},
    };
    for (const auto& c : cases) {
        web::PageOptions page = options(rex, 1);
        page.fields = {QStringLiteral("callname")};
        page.showNotes = QString::fromLatin1(c.level);
        web::Branchpedigree pedigree(context(), page);
        pedigree.htmlTree = {rex};
        EXPECT_EQ(pedigree.ba(0), c.expected) << c.level;
    }
    web::PageOptions full = options(rex, 1);
    full.showNotes = QStringLiteral("Full");
    web::Branchpedigree pedigree(context(), full);
    pedigree.htmlTree = {rex};
    const QString notes = pedigree.ba(0);
    EXPECT_TRUE(notes.startsWith(dateLine)) << notes.toStdString();
    EXPECT_TRUE(notes.contains(QLatin1String("&lt;script&gt;x&lt;/script&gt;"))) << notes.toStdString();
    EXPECT_FALSE(notes.contains(QLatin1Char('\n')));
    pedigree.htmlTree = {QString()};
    EXPECT_EQ(pedigree.ba(0), QString());
}

TEST_F(BranchPage, OneGenerationIsFourRowsOfOneCell)
{
    const QString sire = row(QStringLiteral("S"), QStringLiteral("male"));
    const QString dam = row(QStringLiteral("D"), QStringLiteral("female"));
    const QString pup = row(QStringLiteral("P"), QStringLiteral("male"), sire, dam);
    const QString page = make(options(pup, 1));
    EXPECT_EQ(ancestorTable(page), QStringLiteral("<table><tbody><tr><td  class='n'>S (M)</td></tr>\n<tr><td class='d lb'></td></tr>\n"
                                                  "<tr><td  class='n lb'>D (F)</td></tr>\n<tr><td class='d'></td></tr>\n</tbody></table>"));
    EXPECT_TRUE(page.contains(QLatin1String("</tr></tbody></table>\n<table><tbody><tr>")));
}

TEST_F(BranchPage, TwoGenerationsPlaceTheCellsOfTheWorkedExample)
{
    const QString id = fullPedigree(2);
    const QString table = ancestorTable(make(options(id, 2)));
    const auto name = [](int k, const char* cls, int span) {
        const QString sex = QLatin1String(k % 2 ? "(M)" : "(F)");
        const QString opener = span ? QStringLiteral("<td rowspan = '%1' class='%2'>").arg(span).arg(QLatin1String(cls))
                                    : QStringLiteral("<td  class='%1'>").arg(QLatin1String(cls));
        return opener + QStringLiteral("N%1x ").arg(k) + sex + QLatin1String("</td>");
    };
    const auto detail = [](int k, const char* cls, int span) {
        const QString opener = span ? QStringLiteral("<td rowspan = '%1' class='%2'>").arg(span).arg(QLatin1String(cls))
                                    : QStringLiteral("<td class='%1'>").arg(QLatin1String(cls));
        return opener + QStringLiteral("Registration: T%1x</td>").arg(k);
    };
    const QStringList rows = {
        name(1, "n", 2) + name(3, "n", 0),   detail(3, "d lb", 0),
        detail(1, "d lb", 2) + name(4, "n lb", 0), detail(4, "d", 0),
        name(2, "n lb", 2) + name(5, "n", 0), detail(5, "d lb", 0),
        detail(2, "d", 2) + name(6, "n lb", 0), detail(6, "d", 0),
    };
    QString expected = QStringLiteral("<table><tbody>");
    for (const QString& r : rows) expected += QLatin1String("<tr>") + r + QLatin1String("</tr>\n");
    EXPECT_EQ(table, expected + QLatin1String("</tbody></table>"));
}

TEST_F(BranchPage, SixGenerationsAsk128RowsAndEachAncestorOnceAsNameAndAsDetail)
{
    const QString id = fullPedigree(6);
    const QString table = ancestorTable(make(options(id, 6)));
    EXPECT_EQ(table.count(QLatin1String("<tr>")), 128);
    EXPECT_EQ(table.count(QLatin1String("</tr>\n")), 128);
    for (int k = 1; k <= 126; ++k) {
        EXPECT_EQ(table.count(QStringLiteral(">N%1x (").arg(k)), 1) << k;
        EXPECT_EQ(table.count(QStringLiteral("Registration: T%1x<").arg(k)), 1) << k;
    }
    EXPECT_FALSE(table.contains(QLatin1String("N0x")));
    EXPECT_TRUE(table.startsWith(QLatin1String("<table><tbody><tr><td rowspan = '32' class='n'>N1x (M)</td><td rowspan = '16' "
                                               "class='n'>N3x (M)</td><td rowspan = '8' class='n'>N7x (M)</td>")));
    EXPECT_TRUE(table.endsWith(QLatin1String("<tr><td class='d'>Registration: T126x</td></tr>\n</tbody></table>")));
}

TEST_F(BranchPage, TheDepthChoosesTheSectionTheWidthAndHowFarAncestorsAreRead)
{
    const QString id = fullPedigree(6);
    const struct {
        qint64 generations;
        bool section;
        const char* width;
        qsizetype lastIndex;  // the parents' places are always there
    } cases[] = {
        {0, true, "400px", 2},  {1, true, "400px", 2},   {2, true, "400px", 6},   {3, true, "400px", 14},
        {4, true, "250px", 30}, {5, true, "250px", 62},  {6, true, "250px", 126}, {7, false, "250px", 2},
        {-1, false, "250px", 2},
    };
    for (const auto& c : cases) {
        const QString page = make(options(id, c.generations));
        EXPECT_EQ(page.contains(QLatin1String("<tbody><tr><td class='d' style='border-style: hidden; width: 25%'>")), c.section)
            << c.generations;
        EXPECT_TRUE(page.contains(QStringLiteral("bold;width: %1;}").arg(QLatin1String(c.width)))) << c.generations;
        EXPECT_EQ(page.count(QLatin1String("250px")) + page.count(QLatin1String("400px")), 1) << c.generations;
        EXPECT_EQ(lastTree.size() - 1, c.lastIndex) << c.generations;
    }
    const QString none = make(options(id, 0));
    EXPECT_TRUE(none.contains(QLatin1String("</tr></tbody></table>\n<table><tbody></tbody></table>"))) << none.toStdString();
}

TEST_F(BranchPage, TheHeadlessPageEndsWithItsParagraph)
{
    const QString rex = row(QStringLiteral("Rex"), QStringLiteral("male"));
    web::PageOptions page = options(rex, 2);
    page.includeHeader = false;
    const QString text = make(page);
    EXPECT_TRUE(text.startsWith(QLatin1String("<table  style='border-collapse: collapse;"))) << text.left(60).toStdString();
    EXPECT_TRUE(text.endsWith(QLatin1String("</a></p>"))) << text.right(60).toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("</body>")));
    EXPECT_FALSE(text.contains(QLatin1String("400px")));
}

TEST_F(BranchPage, TheHeadingHoldsStudDetailsOfTwoLinesAndItsEmptyCells)
{
    user->stud = QStringLiteral("Oak <&> Ash");
    user->customDetails = QStringLiteral("line 1\r\nline <2>");
    const QString rex = row(QStringLiteral("Rex"), QStringLiteral("male"));
    web::PageOptions page = options(rex, 1);
    const QString bare = make(page);
    EXPECT_TRUE(bare.contains(QLatin1String("<td style= 'border-style: hidden; width: 20%'></td><td style= 'border-style: hidden; "
                                            "width: 30%'></td></tr></table>\n")));
    page.showStudDetails = true;
    EXPECT_TRUE(make(page).contains(QLatin1String("width: 30%'><p class ='d'>Oak &lt;&amp;&gt; Ash<br>line 1<br>line &lt;2&gt;</p></td>")));
}

TEST_F(BranchPage, RecordTextsAreEscapedInTitleHeadingAndCells)
{
    const QString sire = row(QStringLiteral("Rex <b>&</b> Co"), QStringLiteral("male"), {}, {},
                             {{QStringLiteral("tag"), QStringLiteral("<script>alert(1)</script>")}});
    const QString pup = row(QStringLiteral("Rex <b>&</b> Co"), QStringLiteral("male"), sire, {},
                            {{QStringLiteral("notes"), QStringLiteral("<script>")}});
    web::PageOptions page = options(pup, 1);
    page.showNotes = QStringLiteral("full");
    const QString text = make(page, true);
    const QString escaped = QStringLiteral("Rex &lt;b&gt;&amp;&lt;/b&gt; Co");
    EXPECT_TRUE(text.contains(QLatin1String("<title>") + escaped + QLatin1String("</title>")));
    EXPECT_TRUE(text.contains(QLatin1String("<h2>") + escaped + QLatin1String(" (M)</h2>")));
    EXPECT_TRUE(text.contains(QLatin1String("'>") + escaped + QLatin1String(" (M)</a></td>")));
    EXPECT_FALSE(text.contains(QLatin1String("<script")));
    EXPECT_FALSE(text.contains(QLatin1String("<b>&")));
}

TEST_F(BranchPage, ASitePageIsNamedAfterItsAnimalLinksItsIndexAndASinglePageDoesNot)
{
    const QString lake = row(QStringLiteral("Lake #2"), QStringLiteral("female"));
    row(QStringLiteral("Bramble`s Joy"), QStringLiteral("female"), {}, lake, {{QStringLiteral("prefix"), QStringLiteral("Ch.")}});
    web::SiteBuild site(pages.path(), web::collectionAnimals(db.connection(), web::Collection::All, {}), render, newStopToken());
    web::SiteBuild::PageSettings settings;
    settings.options = options(QString(), 2);
    while (!site.atEnd()) site.makeNextPage(settings);
    ASSERT_EQ(site.failedPages(), 0) << site.firstFailure().toStdString();
    const QString joy = QDir(pages.path()).filePath(QStringLiteral("Ch._Bramble's_Joy.html"));
    ASSERT_TRUE(QFileInfo::exists(joy));
    const QString text = QString::fromUtf8(bytesOf(joy));
    EXPECT_TRUE(text.contains(QLatin1String("<p><a href='index.html'>index</a><br></p>\n<p class ='d'>")));
    EXPECT_TRUE(text.contains(QLatin1String("<a href='Lake_%232.html'>Lake #2 (F)</a>")));
    EXPECT_TRUE(QFileInfo::exists(QDir(pages.path()).filePath(QStringLiteral("Lake_#2.html"))));
    EXPECT_FALSE(make(options(lake, 2)).contains(QLatin1String("index.html")));
}

TEST_F(BranchPage, AStoppedRunWritesNothingAndIsComplete)
{
    const QString rex = row(QStringLiteral("Rex"), QStringLiteral("male"));
    const web::PageOptions page = options(rex, 2);
    web::BuildContext& stopped = context(true);
    stopped.stop->store(true);
    web::Branchpedigree pedigree(stopped, page);
    EXPECT_FALSE(pedigree.isComplete);
    EXPECT_TRUE(pedigree.run().ok);
    EXPECT_TRUE(pedigree.isComplete);
    EXPECT_EQ(pedigree.htmlResult, QString());
    EXPECT_TRUE(QDir(pages.path()).isEmpty());
}

TEST_F(BranchPage, TidyFindsNoErrorOnPagesOfEveryDepthAndOnASitePage)
{
    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    if (tidy.isEmpty()) GTEST_SKIP() << "tidy is not installed";
    user->stud = QStringLiteral("Oak & Ash");
    user->customDetails = QStringLiteral("a\nb");
    const QString id = fullPedigree(6);
    storePhoto(id, picture(400, 300));
    storePhoto(QString::number(id.toInt() - 1), picture(300, 400));
    storeLogo(picture(100, 50));
    const auto judge = [&](const QString& text, const QString& what) {
        const QString path = QDir(pages.path()).filePath(QStringLiteral("judged.html"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(text.toUtf8()), text.toUtf8().size());
        file.close();
        QProcess run;
        run.start(tidy, {QStringLiteral("-e"), QStringLiteral("-q"), path});
        ASSERT_TRUE(run.waitForFinished(30000));
        const QString report = QString::fromUtf8(run.readAllStandardError());
        EXPECT_LT(run.exitCode(), 2) << what.toStdString() << "\n" << report.toStdString();
        EXPECT_FALSE(report.contains(QLatin1String("Error:"))) << what.toStdString() << "\n" << report.toStdString();
    };
    for (int generations = 0; generations <= 6; ++generations) {
        for (const QString& level : {QStringLiteral("full"), QStringLiteral("short")}) {
            web::PageOptions page = options(id, generations);
            page.mainPic = page.genPics = page.showStudDetails = page.showLogo = true;
            page.showNotes = level;
            page.showSiblings = level == QLatin1String("full");
            page.fields = page.genFields = {QStringLiteral("callname"), QStringLiteral("tag"), QStringLiteral("coi"),
                                            QStringLiteral("neutered"), QStringLiteral("Age")};
            judge(make(page, false), QStringLiteral("single %1 %2").arg(generations).arg(level));
            judge(make(page, true), QStringLiteral("site %1 %2").arg(generations).arg(level));
        }
    }
}

} // namespace
