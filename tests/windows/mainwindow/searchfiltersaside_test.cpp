// The filter fills of the search pane read on a worker, as on a large herd:
// the small herd of the Filters page's tests taken that way. The list stands
// empty under "Searching ..." until the read comes, then shows what the fill
// here shows; the GUI thread never steps a filter's query, also when a write
// meanwhile refuses the read; the last fill asked for wins.
#include "windows/mainwindow/filterpanefixture.h"

#include "support/filedescriptors.h"
#include "support/heldstep.h"
#include "support/statementlog.h"

#include <limits>

namespace {

using namespace filterpane;

const QString searching = QStringLiteral("Searching ...");
const QString ownStock = QStringLiteral("deceased IS NOT 'True' AND sold IS NOT 'True' AND owner = 'True'");

// A fill of the Filters page as the user asks for it: the sort and titles
// set, a field and its value picked (the "of my stock" box as given just
// before), then the second condition, if any.
struct Fill {
    QString field = QStringLiteral("Status");
    QString value;
    bool tick = false;
    QString field2{};
    int option = 0;  // 0 is, 1 contains (typed), 2 is not
    QString value2{};
    bool titles = false;
    bool byDateAdded = false;
};

class FilterReadAside : public FilterPane {
protected:
    SearchPane& pane() const { return window->searchPane(); }
    bool searchingNow() const { return pane().lblResultsFound->text() == searching; }
    void waitForTheList() const
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !searchingNow(); }, 10000));
    }
    // Every read has ended and what it hands back has arrived.
    static void waitForEveryRead()
    {
        ASSERT_TRUE(workerThreads::waitForDone(60000));
        QCoreApplication::sendPostedEvents();
        QTest::qWait(0);
    }
    void readAside(bool aside) { pane().setReadAsideFrom(aside ? 0 : std::numeric_limits<std::size_t>::max()); }

    void ask(const Fill& fill)
    {
        pane().sortByDateAdded = fill.byDateAdded;
        if (pane().chkShowPrefix->isChecked() != fill.titles) pane().chkShowPrefix->setChecked(fill.titles);
        choose(pane().cboSearch, fill.field);
        setTick(fill.tick);
        choose(pane().cboBreed, fill.value);
        if (fill.field2.isEmpty()) return;
        choose(pane().cboSearch2, fill.field2);
        chooseOption(fill.option);
        if (fill.option == 1)
            type(pane().cboBreed2, fill.value2);
        else
            choose(pane().cboBreed2, fill.value2);
    }

    // The ids a statement of the file gives, in its order.
    QStringList idsOf(const QString& sql, const QVariantList& values = {}) const
    {
        QStringList ids;
        auto rs = dataConnect::GetRecordset(herdConnection(), sql, values);
        for (; rs && !rs->eof(); rs->moveNext()) ids << dataConnect::GetFieldString(rs.get(), QStringLiteral("id"), true);
        return ids;
    }
    QString countOnLine() const { return pane().lblResultsFound->text().section(QLatin1Char(' '), 0, 0); }
};

// What the list, its result line and the subject line show.
struct Shown {
    QStringList ids;
    QString resultLine;
    QString subjectLine;
    QString heading;
    friend bool operator==(const Shown&, const Shown&) = default;
};

// Every kind of filter read aside shows what the same fill made here shows,
// and what the file holds for it: the same rows in the same order, the same
// count, the same sentence.
TEST_F(FilterReadAside, EveryFilterReadAsideListsWhatTheFillHereLists)
{
    exec("UPDATE tree SET prefix = 'Oak', DateAdded = '2023-05-01' WHERE name IN ('Finn', 'Bree')");
    struct Case {
        const char* title;
        Fill fill;
        QString sql;  // the ids the list holds, in its order
        QVariantList values{};
        bool aside = true;  // false: the whole herd may be held already and is shown at once
    };
    const QString byName = QStringLiteral(" ORDER BY name, id");
    const Case cases[] = {
        {"own stock", {.value = "My Cavies"}, "SELECT id FROM tree WHERE " + ownStock + byName},
        {"own stock by title", {.value = "My Cavies", .titles = true},
         "SELECT id FROM tree WHERE " + ownStock + " ORDER BY prefix, name, id"},
        {"every animal", {.value = "All Records"}, "SELECT id FROM tree" + byName, {}, false},
        {"every animal by date added", {.value = "All Records", .byDateAdded = true},
         "SELECT id FROM tree ORDER BY dateAdded"},
        {"younger", {.value = "Age < 12 Months"}, "SELECT id FROM tree WHERE dob > ?" + byName, {yearsAgo(1)}},
        {"older", {.value = "Age > 12 Months"}, "SELECT id FROM tree WHERE dob <> '' AND dob < ?" + byName,
         {yearsAgo(1)}},
        {"older of my stock", {.value = "Age > 12 Months", .tick = true},
         "SELECT id FROM tree WHERE " + ownStock + " AND dob <> '' AND dob < ?" + byName, {yearsAgo(1)}},
        {"older, colour is not", {.value = "Age > 12 Months", .field2 = "Colour", .option = 2, .value2 = "Black"},
         "SELECT id FROM tree WHERE colour <> 'Black' AND dob <> '' AND dob < ?" + byName, {yearsAgo(1)}},
        {"leased", {.value = "Leased"}, "SELECT id FROM tree WHERE leased = 'True'" + byName},
        {"retired of my stock", {.value = "Retired", .tick = true},
         "SELECT id FROM tree WHERE retired = 'True' AND " + ownStock + byName},
        {"for sale", {.value = "For Sale"}, "SELECT id FROM tree WHERE id IN (SELECT nameId FROM soldStock WHERE SoldTo = '')"},
        {"sold", {.value = "Sold Stock"}, "SELECT id FROM tree WHERE id IN (SELECT nameId FROM soldStock)"},
        {"sold, breed is", {.value = "Sold Stock", .field2 = "Breed", .value2 = "Rex"},
         "SELECT id FROM tree WHERE id IN (SELECT nameId FROM soldStock) AND breed = 'Rex'"},
        {"not my stock", {.value = "Not My Stock"}, "SELECT id FROM tree WHERE owner IS NOT 'True'" + byName},
        {"deceased", {.value = "Deceased Stock"},
         "SELECT id FROM tree WHERE (deceased = 'True' OR (dob <> '' AND dob < ?))" + byName, {yearsAgo(10)}},
        {"purchased", {.value = "Purchased Stock"}, "SELECT id FROM tree WHERE id IN (SELECT nameId FROM purchases)"},
        {"photos", {.value = "Has a photo (stored)"},
         "SELECT tree.id AS id FROM tree, pictures WHERE pictures.nameId = tree.id AND pictures.pic0 NOTNULL "
         "ORDER BY tree.name, tree.id, pictures.id"},
        {"orphans", {.value = "Orphan Record"},
         "SELECT id FROM tree WHERE (fatherId = '' OR fatherId IS NULL) AND (motherId = '' OR motherId IS NULL)" + byName},
        {"a breed", {.field = "Breed", .value = "Rex"}, "SELECT id FROM tree WHERE breed = 'Rex'" + byName},
        {"a breed of my stock", {.field = "Breed", .value = "Rex", .tick = true},
         "SELECT id FROM tree WHERE breed = 'Rex' AND " + ownStock + byName},
        {"own stock, breed contains", {.value = "My Cavies", .field2 = "Breed", .option = 1, .value2 = "a"},
         "SELECT id FROM tree WHERE " + ownStock + " AND lower(breed) LIKE '%a%'" + byName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const auto shown = [this] {
            return Shown{model->ids(), pane().lblResultsFound->text(), pane().lblSubjectAnimal->text(),
                         model->heading()};
        };
        readAside(false);
        ask(c.fill);
        ASSERT_FALSE(searchingNow());
        const Shown here = shown();

        readAside(true);
        ask(c.fill);
        if (c.aside) {
            EXPECT_TRUE(searchingNow());
            EXPECT_EQ(model->rowCount(), 0);
        }
        waitForTheList();
        const Shown aside = shown();
        EXPECT_EQ(aside, here);
        EXPECT_EQ(aside.ids, idsOf(c.sql, c.values));
        EXPECT_EQ(countOnLine(), aside.ids.isEmpty() ? QStringLiteral("No") : QString::number(aside.ids.size()));
        EXPECT_FALSE(aside.ids.isEmpty()) << "every case lists some animal";
    }
}

// Each filter read aside while another connection commits (as a write put
// off for the program's readers lands as the read ends): the read, refused
// at its hand-back for the file changed since it began, is read again on a
// worker, and the list comes to hold what the file holds, the new animal
// with it. The herd's connection never steps the query of the fill.
TEST_F(FilterReadAside, AReadRefusedForAWriteMeanwhileIsReadAgainOnAWorker)
{
    struct Case {
        const char* title;
        Fill fill;
        QString sql;  // the ids the list comes to hold
        QString written;  // by the other connection, for the animal it adds (?1)
    };
    const QString byName = QStringLiteral(" ORDER BY name, id");
    const Case cases[] = {
        {"own stock", {.value = "My Cavies"}, "SELECT id FROM tree WHERE " + ownStock + byName, {}},
        {"older", {.value = "Age > 12 Months"}, "SELECT id FROM tree WHERE dob <> '' AND dob < '" + yearsAgo(1) + "'" + byName, {}},
        {"a breed", {.field = "Breed", .value = "Rex"}, "SELECT id FROM tree WHERE breed = 'Rex'" + byName, {}},
        {"for sale", {.value = "For Sale"}, "SELECT id FROM tree WHERE id IN (SELECT nameId FROM soldStock WHERE SoldTo = '')",
         "INSERT INTO soldStock (nameId, SoldTo) VALUES (?1, '')"},
        {"photos", {.value = "Has a photo (stored)"},
         "SELECT tree.id AS id FROM tree, pictures WHERE pictures.nameId = tree.id AND pictures.pic0 NOTNULL "
         "ORDER BY tree.name, tree.id, pictures.id",
         "INSERT INTO pictures (nameId, pic0) VALUES (?1, x'ff')"},
        {"orphans, colour contains", {.value = "Orphan Record", .field2 = "Colour", .option = 1, .value2 = "gr"},
         "SELECT id FROM tree WHERE (fatherId = '' OR fatherId IS NULL) AND (motherId = '' OR motherId IS NULL) "
         "AND lower(colour) LIKE '%gr%'" + byName,
         {}},
    };
    readAside(true);
    int added = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The field set before the log: its fill is no part of it.
        choose(pane().cboSearch, c.fill.field);
        waitForTheList();
        const StatementLog log(herdConnection());
        ask(c.fill);
        EXPECT_TRUE(searchingNow());
        QString abe;
        {
            // Its commit waits for the read aside to let go of the file.
            db::Connection other;
            ASSERT_TRUE(other.open(herdConnection().path(), programSettings::databaseKey()));
            ASSERT_TRUE(other.exec(QStringLiteral("INSERT INTO tree (name, breed, colour, dob, deceased, sold, owner, "
                                                  "fatherId, motherId) VALUES (?, 'Rex', 'Grey', ?, 'False', 'False', "
                                                  "'True', '', '')"),
                                   {QStringLiteral("Abe %1").arg(++added), yearsAgo(3)}));
            abe = QString::number(other.lastInsertId());
            if (!c.written.isEmpty()) {
                ASSERT_TRUE(other.exec(c.written, {other.lastInsertId()}));
            }
        }
        waitForTheList();
        for (const char* query : {"SELECT id FROM tree", "SELECT tree.id FROM tree"})
            EXPECT_TRUE(log.starting(query).empty()) << log.statements.join(QLatin1Char('\n')).toStdString();
        const QStringList inFile = idsOf(c.sql);
        EXPECT_EQ(model->ids(), inFile);
        EXPECT_TRUE(inFile.contains(abe));
        EXPECT_EQ(countOnLine(), QString::number(inFile.size()));
    }
}

// A fill asked for while the read of another is under way (its rows read,
// not yet handed back) drops that read: the list shows the last fill asked
// for, also once the first read's worker has ended.
TEST_F(FilterReadAside, AFillAskedForWhileAnotherIsReadListsTheLastOnly)
{
    struct Case {
        const char* title;
        QString first;  // a status
        std::function<void(SearchPane&)> then;
        QString sql;  // the ids of the last fill
    };
    const Case cases[] = {
        {"a status, then another", "My Cavies",
         [](SearchPane& pane) { choose(pane.cboBreed, QStringLiteral("Leased")); },
         "SELECT id FROM tree WHERE leased = 'True' ORDER BY name, id"},
        {"an age, then a breed", "Age > 12 Months",
         [](SearchPane& pane) {
             choose(pane.cboSearch, QStringLiteral("Breed"));
             choose(pane.cboBreed, QStringLiteral("Satin"));
         },
         "SELECT id FROM tree WHERE breed = 'Satin' ORDER BY name, id"},
        {"a status, then the simple search", "Orphan Record",
         [](SearchPane& pane) {
             pane.tabSearch->setValue(0);
             QTest::mouseClick(pane.txtFind, Qt::LeftButton);
             QTest::keyClicks(pane.txtFind, QStringLiteral("e"));
         },
         "SELECT id FROM tree WHERE name LIKE '%e%' ORDER BY name, id"},
    };
    readAside(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        showPage(1);
        choose(pane().cboSearch, QStringLiteral("Status"));
        waitForTheList();
        HeldAtEnd held(searching);
        choose(pane().cboBreed, c.first);
        ASSERT_TRUE(QTest::qWaitFor([&held] { return held.reached(); }, 10000));
        c.then(pane());
        waitForTheList();
        const QStringList last = idsOf(c.sql);
        EXPECT_EQ(model->ids(), last);
        held.letGo();
        waitForEveryRead();
        EXPECT_EQ(model->ids(), last);
        EXPECT_EQ(countOnLine(), QString::number(last.size()));
        pane().txtFind->clear();
    }
}

// A read under way as the file closes, or as another file opens in its
// place, leaves nothing of that file in the list.
TEST_F(FilterReadAside, ACloseOrAnotherFileMidReadShowsNothingOfTheFileLeft)
{
    const QString other = makeDatabase(QStringLiteral("Other.qbx"));
    {
        db::Connection connection;
        ASSERT_TRUE(connection.open(other, programSettings::databaseKey()));
        ASSERT_TRUE(connection.exec(QStringLiteral("INSERT INTO tree (name, owner, deceased, sold) VALUES ('Zed', 'True', 'False', 'False')")));
    }
    const QString herdFile = herdConnection().path();
    readAside(true);
    struct Case {
        const char* title;
        bool openOther;
    };
    for (const Case& c : {Case{"closed", false}, Case{"another opened", true}}) {
        SCOPED_TRACE(c.title);
        if (!fileOpen()) window->OpenFile(herdFile, true);
        ASSERT_TRUE(fileOpen());
        animal(QStringLiteral("Ivy"));
        showPage(1);
        waitForTheList();
        // Not the own stock: the species word of a file opened again is its own.
        choose(pane().cboBreed, QStringLiteral("Age > 12 Months"));
        EXPECT_TRUE(searchingNow());
        if (c.openOther)
            window->OpenFile(other, true);
        else
            closeFile();
        waitForEveryRead();
        QStringList names;
        for (int row = 0; row < pane().lstSearch->rowCount(); ++row) names << pane().lstSearch->cell(row, 0);
        EXPECT_FALSE(names.contains(QStringLiteral("Ivy"))) << names.join(", ").toStdString();
        EXPECT_FALSE(names.contains(QStringLiteral("Ash"))) << names.join(", ").toStdString();
        if (c.openOther) {
            EXPECT_EQ(names, QStringList{"Zed"});
            closeFile();
        }
    }
}

// A fill after the file was handed over, to another file or to a file made
// anew under the same name, reads the file open now: nothing the readers
// kept for the file before is left on it, nor used for the next.
TEST_F(FilterReadAside, AFillAfterTheFileIsHandedOverReadsTheFileOpenNow)
{
    const QString other = makeDatabase(QStringLiteral("Other.qbx"));
    {
        db::Connection connection;
        ASSERT_TRUE(connection.open(other, programSettings::databaseKey()));
        ASSERT_TRUE(connection.exec(QStringLiteral("INSERT INTO tree (name, breed, owner, deceased, sold) "
                                                   "VALUES ('Zed', 'Rex', 'True', 'False', 'False')")));
    }
    const QString herdFile = herdConnection().path();
    const QStringList rexOfTheHerd = idsOf(QStringLiteral("SELECT id FROM tree WHERE breed = 'Rex' ORDER BY name, id"));
    readAside(true);
    const auto pickRex = [this] {
        showPage(1);
        choose(pane().cboSearch, QStringLiteral("Breed"));
        waitForTheList();
        choose(pane().cboBreed, QStringLiteral("Rex"));
        waitForTheList();
    };
    const struct {
        const char* title;
        std::function<void()> letGo;
        std::function<void()> openAfter;
    } cases[] = {
        {"another file opened", [&] { window->OpenFile(other, true); }, [] {}},
        {"the same name made anew", [this] { closeFile(); },
         [&] {
             ASSERT_TRUE(QFile::remove(herdFile));
             ASSERT_TRUE(QFile::copy(other, herdFile));
             window->OpenFile(herdFile, true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        if (herdConnection().path() != herdFile) window->OpenFile(herdFile, true);
        ASSERT_TRUE(fileOpen());
        pickRex();
        EXPECT_EQ(model->ids(), rexOfTheHerd);
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(herdFile).constData(), &before), 0);

        c.letGo();
        waitForEveryRead();
        // Looked at before a file is made anew, which may take the inode.
        EXPECT_EQ(descriptorsOf(before), 0) << "a reader of the file before is left";
        c.openAfter();
        ASSERT_TRUE(fileOpen());
        pickRex();
        EXPECT_EQ(listed(), Names{"Zed"});
    }
}

} // namespace
