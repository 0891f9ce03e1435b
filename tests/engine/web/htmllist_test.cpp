// A list as an HTML page of its own: the selected rows of a list (all while
// none is), the page in the HTML folder under its cleaned title, and the
// page that cannot be written.
#include "engine/web/htmllist.h"

#include "engine/reports/listsource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds a list with two fixed columns, Date and Note, from pairs of cell texts and a selected
// flag. Rows need two cells to fill both columns.
ListTable table(const std::vector<std::pair<QStringList, bool>>& rows)
{
    ListTable list;
    list.columns = {{QStringLiteral("Date"), 80}, {QStringLiteral("Note"), 200}};
    for (const auto& [cells, selected] : rows) list.rows.push_back({cells, {}, {}, selected});
    return list;
}

// Reads the rows back through the ListSource interface, joining both cells as "1|a", so one
// comparison covers the number of rows, their order and their contents.
QStringList rowsOf(const ListSource& list)
{
    QStringList rows;
    for (int row = 0; row < list.rowCount(); ++row) rows << list.cell(row, 0) + QLatin1Char('|') + list.cell(row, 1);
    return rows;
}

TEST(SelectedRows, TheSelectedRowsInTheListsOrderOrAllWhileNoneIs)
{
    const struct {
        const char* name;
        // One flag for each of the three rows built in the loop, which reads indexes 0 to 2; a
        // shorter vector would be read past its end.
        std::vector<bool> selected;
        QStringList rows;
    } cases[] = {
        {"none selected", {false, false, false}, {"1|a", "2|b", "3|c"}},
        {"first and last", {true, false, true}, {"1|a", "3|c"}},
        {"the middle one", {false, true, false}, {"2|b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ListTable list = table({{{"1", "a"}, c.selected[0]}, {{"2", "b"}, c.selected[1]}, {{"3", "c"}, c.selected[2]}});
        // Row numbers are counted anew among the rows shown. With the first and last selected, row
        // 1 of the view is the list's third row, "3|c".
        const SelectedRows shown(list);
        EXPECT_EQ(rowsOf(shown), c.rows);
        EXPECT_EQ(shown.heading(1), QStringLiteral("Note"));
        EXPECT_EQ(shown.actualWidth(1), 200);
        // The row equal to rowCount() is the first one past the end, and asking for it gives an
        // empty string.
        EXPECT_EQ(shown.cell(shown.rowCount(), 0), QString()) << "beyond the end";
    }
    const ListTable empty = table({});
    // With no rows at all, falling back to every row still leaves none.
    EXPECT_EQ(SelectedRows(empty).rowCount(), 0);
}

TEST(HtmlListPage, WrittenIntoTheHtmlFolderUnderItsCleanedTitle)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Only a path so far: the folder doesn't exist yet, and createHtmlList has to make it.
    const QString html = folder.filePath(QStringLiteral("HTML"));
    // The cell already contains an entity. It is plain text to the page, so its ampersand is
    // escaped again and &amp; becomes &amp;amp;.
    const ListTable list = table({{{"2024", "<b>&amp;</b>"}, false}});
    // Holds a slash, which can't stay in a file name, and characters that need escaping in the
    // title element.
    const QString title = QStringLiteral("Diet Records - A/B <x> & \"y\"");

    const web::HtmlReportOutcome outcome = web::createHtmlList(list, title, html);

    EXPECT_EQ(outcome.message, QString());
    ASSERT_FALSE(outcome.written.isEmpty());
    // canonicalPath() is empty for a folder that doesn't exist, so this comparison also fails if
    // the folder wasn't made.
    EXPECT_EQ(QFileInfo(outcome.written).absolutePath(), QDir(html).canonicalPath()) << "inside the folder, made";
    EXPECT_FALSE(QFileInfo(outcome.written).fileName().contains(QLatin1Char('/')));
    QFile file(outcome.written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    // Ties the file to the document function; the checks after it hold that document to fixed
    // text.
    EXPECT_EQ(page, web::htmlListDocument(list, title));
    EXPECT_TRUE(page.startsWith(QLatin1String("<!DOCTYPE html>")));
    EXPECT_TRUE(page.contains(QLatin1String("<title>Diet Records - A/B &lt;x&gt; &amp; &quot;y&quot;</title>")));
    EXPECT_TRUE(page.contains(QLatin1String("<td>&lt;b&gt;&amp;amp;&lt;/b&gt;</td>")));
    EXPECT_TRUE(page.endsWith(QLatin1String("</body>\n</html>")));
}

TEST(HtmlListPage, APageThatCannotBeWrittenSaysWhyAndWritesNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString notAFolder = folder.filePath(QStringLiteral("HTML"));
    // An ordinary file takes the name HTML, so no folder can be made there and no page can be
    // written below it.
    QFile blocker(notAFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const ListTable list = table({{{"1", "a"}, false}});
    // Three ways to fail: the folder can't be made, no folder is given, or the title leaves no
    // usable file name. They share the same opening of the message and an empty written path.
    const struct {
        const char* name;
        QString folder;
        QString title;
    } cases[] = {
        {"a file where the folder should be", notAFolder, QStringLiteral("Heat Records")},
        {"no folder", QString(), QStringLiteral("Heat Records")},
        {"a title that names no file", folder.path(), QStringLiteral("..")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const web::HtmlReportOutcome outcome = web::createHtmlList(list, c.title, c.folder);
        EXPECT_EQ(outcome.written, QString());
        EXPECT_TRUE(outcome.message.startsWith(QLatin1String("Error saving file: "))) << outcome.message.toStdString();
    }
    // The blocking file is still the only one in the temporary folder, so the failed attempts left
    // no page or partial file beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{QStringLiteral("HTML")});
}

} // namespace
