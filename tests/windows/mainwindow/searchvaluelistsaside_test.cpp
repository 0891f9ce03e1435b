// The value lists of the Filters page that the file fills, read on a worker
// as on a large herd: the small herd of the Filters page's tests taken that
// way. Opening a list offers what the read here offers, the herd's connection
// steps none of the list's queries, and every opening reads the file anew.
#include "windows/mainwindow/filterpanefixture.h"

#include "data/db/sidereaders.h"
#include "data/lineage/herdcaches.h"
#include "data/lists/choicesaside.h"
#include "support/statementlog.h"

#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>

namespace {

using namespace filterpane;

// What an opened value list offers: its rows, their tags and the text shown.
struct Offered {
    QStringList rows;
    QStringList tags;
    QString text;
    friend bool operator==(const Offered&, const Offered&) = default;
};

Offered offeredBy(const QComboBox* box) { return {rowsOf(box), tagsOf(box), box->currentText()}; }

class ValueListsAside : public FilterPane {
protected:
    SearchPane& pane() const { return window->searchPane(); }
    void readAside(bool aside) { pane().setReadAsideFrom(aside ? 0 : std::numeric_limits<std::size_t>::max()); }

    // The list of the box opened for its field (the first or the second
    // condition's), its field chosen before.
    Offered openedFor(bool second, const QString& field, const QString& status)
    {
        choose(pane().cboSearch, second ? QStringLiteral("Status") : field);
        if (second) {
            choose(pane().cboBreed, status);
            choose(pane().cboSearch2, field);
        }
        ComboBox* box = second ? pane().cboBreed2 : pane().cboBreed;
        open(box);
        return offeredBy(box);
    }
    // The statements of the list's own read: the distinct values of a column.
    static std::vector<qsizetype> valueReads(const StatementLog& log) { return log.starting("SELECT DISTINCT"); }
};

// Every value list the file fills, read aside, offers what the read here
// offers: the same rows in the same order, with the same tags, and the box
// keeps its text. The herd's connection never steps the list's query.
TEST_F(ValueListsAside, EveryValueListReadAsideOffersWhatTheReadHereOffers)
{
    exec("INSERT INTO contacts (name) VALUES ('Zoe')");
    const QString zoe = QString::number(herdConnection().lastInsertId());
    exec("INSERT INTO contacts (name) VALUES ('ann')");
    const QString ann = QString::number(herdConnection().lastInsertId());
    exec("UPDATE tree SET breederId = ?, ownerId = ? WHERE name = 'Ash'", {zoe, ann});
    exec("UPDATE tree SET breederId = ?, ownerId = ? WHERE name = 'Cole'", {ann, zoe});
    exec("UPDATE tree SET colour = 'unknown' WHERE name = 'Finn'");
    struct Case {
        const char* title;
        bool second;
        QString field;
        QString status = QStringLiteral("All Records");
    };
    const Case cases[] = {
        {"breeds", false, "Breed"},
        {"colours", false, "Colour"},
        {"cages", false, "Cage"},
        {"second breeds", true, "Breed"},
        {"second breeds of my stock", true, "Breed", "My Cavies"},
        {"second colours", true, "Colour"},
        {"breeders", true, "Breeder Name"},
        {"owners of my stock", true, "Owner Name", "My Cavies"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        readAside(false);
        const Offered here = openedFor(c.second, c.field, c.status);
        readAside(true);
        const StatementLog log(herdConnection());
        const Offered aside = openedFor(c.second, c.field, c.status);
        EXPECT_EQ(aside, here);
        EXPECT_TRUE(valueReads(log).empty()) << log.statements.join(QLatin1Char('\n')).toStdString();
    }
}

// The readers' key is derived beside the opening of the file, so the first
// value list read aside waits for no derivation: by the time the opening's
// work is done it has been derived once, and the lists derive it no more.
// Each opening of a file derives it anew.
TEST_F(ValueListsAside, TheFirstListAfterAnOpeningFindsTheKeyDerived)
{
    const QString herdFile = herdConnection().path();
    readAside(true);
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening == 0 ? "first opening" : "opened again");
        if (opening == 1) {
            closeFile();
            window->OpenFile(herdFile, true);
            ASSERT_TRUE(fileOpen());
            showPage(1);
        }
        ASSERT_TRUE(workerThreads::waitForDone(60000));
        const std::shared_ptr<db::SideReaders> readers = HerdCaches::of(herdConnection()).sideReaders();
        ASSERT_NE(readers, nullptr);
        EXPECT_EQ(readers->keyDerivations(), 1) << "derived by the opening";
        EXPECT_EQ(openedFor(false, QStringLiteral("Breed"), QString()).rows, (Names{"abyssinian", "Rex", "Satin"}));
        EXPECT_EQ(readers->keyDerivations(), 1);
    }
}

// A write of `tree` between two openings: the second offers the new value,
// read aside again.
TEST_F(ValueListsAside, AWriteBetweenTwoOpeningsOffersTheNewValue)
{
    readAside(true);
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second ? "second" : "first");
        const Offered before = openedFor(second, QStringLiteral("Breed"), QStringLiteral("All Records"));
        EXPECT_FALSE(before.rows.contains(QStringLiteral("Lop")));
        exec("UPDATE tree SET breed = 'Lop' WHERE name = 'Gale'");
        const StatementLog log(herdConnection());
        ComboBox* box = second ? pane().cboBreed2 : pane().cboBreed;
        open(box);
        EXPECT_TRUE(rowsOf(box).contains(QStringLiteral("Lop"))) << rowsOf(box).join(", ").toStdString();
        EXPECT_FALSE(rowsOf(box).contains(QStringLiteral("abyssinian")));
        EXPECT_TRUE(valueReads(log).empty()) << log.statements.join(QLatin1Char('\n')).toStdString();
        exec("UPDATE tree SET breed = 'abyssinian' WHERE name = 'Gale'");
    }
}

// Holds the worker's read before it opens the file until the test lets it go.
class HeldRead {
public:
    HeldRead()
    {
        previous_ = lists::setChoicesAsidePause([this] {
            std::unique_lock lock(mutex_);
            reached_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return letGo_; });
        });
    }
    ~HeldRead()
    {
        letGo();
        (void)lists::setChoicesAsidePause(std::move(previous_));
    }
    HeldRead(const HeldRead&) = delete;
    HeldRead& operator=(const HeldRead&) = delete;

    // Whether the read reached its hold (within a bound only a read that
    // never comes exceeds).
    bool waitUntilReached()
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(30), [this] { return reached_; });
    }
    void letGo()
    {
        const std::lock_guard lock(mutex_);
        letGo_ = true;
        changed_.notify_all();
    }

private:
    lists::ChoicesAsidePause previous_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool reached_ = false;
    bool letGo_ = false;
};

// The file closed, or another opened, while the list is read: the list
// offers what the file held, then the file goes as asked, and nothing of it
// is left in the list once it has.
TEST_F(ValueListsAside, ACloseOrAnotherFileAskedForMidReadWaitsForTheList)
{
    const QString other = makeDatabase(QStringLiteral("Other.qbx"));
    {
        db::Connection connection;
        ASSERT_TRUE(connection.open(other, programSettings::databaseKey()));
        ASSERT_TRUE(connection.exec(QStringLiteral("INSERT INTO tree (name, breed) VALUES ('Zed', 'Lop')")));
    }
    const QString herdFile = herdConnection().path();
    for (const bool openOther : {false, true}) {
        SCOPED_TRACE(openOther ? "another opened" : "closed");
        if (!fileOpen()) window->OpenFile(herdFile, true);
        ASSERT_TRUE(fileOpen());
        showPage(1);
        readAside(true);
        choose(pane().cboSearch, QStringLiteral("Breed"));
        const std::unique_ptr<HeldRead> held = std::make_unique<HeldRead>();
        // Asked for from inside the wait, as a request from the desktop is.
        bool reached = false;
        QTimer::singleShot(0, window, [&] {
            reached = held->waitUntilReached();
            if (openOther)
                window->OpenFile(other, true);
            else
                closeFile();
            held->letGo();
        });
        open(pane().cboBreed);
        EXPECT_TRUE(reached);
        EXPECT_EQ(rowsOf(pane().cboBreed), (Names{"abyssinian", "Rex", "Satin"}));
        const auto openPath = [this] {
            const std::shared_ptr<Herd> herd = window->openHerd();
            return herd && herd->connection().isOpen() ? herd->connection().path() : QString();
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return openPath() == (openOther ? other : QString()); }, 10000));
        ASSERT_TRUE(workerThreads::waitForDone(60000));
        if (openOther) {
            showPage(1);
            choose(pane().cboSearch, QStringLiteral("Breed"));
            open(pane().cboBreed);
            EXPECT_EQ(rowsOf(pane().cboBreed), Names{"Lop"});
            closeFile();
        }
    }
}

} // namespace
