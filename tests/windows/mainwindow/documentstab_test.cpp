/*
 * Checks how an animal's documents are listed, opened and added by clicking in the real window and
 * then looking at both the list and the disk. The list is filled when the page is loaded, so files
 * it should show are written before the page is shown, or shown again. Adding goes through one
 * helper in which a scripted chooser answers the file dialog, while scripted messages record and
 * answer what the program asks. The expected folder names are spelled out in full: prefix and name
 * joined by an underscore, or the name alone when there is no prefix.
 */
#include "mainwindowfixture.h"

#include "base/mysystem_dates.h"
#include "data/animals/animal.h"
#include "support/scriptedchooser.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"
#include "support/urlcatcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// These three texts are compared whole with what the program shows, so a change of wording there
// has to be made here too.
const char* const noAnimal = "Please choose a name from the Search list first";
const char* const sameFolder = "The destination folder is the same as the source folder";
const char* const overwrite = "The file already exists in this folder. Do you want to overwrite it?";

QByteArray contents(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as "<missing>", which tells it apart from an empty one
    // when a comparison fails.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The Documents page of the real window over a database and a Docfiles
// folder of the test's own, and a folder of files to pick from.
class DocumentsTabTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        // Stops here unless the documents folder lies inside the test's own folder, because a test
        // below deletes the whole of herdDocuments().
        ASSERT_EQ(herdDocuments(), folder.filePath(QStringLiteral("data/Docfiles")));
        ASSERT_TRUE(QDir().mkpath(herdDocuments()));
        // Kept outside Docfiles, so a file picked here never counts as coming from the animal's
        // own folder.
        picks = folder.filePath(QStringLiteral("picks"));
        ASSERT_TRUE(QDir().mkpath(picks));
    }

    AnimalSection& section() const { return window->animalSection(); }
    RecordList* list() const { return section().lstDocuments; }

    // Makes the animal (prefix and name as stored) current and shows its page.
    void showAnimal(const QString& prefix, const QString& storedName)
    {
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (prefix, name) VALUES (?, ?)"),
                                          {prefix, storedName}));
        // The id has to be read straight after the insert, since a later insert on the same
        // connection would replace it.
        window->SetCurrentAnimal(QString::number(herdConnection().lastInsertId()));
        showPage();
    }
    void showPage()
    {
        // Tab 0 comes first so that going to 5 is a real change even when the Documents page is
        // already open. Tests rely on this to have the list loaded again.
        section().tabstripIndividual->setValue(0);
        section().tabstripIndividual->setValue(5);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(publicVar.activeTab, QStringLiteral("Documents"));
    }
    QString docs(const QString& name) const { return QDir(herdDocuments()).filePath(name); }
    // Writes the file anew at each call, replacing an earlier one of that name, and returns the
    // path for the chooser to answer with.
    QString pick(const QString& name, const QByteArray& text) const
    {
        const QString path = QDir(picks).filePath(name);
        testfiles::writeFile(path, text);
        return path;
    }
    // The cells come back sorted, so expectations don't depend on the list's order, but cells of
    // two columns can't be matched by position.
    QStringList column(int index) const
    {
        QStringList cells;
        for (int row = 0; row < list()->rowCount(); ++row) cells << list()->cell(row, index);
        cells.sort();
        return cells;
    }
    // Presses the record bar's Add, the file dialog answering `chosen`;
    // returns the titles the dialog was opened with.
    QStringList pressAdd(const QString& chosen)
    {
        // Declared before the chooser because its callback adds to this list. A list that is still
        // empty after the click means that no dialog was opened.
        QStringList titles;
        ScriptedChooser chooser([&](const QString& title, const QString&, const QString&) {
            titles << title;
            return chosen;
        });
        QTest::mouseClick(window->recordBar().btnGenericAdd, Qt::LeftButton);
        return titles;
    }
    QPoint rowPoint(int row) const
    {
        // The centre of the file name cell in viewport coordinates, which is why the clicks are
        // sent to the viewport and not to the list.
        return list()->visualRect(list()->model()->index(row, 3)).center();
    }

    QString picks;
};

// The stored backtick stays in the folder name, "Oak_O`Hara", while the list shows the animal as
// "Oak O'Hara".
TEST_F(DocumentsTabTest, ListsEveryEntryOfTheAnimalsFolderWithItsDate)
{
    ASSERT_TRUE(QDir().mkpath(docs(QStringLiteral("Oak_O`Hara/scans"))));
    testfiles::writeFile(docs(QStringLiteral("Oak_O`Hara/papers.pdf")), "pdf");
    testfiles::writeFile(docs(QStringLiteral("Oak_O`Hara/.hidden")), "x");
    showAnimal(QStringLiteral("Oak"), QStringLiteral("O`Hara"));

    // A subfolder and a dot file count as documents too.
    EXPECT_EQ(column(3), QStringList({".hidden", "papers.pdf", "scans"}));
    EXPECT_EQ(column(1), QStringList(3, QStringLiteral("Oak O'Hara")));
    for (int row = 0; row < list()->rowCount(); ++row) {
        const QFileInfo entry(docs(QStringLiteral("Oak_O`Hara/")) + list()->cell(row, 3));
        // Not every file system records a birth time; the time of the last change then takes its
        // place.
        const QDateTime created = entry.birthTime().isValid() ? entry.birthTime() : entry.lastModified();
        EXPECT_EQ(list()->cell(row, 0), created.toString(QStringLiteral("yyyy-MM-dd")));
        EXPECT_EQ(list()->cell(row, 2), mysystem::cShortDate(created));
    }
    EXPECT_EQ(window->recordBar().btnGenericAdd->text(), QStringLiteral("Add Documents"));
}

TEST_F(DocumentsTabTest, TheDateHeadingSortsByTheHiddenSqlDateBothWays)
{
    for (const char* name : {"a.pdf", "b.pdf", "c.pdf"})
        testfiles::writeFile(docs(QStringLiteral("Bella/")) + QLatin1String(name), "x");
    showAnimal(QString(), QStringLiteral("Bella"));
    ASSERT_EQ(list()->rowCount(), 3);
    // Dates the file system cannot be made to give; the shown text would sort them wrongly.
    const QStringList sqlDates{"2024-01-05", "2023-12-31", "2024-03-20"};
    // As text these would sort 05/01, 20/03, 31/12, so a, c, b; by the SQL dates the order is b,
    // a, c.
    const QStringList shown{"05/01/2024", "31/12/2023", "20/03/2024"};
    for (int row = 0; row < 3; ++row) {
        // The rows may come in any order, so the dates follow the file name: "b.pdf" gives 1,
        // hence 2023-12-31 in column 0 and 31/12/2023 in column 2.
        const int file = list()->cell(row, 3).at(0).unicode() - 'a';
        list()->setCell(row, 0, sqlDates.at(file));
        list()->setCell(row, 2, shown.at(file));
    }
    // Reads the rows as they stand, unlike column(), which would sort the order away.
    const auto documents = [this] {
        QStringList order;
        for (int row = 0; row < list()->rowCount(); ++row) order << list()->cell(row, 3);
        return order;
    };
    QHeaderView* heading = list()->header();
    const QPoint dateHeading(heading->sectionViewportPosition(2) + 5, heading->height() / 2);
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, dateHeading);
    const QStringList first = documents();
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, dateHeading);
    const QStringList second = documents();
    // Which direction comes first is left open; the two clicks must give both orders.
    EXPECT_TRUE((first == QStringList{"b.pdf", "a.pdf", "c.pdf"} && second == QStringList{"c.pdf", "a.pdf", "b.pdf"})
                || (second == QStringList{"b.pdf", "a.pdf", "c.pdf"} && first == QStringList{"c.pdf", "a.pdf", "b.pdf"}))
        << first.join(',').toStdString() << " then " << second.join(',').toStdString();
}

TEST_F(DocumentsTabTest, AClickedRowIsTheDocumentTheBarAndADoubleClickOpen)
{
    testfiles::writeFile(docs(QStringLiteral("Bella/papers.pdf")), "pdf");
    showAnimal(QString(), QStringLiteral("Bella"));
    ASSERT_EQ(list()->rowCount(), 1);
    UrlCatcher desktop;

    // Called directly, without a click before it, so there is no document to open.
    section().lstDocuments_DoubleClick();
    EXPECT_TRUE(desktop.urls.isEmpty()) << "nothing clicked since the load";

    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rowPoint(0));
    EXPECT_EQ(section().docFilePath, docs(QStringLiteral("Bella/papers.pdf")));
    // isVisibleTo asks whether a button would show within its parent, so the answer doesn't depend
    // on the window itself being on screen.
    for (QPushButton* shown : {window->recordBar().btnGenericAdd, window->recordBar().btnGenericOpenFolder,
                               window->recordBar().btnGenericView, window->recordBar().btnGenericDelete})
        EXPECT_TRUE(shown->isVisibleTo(shown->parentWidget())) << shown->objectName().toStdString();
    EXPECT_FALSE(window->recordBar().btnGenericHtmlList->isVisibleTo(window->recordBar().btnGenericHtmlList->parentWidget()));

    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, rowPoint(0));
    // last() must not be called on an empty list, so the test stops here if nothing was opened.
    ASSERT_FALSE(desktop.urls.isEmpty());
    EXPECT_EQ(desktop.urls.last(), QUrl::fromLocalFile(docs(QStringLiteral("Bella/papers.pdf"))));

    showPage();
    EXPECT_TRUE(section().docFilePath.isEmpty()) << "every load forgets the clicked row";
}

TEST_F(DocumentsTabTest, AddCopiesTheChosenFileIntoTheAnimalsFolder)
{
    struct Case {
        const char* what;
        const char* chosen;      // in the picks folder; "own" = the animal's own copy; "" = cancelled
        std::optional<messages::Answer> answer;
        QStringList texts;       // the messages shown
        QByteArray kept;         // what the animal's "papers.txt" holds afterwards
    };
    // An answer is given only where the overwrite question is expected. The file in the animal's
    // folder starts as "old" and a picked one holds "new", so `kept` tells whether the copy took
    // place.
    const std::vector<Case> cases{
        {"first document makes the folder", "papers.txt", std::nullopt, {}, "new"},
        {"cancelled", "", std::nullopt, {}, "old"},
        {"picked from its own folder", "own", std::nullopt, {sameFolder}, "old"},
        {"same name, kept", "papers.txt", messages::Answer::No, {overwrite}, "old"},
        {"same name, replaced", "papers.txt", messages::Answer::Yes, {overwrite}, "new"},
    };
    showAnimal(QStringLiteral("Oak"), QStringLiteral("O`Hara"));
    const QString target = docs(QStringLiteral("Oak_O`Hara/papers.txt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(docs(QStringLiteral("Oak_O`Hara"))).removeRecursively();
        // The replaced case ends as "new" but needs an old file to ask about, hence the second
        // condition. Only the first case starts without the folder.
        if (c.kept == "old" || c.answer) testfiles::writeFile(target, "old");
        showPage();
        // "own" becomes the target path itself, an empty text becomes an empty path as from a
        // cancelled dialog, and another name becomes a fresh file in the picks folder.
        const QString chosen = QLatin1String(c.chosen) == QLatin1String("own") ? target
                               : *c.chosen ? pick(QString::fromUtf8(c.chosen), "new")
                                           : QString();
        ScriptedMessages shown;
        if (c.answer) shown.answer(*c.answer);

        EXPECT_EQ(pressAdd(chosen), QStringList({QStringLiteral("Select Document")}));
        EXPECT_EQ(shown.texts(), c.texts);
        EXPECT_EQ(contents(target), c.kept);
        EXPECT_EQ(column(3), QStringList({QStringLiteral("papers.txt")})) << "the page is reloaded";
    }
}

TEST_F(DocumentsTabTest, AFolderThatCannotBeMadeIsToldAndNothingIsCopied)
{
    showAnimal(QStringLiteral("Oak"), QStringLiteral("Bella"));
    // Written after the page was loaded. A plain file under that name keeps a folder from being
    // made there.
    testfiles::writeFile(docs(QStringLiteral("Oak_Bella")), "a file where the folder belongs");
    ScriptedMessages shown;
    EXPECT_EQ(pressAdd(pick(QStringLiteral("papers.txt"), "new")), QStringList({QStringLiteral("Select Document")}));
    EXPECT_EQ(shown.texts(), QStringList({QStringLiteral("The animal's documents folder could not be made.\n")
                                          + docs(QStringLiteral("Oak_Bella"))}));
    EXPECT_EQ(contents(docs(QStringLiteral("Oak_Bella"))), QByteArray("a file where the folder belongs"));
    EXPECT_EQ(list()->rowCount(), 0);
}

TEST_F(DocumentsTabTest, WithoutAnAnimalAddAsksForOneFirst)
{
    publicVar.A = std::make_shared<Animal>();
    showPage();
    EXPECT_EQ(list()->rowCount(), 0);
    ScriptedMessages shown;
    // The animal is asked for before a file is, so the dialog's title list stays empty.
    EXPECT_EQ(pressAdd(pick(QStringLiteral("papers.txt"), "new")), QStringList()) << "no dialog";
    EXPECT_EQ(shown.texts(), QStringList({QString::fromLatin1(noAnimal)}));
    EXPECT_EQ(QDir(herdDocuments()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// An animal named ".hidden" gets a folder the user can see; a folder made
// for it under the hidden name before is still its folder.
TEST_F(DocumentsTabTest, ANameWithALeadingDotGetsAVisibleFolderAndKeepsAFormerHiddenOne)
{
    struct Case {
        const char* what;
        bool formerFolder;
        QStringList listed;
        const char* folder;
    };
    const std::vector<Case> cases{
        {"no folder yet", false, {}, "-chr46-hidden"},
        {"a folder made under the hidden name", true, {"old.txt"}, ".hidden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case with an empty Docfiles; the folder made in the first case would
        // otherwise still be there in the second.
        QDir(herdDocuments()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(herdDocuments()));
        if (c.formerFolder) testfiles::writeFile(docs(QStringLiteral(".hidden/old.txt")), "old");
        showAnimal(QString(), QStringLiteral(".hidden"));
        EXPECT_EQ(column(3), c.listed);

        pressAdd(pick(QStringLiteral("papers.txt"), "new"));

        EXPECT_EQ(contents(docs(QString::fromLatin1(c.folder) + QStringLiteral("/papers.txt"))), QByteArray("new"));
        // Without QDir::Hidden the ".hidden" folder would be left out. The single entry shows that
        // no second folder was made beside the expected one.
        EXPECT_EQ(QDir(herdDocuments()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QString::fromLatin1(c.folder)});
        // Appending keeps the sorted order, as "old.txt" comes before "papers.txt".
        EXPECT_EQ(column(3), QStringList(c.listed) << QStringLiteral("papers.txt"));
    }
}

TEST_F(DocumentsTabTest, AnAnimalNamedLikeAFolderOfItsOwnStaysInsideDocfiles)
{
    const QString data = QFileInfo(herdDocuments()).path();
    // Taken before the first Add, to show at the end that nothing was added to the folder above
    // Docfiles.
    const QStringList dataBefore = QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    struct Case {
        const char* name;
        const char* folder;
    };
    // Used as they are, ".." would lead to the data folder and "." to Docfiles itself. Each dot is
    // replaced here, so ".." gives "-chr46--chr46-".
    for (const Case& c : std::vector<Case>{{"..", "-chr46--chr46-"}, {".", "-chr46-"}}) {
        SCOPED_TRACE(c.name);
        showAnimal(QString(), QString::fromUtf8(c.name));
        EXPECT_EQ(list()->rowCount(), 0) << "neither Docfiles nor the data folder is listed";
        EXPECT_EQ(pressAdd(pick(QStringLiteral("papers.txt"), "new")), QStringList({QStringLiteral("Select Document")}));
        EXPECT_EQ(contents(docs(QString::fromUtf8(c.folder) + QStringLiteral("/papers.txt"))), QByteArray("new"));
        EXPECT_EQ(column(3), QStringList({QStringLiteral("papers.txt")}));
    }
    EXPECT_EQ(QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), dataBefore);
    // This is where the copy for "." would have landed had the name been used as a path.
    EXPECT_FALSE(QFileInfo::exists(docs(QStringLiteral("papers.txt"))));
}

} // namespace
