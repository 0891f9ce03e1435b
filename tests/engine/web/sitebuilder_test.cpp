// The site's folder, the removal of an old site, the collections and a whole
// build over a small herd, with tidy as the judge of the written pages.
#include "engine/web/sitebuilder.h"

#include "engine/describe/render.h"
#include "engine/web/collection.h"
#include "engine/web/weboptions.h"
#include "support/insertrow.h"
#include "support/testdatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// WriteOnly truncates a file that is already there. The folder must exist, otherwise the open
// fails and the result is false. The file is closed when the function returns, so the text can be
// read straight afterwards.
bool writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A file that cannot be opened gives an empty text, just as an empty file does. Tests that must
// tell the two apart ask QFileInfo::exists.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// tidy finds no error in the page.
void expectTidy(const QString& tidy, const QString& path)
{
    // With -e tidy only reports and writes no corrected page, and it reports on standard error.
    // Its exit code is 1 for warnings and 2 for errors, so warnings are accepted here.
    QProcess run;
    run.start(tidy, {QStringLiteral("-e"), QStringLiteral("-q"), path});
    // Also false when tidy could not be started. The ASSERT leaves only this helper, and the
    // calling test goes on with its next page.
    ASSERT_TRUE(run.waitForFinished(30000));
    const QString report = QString::fromUtf8(run.readAllStandardError());
    EXPECT_LT(run.exitCode(), 2) << path.toStdString() << "\n" << report.toStdString();
    EXPECT_FALSE(report.contains(QLatin1String("Error:"))) << path.toStdString() << "\n" << report.toStdString();
}

TEST(WebSiteFolder, TheChosenFolderIsTheSiteOnlyWhenItsOwnNameIsTheCollections)
{
    QTemporaryDir dir;
    // The temporary folder's path may run through a symbolic link. root is the resolved form, and
    // both the chosen and the expected path are built on it, so they can be compared as text.
    const QString root = QFileInfo(dir.path()).canonicalFilePath() + QLatin1Char('/');
    // Only the last part of the chosen path decides, compared without regard to case, and a match
    // is returned in the user's own spelling. "Pedigree Collection/mine" has the name higher up,
    // so a new folder is added below it. A stud name replaces the default name, with its blank
    // turned into an underscore: "Oak Farm" chosen under "web" gives "web/Oak_Farm".
    const struct {
        const char* chosen;
        const char* stud;
        const char* site;
    } cases[] = {
        {"web", "", "web/Pedigree Collection"},
        {"web/Pedigree Collection", "", "web/Pedigree Collection"},
        {"web/pedigree collection", "", "web/pedigree collection"},
        {"Pedigree Collection/mine", "", "Pedigree Collection/mine/Pedigree Collection"},
        {"web", "Oak Farm", "web/Oak_Farm"},
        {"Oak_Farm/old", "Oak Farm", "Oak_Farm/old/Oak_Farm"},
        {"OAK_FARM", "Oak Farm", "OAK_FARM"},
    };
    for (const auto& c : cases) {
        const QString chosen = root + QString::fromUtf8(c.chosen);
        ASSERT_TRUE(QDir().mkpath(chosen));
        EXPECT_EQ(web::siteFolderFor(chosen, QString::fromUtf8(c.stud)), root + QString::fromUtf8(c.site)) << c.chosen;
    }
}

// A site as the program leaves it: its pedigree index, a page per row, and in
// "images" the pictures the pages show.
void writeOldSite(const QDir& site)
{
    // The first two rows come from the program's own indexRow. The third is written by hand and
    // points out of the site's folder, to a file that the removal must not take for a page.
    const QStringList rows = {web::indexRow({QStringLiteral("A"), QStringLiteral("A"), {}, {}, {}}),
                              web::indexRow({QStringLiteral("Lake #2"), QStringLiteral("Lake #2"), {}, {}, {}}),
                              QStringLiteral("<tr><td><a href='../x.html'>x</a></td></tr>")};
    ASSERT_TRUE(writeText(site.filePath(QStringLiteral("index.html")), web::getIndexHtml(rows, {}).toUtf8()));
    // A.html holds links that must not be followed as pages: own.html is linked here but not in
    // the index, so it counts as the user's.
    ASSERT_TRUE(writeText(site.filePath(QStringLiteral("A.html")),
                          "<img src='images/logo.jpg'><a href= 'images/Oakley_1.jpg'><img src='images/Oakley_1.jpg'>"
                          "</a><a href='index.html'>index</a><a href='own.html'>own</a>"));
    // In a link "#" would start a fragment, so the page writes it as %23 while the file on disk is
    // named with a plain "#". The removal has to decode the link to find the picture.
    ASSERT_TRUE(writeText(site.filePath(QStringLiteral("Lake_#2.html")), "<img src='images/Lake_%232.jpg'>"));
    ASSERT_TRUE(site.mkpath(QStringLiteral("images")));
    // No page shows images/A.jpg. It is still expected to go, and what ties it to the site is the
    // name it shares with the page A.html.
    for (const char* name : {"images/logo.jpg", "images/Oakley_1.jpg", "images/Lake_#2.jpg", "images/A.jpg"})
        ASSERT_TRUE(writeText(site.filePath(QString::fromLatin1(name)), "jpeg")) << name;
}

TEST(WebOldSite, AReplaceRemovesOnlyWhatTheSiteWrote)
{
    // Entries with false are the files of writeOldSite; those with true are written below as the
    // user's. They cover a page linked only from another page, a picture that no page shows, a
    // file that is no picture and files in folders of the user's own.
    const struct {
        const char* name;
        bool usersOwn;
    } entries[] = {
        {"index.html", false},      {"A.html", false},              {"Lake_#2.html", false},
        {"images/logo.jpg", false}, {"images/Oakley_1.jpg", false}, {"images/Lake_#2.jpg", false},
        {"images/A.jpg", false},    {"notes.txt", true},            {"own.html", true},
        {"mine/keep.html", true},   {"images/photo.jpg", true},     {"images/holiday/B.jpg", true},
        {"images/notes.txt", true},
    };
    QTemporaryDir dir;
    const QDir beside(dir.path());
    ASSERT_TRUE(writeText(beside.filePath(QStringLiteral("x.html")), "mine"));
    // The site lies one level down, so that "../x.html" in its index leads to a file inside the
    // temporary folder that the test can watch.
    ASSERT_TRUE(beside.mkpath(QStringLiteral("site")));
    const QDir site(beside.filePath(QStringLiteral("site")));
    writeOldSite(site);
    for (const auto& entry : entries) {
        if (!entry.usersOwn) continue;
        const QString path = site.filePath(QString::fromLatin1(entry.name));
        // Makes "mine" and "images/holiday", which writeOldSite does not create.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(writeText(path, "mine")) << entry.name;
    }
    // Complete means that what belonged to the site is gone, so the user's files left behind do
    // not count against it.
    EXPECT_TRUE(web::removeOldSite(site.path()).complete());
    // Checks both directions with one comparison: the site's files must be gone and the user's
    // must still be there.
    for (const auto& entry : entries)
        EXPECT_EQ(QFileInfo::exists(site.filePath(QString::fromLatin1(entry.name))), entry.usersOwn) << entry.name;
    EXPECT_TRUE(QFileInfo::exists(beside.filePath(QStringLiteral("x.html")))) << "a link out of the folder is no page";
}

TEST(WebOldSite, AnEmptiedImagesFolderGoesAndAUsersOwnIndexTakesNoPageWithIt)
{
    QTemporaryDir dir;
    const QDir site(dir.path());
    writeOldSite(site);
    EXPECT_TRUE(web::removeOldSite(site.path()).complete());
    // With no file of the user's in it, "images" itself must go too. The site's folder stays, as
    // the writes below need it.
    EXPECT_TRUE(site.isEmpty()) << site.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toStdString();

    // An index of the user's own, beside their own page and picture.
    const QByteArray own = "<html><head><title>My herd</title></head><a href='mine.html'>mine</a></html>";
    // The same layout as a site, an index linking a page that shows a picture, but the index was
    // not made by getIndexHtml. The links in it must therefore not be used to remove anything, and
    // finding nothing to remove still counts as complete.
    ASSERT_TRUE(writeText(site.filePath(QStringLiteral("index.html")), own));
    ASSERT_TRUE(writeText(site.filePath(QStringLiteral("mine.html")), "<img src='images/mine.jpg'>"));
    ASSERT_TRUE(site.mkpath(QStringLiteral("images")));
    ASSERT_TRUE(writeText(site.filePath(QStringLiteral("images/mine.jpg")), "jpeg"));
    EXPECT_TRUE(web::removeOldSite(site.path()).complete());
    EXPECT_EQ(readText(site.filePath(QStringLiteral("index.html"))), QString::fromLatin1(own));
    EXPECT_TRUE(QFileInfo::exists(site.filePath(QStringLiteral("mine.html"))));
    EXPECT_TRUE(QFileInfo::exists(site.filePath(QStringLiteral("images/mine.jpg"))));
}

// Gives each test its own TestDatabase, since googletest builds a new fixture object for every
// test. The tests insert animals, read them back through collectionAnimals and hand the result to
// a SiteBuild.
class WebSite : public ::testing::Test {
protected:
    // Inserts an animal and returns its id, which other rows can use as fatherId. The flags not
    // given in the map are stored as "False". The map holds strings only, so a column that must be
    // NULL is set afterwards with an UPDATE.
    QString animal(const char* name, const char* prefix = "", std::map<QString, QString> more = {})
    {
        more[QStringLiteral("name")] = QString::fromUtf8(name);
        more[QStringLiteral("prefix")] = QString::fromUtf8(prefix);
        for (const char* column : {"deceased", "sold", "owner", "forSale"})
            if (!more.count(QString::fromLatin1(column))) more[QString::fromLatin1(column)] = QStringLiteral("False");
        return insertRow(database.connection(), QStringLiteral("tree"), more);
    }
    // Keeps the order in which collectionAnimals returns the animals, so comparing with a list
    // checks the sorting too. The ids matter for SearchList; the tests leave them out for the
    // other collections.
    QStringList namesOf(web::Collection collection, const QStringList& ids = {})
    {
        QStringList names;
        for (const web::SiteAnimal& a : web::collectionAnimals(database.connection(), collection, ids)) names << a.name;
        return names;
    }
    // Pages of the test's herd, as the site window renders them (the designer closed).
    describe::Render htmlRender() const
    {
        return describe::Render::onGuiThread(database.herd(), false, describe::OutputKind::Html);
    }
    TestDatabase database;
};

TEST_F(WebSite, CollectionsChooseTheirAnimalsInNameOrder)
{
    // Inserted as C, A, B, D so that the order of insertion cannot pass for the order of names. A
    // is for sale but not owned, C is owned only, B is both, and D is owned but sold, which keeps
    // it out of MyStock.
    const QString c = animal("C", "", {{QStringLiteral("owner"), QStringLiteral("True")}});
    const QString a = animal("A", "", {{QStringLiteral("forSale"), QStringLiteral("True")}});
    const QString b = animal("B", "", {{QStringLiteral("owner"), QStringLiteral("True")},
                                       {QStringLiteral("forSale"), QStringLiteral("True")}});
    animal("D", "", {{QStringLiteral("owner"), QStringLiteral("True")}, {QStringLiteral("sold"), QStringLiteral("True")}});
    EXPECT_EQ(namesOf(web::Collection::All), QStringList({"A", "B", "C", "D"}));
    EXPECT_EQ(namesOf(web::Collection::MyStock), QStringList({"B", "C"}));
    EXPECT_EQ(namesOf(web::Collection::ForSale), QStringList({"A", "B"}));
    // The ids are given as C, A, an unknown one and A again. The unknown id is passed over, the
    // repeated one counts once, and the result is in name order and not in the order of the list.
    EXPECT_EQ(namesOf(web::Collection::SearchList, {c, a, QStringLiteral("999"), a}), QStringList({"A", "C"}));
    // An empty search list means no animals, not the whole herd.
    EXPECT_EQ(namesOf(web::Collection::SearchList, {}), QStringList());
}

// A flag without a value (NULL) or an empty one is not set, as "False" is.
TEST_F(WebSite, CollectionsReadAFlagWithoutAValueAsNotSet)
{
    // includedWhenSet tells what "True" in the flag does to the animal: it takes the animal out of
    // MyStock for "deceased" and "sold", and brings it into ForSale for "forSale".
    struct Case {
        web::Collection collection;
        const char* flag;
        bool includedWhenSet;
    };
    const Case cases[] = {{web::Collection::MyStock, "deceased", false},
                          {web::Collection::MyStock, "sold", false},
                          {web::Collection::ForSale, "forSale", true}};
    // A QVariant without a value is stored as NULL, while QString("") is stored as an empty text.
    // The two are different in SQL and need a case each.
    const std::pair<const char*, QVariant> values[] = {
        {"NULL", QVariant()}, {"empty", QString("")}, {"False", QString("False")}, {"True", QString("True")}};
    for (const Case& c : cases) {
        for (const auto& [shown, value] : values) {
            SCOPED_TRACE(std::string(c.flag) + " " + shown);
            database.exec(QStringLiteral("DELETE FROM tree"));
            // The base row is owned and has its other flags at "False", so the flag under test
            // alone decides whether the animal is chosen.
            database.exec(QStringLiteral("INSERT INTO tree (name, owner, deceased, sold, forSale) "
                                         "VALUES ('A', 'True', 'False', 'False', 'False')"));
            // A column name cannot be bound as a parameter, so it is put into the statement's
            // text; the value is bound.
            database.exec(QStringLiteral("UPDATE tree SET %1 = ?").arg(QLatin1String(c.flag)), {value});
            const bool set = value.toString() == QLatin1String("True");
            // The animal is expected when the flag's state equals the state that includes it. For
            // "sold" as NULL, set is false and includedWhenSet is false, so A is listed; for
            // "forSale" as NULL, false against true gives an empty list.
            EXPECT_EQ(namesOf(c.collection), set == c.includedWhenSet ? QStringList{"A"} : QStringList{});
        }
    }
}

// The whole herd's names and registrations, read together: each animal keeps
// its own, a missing one stays empty, and the stored form is decoded.
TEST_F(WebSite, EveryAnimalOfTheHerdKeepsItsOwnNamesAndRegistration)
{
    struct Case {
        const char* name;
        const char* prefix;
        const char* suffix;
        const char* tag; // nullptr: NULL
    };
    // Two animals are named Rex and differ only in suffix and tag, so mixing up rows that share a
    // name would show. A backtick is stored for an apostrophe and "-chr47-" for a slash: "Dot`s"
    // is read as "Dot's" and "D-chr47-3" as "D/3".
    const Case cases[] = {
        {"Rex", "Ch", "Jr", "R-1"},       {"Bella", "", "", nullptr},        {"Anna", "Ostrevane", "", ""},
        {"Rex", "", "II", "R-2"},         {"Dot`s", "", "", "D-chr47-3"},   {"Cleo", "Dunmore", "III", "C 4"},
    };
    // Points into cases, which lives as long as the map does. The key is the id, as names are not
    // unique here.
    std::map<QString, const Case*> byId;
    for (const Case& c : cases) {
        std::map<QString, QString> more{{QStringLiteral("suffix"), QString::fromUtf8(c.suffix)}};
        const QString id = animal(c.name, c.prefix, more);
        if (c.tag) {
            ASSERT_TRUE(database.connection().exec(QStringLiteral("UPDATE tree SET tag = ? WHERE id = ?"),
                                                   {QString::fromUtf8(c.tag), id}));
        } else {
            ASSERT_TRUE(database.connection().exec(QStringLiteral("UPDATE tree SET tag = NULL WHERE id = ?"), {id}));
        }
        byId[id] = &c;
    }
    const std::vector<web::SiteAnimal> all = web::collectionAnimals(database.connection(), web::Collection::All, {});
    ASSERT_EQ(all.size(), std::size(cases));
    QStringList order;
    for (const web::SiteAnimal& a : all) {
        // Must come before the lookup: operator[] would add a null pointer for an unknown id, and
        // the next line would dereference it.
        ASSERT_EQ(byId.count(a.id), 1u) << a.id.toStdString();
        const Case& c = *byId[a.id];
        SCOPED_TRACE(c.name);
        order << a.name;
        EXPECT_EQ(a.name, QString::fromUtf8(c.name).replace(QLatin1Char('`'), QLatin1Char('\'')));
        EXPECT_EQ(a.prefix, QString::fromUtf8(c.prefix));
        EXPECT_EQ(a.suffix, QString::fromUtf8(c.suffix));
        // A tag that is NULL and one that is empty both have to come back as an empty
        // registration.
        EXPECT_EQ(a.registration, c.tag ? QString::fromUtf8(c.tag).replace(QStringLiteral("-chr47-"), QStringLiteral("/"))
                                        : QString());
    }
    EXPECT_EQ(order, QStringList({"Anna", "Bella", "Cleo", "Dot's", "Rex", "Rex"}));
}

TEST_F(WebSite, AStoppedRunWritesNoIndexAndFailedPagesAreCounted)
{
    for (const char* name : {"A", "B", "C"}) animal(name);
    QTemporaryDir dir;
    describe::Render render = htmlRender();
    int made = 0;
    // Declared before the build because the lambda keeps a reference to it.
    const StopToken stop = newStopToken();
    web::SiteBuild site(dir.path(), web::collectionAnimals(database.connection(), web::Collection::All, {}), render, stop,
                        [&made, &stop](web::Layout layout, describe::Render& r) {
                            // The stop is asked for while the second page is being made. That page
                            // is still finished, so B.html exists and done() is 2, and atEnd()
                            // then ends the loop before C is begun.
                            if (++made == 2) stop->store(true);
                            return web::makeGenerator(layout, r);
                        });
    while (!site.atEnd()) site.makeNextPage({});
    EXPECT_EQ(site.done(), 2);
    // A stopped run must not leave an index that covers only part of the collection, so writeIndex
    // refuses and no file appears.
    EXPECT_FALSE(site.writeIndex({}).written);
    EXPECT_FALSE(QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("index.html"))));
    EXPECT_TRUE(QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("B.html"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("C.html"))));

    // A generator that makes nothing: the page is counted, the rest go on.
    web::SiteBuild failing(dir.path(), web::collectionAnimals(database.connection(), web::Collection::All, {}), render,
                           newStopToken(), [](web::Layout layout, describe::Render& r) -> std::unique_ptr<web::PageGenerator> {
                               static int calls = 0;
                               // The first call is for A, as the animals come in name order. A
                               // null generator makes that page fail, and the calls after it get a
                               // real one. This build has a stop token of its own, since the first
                               // one stays set.
                               if (++calls == 1) return nullptr;
                               return web::makeGenerator(layout, r);
                           });
    while (!failing.atEnd()) failing.makeNextPage({});
    EXPECT_EQ(failing.failedPages(), 1);
    // The animal whose page failed keeps its row, so there are three rows for two pages, and the
    // index is still written.
    EXPECT_EQ(failing.strIndexRows().size(), 3);
    EXPECT_TRUE(failing.writeIndex({}).written);
}

TEST_F(WebSite, APageThatCannotBeWrittenIsNamedAndTheIndexDoesNotLinkIt)
{
    for (const char* name : {"A", "Rex", "C"}) animal(name);
    QTemporaryDir dir;
    // Something of the user's stands where Rex's page would go.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Rex.html")));
    // A folder cannot be opened as a file for writing, so only Rex's page fails and the pages of A
    // and C are made as usual.
    describe::Render render = htmlRender();
    web::SiteBuild site(dir.path(), web::collectionAnimals(database.connection(), web::Collection::All, {}), render,
                        newStopToken());
    while (!site.atEnd()) site.makeNextPage({});
    EXPECT_EQ(site.failedPages(), 1);
    EXPECT_EQ(site.failedAnimals(), QStringList{QStringLiteral("Rex")});
    EXPECT_FALSE(site.firstFailure().isEmpty());
    const web::SiteBuild::Finish index = site.writeIndex({});
    ASSERT_TRUE(index.written) << index.error.toStdString();
    const QString text = readText(index.path);
    // Read back from the written file, so this checks the links a visitor would get. The
    // parentheses around the list keep the macro from splitting it at its commas.
    EXPECT_EQ(web::pagesOfIndex(text), (QStringList{QStringLiteral("A.html"), QStringLiteral("C.html")}));
    EXPECT_TRUE(text.contains(QLatin1String("<tr><td>Rex</td>"))) << "its row stays, unlinked";
    // The checks above hold without tidy, so the test is not skipped when it is missing; only this
    // last step falls away.
    if (const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy")); !tidy.isEmpty())
        expectTidy(tidy, index.path);
}

// Two animals of one title get a page each, the second under its record
// number, and each page links the parent it truly has.
TEST_F(WebSite, TwoAnimalsOfOneTitleGetTwoPagesEachLinkedFromItsOwnChild)
{
    // The two rows have the same name and prefix, so only their ids tell them apart. Ann has the
    // first as her father and Bob the second.
    const QString first = animal("Twin");
    const QString second = animal("Twin");
    animal("Ann", "", {{QStringLiteral("fatherId"), first}});
    animal("Bob", "", {{QStringLiteral("fatherId"), second}});
    QTemporaryDir dir;
    describe::Render render = htmlRender();
    web::SiteBuild site(dir.path(), web::collectionAnimals(database.connection(), web::Collection::All, {}), render,
                        newStopToken());
    web::SiteBuild::PageSettings settings;
    // The links checked below lead from a child to its father, so the run asks for two
    // generations.
    settings.options.genNumber = 2;
    while (!site.atEnd()) site.makeNextPage(settings);
    ASSERT_EQ(site.failedPages(), 0) << site.firstFailure().toStdString();
    const web::SiteBuild::Finish index = site.writeIndex({});
    // If the second Twin has the id 2, this is "Twin_2.html". The first one keeps the plain name.
    const QString numbered = QStringLiteral("Twin_") + second + QStringLiteral(".html");
    EXPECT_EQ(web::pagesOfIndex(readText(index.path)),
              (QStringList{QStringLiteral("Ann.html"), QStringLiteral("Bob.html"), QStringLiteral("Twin.html"), numbered}));
    const QDir folder(dir.path());
    EXPECT_TRUE(readText(folder.filePath(QStringLiteral("Ann.html"))).contains(QLatin1String("href='Twin.html'")));
    EXPECT_TRUE(readText(folder.filePath(QStringLiteral("Bob.html"))).contains(QLatin1String("href='") + numbered + QLatin1Char('\'')));
    // Finding the father by his title instead of his id would send Bob to the first Twin. The
    // closing quote in the searched text keeps "Twin_" with a number from matching.
    EXPECT_FALSE(readText(folder.filePath(QStringLiteral("Bob.html"))).contains(QLatin1String("href='Twin.html'")));
}

TEST_F(WebSite, TidyFindsNoErrorInTheIndexAndThePages)
{
    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    // Skips before anything is built, because without tidy the main check of this test cannot be
    // made.
    if (tidy.isEmpty()) GTEST_SKIP() << "tidy is not installed";
    // The names carry markup, quotes, an ampersand, "#", an apostrophe and a letter outside ASCII.
    // Each has to be encoded in the pages' text, in their links and in their file names without
    // breaking the HTML.
    animal("<b>\"Rex\" & Co #1</b>", "Ch");
    animal("Lake #2");
    animal("Ärger's");
    QTemporaryDir dir;
    describe::Render render = htmlRender();
    web::SiteBuild site(dir.path(), web::collectionAnimals(database.connection(), web::Collection::All, {}), render,
                        newStopToken());
    while (!site.atEnd()) site.makeNextPage({});
    ASSERT_EQ(site.failedPages(), 0) << site.firstFailure().toStdString();
    const web::SiteBuild::Finish index =
        site.writeIndex({QStringLiteral("Oak <&> Ash"), QStringLiteral("l1\r\nl2"), true, {}});
    ASSERT_TRUE(index.written) << index.error.toStdString();
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.html")}, QDir::Files);
    // Three pages and the index.
    EXPECT_EQ(files.size(), 4) << files.join(QLatin1Char(' ')).toStdString();
    for (const QString& file : files) expectTidy(tidy, QDir(dir.path()).filePath(file));
    // Each index link opens its page.
    for (const QString& page : web::pagesOfIndex(readText(index.path)))
        EXPECT_TRUE(QFileInfo::exists(QDir(dir.path()).filePath(page))) << page.toStdString();
    // Without this count the loop above would also pass for an index from which no link could be
    // read.
    EXPECT_EQ(web::pagesOfIndex(readText(index.path)).size(), 3);
}

TEST_F(WebSite, OptionsReplaceTheOneDefaultRowAndAnOlderRowLoads)
{
    web::WebOptions options;
    options.style = 1;
    options.generations = QStringLiteral("12");
    options.genDetails = 1;
    options.fields = QStringList{QStringLiteral("tag"), QStringLiteral("dob")};
    // Saving three times must leave a single row, as the count below checks. An empty string as
    // the result means that the save succeeded.
    for (int close = 0; close < 3; ++close) EXPECT_EQ(web::saveWebOptions(database.connection(), database.herd().user(), options), QString());
    db::Statement count = database.connection().prepare(QStringLiteral("SELECT COUNT(*) FROM web"));
    ASSERT_EQ(count.step(), db::Statement::Step::Row);
    EXPECT_EQ(count.integer(0), 1);
    const std::optional<web::StoredOptions> stored = web::loadWebOptions(database.connection());
    ASSERT_TRUE(stored);
    // The stored options come back as text, also those that were set as numbers.
    EXPECT_EQ(stored->style, QStringLiteral("1"));
    EXPECT_EQ(stored->generations, QStringLiteral("12"));
    EXPECT_EQ(web::splitFields(stored->fields), options.fields);
    EXPECT_EQ(web::splitFields(stored->genFields), QStringList());
    // Neither this option nor studDetails is set above, so both show the defaults of WebOptions as
    // they are stored.
    EXPECT_EQ(stored->subjectPic, QStringLiteral("True"));
    EXPECT_EQ(stored->studDetails, QStringLiteral("False"));

    database.exec(QStringLiteral("DELETE FROM web"));
    // This row names no genFields and no recordChoice. Loading must still succeed and give empty
    // texts for them, while the values that are present, such as genPic, are read as usual.
    database.exec(QStringLiteral("INSERT INTO web (layoutName, style, generations, subjectPic, genPic, subjectDetails, "
                                 "genDetails, fields) VALUES ('default', '0', '4', 'True', 'False', '2', '1', 'tag')"));
    const std::optional<web::StoredOptions> older = web::loadWebOptions(database.connection());
    ASSERT_TRUE(older);
    EXPECT_EQ(older->genFields, QString());
    EXPECT_EQ(older->recordChoice, QString());
    EXPECT_EQ(older->genPic, QStringLiteral("False"));
}

} // namespace
