// The repair window's long repairs: asked on the GUI thread, written on a
// worker's own connection while the window turns, told afterwards.
#include "windows/repair/repairwindowfixture.h"
#include "data/lineage/herdcaches.h"

#include "data/db/database.h"
#include "data/lineage/pedigreegraph.h"
#include "widgets/frmwait.h"
#include "windows/mainwindow/maintoolbar.h"
#include "windows/mainwindow/mainwindowfixture.h"

#include "support/heldfile.h"
#include "support/scriptedinput.h"
#include "support/statementlog.h"
#include "support/waitfor.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Drives the repair window through its long operations against a small herd and checks the
// messages shown, the writer's hold and the resulting rows. Recorded takes over the message
// handler to script answers and note the state around each message, while RunWatch samples the
// herd's connection during a write. Both are built just before start() runs an operation and are
// read after it returns. The cases in a test share one open database, so what one case leaves
// behind matters to the next. The first test covers results, the second the questions, and the
// third the wait window and failures.
const QString backupQuestion = QStringLiteral("Do you want to backup before making changes to your database ?");
const QString nothingChanged = QStringLiteral("Nothing was changed");

// Records every message with where it came from, and answers from a script
// (No when it is empty).
class Recorded {
public:
    struct Shown {
        QString text;
        bool question = false;
        // When this is false, the two flags below are false as well, whatever the herd's state, so
        // check it before relying on them.
        bool onGuiThread = false;
        bool herdInTransaction = false;
        bool writerRunning = false;
    };

    // `herd`: the open file, whose transaction and writer each message notes.
    Recorded(db::Connection& herd, std::deque<messages::Answer> answers) : herd_(herd), answers_(std::move(answers))
    {
        // Keeps the handler that was in place, so the destructor can put it back. Handler points
        // into this object, so the object must outlive its time as the installed handler; that is
        // also why copying is deleted.
        previous_ = messages::setHandler(std::make_unique<Handler>(*this));
    }
    ~Recorded() { messages::setHandler(std::move(previous_)); }
    Recorded(const Recorded&) = delete;
    Recorded& operator=(const Recorded&) = delete;

    QStringList texts() const
    {
        // Plain messages and questions appear together in the order they came, so the last entry
        // is how the run ended.
        QStringList list;
        for (const Shown& s : shown) list << s.text;
        return list;
    }

    std::vector<Shown> shown;

private:
    class Handler final : public messages::Handler {
    public:
        explicit Handler(Recorded& owner) : owner_(owner) {}
        void show(const QString& text, const QString&, messages::Icon) override { owner_.note(text, false); }
        messages::Answer askYesNo(const QString& text, const QString&, messages::Icon) override
        {
            // Noted before the answer is chosen, so a question the script has no answer for still
            // shows up in `shown`.
            owner_.note(text, true);
            // A run that asks more than the script foresaw gets No to the extra question instead
            // of popping from an empty queue.
            if (owner_.answers_.empty()) return messages::Answer::No;
            const messages::Answer answer = owner_.answers_.front();
            owner_.answers_.pop_front();
            return answer;
        }

    private:
        Recorded& owner_;
    };

    void note(const QString& text, bool question)
    {
        const bool gui = QThread::currentThread() == QCoreApplication::instance()->thread();
        // The `gui &&` guards mean the herd's connection is queried only from the GUI thread; a
        // message from a worker leaves both flags false without touching it.
        shown.push_back({text, question, gui, gui && herd_.inTransaction(), gui && herd_.writerElsewhere()});
    }

    db::Connection& herd_;
    std::deque<messages::Answer> answers_;
    std::unique_ptr<messages::Handler> previous_;
};

// Whether a command's run held the writer of the file, and whether the
// herd's connection ran a statement meanwhile. A writing run holds the
// herd's writer state from before its wait window shows until after it
// hides, so the window's showing and hiding mark the write, however short. A check of what the window shows (`whileWriting`) runs every
// millisecond while the writer holds, once the window has settled.
class RunWatch : public QObject {
public:
    // Without `whileWriting` the timer never starts, and the wait window's show and hide are the
    // only moments sampled.
    explicit RunWatch(db::Connection& herd, std::function<void()> whileWriting = {})
        : herd_(herd), log_(herd), whileWriting_(std::move(whileWriting))
    {
        // A filter on the application sees events for the GUI thread's objects, so the wait window
        // can be caught without having a pointer to it beforehand. The destructor takes the filter
        // off again.
        qApp->installEventFilter(this);
        if (whileWriting_) {
            QObject::connect(&beat_, &QTimer::timeout, this, [this] {
                // The beat needs a turning event loop, so the callback also depends on the GUI
                // thread not being blocked during the write.
                if (look()) whileWriting_();
            });
            beat_.start(1);
        }
    }
    ~RunWatch() override { qApp->removeEventFilter(this); }

    bool sawWriter() const { return first_.has_value(); }
    // The difference between the log's counts at the first and last look that found a writer. With
    // counts of 12 and then 12 the result is 0; 12 and then 14 gives 2. Statements run after the
    // last such look, such as a test's own checks, are not included.
    int herdStatementsWhileWriting() const { return first_ ? last_ - *first_ : 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool waitWindow = (event->type() == QEvent::Show || event->type() == QEvent::Hide)
                                && qobject_cast<frmWait*>(watched) != nullptr;
        if (waitWindow) look();
        // The event is only observed: it goes on to the base class, so the wait window still shows
        // and hides as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    // True while the writer holds.
    bool look()
    {
        if (!herd_.writerElsewhere()) return false;
        // Set once, at the first look that finds a writer, and kept as the baseline; `last_` moves
        // on with each later look. One sample alone therefore gives a count of 0.
        if (!first_) first_ = log_.count();
        last_ = log_.count();
        return true;
    }

    db::Connection& herd_;
    StatementLog log_;
    std::function<void()> whileWriting_;
    QTimer beat_;
    std::optional<int> first_;
    int last_ = 0;
};

class RepairWrites : public RepairWindowFixture {
protected:
    // Animals every repair below has something to mend in: an older sire
    // and two of his offspring by his name.
    void addHerd()
    {
        // Needs an open database. A failed ASSERT here leaves only addHerd(), not the calling
        // test. The lower-case 'true' and the '0' tag give the status and registration repairs
        // something to change.
        ASSERT_TRUE(herdConnection().exec(QStringLiteral(
            "INSERT INTO tree (name, sex, dob, sold, tag) VALUES ('rex', 'male', '2000-01-01', 'true', '0')")));
        // The names serve several repairs: "ch" is a title to split off, the apostrophe is a
        // character to replace, and lower case leaves work for both case conversions. They are
        // bound as parameters, so the apostrophe needs no escaping in the SQL.
        for (const char* name : {"ch o'bella", "ch max"})
            ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (name, dob, ps, sold, tag) VALUES "
                                                             "(?, '2055-03-01', 'rex', 'true', '0')"),
                                              {QString::fromLatin1(name)}));
        // An empty nameId matches none of the animals, which makes this the orphan treatment to
        // remove.
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO vaccinations (nameId) VALUES ('')")));
    }
};

// Each long repair: its writes wait for a reader that only a turning GUI
// thread lets go, and the herd's connection runs nothing while they run.
TEST_F(RepairWrites, TheLongRepairsWriteOnAWorkerWhileTheWindowTurns)
{
    const struct {
        const char* operation;
        std::deque<messages::Answer> answers;  // the warning's, then the backup question's
        QString typed;                          // the input box's answer, if it asks
        // The inner SELECT orders by id so that group_concat joins the values in a fixed order.
        // group_concat skips NULLs, so the "||" expected after clearing registrations means three
        // empty strings, not three NULLs.
        const char* check;                      // SQL over the herd after the run
        const char* expected;
        // Used by "Store parent names": it links the offspring to rex by id and spoils `ps` with
        // 'x', so "rex|rex" can only come from the repair following the link.
        const char* before = nullptr;           // SQL over the herd before it
    } cases[] = {
        {"Relink Parents", {messages::Answer::Yes}, {}, "SELECT count(*) FROM tree WHERE fatherId <> ''", "2"},
        {"Convert All Names To Upper Case", {}, {}, "SELECT group_concat(v, '|') FROM (SELECT name AS v FROM tree ORDER BY id)",
         "REX|CH O'BELLA|CH MAX"},
        {"Convert All Names To Proper Case", {}, {}, "SELECT group_concat(v, '|') FROM (SELECT name AS v FROM tree ORDER BY id)",
         "Rex|Ch O'Bella|Ch Max"},
        {"Separate Titles", {}, QStringLiteral("Ch"), "SELECT group_concat(v, '|') FROM (SELECT coalesce(prefix, '') || '/' || name AS v FROM tree ORDER BY id)",
         "/rex|Ch/o'bella|Ch/max"},
        {"Remove Illegal Characters", {}, {}, "SELECT group_concat(v, '|') FROM (SELECT name AS v FROM tree ORDER BY id)", "rex|ch o`bella|ch max"},
        {"Check Status", {}, {}, "SELECT group_concat(v, '|') FROM (SELECT sold AS v FROM tree ORDER BY id)", "True|True|True"},
        {"Clear registrations that are 0", {messages::Answer::Yes}, {}, "SELECT group_concat(v, '|') FROM (SELECT tag AS v FROM tree ORDER BY id)",
         "||"},
        {"Fix DOB wrong century", {}, {}, "SELECT group_concat(v, '|') FROM (SELECT dob AS v FROM tree ORDER BY id)",
         "2000-01-01|1955-03-01|1955-03-01"},
        {"Remove Orphan Treatments", {}, {}, "SELECT count(*) FROM vaccinations", "0"},
        {"Store parent names", {messages::Answer::Yes}, {},
         "SELECT group_concat(v, '|') FROM (SELECT ps AS v FROM tree WHERE name <> 'rex' ORDER BY id)", "rex|rex",
         "UPDATE tree SET fatherId = (SELECT id FROM tree WHERE name = 'rex'), ps = 'x' WHERE name <> 'rex'"},
        {"Enter SQL Statement", {messages::Answer::Yes}, QStringLiteral("UPDATE tree SET colour = 'Red'"),
         "SELECT count(*) FROM tree WHERE colour = 'Red'", "3"},
    };
    openDatabase();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        // Each case starts from the same rows; otherwise names converted by one case would be the
        // input of the next.
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM tree")));
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM vaccinations")));
        addHerd();
        if (c.before) {
            ASSERT_TRUE(herdConnection().exec(QString::fromLatin1(c.before)));
        }
        frmFix* fix = openFromToolbar();
        ASSERT_NE(fix, nullptr);
        std::deque<messages::Answer> answers = c.answers;
        // Goes after the case's own answers, because the backup question follows the repair's
        // warning. For a case with no warning it is the first answer used.
        answers.push_back(messages::Answer::No);  // no backup
        Recorded recorded(herdConnection(), answers);
        ScriptedInput input(c.typed);
        (void)HerdCaches::of(herdConnection()).pedigree().current();
        // Taken after current() has loaded the pedigree, and after any `before` statement, so a
        // higher count later means the repair itself caused a reload.
        const quint64 pedigreeLoads = HerdCaches::of(herdConnection()).pedigree().loadCount();
        // Declared outside the block so its findings can still be read once the reader in `held`
        // is gone.
        std::optional<RunWatch> watch;
        {
            HeldForReading held(herdConnection().path(), programSettings::databaseKey());
            // Built after the setup statements and just before the run, so the samples belong to
            // this operation.
            watch.emplace(herdConnection());
            start(fix, QString::fromLatin1(c.operation));
            // Fails if no commit had to wait for the reader, or if the reader was not released
            // during the run, as would happen with a GUI thread stuck in the write.
            EXPECT_TRUE(held.aWaitingCommitWasLetGo());
        }
        EXPECT_TRUE(watch->sawWriter());
        EXPECT_EQ(watch->herdStatementsWhileWriting(), 0);
        EXPECT_EQ(one(QString::fromLatin1(c.check)), QString::fromLatin1(c.expected));
        // The pedigree follows new parent links; other writes keep the one read before.
        const std::shared_ptr<const PedigreeGraph> pedigree = HerdCaches::of(herdConnection()).pedigree().current();
        const QString operation = QString::fromLatin1(c.operation);
        // Relinking has to show in the graph: the father of 'ch max' must be rex's id. For a typed
        // SQL statement neither outcome is asserted; for the rest, the current() call above must
        // not have raised the load count.
        if (operation == QLatin1String("Relink Parents")) {
            EXPECT_EQ(pedigree->parentId(one(QStringLiteral("SELECT id FROM tree WHERE name = 'ch max'")), QStringLiteral("Father")),
                      one(QStringLiteral("SELECT id FROM tree WHERE name = 'rex'")));
        } else if (operation != QLatin1String("Enter SQL Statement")) {
            EXPECT_EQ(HerdCaches::of(herdConnection()).pedigree().loadCount(), pedigreeLoads);
        }
        ASSERT_FALSE(recorded.shown.empty());
        EXPECT_TRUE(recorded.texts().back().startsWith(QStringLiteral("Operation - %1 completed.")
                                                           .arg(QString::fromLatin1(c.operation))))
            << recorded.texts().join(QLatin1Char('|')).toStdString();
    }
}

// The questions, the backup question among them, come on the GUI thread
// before anything is written and while the herd holds no transaction; a No
// to the repair's own question starts no write.
TEST_F(RepairWrites, TheQuestionsComeOnTheGuiThreadBeforeTheWriteAndTheirNoChangesNothing)
{
    openDatabase();
    addHerd();
    frmFix* fix = openFromToolbar();
    ASSERT_NE(fix, nullptr);
    const QString relinkWarning =
        QStringLiteral("This process will attempt to link parents to child records.\n"
                       "This is a risky process as your database may not have enough information to find a match "
                       "for all records.\n"
                       "Only use it as a last resort. It is very advisable to make a backup when prompted.\n"
                       "Do you want to continue?");
    int copies = 0;
    bool copyOutsideTransaction = true;
    // Counts the calls and notes whether one came inside a transaction; once
    // `copyOutsideTransaction` is false it stays false. The hook is expected once for each writing
    // run even though the backup question is answered No, and the write goes ahead although it
    // returns false.
    fix->services.hooks.startCopy = [&] {
        ++copies;
        copyOutsideTransaction = copyOutsideTransaction && !herdConnection().inTransaction();
        return false;
    };
    const struct {
        const char* operation;
        std::deque<messages::Answer> answers;
        QStringList questions;  // asked, in order
        bool writes;
    } cases[] = {
        {"Relink Parents", {messages::Answer::Yes, messages::Answer::No},
         {relinkWarning, backupQuestion},
         true},
        {"Relink Parents", {messages::Answer::No}, {relinkWarning}, false},
        {"Clear registrations that are 0", {messages::Answer::No},
         {QStringLiteral("Are you sure you want to clear all registration numbers that appear as 0")}, false},
        {"Check Status", {messages::Answer::No}, {backupQuestion}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        // Joins the columns the listed repairs change: fatherId for relinking, tag for clearing
        // registrations, sold for the status. An unlinked animal reads "0true". The coalesce
        // matters because a NULL fatherId would make the whole joined value NULL and drop the row
        // from the result. It is read anew for each case, as the first one really does link
        // parents.
        const QString before = one(QStringLiteral("SELECT group_concat(v, '|') FROM (SELECT coalesce(fatherId, '') || tag || sold AS v FROM tree ORDER BY id)"));
        Recorded recorded(herdConnection(), c.answers);
        RunWatch watch(herdConnection());
        const int copiesBefore = copies;
        start(fix, QString::fromLatin1(c.operation));
        QStringList asked;
        for (const Recorded::Shown& shown : recorded.shown) {
            if (!shown.question) continue;
            asked << shown.text;
            EXPECT_TRUE(shown.onGuiThread) << shown.text.toStdString();
            EXPECT_FALSE(shown.herdInTransaction) << shown.text.toStdString();
            EXPECT_FALSE(shown.writerRunning) << shown.text.toStdString();
        }
        // Compares the whole list, so an extra, missing or reordered question fails. After a No to
        // the warning, the backup question must not appear.
        EXPECT_EQ(asked, c.questions);
        EXPECT_EQ(watch.sawWriter(), c.writes);
        EXPECT_EQ(copies - copiesBefore, c.writes ? 1 : 0);
        if (!c.writes) {
            EXPECT_EQ(recorded.texts().back(), nothingChanged);
            EXPECT_EQ(one(QStringLiteral("SELECT group_concat(v, '|') FROM (SELECT coalesce(fatherId, '') || tag || sold AS v FROM tree ORDER BY id)")),
                      before);
        }
    }
    EXPECT_TRUE(copyOutsideTransaction);
}

// The wait window offers no Stop: the repair runs to its end. A row the
// database refuses rolls every row back, and a file another long write
// holds is refused before anything is asked.
TEST_F(RepairWrites, TheWaitOffersNoStopAndAFailureKeepsTheNamesAsTheyWere)
{
    const QString upper = QStringLiteral("Convert All Names To Upper Case");
    const QString asStored = QStringLiteral("rex|ch o'bella|ch max");
    enum class Kind { RunsToItsEnd, RefusedRow, WriterRunning };
    const struct {
        Kind kind;
        QString names;   // after the run
        QString ending;  // the last message
        bool writes;
    } cases[] = {
        {Kind::RunsToItsEnd, QStringLiteral("REX|CH O'BELLA|CH MAX"), QStringLiteral("Operation - %1 completed.").arg(upper),
         true},
        {Kind::RefusedRow, asStored, QStringLiteral("Operation - %1 failed\n").arg(upper), true},
        {Kind::WriterRunning, asStored,
         QStringLiteral("Operation - %1 failed\nAnother long write to this file is running.").arg(upper), false},
    };
    openDatabase();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Deleting the rows does not remove a trigger, so the one from the refused-row case has to
        // go before the next case runs.
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse")));
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM tree")));
        addHerd();
        if (c.kind == Kind::RefusedRow) {
            // ABORT undoes only the statement that hit it and leaves the transaction open. Names
            // changed by earlier statements return to their old form only if the repair rolls back
            // the whole transaction, which the `asStored` comparison checks.
            ASSERT_TRUE(herdConnection().exec(QStringLiteral(
                "CREATE TRIGGER refuse BEFORE UPDATE ON tree WHEN OLD.name = 'ch max' "
                "BEGIN SELECT RAISE(ABORT, 'this row is locked'); END")));
        }
        std::shared_ptr<db::WriterHold> otherWriter;
        // The hold is kept until start() has returned, so the operation meets a busy file for its
        // whole run.
        if (c.kind == Kind::WriterRunning) otherWriter = db::WriterHold::take(window->openHerd()->sharedConnection());
        frmFix* fix = openFromToolbar();
        ASSERT_NE(fix, nullptr);
        Recorded recorded(herdConnection(), {messages::Answer::No});  // no backup
        bool waitSeen = false;
        bool stopOffered = false;
        bool saidWhy = false;
        {
            HeldForReading held(herdConnection().path(), programSettings::databaseKey());
            RunWatch watch(herdConnection(), [&] {
                // Beats that come before the wait window is open and on screen are skipped. The
                // three flags only ever go from false to true, so a Stop button that appears for a
                // single sampled beat is still caught.
                if (!frmWait::isOpen() || !frmWait::instance()->isVisible()) return;
                waitSeen = true;
                const frmWait* wait = frmWait::instance();
                stopOffered = stopOffered || (wait->btnStop->isVisible() && wait->btnStop->isEnabled());
                saidWhy = saidWhy || (wait->lblCannotStop->isVisible() && !wait->lblCannotStop->text().isEmpty());
            });
            start(fix, upper);
            // Checked inside the block because the watch ends with it. A refused run must give
            // false: look() is reached only from the wait window's show or hide, or from a timer
            // beat.
            EXPECT_EQ(watch.sawWriter(), c.writes);
        }
        otherWriter.reset();
        EXPECT_EQ(waitSeen, c.writes);
        EXPECT_FALSE(stopOffered) << "a repair cannot be stopped once begun";
        EXPECT_EQ(saidWhy, c.writes) << "and its wait window says so";
        EXPECT_EQ(one(QStringLiteral("SELECT group_concat(v, '|') FROM (SELECT name AS v FROM tree ORDER BY id)")), c.names);
        ASSERT_FALSE(recorded.shown.empty());
        // A prefix is enough for the refused row, whose ending stops at the line break; the
        // database's own reason follows and is checked separately.
        EXPECT_TRUE(recorded.texts().back().startsWith(c.ending)) << recorded.texts().back().toStdString();
        if (c.kind == Kind::RefusedRow) {
            EXPECT_TRUE(recorded.texts().back().contains(QLatin1String("this row is locked")));
        }
        if (c.kind == Kind::WriterRunning) {
            // The single message is the failure itself, so the backup question was not put to the
            // user for a write that could not start.
            EXPECT_EQ(recorded.shown.size(), 1u) << "nothing asked";
        }
        if (c.kind == Kind::RunsToItsEnd) {
            // All three names contain lower-case letters, so each animal counts as changed.
            EXPECT_TRUE(recorded.texts().contains(QStringLiteral("3 records have been changed")));
        }
        // Holds for success, failure and refusal alike: a wait window left open would also disturb
        // the next case, whose beats look at that same instance.
        EXPECT_FALSE(frmWait::isOpen());
    }
}

} // namespace
