// The box layout page on small herds: the generation counts it builds, its
// cell texts as exact strings, the heading's stud block and empty cells,
// site pages and their links, escaping of record texts, a stopped and a
// failed run, and tidy as the judge of whole pages.
#include "engine/web/boxpedigree.h"
#include "data/lineage/herdcaches.h"

#include "base/mysystem_dates.h"
#include "data/db/user.h"
#include "engine/pedigree/familytree.h"
#include "engine/web/sitebuilder.h"
#include "webfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <map>

namespace {

// Fixture for the box layout tests. It adds ways to insert animals, to build options with nearly
// everything switched off, and to run one page and hand back its HTML, so that each test turns on
// only what it checks.
class BoxPage : public WebFixture {
protected:
    // Inserts one animal into the tree table and returns its row id as text, the form in which
    // parents and page options name an animal. Parents must be inserted before their offspring,
    // because their ids are needed here.
    QString row(const QString& name, const QString& sex, const QString& father = {}, const QString& mother = {},
                const QVariantMap& more = {})
    {
        // The extra columns are copied first and the four fixed ones set afterwards, so a name,
        // sex or parent given in `more` is overwritten by the argument.
        QVariantMap columns = more;
        columns[QStringLiteral("name")] = name;
        columns[QStringLiteral("sex")] = sex;
        columns[QStringLiteral("fatherId")] = father;
        columns[QStringLiteral("motherId")] = mother;
        insert(QStringLiteral("tree"), columns);
        // The id has to be read straight after the insert and on the same connection, since
        // another insert would replace it.
        return QString::number(db.connection().lastInsertId());
    }
    // Every ancestor of `generations` generations: ancestor k is "N<k>x",
    // registration "T<k>x".
    QString fullPedigree(int generations)
    {
        // Index of the last ancestor when the subject is 0: three generations give 16 - 2 = 14,
        // six give 128 - 2 = 126, which makes 127 rows with the subject.
        const int last = (1 << (generations + 1)) - 2;
        std::map<int, QString> ids;
        // Runs from the deepest ancestor down to the subject, because animal k has father 2k+1 and
        // mother 2k+2 and both ids must exist first. The subject is thus inserted last, and
        // ancestor k has the subject's id minus k; later tests count on that.
        for (int k = last; k >= 0; --k) {
            // An index beyond the last one is not in the map, so the deepest generation gets no
            // parents. With six generations, animal 63 would need father 127, but the map ends at
            // 126.
            const QString father = ids.count(2 * k + 1) ? ids[2 * k + 1] : QString();
            const QString mother = ids.count(2 * k + 2) ? ids[2 * k + 2] : QString();
            // Odd indexes are fathers and so male; even ones are mothers and female, as is the
            // subject at 0. The x after the number keeps a search for N1x from matching N14x.
            ids[k] = row(QStringLiteral("N%1x").arg(k), QLatin1String(k % 2 ? "male" : "female"), father, mother,
                         {{QStringLiteral("tag"), QStringLiteral("T%1x").arg(k)}});
        }
        return ids[0];
    }
    static web::PageOptions options(const QString& id, qint64 generations)
    {
        // The base options: no pictures, no notes, and the registration as the one field in the
        // boxes. `fields`, which serves the subject's own details, is left at its default.
        web::PageOptions page;
        page.mainId = id;
        page.mainPic = false;
        page.genPics = false;
        page.genNumber = generations;
        page.showNotes = QStringLiteral("none");
        page.genFields = {QStringLiteral("tag")};
        return page;
    }
    QString make(const web::PageOptions& page, bool site = false)
    {
        // Runs the page to its end and returns the HTML. The checks are EXPECTs, so a failed run
        // is reported with its reason and the calling test still goes on with whatever text there
        // is.
        web::Boxpedigree pedigree(context(site), page);
        const web::Boxpedigree::Run run = pedigree.run();
        EXPECT_TRUE(run.ok) << run.failure.toStdString();
        EXPECT_TRUE(pedigree.isComplete);
        builtGenerations = pedigree.genNumber;
        return pedigree.htmlResult;
    }
    static QString dateLine()
    {
        // Built with the same date function at the time of the test, so the expected text doesn't
        // depend on the day it is run.
        return QLatin1String("Current details as of ") + shortDateFix::LongDateWorking(QDateTime::currentDateTime()) +
               QLatin1String("<br>");
    }
    // The generation count the page object holds after its run, which can differ from the one
    // asked for. It is 0 until make() has been called.
    qint64 builtGenerations = 0;
};

TEST_F(BoxPage, TheCountChoosesTheHeadingsAndBuildsThreeToSixGenerations)
{
    // Six full generations, the most a page shows, so that no box is empty at any of the counts
    // below.
    const QString id = fullPedigree(6);
    const QString three = "<TH width='33%'><CENTER><h3>Parents</h3></CENTER><TH width='33%'><CENTER><h3>Grandparents</h3>"
                          "</CENTER><TH width='33%'><CENTER><h3>Great Grandparents</h3></CENTER>\n";
    // Counts below 3, zero and negative ones included, build 3, and counts above 6 build 6. The
    // width is 100 divided by the columns and cut to a whole number, so six columns get 16%.
    const struct {
        qint64 asked;
        qint64 built;
        const char* width;
        const char* last;
    } cases[] = {
        {0, 3, "33%", "Great Grandparents"},     {1, 3, "33%", "Great Grandparents"},
        {2, 3, "33%", "Great Grandparents"},     {3, 3, "33%", "Great Grandparents"},
        {4, 4, "25%", "2nd-G-Grandparents"},     {5, 5, "20%", "3rd Great Grandparents"},
        {6, 6, "16%", "4th Great Grandparents"}, {8, 6, "16%", "4th Great Grandparents"},
        {-3, 3, "33%", "Great Grandparents"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        const QString page = make(options(id, c.asked));
        EXPECT_EQ(builtGenerations, c.built);
        const QString width = QStringLiteral("<TH width='%1'>").arg(QLatin1String(c.width));
        // One heading per generation, and the next check finds the same number with the expected
        // width, so no column has a different one.
        EXPECT_EQ(page.count(QLatin1String("<TH ")), c.built);
        EXPECT_EQ(page.count(width), c.built);
        // The heading must be followed directly by the first grid row, which proves that it is the
        // last one and not just present.
        EXPECT_TRUE(page.contains(QStringLiteral("<h3>%1</h3></CENTER>\n<TR><TD rowSpan=").arg(QLatin1String(c.last))));
        // This wording appears from five generations on. With four, the same column is the last
        // and reads "2nd-G-Grandparents" instead.
        EXPECT_EQ(page.count(QLatin1String("2nd Great Grandparents")), c.built >= 5 ? 1 : 0);
        // The grid has a row for each ancestor of the deepest generation: three generations give 8
        // rows and, with the headings, 9. The search is case sensitive, so the lowercase rows of
        // the heading tables don't count.
        EXPECT_EQ(page.count(QLatin1String("<TR>")), 1 + (1 << c.built)) << "the heading row and one per grid row";
        // All ancestors without the subject, who stands in the heading: 2 + 4 + 8 = 14 for three
        // generations, 126 for six.
        EXPECT_EQ(page.count(QLatin1String("<TD ")), (2 << c.built) - 2) << "a box per ancestor shown";
        EXPECT_EQ(page.count(QStringLiteral("N%1x (").arg((2 << c.built) - 2)), 1) << "the deepest ancestor shown";
        EXPECT_EQ(page.count(QStringLiteral("N%1x (").arg((2 << c.built) - 1)), 0) << "and none deeper";
        if (c.built == 3) {
            EXPECT_TRUE(page.contains(QLatin1String("<table style='width:100%; border: 0px;'>\n<TR>") + three));
        }
    }
}

TEST_F(BoxPage, NamePartsAreParagraphsOrCellsAndLinkedOnlyOnASiteOfAllAnimals)
{
    // The apostrophe and the prefix show the two encodings side by side: &#39; in the visible
    // text, but %27 and underscores for spaces in the link.
    const QString joy = row(QStringLiteral("Bramble's Joy"), QStringLiteral("female"), {}, {},
                            {{QStringLiteral("prefix"), QStringLiteral("Ch.")}});
    const QString rex = row(QStringLiteral("Rex"), QStringLiteral("male"));
    const QString title = QStringLiteral("<span style= color:red;>Ch.</span> Bramble&#39;s Joy (F)");
    const QString link = QStringLiteral("<a href='Ch._Bramble%27s_Joy.html'>");
    // A name is linked only when the page belongs to a site and the site is not limited to
    // selected records. A rowspan of 0 leaves the attribute out. Spacing round the equals signs
    // differs between the linked and unlinked forms and is part of the expected text. In paragraph
    // form the result starts after the opening "<p", which the caller writes.
    const struct {
        bool site;
        bool selected;
        qint64 rowspan;
        qint64 index;
        bool paragraph;
        QString expected;
    } cases[] = {
        {false, false, 0, 1, true, " class = 'n'>" + title},
        {true, false, 0, 1, true, " class='n'>" + link + title + "</a>"},
        {true, true, 0, 1, true, " class = 'n'>" + title},
        {true, false, 0, 2, true, " class='n'><a href='Rex.html'>Rex (M)</a>"},
        {false, false, 0, 2, false, "<td  class='n'>Rex (M)</td>"},
        {false, false, 3, 2, false, "<td rowspan = '3' class='n'>Rex (M)</td>"},
        {true, false, 0, 2, false, "<td class='n'><a href='Rex.html'>Rex (M)</a></td>"},
        {true, false, 3, 2, false, "<td rowspan ='3' class='n'><a href='Rex.html'>Rex (M)</a></td>"},
        {true, false, 0, 3, true, ""},
        {true, false, 0, 9, true, ""},
        {false, false, 2, 3, false, ""},
    };
    for (const auto& c : cases) {
        web::PageOptions page = options(rex, 3);
        page.showSelectedRecords = c.selected;
        web::Boxpedigree pedigree(context(c.site), page);
        // The tree is filled by hand, so bn() can be tested without a run. Index 3 is an ancestor
        // without a record and index 9 lies past the end of the list; both must give an empty
        // text.
        pedigree.htmlTree = {rex, joy, rex, QString()};
        EXPECT_EQ(pedigree.bn(c.rowspan, QStringLiteral("n"), c.index, c.paragraph), c.expected)
            << c.site << c.selected << " " << c.rowspan << " " << c.index << c.paragraph;
    }
    // bt() gives the bare title without tag or link. Here an unknown ancestor and an index past
    // the end give a non-breaking space, where bn() gives nothing.
    web::Boxpedigree titles(context(), options(rex, 3));
    titles.htmlTree = {rex, joy, QString()};
    EXPECT_EQ(titles.bt(1), title);
    EXPECT_EQ(titles.bt(2), QStringLiteral("&nbsp;"));
    EXPECT_EQ(titles.bt(7), QStringLiteral("&nbsp;"));
}

TEST_F(BoxPage, DetailsShowTheChosenFieldsInOrderWithTheStoredCoi)
{
    // The user's own name for a custom field is printed as a label, so it needs escaping just as
    // the record's values do.
    user->customName2 = QStringLiteral("Eye <colour>");
    // The coefficient is stored as a fraction and shown as a percentage with three decimals: 0.125
    // becomes 12.500%.
    const QString rex = row(QStringLiteral("Rex"), QStringLiteral("male"), {}, {},
                            {{QStringLiteral("callname"), QStringLiteral("Rexy")},
                             {QStringLiteral("coi"), QStringLiteral("0.125")},
                             {QStringLiteral("colour"), QStringLiteral("Red & tan")},
                             {QStringLiteral("customField2"), QStringLiteral("blue")},
                             {QStringLiteral("tag"), QStringLiteral("R-1")}});
    const QString plain = row(QStringLiteral("Plain"), QStringLiteral("female"));
    // Fields appear in the order of the keys, whose case doesn't matter. A key that is unknown or
    // whose value is empty leaves neither a label nor a stray line break. If nothing remains, the
    // empty paragraph is still written.
    const struct {
        QStringList keys;
        qint64 index;
        const char* expected;
    } cases[] = {
        {{"coi", "callname"}, 1, "<p class ='d'>COI: 12.500%<br>Callname: Rexy</p>"},
        {{"CallName", "COI"}, 1, "<p class ='d'>Callname: Rexy<br>COI: 12.500%</p>"},
        {{"breed", "tag"}, 1, "<p class ='d'>Registration: R-1</p>"},
        {{"color"}, 1, "<p class ='d'>Colour: Red &amp; tan</p>"},
        {{"customfield2", "customField3", "nonsense"}, 1, "<p class ='d'>Eye &lt;colour&gt;: blue</p>"},
        {{"coi", "callname", "tag"}, 2, "<p class ='d'></p>"},
        {{}, 1, "<p class ='d'></p>"},
        {{"tag"}, 3, "<p class ='d'></p>"},
        {{"tag"}, 12, "<p class ='d'></p>"},
    };
    for (const auto& c : cases) {
        web::PageOptions page = options(rex, 3);
        page.genFields = c.keys;
        web::Boxpedigree pedigree(context(), page);
        // Index 1 is Rex, 2 an animal without any of the fields, 3 an unknown ancestor, and 12
        // lies past the end.
        pedigree.htmlTree = {QString(), rex, plain, QString()};
        EXPECT_EQ(pedigree.bd(0, QStringLiteral("d"), c.index, true), QString::fromLatin1(c.expected))
            << c.keys.join(QLatin1Char(',')).toStdString() << " " << c.index;
    }
    // The same details as table cells. An unknown ancestor still gets a cell, with its rowspan
    // when one is given but without the class, so the row keeps its number of cells.
    web::PageOptions page = options(rex, 3);
    web::Boxpedigree cells(context(), page);
    cells.htmlTree = {QString(), rex, QString()};
    EXPECT_EQ(cells.bd(0, QStringLiteral("d"), 1, false), QStringLiteral("<td class='d'>Registration: R-1</td>"));
    EXPECT_EQ(cells.bd(2, QStringLiteral("d"), 1, false), QStringLiteral("<td rowspan = '2' class='d'>Registration: R-1</td>"));
    EXPECT_EQ(cells.bd(2, QStringLiteral("d"), 2, false), QStringLiteral("<td rowspan = '2'></td>"));
    EXPECT_EQ(cells.bd(0, QStringLiteral("d"), 2, false), QStringLiteral("<td></td>"));
}

TEST_F(BoxPage, TheLitterListBoldsTheAncestorsOwnLineAndPicturesComeFirst)
{
    const QString sire = row(QStringLiteral("Sire"), QStringLiteral("male"));
    const QString dam = row(QStringLiteral("Dam"), QStringLiteral("female"));
    const QString bella = row(QStringLiteral("Bella"), QStringLiteral("female"), sire, dam);
    // Ann is shown as "Bella Rose Ann" but listed before Bella although she was inserted later:
    // the litter is ordered by the bare name, not by id or by the name with its prefix. Her text
    // also starts with "Bella", so the bold line has to be found by the record.
    row(QStringLiteral("Ann"), QStringLiteral("female"), sire, dam, {{QStringLiteral("prefix"), QStringLiteral("Bella Rose")}});
    // No parents are recorded for Solo, yet he must still get a list with himself as its one line.
    const QString solo = row(QStringLiteral("Solo"), QStringLiteral("male"));
    storePhoto(solo, picture(400, 200));
    web::PageOptions page = options(bella, 3);
    page.showSiblings = true;
    web::Boxpedigree litter(context(), page);
    litter.htmlTree = {QString(), bella, solo};
    EXPECT_EQ(litter.bd(0, QStringLiteral("d"), 1, true),
              QStringLiteral("<p class ='d'><br>1. Bella Rose Ann (F)<br><b>2. Bella (F)</b><br></p>"));
    EXPECT_EQ(litter.bd(0, QStringLiteral("d"), 2, true), QStringLiteral("<p class ='d'><br><b>1. Solo (M)</b><br></p>"));

    // Pictures need both the page option and the user's setting, which is the text "True" and not
    // a bool. A new page object is then made with the changed options.
    page.genPics = true;
    user->storePhotos = QStringLiteral("True");
    web::Boxpedigree pictured(context(), page);
    pictured.htmlTree = {QString(), bella, solo};
    EXPECT_EQ(pictured.bd(0, QStringLiteral("d"), 1, true),
              QStringLiteral("<p class ='d'><br>1. Bella Rose Ann (F)<br><b>2. Bella (F)</b><br></p>"))
        << "no picture, no extra break";
    // The 400 by 200 picture is shown at 100 by 50, keeping its proportions. It comes before the
    // litter list and adds one break of its own in front of the list's leading break.
    EXPECT_EQ(pictured.bd(0, QStringLiteral("d"), 2, true),
              QStringLiteral("<p class ='d'><a href= 'Solo_files/Solo.jpg'><img style = 'border-style: hidden; width: 100px; "
                             "height: 50px;' alt='picture' title='Click to view larger picture' src='Solo_files/Solo.jpg'></a>"
                             "<br><br><b>1. Solo (M)</b><br></p>"));
}

TEST_F(BoxPage, TheSubjectsDetailsFollowTheDetailLevel)
{
    const QString rex = row(QStringLiteral("Rex"), QStringLiteral("male"), {}, {},
                            {{QStringLiteral("callname"), QStringLiteral("Rexy")},
                             {QStringLiteral("notes"), QStringLiteral("first <line>\nsecond line")}});
    // The level is compared without regard to case. "short" gives the date line and the chosen
    // fields; "none", an empty level and an unknown one give nothing at all, not even the date.
    const struct {
        const char* level;
        QString expected;
    } cases[] = {
        {"none", ""}, {"", ""}, {"other", ""}, {"short", dateLine() + "Callname: Rexy"}, {"Short", dateLine() + "Callname: Rexy"},
    };
    for (const auto& c : cases) {
        web::PageOptions page = options(rex, 3);
        page.fields = {QStringLiteral("callname")};
        page.showNotes = QString::fromLatin1(c.level);
        web::Boxpedigree pedigree(context(), page);
        pedigree.htmlTree = {rex};
        EXPECT_EQ(pedigree.ba(0), c.expected) << c.level;
    }
    // No field is chosen here, so the notes checked below come from the level "full" alone.
    web::PageOptions full = options(rex, 3);
    full.showNotes = QStringLiteral("full");
    web::Boxpedigree pedigree(context(), full);
    pedigree.htmlTree = {rex};
    const QString notes = pedigree.ba(0);
    EXPECT_TRUE(notes.startsWith(dateLine())) << notes.toStdString();
    // The text has to be escaped before its line ends become breaks. The other way round, the
    // inserted <br> would be escaped too and show up as text.
    EXPECT_TRUE(notes.contains(QLatin1String("first &lt;line&gt;<br>second line"))) << notes.toStdString();
    EXPECT_FALSE(notes.contains(QLatin1Char('\n')));
    // Without a subject the result is empty even at level "full", so no lone date line is left
    // over.
    pedigree.htmlTree = {QString()};
    EXPECT_EQ(pedigree.ba(0), QString());
}

TEST_F(BoxPage, TheHeadingHoldsTheStudBlockAndKeepsItsCellsWithoutLogoOrPicture)
{
    const QString rex = row(QStringLiteral("Rex"), QStringLiteral("male"));
    // The first case sets details but leaves the block switched off, so the cell stays empty. The
    // last mixes line ends: \r\n and a lone \r each give exactly one break. With no details, the
    // stud's name and its break remain.
    const struct {
        bool stud;
        const char* details;
        const char* expected;
    } cases[] = {
        {false, "l1", "width: 30%'></td></tr></table>\n"},
        {true, "", "width: 30%'><p class ='d'>Oak &amp; Ash<br></p></td></tr></table>\n"},
        {true, "l1\r\nl<2>\rl3", "width: 30%'><p class ='d'>Oak &amp; Ash<br>l1<br>l&lt;2&gt;<br>l3</p></td></tr></table>\n"},
    };
    user->stud = QStringLiteral("Oak & Ash");
    for (const auto& c : cases) {
        user->customDetails = QString::fromLatin1(c.details);
        web::PageOptions page = options(rex, 3);
        page.showStudDetails = c.stud;
        EXPECT_TRUE(make(page).contains(QLatin1String(c.expected))) << c.stud << c.details;
    }
    // The stud name set above must not show, because these options don't ask for the block. The
    // 50, 20 and 30 percent cells are all written even when empty, which keeps the heading's
    // layout fixed.
    const QString bare = make(options(rex, 3));
    EXPECT_TRUE(bare.contains(QLatin1String("<table  style='border-collapse: collapse; border-style: hidden; width: 100%'><tr>"
                                            "<td style= 'width: 50%'><h2>Rex (M)</h2></td><td style= 'border-style: hidden; "
                                            "width: 20%'></td><td style= 'border-style: hidden; width: 30%'></td></tr></table>\n"
                                            "<table style='border-collapse: collapse; border-style: hidden; width: 100%'>"
                                            "<tbody><tr><td class='d'style='border-style: hidden; width: 25%'></td "
                                            "style='width: 75%'></tr></tbody></table><br><table style='width:100%; border: 0px;'>")))
        << bare.toStdString();
    EXPECT_TRUE(bare.startsWith(QLatin1String("<!DOCTYPE html><head><meta http-equiv='Content-Type' content='text/html; "
                                              "charset=UTF-8'>\n<title>Rex</title>\n<style>body{")));
    EXPECT_TRUE(bare.contains(QLatin1String("bold;width: 250px;}\n.d{vertical-align: centre;font-size: .85em;color: #777;"
                                            "margin: 0;padding: 2px 10px 10px 10px;}\ntable, th, td {border: 1px solid black;"
                                            "border-collapse: collapse;}\n</style></head><body><table  style")));
    // Rex has no parents, so all his boxes are empty. The last of the 14 still holds a placeholder
    // and closes the grid, and the footer follows directly.
    EXPECT_TRUE(bare.contains(QLatin1String("<TR><TD  style='background-color: rgb(255,242,247);'><p>&nbsp</p>\n</TR></TABLE>"
                                            "<br><p class ='d'>Created with Velmoran Ostrevane Software - <a href='")));
    EXPECT_TRUE(bare.endsWith(QLatin1String("</a></p></body></html>")));
}

TEST_F(BoxPage, OnlySitePagesCarryTheIndexLinkOnceAndLinkTheirNames)
{
    const QString sire = row(QStringLiteral("Bramble's Joy"), QStringLiteral("male"), {}, {},
                             {{QStringLiteral("prefix"), QStringLiteral("Ch.")}});
    const QString pup = row(QStringLiteral("Pup"), QStringLiteral("male"), sire);
    const QString indexLink = QStringLiteral("</TR></TABLE><br><p><a href='index.html'>index</a><br></p>\n<p class ='d'>Created");
    // A single page has neither index link nor linked names, a full site has both, and a site of
    // selected records has the index link but plain names.
    const struct {
        bool site;
        bool selected;
        int indexLinks;
        bool linked;
    } cases[] = {{false, false, 0, false}, {true, false, 1, true}, {true, true, 1, false}};
    for (const auto& c : cases) {
        web::PageOptions page = options(pup, 3);
        // The option is kept in step with the site flag of the context that make() creates.
        page.singlePage = !c.site;
        page.showSelectedRecords = c.selected;
        const QString text = make(page, c.site);
        // The searched text includes the end of the grid and the start of the footer, so this also
        // fixes the link's place. The bare file name is counted next, to rule out a second link
        // elsewhere.
        EXPECT_EQ(text.count(indexLink), c.indexLinks) << c.site << c.selected;
        EXPECT_EQ(text.count(QLatin1String("index.html")), c.indexLinks) << c.site << c.selected;
        EXPECT_EQ(text.contains(QLatin1String("<p  class='n'><a href='Ch._Bramble%27s_Joy.html'>")), c.linked);
        EXPECT_EQ(text.contains(QLatin1String("<p  class = 'n'><span style= color:red;>Ch.</span> Bramble&#39;s Joy (M)")),
                  !c.linked);
    }
}

TEST_F(BoxPage, RecordTextsAreEscapedInTheTitleTheHeadingAndTheBoxes)
{
    // Sire and pup share the name, so one escaped text can be looked for in the title, the heading
    // and the box. The sire's tag tests a field in a box, the pup's notes the subject's details.
    const QString sire = row(QStringLiteral("Rex <b>&</b> Co"), QStringLiteral("male"), {}, {},
                             {{QStringLiteral("tag"), QStringLiteral("<script>alert(1)</script>")}});
    const QString pup = row(QStringLiteral("Rex <b>&</b> Co"), QStringLiteral("male"), sire, {},
                            {{QStringLiteral("notes"), QStringLiteral("<script>")}});
    const QString escaped = QStringLiteral("Rex &lt;b&gt;&amp;&lt;/b&gt; Co");
    for (const bool site : {false, true}) {
        web::PageOptions page = options(pup, 3);
        page.showNotes = QStringLiteral("full");
        const QString text = make(page, site);
        EXPECT_TRUE(text.contains(QLatin1String("<title>") + escaped + QLatin1String("</title>")));
        EXPECT_TRUE(text.contains(QLatin1String("<h2>") + escaped + QLatin1String(" (M)</h2>")));
        // On a site the name stands inside a link and ends with its closing tag; on a single page
        // it follows the class attribute directly.
        EXPECT_TRUE(text.contains(QLatin1String(site ? "'>" : "'n'>") + escaped + QLatin1String(site ? " (M)</a>" : " (M)")));
        EXPECT_TRUE(text.contains(QLatin1String("Registration: &lt;script&gt;alert(1)&lt;/script&gt;")));
        EXPECT_FALSE(text.contains(QLatin1String("<script")));
        EXPECT_FALSE(text.contains(QLatin1String("<b>&")));
    }
}

TEST_F(BoxPage, AStoppedRunMakesNoPageAndNoFileAndIsComplete)
{
    const QString sire = row(QStringLiteral("Sire"), QStringLiteral("male"));
    const QString rex = row(QStringLiteral("Rex"), QStringLiteral("male"), sire);
    // Both animals have pictures and all picture options are on, so a run that ignored the stop
    // would have files to write.
    storePhoto(rex, picture(200, 100));
    storePhoto(sire, picture(200, 100));
    user->storePhotos = QStringLiteral("True");
    web::PageOptions page = options(rex, 3);
    page.mainPic = page.genPics = true;
    web::BuildContext& stopped = context(true);
    // The stop is set before run() is called, so the run finds it at its start.
    stopped.stop->store(true);
    web::Boxpedigree pedigree(stopped, page);
    EXPECT_FALSE(pedigree.isComplete);
    // A stop is not a failure: the run reports ok and counts as complete, and only the empty
    // result shows that no page was made.
    EXPECT_TRUE(pedigree.run().ok);
    EXPECT_TRUE(pedigree.isComplete);
    EXPECT_EQ(pedigree.htmlResult, QString());
    EXPECT_TRUE(QDir(pages.path()).isEmpty());
}

TEST_F(BoxPage, APageWithoutSettingsFailsAndHandsItsReasonBack)
{
    const QString rex = row(QStringLiteral("Rex"), QStringLiteral("male"));
    // The renderer and the context are put together by hand with null pointers, because the
    // fixture's own context would supply the settings.
    describe::Render bare(describe::Render::Source{db.shared(), nullptr, nullptr, false}, describe::OutputKind::Html, 1);
    web::BuildContext unset{bare, false, pages.path(), newStopToken(), cache, nullptr};
    const web::PageOptions page = options(rex, 3);
    web::Boxpedigree pedigree(unset, page);
    // The failure comes back in the returned value together with a reason, and the page still
    // counts as complete, so code waiting for isComplete doesn't wait forever.
    const web::Boxpedigree::Run run = pedigree.run();
    EXPECT_FALSE(run.ok);
    EXPECT_FALSE(run.failure.isEmpty());
    EXPECT_TRUE(pedigree.isComplete);
    EXPECT_EQ(pedigree.htmlResult, QString());

    // The same failure through the generator interface: makePage() returns an empty page and
    // leaves the reason in the place it was given, with the wording run() used.
    const std::unique_ptr<web::PageGenerator> generator = web::makeGenerator(web::Layout::Box, bare);
    web::PagePlace place{false, pages.path(), newStopToken(), nullptr, {}, pictures};
    EXPECT_EQ(generator->makePage(page, place), QString());
    EXPECT_EQ(place.failure, run.failure);
}

TEST_F(BoxPage, ASiteOfBoxPagesNamesEachPageAfterItsAnimalAndLinksThem)
{
    // The file keeps the # in its name, but the link must write it as %23, since a browser would
    // take a plain # as the start of a fragment.
    const QString lake = row(QStringLiteral("Lake #2"), QStringLiteral("female"));
    // The backtick becomes an apostrophe in the file name, and the spaces become underscores.
    row(QStringLiteral("Bramble`s Joy"), QStringLiteral("female"), {}, lake, {{QStringLiteral("prefix"), QStringLiteral("Ch.")}});
    web::SiteBuild site(pages.path(), web::collectionAnimals(db.connection(), web::Collection::All, {}), render, newStopToken());
    web::SiteBuild::PageSettings settings;
    settings.layout = web::Layout::Box;
    // No subject is named in the options, as the same settings serve every page of the site.
    settings.options = options(QString(), 3);
    while (!site.atEnd()) site.makeNextPage(settings);
    // An ASSERT, because the checks on the written files below mean nothing if a page failed.
    ASSERT_EQ(site.failedPages(), 0) << site.firstFailure().toStdString();
    const QString joy = QDir(pages.path()).filePath(QStringLiteral("Ch._Bramble's_Joy.html"));
    ASSERT_TRUE(QFileInfo::exists(joy));
    const QString text = QString::fromUtf8(bytesOf(joy));
    EXPECT_TRUE(text.contains(QLatin1String("<TH width='33%'>")));
    EXPECT_TRUE(text.contains(QLatin1String("<p><a href='index.html'>index</a><br></p>\n")));
    // Lake has no registration, so her box holds the linked name followed by an empty details
    // paragraph.
    EXPECT_TRUE(text.contains(QLatin1String("<p  class='n'><a href='Lake_%232.html'>Lake #2 (F)</a><p class ='d'></p></p></TD>")));
    EXPECT_TRUE(QFileInfo::exists(QDir(pages.path()).filePath(QStringLiteral("Lake_#2.html"))));
}

TEST_F(BoxPage, PagesAreTheSameWhetherTheirRecordsAreReadTogetherOrOneByOne)
{
    user->weightMeasure = QStringLiteral("kg");
    user->customName1 = QStringLiteral("Eyes");
    const QString id = fullPedigree(4);
    // The subject and ancestors 1 to 5 get a sale, a weight and more fields, while the rest of the
    // 31 animals stay bare, so both kinds of record are compared. Their ids are found by counting
    // down from the subject's.
    for (int k = 0; k < 6; ++k) {
        const QString animal = QString::number(id.toInt() - k);
        insert(QStringLiteral("soldstock"), {{QStringLiteral("nameId"), animal}, {QStringLiteral("DateSold"), QStringLiteral("2023-04-05")},
                                             {QStringLiteral("Price"), QStringLiteral("100")}, {QStringLiteral("SoldTo"), QStringLiteral("Jo")}});
        insert(QStringLiteral("weights"), {{QStringLiteral("nameId"), animal}, {QStringLiteral("weightDate"), QStringLiteral("2024-01-05")},
                                           {QStringLiteral("weight"), QStringLiteral("12.5")}});
        // The callname 'C' also marks these six animals. The reset before each run gives them 0.25
        // again and, as its CASE has no ELSE, sets the coefficient of all others to NULL.
        db.exec(QStringLiteral("UPDATE tree SET callname = 'C', coi = '0.25', customfield1 = 'blue', colour = 'red', "
                               "dob = '2020-01-02' WHERE id = ?"),
                {animal});
    }
    QStringList keys = {"callname", "tag",  "microchip", "breed",      "color",    "dob",  "breederName", "ownerName", "coi",
                        "grouped",  "neutered", "saleDetails", "purchaseDetails", "Age", "Weight", "notes", "customfield1"};
    for (const web::Layout layout : {web::Layout::Branch, web::Layout::Box}) {
        for (const bool siblings : {false, true}) {
            web::PageOptions page = options(id, 4);
            page.showNotes = QStringLiteral("full");
            page.showSiblings = siblings;
            page.fields = page.genFields = keys;
            if (layout == web::Layout::Branch) page.includeHeader = true;
            // Makes one page from a renderer of its own, so that nothing read for one run can
            // serve the next.
            const auto made = [&](bool oneByOne) {
                // A page stores the coefficients it computes: each run starts from the same file.
                db.exec(QStringLiteral("UPDATE tree SET coi = CASE WHEN callname = 'C' THEN '0.25' END"));
                describe::Render own = describe::Render::onGuiThread(herd(), false, describe::OutputKind::Html);
                // Asks for each animal singly before the page is built. The results are dropped,
                // as the calls matter only for having the renderer read the records one at a time.
                if (oneByOne) {
                    QStringList tree;
                    Family_Tree::FillFamilyArray(*HerdCaches::of(db.connection()).pedigree().current(), id, tree, 127, QString(), QString(), false, false);
                    for (const QString& ancestor : tree) (void)own.animal(ancestor);
                }
                web::PagePlace place{true, pages.path(), newStopToken(), nullptr, {}, pictures};
                return web::makeGenerator(layout, own)->makePage(page, place);
            };
            const QString together = made(false);
            // Makes sure the page has real content before the comparison, as two pages lacking the
            // same data would also be equal. Each animal is an only child, so the subject's bold
            // line is number 1.
            EXPECT_TRUE(together.contains(QLatin1String(siblings ? "<b>1. N" : "Eyes: blue")));
            EXPECT_EQ(together, made(true)) << static_cast<int>(layout) << siblings;
        }
    }
}

TEST_F(BoxPage, TidyFindsNoErrorOnPagesOfThreeToSixGenerationsAndOnASitePage)
{
    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    // The test needs the external program and is skipped, not failed, on a machine without it.
    if (tidy.isEmpty()) GTEST_SKIP() << "tidy is not installed";
    user->stud = QStringLiteral("Oak & Ash");
    user->customDetails = QStringLiteral("a\nb");
    user->storePhotos = QStringLiteral("True");
    const QString id = fullPedigree(6);
    storePhoto(id, picture(400, 300));
    // By the numbering of fullPedigree() these two are the subject's father and mother, so
    // pictures appear in the boxes as well as in the heading.
    storePhoto(QString::number(id.toInt() - 1), picture(300, 400));
    storePhoto(QString::number(id.toInt() - 2), picture(300, 400));
    storeLogo(picture(100, 50));
    // Writes the page to a file and lets tidy judge it. An ASSERT inside leaves only this lambda,
    // so the remaining pages are still judged.
    const auto judge = [&](const QString& text, const QString& what) {
        const QString path = QDir(pages.path()).filePath(QStringLiteral("judged.html"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(text.toUtf8()), text.toUtf8().size());
        // Closing flushes the text to disk; tidy could otherwise read a file that is cut short.
        file.close();
        QProcess run;
        run.start(tidy, {QStringLiteral("-e"), QStringLiteral("-q"), path});
        ASSERT_TRUE(run.waitForFinished(30000));
        const QString report = QString::fromUtf8(run.readAllStandardError());
        // Tidy exits with 0 for no findings, 1 for warnings and 2 for errors, so warnings are let
        // through.
        EXPECT_LT(run.exitCode(), 2) << what.toStdString() << "\n" << report.toStdString();
        EXPECT_FALSE(report.contains(QLatin1String("Error:"))) << what.toStdString() << "\n" << report.toStdString();
    };
    for (int generations = 3; generations <= 6; ++generations) {
        // Each count is judged with everything on and with everything off, as a single page and as
        // a site page: 4 x 2 x 2 = 16 pages.
        for (const bool on : {true, false}) {
            web::PageOptions page = options(id, generations);
            page.mainPic = page.genPics = page.showStudDetails = page.showLogo = on;
            page.showSiblings = on;
            page.showNotes = QLatin1String(on ? "full" : "short");
            page.fields = page.genFields = {QStringLiteral("callname"), QStringLiteral("tag"), QStringLiteral("coi"),
                                            QStringLiteral("dob"), QStringLiteral("customfield1")};
            judge(make(page, false), QStringLiteral("single %1 %2").arg(generations).arg(on));
            page.singlePage = false;
            judge(make(page, true), QStringLiteral("site %1 %2").arg(generations).arg(on));
        }
    }
}

} // namespace
