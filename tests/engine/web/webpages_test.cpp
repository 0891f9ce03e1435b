// The index page and its rows, the page names and links, and the page writer.
#include "engine/web/webpages.h"


#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(WebIndexRow, EveryTextFromTheRecordsIsEscapedAndTheLinkEncoded)
{
    const struct {
        web::IndexEntry entry;
        const char* row;
    } cases[] = {
        {{"A", "A", "", "", ""}, "\n<tr><td><a href='A.html'>A</a></td><td></td><td></td><td></td></tr>"},
        {{"Ch Blue Star Jr", "Blue Star", "Ch", "Jr", "R-1"},
         "\n<tr><td><a href='Ch_Blue_Star_Jr.html'>Blue Star</a></td><td>Ch</td><td>Jr</td><td>R-1</td></tr>"},
        {{"Lake #2", "Lake #2", "", "", ""},
         "\n<tr><td><a href='Lake_%232.html'>Lake #2</a></td><td></td><td></td><td></td></tr>"},
        {{"<b>\"Rex\" & Co #1</b>", "<b>\"Rex\" & Co #1</b>", "<i>", "'s", "<script>"},
         "\n<tr><td><a href='%3Cb%3E%22Rex%22_%26_Co_%231%3C-chr47-b%3E.html'>&lt;b&gt;&quot;Rex&quot; &amp; Co "
         "#1&lt;/b&gt;</a></td><td>&lt;i&gt;</td><td>&#39;s</td><td>&lt;script&gt;</td></tr>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry.titleName.toStdString());
        EXPECT_EQ(web::indexRow(c.entry), QString::fromUtf8(c.row));
    }
}

// Any name gives a visible stem that leaves room for every ending, cut at
// whole characters (of one, two, three or four UTF-8 bytes).
TEST(WebFileStem, EveryNameGivesAVisibleStemThatFits)
{
    const struct {
        QString cleaned;
        const char* stem;  // nullptr: cut, with the record number
        const char* numbered;
    } cases[] = {
        {QStringLiteral("Rex"), "Rex", "Rex_17"},
        {QStringLiteral(".Bella"), "-chr46-Bella", "-chr46-Bella_17"},
        {QStringLiteral(".."), "-chr46--chr46-", "-chr46--chr46-_17"},
        {QString(), "17", "_17"},
        {QString(300, QLatin1Char('L')), nullptr, nullptr},
        {QString(300, QChar(0xC4)), nullptr, nullptr},
        {QString(300, QChar(0x20AC)), nullptr, nullptr},
        {QString::fromUcs4(std::u32string(300, U'\U0001F415').c_str()), nullptr, nullptr},
    };
    const QString id = QStringLiteral("17");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cleaned.left(8).toStdString());
        for (const bool numbered : {false, true}) {
            const QString stem = numbered ? web::numberedFileStem(c.cleaned, id) : web::fileStem(c.cleaned, id);
            const char* expected = numbered ? c.numbered : c.stem;
            if (expected) {
                EXPECT_EQ(stem, QString::fromUtf8(expected));
                continue;
            }
            EXPECT_TRUE(stem.endsWith(QLatin1String("_17"))) << stem.toStdString();
            const QString kept = stem.chopped(3);
            EXPECT_TRUE(c.cleaned.startsWith(kept)) << "whole characters";
            EXPECT_FALSE(kept.isEmpty());
            EXPECT_FALSE(kept.back().isHighSurrogate());
            EXPECT_LE(QFile::encodeName(stem + QStringLiteral(" report.html")).size(), 255);
            EXPECT_GT(QFile::encodeName(stem + QStringLiteral(" report.html")).size(), 255 - 16) << "no more cut than needed";
        }
    }
}

TEST(WebIndexPage, HeadingDetailsAndRowsInOrderWithNothingAfterTheEnd)
{
    web::IndexHeading heading{QStringLiteral("Oak & Ash"), QStringLiteral("l1\r\nl2\nl3\rl4"), true, {}};
    const QStringList rows{QStringLiteral("\n<tr><td>B</td></tr>"), QStringLiteral("\n<tr><td>A</td></tr>")};
    const QString page = web::getIndexHtml(rows, heading);
    EXPECT_TRUE(page.contains(QLatin1String("<title>Pedigree Index - Oak &amp; Ash</title>")));
    EXPECT_TRUE(page.contains(QLatin1String("<h2>Pedigree Index - Oak &amp; Ash</h2>")));
    EXPECT_TRUE(page.contains(QLatin1String("Oak &amp; Ash<br>l1<br>l2<br>l3<br>l4</p>")));
    EXPECT_TRUE(page.endsWith(QLatin1String("<tbody>\n<tr><td>B</td></tr>\n<tr><td>A</td></tr>"
                                            "</tbody></table></body></html>")));
    EXPECT_TRUE(page.startsWith(QLatin1String("<!DOCTYPE html PUBLIC '-//W3C//DTD XHTML 1.1//EN'")));

    heading.showDetails = false;
    const QString plain = web::getIndexHtml({}, heading);
    EXPECT_FALSE(plain.contains(QLatin1String("l1<br>")));
    EXPECT_TRUE(plain.contains(QLatin1String("<tr><td></td><td style= 'border-style: hidden;'></td></tr></table>")));
    EXPECT_TRUE(plain.endsWith(QLatin1String("<br></th></tr><tbody></tbody></table></body></html>")));
}

TEST(WebNumbers, GenerationTextsAndDetailLevels)
{
    const struct {
        const char* text;
        qint64 number;
    } numbers[] = {{"5", 5}, {"4.7", 4}, {"1.9", 1}, {"", 0}, {"x3", 0}, {" 6 gens", 6}, {"12", 12}};
    for (const auto& c : numbers) EXPECT_EQ(web::leadingWholeNumber(QString::fromLatin1(c.text)), c.number) << c.text;
    EXPECT_EQ(web::showNotesFor(0), QStringLiteral("none"));
    EXPECT_EQ(web::showNotesFor(1), QStringLiteral("short"));
    EXPECT_EQ(web::showNotesFor(2), QStringLiteral("full"));
}

TEST(WebWriteHtmlToFile, WritesUtf8WithoutMarkAndShowsAsTheModeSaysInAnyCase)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Ch_Blue_Star.html"));
    const struct {
        const char* mode;
        bool browser;
        bool viewer;
    } cases[] = {{"silent", false, false}, {"Browser", true, false}, {"WINDOW", false, true},
                 {"window", false, true}, {"other", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        QStringList browsed;
        QStringList shown;
        const web::PageShowers showers{[&browsed](const QString& p) { browsed << p; return true; },
                                       [&shown](const QString& p) { shown << p; }};
        const atomicFile::WriteResult written =
            web::writeHtmlToFile(path, QStringLiteral("<p>Ü</p>"), QString::fromLatin1(c.mode), showers);
        EXPECT_TRUE(written.ok) << written.error.toStdString();
        EXPECT_EQ(readAll(path), QByteArray("<p>\xC3\x9C</p>"));
        EXPECT_EQ(browsed, c.browser ? QStringList{path} : QStringList{});
        EXPECT_EQ(shown, c.viewer ? QStringList{path} : QStringList{});
    }
}

TEST(WebWriteHtmlToFile, AMissingFolderOrABrowserThatTakesNothingFails)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        const char* mode;
        bool browserTakes;
    } cases[] = {{"missing/page.html", "window", true}, {"missing/page.html", "browser", true},
                 {"page.html", "browser", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(c.name));
        int browsed = 0;
        bool shown = false;
        const web::PageShowers showers{[&browsed, &c](const QString&) { ++browsed; return c.browserTakes; },
                                       [&shown](const QString&) { shown = true; }};
        const atomicFile::WriteResult written =
            web::writeHtmlToFile(path, QStringLiteral("x"), QString::fromLatin1(c.mode), showers);
        EXPECT_FALSE(written.ok) << c.mode;
        EXPECT_FALSE(written.error.isEmpty()) << c.mode;
        EXPECT_FALSE(shown) << c.mode;
        EXPECT_EQ(browsed, c.browserTakes ? 0 : 1) << "an unwritten page goes to no browser";
    }
}

} // namespace
