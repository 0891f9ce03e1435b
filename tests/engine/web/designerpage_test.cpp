// The print designer's pedigree page: its table, its pieces, its escaping and
// links, and the data block's producer.
#include "engine/web/designerpage.h"

#include "base/validate.h"
#include "data/db/user.h"
#include "engine/exchange/webblock.h"
#include "webfixture.h"

#include <QDir>
#include <QRegularExpression>

namespace {

using designerpage::CellSource;
using designerpage::PedigreeTable;

const QString green = QStringLiteral(" style='background-color: rgb(237,255,250);'");
const QString pink = QStringLiteral(" style='background-color: rgb(255,242,247);'");

qsizetype count(const QString& text, const QString& piece)
{
    return text.count(piece);
}

// The table's rows, each from its "<TR>".
QStringList rowsOf(const QString& table)
{
    QStringList rows = table.split(QStringLiteral("<TR>"));
    rows.removeFirst();
    return rows;
}

TEST(DesignerTable, ThreeGenerationsWithoutAncestorsGiveEightRowsOfEmptyCells)
{
    CellSource source;
    source.tree = {QStringLiteral("1")};
    const QString table = PedigreeTable(source).makePedigree(3);
    const QStringList rows = rowsOf(table);
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(count(table, QStringLiteral("<TD ")), 14);
    EXPECT_EQ(count(table, QStringLiteral("<p>&nbsp</p>")), 14);
    EXPECT_EQ(rows[0], QStringLiteral("<TD rowSpan=4") + green + QStringLiteral("><p>&nbsp</p>\n<TD rowSpan=2") + green +
                           QStringLiteral("><p>&nbsp</p>\n<TD ") + green + QStringLiteral("><p>&nbsp</p>\n"));
    // Index 2, the lower parent, opens row 4.
    EXPECT_TRUE(rows[4].startsWith(QStringLiteral("<TD rowSpan=4") + pink + QStringLiteral("><p>&nbsp</p>\n")));
    EXPECT_EQ(rows[1], QStringLiteral("<TD ") + pink + QStringLiteral("><p>&nbsp</p>\n"));
}

TEST(DesignerTable, DepthsOutsideThreeToTwelveGiveNothing)
{
    CellSource source;
    for (const int depth : {2, 13, 0, -1}) EXPECT_EQ(PedigreeTable(source).makePedigree(depth), QString()) << depth;
}

TEST(DesignerTable, NineGenerationsSpanTheirRows)
{
    CellSource source;
    const QStringList rows = rowsOf(PedigreeTable(source).makePedigree(9));
    ASSERT_EQ(rows.size(), 512);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("<TD rowSpan=256") + green));
    EXPECT_TRUE(rows[256].startsWith(QStringLiteral("<TD rowSpan=256") + pink));
    const QString all = rows.join(QString());
    EXPECT_EQ(count(all, QStringLiteral("rowSpan=256")), 2);
    // The deepest column: one cell a row, none with a span.
    EXPECT_EQ(count(all, QStringLiteral("<TD  style")), 512);
    for (const QString& row : rows) EXPECT_TRUE(row.contains(QStringLiteral("<TD  style"))) << row.toStdString();
}

TEST(DesignerTable, TheDepthFollowsTheDeepestKnownAncestor)
{
    const struct {
        int known;
        int depth;
    } cases[] = {{0, 3}, {14, 3}, {15, 4}, {62, 5}, {63, 6}, {4094, 11}, {4095, 12}, {8190, 12}};
    for (const auto& c : cases) {
        QStringList tree(c.known + 1);
        tree[c.known] = QStringLiteral("7");
        EXPECT_EQ(designerpage::getHTMLGenNum(tree), c.depth) << c.known;
    }
    EXPECT_EQ(designerpage::getHTMLGenNum({}), 3);
}

TEST(DesignerTable, PositionsBecomeTheirNumberTexts)
{
    const struct {
        int position;
        const char* text;
    } cases[] = {{0, "0"}, {6, "6"}, {7, "-3"}, {14, "4"}, {15, "-5"}, {30, "10"}, {31, "1"},
                 {126, "86"}, {127, "77"}, {254, "204"}, {255, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(designerpage::getRedColour(c.position), QString::fromLatin1(c.text)) << c.position;
}

TEST(DesignerPieces, TheStyleSheetTakesTheSettings)
{
    PrintSettings p;
    p.customFontColour = QStringLiteral("255,128,0");
    p.customFontName = QStringLiteral("Arial");
    p.customFontSize = QStringLiteral("12");
    p.FontName = QStringLiteral("Times 'New' Roman");
    p.fontSize = QString();
    p.FontColour = QStringLiteral("0,0,255");
    const QStringList lines = designerpage::styleSheet(p, false).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), QStringLiteral("<style type='text/css'>"));
    EXPECT_EQ(lines.value(1), QStringLiteral("table, th, td {border: 1px solid black;border-collapse: collapse;}"));
    EXPECT_EQ(lines.value(3), QStringLiteral("h1 {color: #ff8000; text-align: centre; font-family:'Arial', sans-serif; "
                                             "font-size:  17px} "));
    // An empty size gives 5; the quotes of a family are taken out.
    EXPECT_EQ(lines.value(5), QStringLiteral("h3 {color: #0000ff; text-align: left; font-family:'Times New Roman', "
                                             "sans-serif; font-size: 5px} "));
    EXPECT_EQ(lines.value(9), QStringLiteral("</style>"));
    EXPECT_TRUE(designerpage::styleSheet(p, true).contains(QStringLiteral("\nhtml, body {height: 100%;} body "
                                                                           "{background-image: url('html_back.jpg');")));
}

TEST(DesignerPieces, TheFontLinkEncodesTheFamiliesAndIsLeftOutWithoutAnAddress)
{
    PrintSettings p;
    p.FontName = QStringLiteral("Open Sans");
    p.subjectFontName = QStringLiteral("Lato");
    p.customFontName = QStringLiteral("A'b");
    p.customFontName_1 = QStringLiteral("Roboto");
    EXPECT_EQ(designerpage::fontLinkLine(QStringLiteral("https://fonts.example/css?family="), p),
              QStringLiteral("<link rel='stylesheet' href='https://fonts.example/css?family=Open%20Sans|Lato|A%27b|Roboto'>"
                             "<meta content='text/html; charset=utf-8' http-equiv='content-type'>\n"));
    EXPECT_EQ(designerpage::fontLinkLine(QString(), p),
              QStringLiteral("<meta content='text/html; charset=utf-8' http-equiv='content-type'>\n"));
}

TEST(DesignerPieces, HeaderRowsNameTheGenerations)
{
    const auto cell = [](const char* width, const char* heading) {
        return QStringLiteral("<TH width='%1'><CENTER><h3>%2</h3></CENTER>").arg(QLatin1String(width), QLatin1String(heading));
    };
    EXPECT_EQ(designerpage::headerRow(3), QStringLiteral("<TR>") + cell("33%", "Parents") + cell("33%", "Grandparents") +
                                              cell("33%", "Great Grandparents"));
    EXPECT_EQ(designerpage::headerRow(4), QStringLiteral("<TR>") + cell("25%", "Parents") + cell("25%", "Grandparents") +
                                              cell("25%", "Great Grandparents") + cell("25%", "2nd-G-Grandparents"));
    EXPECT_EQ(designerpage::headerRow(7),
              QStringLiteral("<TR>") + cell("14%", "Parents") + cell("14%", "Grandparents") +
                  cell("14%", "Great Grandparents") + cell("14%", "2nd Great Grandparents") +
                  cell("14%", "3rd Great Grandparents") + cell("14%", "4th Great Grandparents") +
                  cell("14%", "5th Great Grandparents"));
    EXPECT_TRUE(designerpage::headerRow(12).endsWith(cell("14%", "10th Great Grandparents")));
}

TEST(DesignerPieces, TheDetailsCellLinksItsAddress)
{
    const struct {
        const char* details;
        const char* cell;
    } cases[] = {
        {"Oakridge Stud\nEmail: ann@example.com",
         "<td <p><h3>Oakridge Stud<br>Email: <a href='mailto:ann@example.com'>ann@example.com</a></h3></p></td>"},
        {"Oakridge Stud\nEMAIL: ann@example.com\nPhone 1",
         "<td <p><h3>Oakridge Stud<br>EMAIL: <a href='mailto:ann@example.com'>ann@example.com</a><br>Phone 1</h3></p></td>"},
        {"Email us any time", "<td <p><h3>Email us any time</h3></p></td>"},
        {"ann@example.com", "<td <p><h3>ann@example.com</h3></p></td>"},
        {"Email: <b>x@y</b>", "<td <p><h3>Email: <a href='mailto:&lt;b&gt;x@y&lt;/b&gt;'>&lt;b&gt;x@y&lt;/b&gt;</a></h3></p></td>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(designerpage::detailsCell(QString::fromUtf8(c.details)), QString::fromUtf8(c.cell)) << c.details;
}

TEST(DesignerPieces, TheFooterShowsTheAddressWithoutItsScheme)
{
    EXPECT_EQ(designerpage::footer(QStringLiteral("Made & kept"), QUrl(QStringLiteral("https://www.example.org"))),
              QStringLiteral("</TR></TABLE><br><h3>Made &amp; kept - <a href='https://www.example.org'>www.example.org"
                             "</h3></a></body></html>"));
}

class DesignerPage : public WebFixture {
protected:
    DesignerPage() { user->storePhotos = QStringLiteral("True"); }

    designerpage::PageRequest request(const QString& id, int generations, bool pictures = false)
    {
        designerpage::PageRequest r;
        r.subjectId = id;
        r.generations = generations;
        r.includePictures = pictures;
        r.htmlFolder = pages.path();
        r.settings.setDefaultProperties();
        r.webSite = QUrl(QStringLiteral("https://www.example.org"));
        r.footerText = QStringLiteral("Created with Velmoran Ostrevane Software");
        return r;
    }
};

TEST_F(DesignerPage, NamesFromOtherBreedersStayText)
{
    const QString sire = add(validate::rma(QStringLiteral("Max")), QStringLiteral("male"), {}, {},
                             {{QStringLiteral("prefix"), QStringLiteral("-chr60-script")}});
    const struct {
        const char* stored; // the name as the database holds it
        const char* shown;  // as the page writes it
    } cases[] = {{"<b>Rex & Co</b>", "&lt;b&gt;Rex &amp; Co&lt;/b&gt;"},
                 {"-chr60-script-chr62-alert(1)", "&lt;script&gt;alert(1)"},
                 {"O`Brien", "O&#39;Brien"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const QString id = add(QString::fromUtf8(c.stored), QStringLiteral("male"), sire);
        const designerpage::PageBuild build = designerpage::createHtmlText(herd(), false, nullptr, request(id, 3));
        ASSERT_TRUE(build.ok);
        const QString shown = QString::fromUtf8(c.shown);
        EXPECT_TRUE(build.html.contains(QStringLiteral("<title>Velmoran Pedigree - ") + shown + QStringLiteral("</title>")));
        EXPECT_TRUE(build.html.contains(QStringLiteral("<h1>Pedigree of ") + shown + QStringLiteral("</Font></h1>")));
        EXPECT_TRUE(build.html.contains(QStringLiteral("<p><h3>") + shown));
        EXPECT_TRUE(build.html.contains(QStringLiteral("<span class='pr'>&lt;script </span>Max")));
        EXPECT_FALSE(build.html.contains(QStringLiteral("<script")));
        EXPECT_FALSE(build.html.contains(QStringLiteral("<b>")));
        EXPECT_EQ(build.generations, 3);
    }
}

TEST_F(DesignerPage, AncestorPicturesTakeTheirSides)
{
    const QString dam = add(QStringLiteral("Dam"), QStringLiteral("female"));
    const QString grand = add(QStringLiteral("Gran"), QStringLiteral("female"));
    const QString sire = add(QStringLiteral("Sire"), QStringLiteral("male"), {}, grand);
    const QString rex = add(QStringLiteral("Rex"), QStringLiteral("male"), sire, dam);
    storePhoto(dam, picture(400, 300));
    storePhoto(grand, picture(300, 400));
    const designerpage::PageBuild build = designerpage::createHtmlText(herd(), false, nullptr, request(rex, 3, true));
    ASSERT_TRUE(build.ok);
    EXPECT_EQ(build.picFolderName, QStringLiteral("Rex_files"));
    // The dam at index 2 (200 wide), the sire's dam at index 4 (100 high).
    EXPECT_TRUE(build.html.contains(QStringLiteral("<a href= 'Rex_files/Dam.jpg'><img style = 'border: 1px solid ; width: "
                                                   "200px; height: 150px;' alt='picture' title='Click to view larger "
                                                   "picture' src='Rex_files/Dam.jpg'></a><br><h3>Dam</h3>")));
    EXPECT_TRUE(build.html.contains(QStringLiteral("width: 75px; height: 100px;' alt='picture' title='Click to view larger "
                                                   "picture' src='Rex_files/Gran.jpg'></a><br><h3>Gran</h3>")));
    EXPECT_TRUE(QFile::exists(QDir(pages.path()).filePath(QStringLiteral("Rex_files/Dam.jpg"))));
}

TEST_F(DesignerPage, AParentAtIndexFiveGetsTheSmallSide)
{
    const QString granDam = add(QStringLiteral("Nan"), QStringLiteral("female"));
    const QString dam = add(QStringLiteral("Dam"), QStringLiteral("female"), {}, granDam);
    const QString rex = add(QStringLiteral("Rex"), QStringLiteral("male"), {}, dam);
    storePhoto(granDam, picture(300, 400));
    CellSource source;
    // Index 5 is the dam's sire: put the picture's animal there.
    source.tree = {rex, QString(), dam, QString(), QString(), granDam, QString()};
    source.names = charts::chartNames(db.connection(), source.tree);
    source.includePictures = true;
    source.picFolderPath = QDir(pages.path()).filePath(QStringLiteral("Lake_#2_files"));
    source.pictures = &context();
    EXPECT_EQ(PedigreeTable(source).br(5),
              QStringLiteral("<a href= 'Lake_%232_files/Nan.jpg'><img style = 'border: 1px solid ; width: 75px; height: "
                             "100px;' alt='picture' title='Click to view larger picture' src='Lake_%232_files/Nan.jpg'>"
                             "</a><br><h3>Nan</h3>"));
    // The subject never gets a link from the table.
    EXPECT_EQ(PedigreeTable(source).br(0), QStringLiteral("<h3>Rex</h3>"));
}

TEST_F(DesignerPage, ASubjectPictureInAFolderWithANumberSignIsLinkedEncoded)
{
    const QString lake = add(QStringLiteral("Lake #2"), QStringLiteral("female"));
    storePhoto(lake, picture(400, 300));
    const designerpage::PageBuild build = designerpage::createHtmlText(herd(), false, nullptr, request(lake, 3, true));
    ASSERT_TRUE(build.ok);
    EXPECT_EQ(build.picFolderName, QStringLiteral("Lake_#2_files"));
    EXPECT_TRUE(build.html.contains(QStringLiteral(" <td width='33%'><a href= 'Lake_%232_files/Lake_%232.jpg'><img style = "
                                                   "'border: 1px solid ; width: 200px; height: 150px;' alt='picture' "
                                                   "title='Click to view larger picture' src='Lake_%232_files/"
                                                   "Lake_%232.jpg'></a></td>\n")));
}

TEST_F(DesignerPage, BoxTextsGiveTheDetailsAfterTheirFirstLine)
{
    const QString rex = add(QStringLiteral("Rex"), QStringLiteral("male"), {}, {},
                            {{QStringLiteral("prefix"), QStringLiteral("Ch")}, {QStringLiteral("suffix"), QStringLiteral("Jr")}});
    const struct {
        const char* box;
        const char* body;
    } cases[] = {
        {"Ch Rex Jr", "<h3><span class='pr'>Ch </span>Rex<span class='su'> Jr</span></h3>"},
        {"Ch Rex Jr\nblack", "<h3><span class='pr'>Ch </span>Rex<span class='su'> Jr</span><br>black</h3>"},
        {"x\nblack\n\nLab", "<h3><span class='pr'>Ch </span>Rex<span class='su'> Jr</span><br>black<br>Lab</h3>"},
        {"x\na\n\n\nb & <c>", "<h3><span class='pr'>Ch </span>Rex<span class='su'> Jr</span><br>a<br><br>b &amp; &lt;c&gt;</h3>"},
    };
    for (const auto& c : cases) {
        CellSource source;
        source.tree = {rex};
        source.names = charts::chartNames(db.connection(), source.tree);
        source.boxTexts = {QString::fromUtf8(c.box)};
        EXPECT_EQ(PedigreeTable(source).br(0), QString::fromUtf8(c.body)) << c.box;
    }
}

TEST_F(DesignerPage, AMissingSubjectBuildsNoPage)
{
    EXPECT_FALSE(designerpage::createHtmlText(herd(), false, nullptr, request(QStringLiteral("999"), 3)).ok);
    EXPECT_FALSE(designerpage::createHtmlText(herd(), false, nullptr, request(QString(), 3)).ok);
}

TEST_F(DesignerPage, DepthZeroStopsAtTheDeepestKnownGeneration)
{
    QString line;
    for (int generation = 0; generation < 4; ++generation)
        line = add(QStringLiteral("G%1").arg(generation), QStringLiteral("male"), line);
    designerpage::PageBuild build = designerpage::createHtmlText(herd(), false, nullptr, request(line, 0));
    ASSERT_TRUE(build.ok);
    EXPECT_EQ(build.generations, 3);
    EXPECT_TRUE(build.html.contains(QStringLiteral("Great Grandparents</h3></CENTER>\n<TR>")));
    line = add(QStringLiteral("G4"), QStringLiteral("male"), line);
    build = designerpage::createHtmlText(herd(), false, nullptr, request(line, 0));
    EXPECT_EQ(build.generations, 4);
}

TEST_F(DesignerPage, APrefixIsToldByPosition)
{
    const QString ch = add(QStringLiteral("Ch"), QStringLiteral("male"), {}, {}, {{QStringLiteral("prefix"), QStringLiteral("Oak")}});
    const QString plain = add(QStringLiteral("Plain"), QStringLiteral("male"));
    const QStringList tree = {ch, plain, QStringLiteral("999"), QString()};
    const struct {
        int position;
        bool prefix;
    } cases[] = {{0, true}, {1, false}, {2, false}, {3, false}, {4, false}, {-1, false}};
    for (const auto& c : cases) EXPECT_EQ(designerpage::checkPrefix(db.connection(), tree, c.position), c.prefix) << c.position;
}

// ------------------------------------------------------------ the data block

TEST(DesignerBlock, PackingGivesFourDigitsPerByteInReverse)
{
    const struct {
        const char* text;
        const char* packed;
    } cases[] = {{"ABC", "006700660065"}, {"\t", "0009"}, {"", ""}, {"\xC3\xBC", "01880195"}};
    for (const auto& c : cases)
        EXPECT_EQ(webblock::scramble(QString::fromUtf8(c.text)), QString::fromLatin1(c.packed)) << c.text;
}

TEST(DesignerBlock, TextComesBackThroughThePage)
{
    for (const QString& text : {QStringLiteral("ABC"), QStringLiteral("M\u00FCller,Ch"), QStringLiteral("Rex\nBella"),
                                QString(70000, QLatin1Char('x'))})
        EXPECT_EQ(webblock::unscramble(QStringLiteral("<!--T:::") + webblock::scramble(text) + QStringLiteral("-->")),
                  text);
    EXPECT_EQ(webblock::unscramble(QStringLiteral("t:::-->")), QString());
}

class DesignerBlockProducer : public WebFixture {
protected:
    QString produced(const QString& id)
    {
        QStringList tree;
        return webblock::unscramble(QStringLiteral("t:::") + designerpage::getHtmlMetaData(db.connection(), id, tree)).value_or(QStringLiteral("?"));
    }
};

TEST_F(DesignerBlockProducer, ASubjectWithoutAncestorsGivesOneLineOfItsColumns)
{
    const QString rex = add(QStringLiteral("Rex"), QStringLiteral("male"), {}, {},
                            {{QStringLiteral("callname"), QStringLiteral("Rexy")}, {QStringLiteral("dob"), QStringLiteral("2020-01-02")},
                             {QStringLiteral("breed"), QStringLiteral("Lab")}, {QStringLiteral("colour"), QStringLiteral("O`Black")},
                             {QStringLiteral("tag"), QStringLiteral("T1")}, {QStringLiteral("prefix"), QStringLiteral("Ch")},
                             {QStringLiteral("suffix"), QStringLiteral("Jr")}});
    EXPECT_EQ(produced(rex), QStringLiteral("Rex,Rexy,male,2020-01-02,Lab,,,O`Black,T1,Ch,Jr"));
}

TEST_F(DesignerBlockProducer, AnEmptyNameGivesNoLine)
{
    const QString sire = add(QStringLiteral("Sire"), QStringLiteral("male"));
    const QString nameless = add(QString(), QStringLiteral("male"), sire);
    EXPECT_EQ(produced(nameless), QStringLiteral("Sire,,male,,,,,,,,"));
    EXPECT_EQ(produced(add(QString(), QStringLiteral("female"))), QString());
}

TEST_F(DesignerBlockProducer, SevenFullGenerationsStopAtTheReadersSixtyThreeLines)
{
    // 255 animals: the subject and seven generations, parents before children.
    std::vector<QString> ids(255);
    for (int box = 254; box >= 0; --box) {
        const QString father = 2 * box + 1 < 255 ? ids[size_t(2 * box + 1)] : QString();
        const QString mother = 2 * box + 2 < 255 ? ids[size_t(2 * box + 2)] : QString();
        db.exec(QStringLiteral("INSERT INTO tree (name, sex, fatherId, motherId) VALUES (?, ?, ?, ?)"),
                {QStringLiteral("A%1").arg(box), box % 2 ? QStringLiteral("male") : QStringLiteral("female"), father, mother});
        ids[size_t(box)] = QString::number(db.connection().lastInsertId());
    }
    kinship::fillKinshipRecordset(db.connection());
    const QStringList lines = produced(ids[0]).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 63);
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("A0,")));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("A62,")));
}

} // namespace
