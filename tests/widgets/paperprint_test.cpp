// Names and text blocks on paper, through the scripted printer dialog to a
// PDF-format printer, read back with pdftotext.
#include "data/animals/animal.h"
#include "engine/reports/listsource.h"
#include "support/paperscript.h"
#include "../engine/pdf/pdftools.h"
#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "widgets/paperprint.h"

#include <QDateTime>
#include <QRegularExpression>

#include "base/mysystem_dates.h"

namespace {

// GoogleTest builds a new fixture for each test, so database, dialog counts and printed files
// start afresh every time. guard is declared first and therefore destroyed last, after the
// database and the scripted printer.
class PaperPrint : public ::testing::Test {
protected:
    // A list of `count` animals, one tagged row each, with a visible name
    // column and a hidden id column.
    ListTable animals(int count)
    {
        ListTable list;
        list.columns = {{QStringLiteral("Id"), 0}, {QStringLiteral("Name"), 200}};
        for (int i = 1; i <= count; ++i) {
            // Zero-filled to three digits: 7 becomes "Animal 007". The tests count the shared
            // prefix "Animal ".
            const QString name = QStringLiteral("Animal %1").arg(i, 3, 10, QLatin1Char('0'));
            EXPECT_TRUE(database.exec(QStringLiteral("INSERT INTO tree (name) VALUES (?)"), {name}));
            // Read straight after the insert, before another insert can change it. The id serves
            // twice, as the hidden first cell and as the row's tag.
            const QString id = QString::number(database.connection().lastInsertId());
            list.rows.push_back({{id, name}, id});
        }
        return list;
    }
    static int count(const QString& text, const QString& word)
    {
        return static_cast<int>(text.count(word));
    }

    PublicVarGuard guard;
    TestDatabase database;
    PaperScript paper;
};

TEST_F(PaperPrint, NamesFillPagesOf36WithHeadingsFromPage2)
{
    // 36 rows give two pages: the page filled to its last row is followed by one with title and
    // heading but no names.
    const struct {
        int rows;
        std::vector<int> perPage;
    } cases[] = {{35, {35}}, {36, {36, 0}}, {37, {36, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        // Clears the rows of the case before; animals() inserts its own and numbers them from 1
        // again.
        database.exec(QStringLiteral("DELETE FROM tree"));
        Print::printPaintedNames(database.connection(), animals(c.rows), 0, QStringLiteral("List of names where Breed is Any"), 0);
        // paper gathers the files of all three cases, so the newest is the last.
        const QStringList pages = pdfTools::pageTexts(paper.files.constLast());
        // Must stop here on a mismatch, since the loop below indexes pages by perPage.
        ASSERT_EQ(pages.size(), static_cast<qsizetype>(c.perPage.size()));
        for (size_t p = 0; p < c.perPage.size(); ++p) {
            const QString& page = pages.at(static_cast<qsizetype>(p));
            EXPECT_EQ(count(page, QStringLiteral("Animal ")), c.perPage[p]) << p;
            EXPECT_TRUE(page.contains(QLatin1String("List of names where Breed is Any"))) << p;
            // The match is case-sensitive: the title holds "names" in small letters, so "Name" can
            // come from the column heading alone.
            EXPECT_EQ(page.contains(QLatin1String("Name")), p > 0) << p;
            EXPECT_FALSE(page.contains(QLatin1String("Id"))) << "a hidden column shows nothing";
        }
    }
    EXPECT_EQ(paper.orientations.front(), QPageLayout::Landscape);
}

TEST_F(PaperPrint, ACancelledDialogPrintsNothing)
{
    paper.cancel = true;
    Print::printPaintedNames(database.connection(), animals(3), 0, QStringLiteral("Names"), 0);
    Print::printTextBlock(QStringLiteral("Title"), QStringLiteral("Text"));
    EXPECT_EQ(paper.dialogs, 2);
    EXPECT_TRUE(paper.files.isEmpty());
}

TEST_F(PaperPrint, TextBlockWrapsAt110AndEndsDated)
{
    QString text;
    while (text.size() < 3000) text += QStringLiteral("steady mare ");
    // 250 repeats of the 12-character phrase make exactly 3000.
    text.truncate(3000);
    Print::printTextBlock(QStringLiteral("Bella - Health Record"), text);
    ASSERT_EQ(paper.orientations.back(), QPageLayout::Portrait);
    const QStringList pages = pdfTools::pageTexts(paper.files.constLast());
    ASSERT_EQ(pages.size(), 1);
    // Lines holding nothing but spaces become empty by trimming and are dropped, so the first and
    // last entries are title and date.
    QStringList lines = pages.at(0).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& line : lines) line = line.trimmed();
    lines.removeAll(QString());
    EXPECT_EQ(lines.value(0), QStringLiteral("Bella - Health Record"));
    const QString dated = QStringLiteral("(Information current as of ") +
                          mysystem::cShortDate(QDateTime::currentDateTime()) + QLatin1Char(')');
    EXPECT_EQ(lines.constLast(), dated);
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) EXPECT_LE(lines.at(i).size(), 110) << i;
    // 3000 / 110 is 27.3. Broken at words, a line takes nine phrases or 108 characters, and 3000 /
    // 108 is 27.8. Both round up to 28; title and date add 2.
    EXPECT_EQ(lines.size(), 2 + 28) << "3,000 characters make 28 lines of up to 110";
}

TEST_F(PaperPrint, LongTextBlockGoesOnToTheNextPage)
{
    QString text;
    for (int line = 1; line <= 120; ++line) text += QStringLiteral("Line %1\n").arg(line);
    Print::printTextBlock(QStringLiteral("Notes"), text);
    const QStringList pages = pdfTools::pageTexts(paper.files.constLast());
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages.at(1).contains(QLatin1String("Line 120")));
    EXPECT_TRUE(pages.at(1).contains(QLatin1String("Information current as of")));
    EXPECT_FALSE(pages.at(1).contains(QLatin1String("Notes")));
}

} // namespace
