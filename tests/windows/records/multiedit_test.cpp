// The record window's multi-edit face and its save: what the window shows
// when it edits every animal selected in the search list, and how a group
// command reaches the multi-edit save at once.

#include "recordwindowfixture.h"

#include "data/animals/animal.h"
#include "widgets/controls/recordlist.h"
#include "widgets/publicvar.h"
#include "widgets/textfit.h"

#include "support/scriptedinput.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {

// Stands in for the multi-edit save: records what each call found queued.
class MultiSaveStub {
public:
    // Holds copies taken during the call, because the window empties its queue after a save that
    // worked and a later look would find nothing.
    struct Call {
        QStringList adds;
        QStringList removes;
        QString action;
    };
    explicit MultiSaveStub(bool result)
    {
        // Installing the stub returns the function it replaces, which is kept for the destructor.
        // The lambda holds `this`, so the stub has to stay at its address while installed.
        previous_ = frmAddRecord::setMultiEditSave([this, result](frmAddRecord& window) {
            calls.push_back({window.addGroupsToMulti, window.removeGroupsFromMulti, window.groupAction});
            // The fixed result is what the window goes by when it picks its message and decides
            // whether to keep the queue.
            return result;
        });
    }
    // Without this the window class would go on calling a lambda that points to a destroyed stub.
    // Stubs whose lives overlap must end in reverse order, or an older function would be put back
    // over a newer one.
    ~MultiSaveStub() { frmAddRecord::setMultiEditSave(std::move(previous_)); }
    MultiSaveStub(const MultiSaveStub&) = delete;
    MultiSaveStub& operator=(const MultiSaveStub&) = delete;

    std::vector<Call> calls;

private:
    frmAddRecord::MultiEditSave previous_;
};

class MultiEditTest : public RecordWindowFixture {
protected:
    // Every animal is called 'Bella', so the tests tell them apart by the returned id. Groups are
    // stored as one text with a comma after each name, as in "(Show),(Sale),".
    QString addAnimal(const QString& grouped, const QString& breed = QString())
    {
        db.exec(QStringLiteral("INSERT INTO tree (name, grouped, breed) VALUES ('Bella', ?, ?)"), {grouped, breed});
        return QString::number(db.connection().lastInsertId());
    }
    static void press(frmAddRecord* window, const char* name)
    {
        QTest::mouseClick(window->control<QPushButton>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    // A name typed into the group box and entered (the box passes its keys
    // to its line edit).
    static void choose(frmAddRecord* window, const QString& name)
    {
        auto* box = window->control<QComboBox>(QStringLiteral("cboAllGroups"));
        // Cleared first, since key clicks would otherwise add to the text left by an earlier
        // choice.
        box->lineEdit()->clear();
        QTest::keyClicks(box, name);
        QTest::keyClick(box, Qt::Key_Return);
    }
    static QStringList listed(frmAddRecord* window)
    {
        const RecordList* list = window->control<RecordList>(QStringLiteral("lstGroups"));
        QStringList rows;
        // Reads the first column alone, which is where the group names stand.
        for (int row = 0; row < list->rowCount(); ++row) rows << list->cell(row, 0);
        return rows;
    }
    static bool shownOnItsPage(frmAddRecord* window, const char* name)
    {
        // isHidden() is true only for a widget that is itself hidden, while isVisible() is also
        // false for one on a page behind the current page. The test can so ask about controls of
        // all pages without turning to them.
        return !window->control<QWidget>(QString::fromLatin1(name))->isHidden();
    }
};

const QString directions = QStringLiteral(
    "Changes will update all animals you have selected in the Search list.\n"
    "Boxes left blank will not delete existing information. Enter the letter 'x' to clear the box.");

TEST_F(MultiEditTest, TheFaceKeepsWhatAppliesToManyAnimals)
{
    // Opened as the record bar opens it: over the current animal, in edit mode.
    auto current = std::make_shared<Animal>();
    current->id = addAnimal(QString());
    // The name differs from the stored 'Bella' and must not turn up in the title, although this
    // animal is the current one.
    current->name = current->titleName = QStringLiteral("Rex");
    publicVar.A = current;
    publicVar.editmode = true;
    frmAddRecord* window = frmAddRecord::openForMultiEdit(herd());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Edit: Selected Animals")) << "not one animal's name";

    // These belong to a single animal, such as its name, microchip or tag, and would make no sense
    // written to many.
    for (const char* name : {"lblName", "txtName", "lblCallName", "txtCallName", "lblMicrochip", "txtMicrochip",
                             "lblSex", "cboSex", "lblTag", "txtTag", "btnInsertGeneratedNumber", "btnInsertRecNum",
                             "cmdAddSimilar", "chkPurchased", "chkNeutered", "chkEstimated", "cmdEstimate",
                             "fmeEstimate"}) {
        EXPECT_FALSE(shownOnItsPage(window, name)) << name;
    }
    for (const char* name : {"chkNotBreeder", "chkNotOwner", "chkNotLeased", "chkNotRetired", "chkNotForSale"})
        EXPECT_TRUE(shownOnItsPage(window, name)) << name;
    // Of the six pages of the one-animal window, "Notes/Awards" and "Heat Cycle" are gone.
    EXPECT_EQ(window->control<TabPanel>(QStringLiteral("TabAddRecord"))->captions(),
              QStringList({"Details", "Status", "Custom Fields", "Photos"}));
    for (const char* name : {"lblDirections", "lblStatusDirections"}) {
        const auto* label = window->control<QLabel>(QString::fromLatin1(name));
        EXPECT_EQ(label->text(), directions) << name;
        EXPECT_TRUE(textFit::textFits(label)) << name << " shows its directions whole";
    }
    // The list carries a notice in place of groups, because the selected animals may differ in
    // theirs.
    EXPECT_EQ(listed(window), QStringList({"Cannot display in multi edit mode.", "Use buttons to add and remove groups",
                                           "for all selected animals in Search list."}));
    EXPECT_EQ(window->mode(), records::RecordMode::MultiEdit);

    window->fillfrmAdd(); // filled again: the face stays as it is
    // Taking pages out or adding the notice a second time would show here as fewer than 4 pages or
    // more than 3 rows.
    EXPECT_EQ(window->control<TabPanel>(QStringLiteral("TabAddRecord"))->pageCount(), 4);
    EXPECT_EQ(listed(window).size(), 3);
}

// No value of an animal shown before may reach every selected animal.
TEST_F(MultiEditTest, AWindowShowingAnAnimalStartsAfresh)
{
    // The group and the breed are the values that could leak: the checks below look for both, and
    // for the id, in the new window.
    const QString id = addAnimal(QStringLiteral("(Show),"), QStringLiteral("Rex"));
    frmAddRecord::openForEdit(herd(), id);

    frmAddRecord* window = frmAddRecord::openForMultiEdit(herd());

    EXPECT_EQ(window->control<QComboBox>(QStringLiteral("cboBreed"))->currentText(), QString());
    EXPECT_TRUE(window->localGroupList.isEmpty());
    EXPECT_TRUE(window->id().isEmpty());
}

// A window holding the user's unsaved input closes for the multi-edit face
// only when the user lets the input go; else it stays as it was, raised.
TEST_F(MultiEditTest, AWindowWithUnsavedInputGivesWayOnlyAfterTheQuestion)
{
    // Each case pairs what the user did with the answer given. Without an answer the test also
    // demands that no question was asked.
    struct Case {
        const char* what;
        bool adding;
        const char* typed; // into the name box; none: untouched
        std::optional<messages::Answer> answer; // none: no question may come
        bool facesMany;
    };
    const Case cases[] = {
        {"editing, untouched", false, nullptr, std::nullopt, true},
        {"editing, typed, let go", false, "Rexa", messages::Answer::Yes, true},
        {"editing, typed, kept", false, "Rexa", messages::Answer::No, false},
        {"adding, typed, kept", true, "Newbie", messages::Answer::No, false},
        {"adding, typed, let go", true, "Newbie", messages::Answer::Yes, true},
    };
    const QString question = QStringLiteral(
        "The changes to this record have not been saved.\nDo you want to discard them?");
    const QString id = addAnimal(QStringLiteral("(Show),"), QStringLiteral("Rex"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh recorder for each case, so a question from one round is not counted in the next.
        ScriptedMessages local;
        // The answer has to be queued before the multi-edit window is asked for, because the
        // question comes up inside that call.
        if (c.answer) local.answer(*c.answer);
        frmAddRecord* one = c.adding ? frmAddRecord::openForNewAnimal(herd()) : frmAddRecord::openForEdit(herd(), id);
        auto* name = one->control<QLineEdit>(QStringLiteral("txtName"));
        if (c.typed) {
            name->clear();
            // Typed key by key, as the user would, so that the window takes the text for unsaved
            // input.
            QTest::keyClicks(name, QString::fromLatin1(c.typed));
        }

        frmAddRecord* window = frmAddRecord::openForMultiEdit(herd());

        QStringList asked;
        if (c.answer) asked << question;
        EXPECT_EQ(local.texts(), asked);
        // Guards front() against an empty list; a question that failed to come has already been
        // reported by the comparison above.
        if (c.answer && !local.shown().empty()) {
            EXPECT_EQ(local.shown().front().title, QStringLiteral("Discard changes?"));
        }
        if (c.facesMany) {
            ASSERT_NE(window, nullptr);
            // Only the addresses are compared. Once the first window has given way it must not be
            // read, and so `name` is used in the other branch alone.
            EXPECT_NE(window, one);
            EXPECT_EQ(window->mode(), records::RecordMode::MultiEdit);
        } else {
            // A null result tells the caller that the user kept the input; the shared window is
            // then still the old one, in its old mode.
            EXPECT_EQ(window, nullptr);
            EXPECT_EQ(frmAddRecord::sharedIfOpen(), one);
            EXPECT_EQ(one->mode(), c.adding ? records::RecordMode::Add : records::RecordMode::Edit);
            EXPECT_EQ(name->text(), QString::fromLatin1(c.typed));
            EXPECT_TRUE(one->isVisible());
        }
        closeWindow();
    }
}

// The other way round: editing one animal never reaches every selected one.
TEST_F(MultiEditTest, EditingOneAnimalStartsAfreshFromTheMultiEditFace)
{
    const QString id = addAnimal(QStringLiteral("(Show),"), QStringLiteral("Rex"));
    frmAddRecord* many = frmAddRecord::openForMultiEdit(herd());

    frmAddRecord* window = frmAddRecord::openForEdit(herd(), id);

    // A new window, not the old one refilled: the multi-edit face has lost pages and controls that
    // editing one animal needs.
    EXPECT_NE(window, many);
    EXPECT_EQ(window->mode(), records::RecordMode::Edit);
    EXPECT_EQ(window->id(), id);
    // All six pages are back, against four on the multi-edit face.
    EXPECT_EQ(window->control<TabPanel>(QStringLiteral("TabAddRecord"))->pageCount(), 6);
}

// Every group command saves at once; a save that worked empties the queue,
// a failed one keeps it for the next try. The window stays open.
TEST_F(MultiEditTest, AGroupCommandSavesAtOnce)
{
    struct Case {
        const char* what;
        const char* button;
        bool saveWorks;
        // What the stub should find queued during the call. With a failing save the same names
        // must still be queued afterwards.
        QStringList addsSeen;
        QStringList removesSeen;
        QString message;
    };
    const QString saved = QStringLiteral("Updates saved");
    const QString failed = QStringLiteral("Failed to update multiple records");
    const Case cases[] = {
        {"join", "btnJoinGroup", true, {"(Show)"}, {}, saved},
        {"join, failing", "btnJoinGroup", false, {"(Show)"}, {}, failed},
        {"leave", "btnLeaveGroup", true, {}, {"(Show)"}, saved},
        {"leave, failing", "btnLeaveGroup", false, {}, {"(Show)"}, failed},
        {"new", "btnNewGroup", true, {"(Show)"}, {}, saved},
        {"new, failing", "btnNewGroup", false, {"(Show)"}, {}, failed},
    };
    addAnimal(QStringLiteral("(Show),(Sale),"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew in each round, so its calls start empty and its result fits the case. It ends
        // with the round, which puts the former save back.
        MultiSaveStub save(c.saveWorks);
        // Answers the name prompt of the "New" button; the join and leave rounds take their name
        // from the box instead.
        ScriptedInput input(QStringLiteral("(Show)"));
        frmAddRecord* window = frmAddRecord::openForMultiEdit(herd());
        // The fixture's messages add up over the rounds. After two rounds with one message each,
        // mid(2) leaves just what the third has shown.
        const qsizetype shownBefore = msgs.texts().size();

        press(window, c.button);
        // "New" saves as soon as its prompt is answered, while "Join" and "Leave" only fill the
        // box and wait for a choice.
        if (QString::fromLatin1(c.button) != QLatin1String("btnNewGroup")) {
            // Several animals may leave any group of the database.
            EXPECT_EQ(rowsOf(window->control<QComboBox>(QStringLiteral("cboAllGroups"))),
                      QStringList({"(Sale)", "(Show)", ""}));
            choose(window, QStringLiteral("(Show)"));
        }

        // Asserted, not expected, because the next lines read calls[0].
        ASSERT_EQ(save.calls.size(), 1u);
        EXPECT_EQ(save.calls[0].adds, c.addsSeen);
        EXPECT_EQ(save.calls[0].removes, c.removesSeen);
        EXPECT_EQ(msgs.texts().mid(shownBefore), QStringList({c.message}));
        // After a save that worked both queues are empty; after a failed one each still holds what
        // the stub saw.
        const QStringList left = c.saveWorks ? QStringList() : c.addsSeen;
        EXPECT_EQ(window->addGroupsToMulti, left);
        EXPECT_EQ(window->removeGroupsFromMulti, c.saveWorks ? QStringList() : c.removesSeen);
        EXPECT_EQ(frmAddRecord::sharedIfOpen(), window);
        EXPECT_TRUE(window->isVisible());
        closeWindow();
    }
}

// A failed save leaves the queue for the next: the name goes out once more,
// together with the new one.
TEST_F(MultiEditTest, AFailedSaveKeepsItsNamesForTheNext)
{
    addAnimal(QStringLiteral("(Show),(Sale),"));
    frmAddRecord* window = frmAddRecord::openForMultiEdit(herd());
    {
        // The inner scope ends this stub before the next is installed, so the two never overlap.
        MultiSaveStub failing(false);
        press(window, "btnJoinGroup");
        choose(window, QStringLiteral("(Show)"));
    }
    MultiSaveStub working(true);
    // "Join" is not pressed again: the window still has its group action, so choosing a name is
    // enough to save.
    choose(window, QStringLiteral("(Sale)"));
    choose(window, QStringLiteral("(Show)"));

    ASSERT_EQ(working.calls.size(), 2u);
    // "(Show)" comes first as the name left over from the failed save, followed by the new
    // "(Sale)".
    EXPECT_EQ(working.calls[0].adds, QStringList({"(Show)", "(Sale)"}));
    EXPECT_EQ(working.calls[0].action, QStringLiteral("join"));
    // The first good save has emptied the queue, so "(Show)" goes out alone, not with "(Sale)"
    // again.
    EXPECT_EQ(working.calls[1].adds, QStringList({"(Show)"}));
}

TEST_F(MultiEditTest, ACommaNameIsRefusedBeforeAnySave)
{
    // The stub would report success, so an empty call list can only mean that the name was stopped
    // before the save.
    MultiSaveStub save(true);
    // Groups are stored in one text separated by commas, so "Keep,Sell" would read back as two
    // groups.
    ScriptedInput input(QStringLiteral("Keep,Sell"));
    frmAddRecord* window = frmAddRecord::openForMultiEdit(herd());

    press(window, "btnNewGroup");

    EXPECT_TRUE(save.calls.empty());
    EXPECT_TRUE(window->addGroupsToMulti.isEmpty());
    EXPECT_EQ(msgs.texts(), QStringList({"A group name cannot contain a comma"}));
}

// Save over a window opened without a selection in the search list saves
// no animal: the stored rows stay as they were.
TEST_F(MultiEditTest, SaveWithoutSelectedAnimalsChangesNoAnimalAndKeepsTheWindow)
{
    const QString id = addAnimal(QStringLiteral("(Show),"), QStringLiteral("Rex"));
    frmAddRecord* window = frmAddRecord::openForMultiEdit(herd());
    // Differs from the stored "Rex", so a save that wrote to this animal would be seen in its row.
    window->control<QComboBox>(QStringLiteral("cboBreed"))->setEditText(QStringLiteral("Lop"));

    // No stub is installed here, so the press runs the save function that is in place by default.
    press(window, "cmdSave");

    // Having no animal to update counts as success, so the usual message appears.
    EXPECT_EQ(msgs.texts(), QStringList({"Updates saved"}));
    EXPECT_TRUE(window->isVisible());
    db::Statement st = db.connection().prepare(QStringLiteral("SELECT breed FROM tree WHERE id = ?"));
    // Parameters are numbered from 1, while the result columns read below count from 0.
    st.bind(1, id);
    ASSERT_EQ(st.step(), db::Statement::Step::Row);
    // Read back from the database and not from the window, whose box still shows what was entered.
    EXPECT_EQ(st.text(0), QStringLiteral("Rex"));
}

} // namespace
