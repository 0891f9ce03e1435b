// Saving the record window in multi-edit mode, driven through the real main
// window: animals selected in its search list, boxes typed into the record
// window, Save or a group command pressed; the stored rows, files and sale
// records read back.

#include "windows/mainwindow/mainwindowfixture.h"
#include "data/db/database.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"

#include "base/validate.h"
#include "data/pictures/displaygraphics.h"
#include "data/db/user.h"
#include "widgets/namechooser.h"
#include "windows/mainwindow/recordbar.h"
#include "windows/mainwindow/searchpane.h"

#include "support/discardingclose.h"
#include "support/locale_guard.h"
#include "support/scriptedinput.h"
#include "support/screenshots.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <map>

namespace {

// A box and its text.
struct Typed {
    // Left null where a case needs no second box. The default values let such a case write {} and
    // the loop test `also.field` before typing.
    const char* field = nullptr;
    const char* text = nullptr;
};

// Message texts are compared in full and as whole lists, so expecting QStringList{saved} also
// proves that no second message came up.
const QString saved = QStringLiteral("Updates saved");
const QString failed = QStringLiteral("Failed to update multiple records");

// Fixture for the tests below. A case inserts its rows with add(), opens the window over some of
// them with openMany(), fills boxes with type() and tick(), presses Save through save(), and reads
// the result from the database with column() or stored() rather than from the window.
// closeRecord() ends a case, so the next loop pass opens a new window over new rows.
class MultiEditSaveTest : public MainWindowFixture {
protected:
    // The open file and its settings record, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    // Returns the herd's own settings object, not a copy, so SetUp's assignment reaches the object
    // the main window holds.
    User& herdSettings() const { return window->openHerd()->user(); }

    // The order matters: the window comes from the base SetUp and the herd from openDatabase(),
    // and herdSettings() and herdDocuments() are used only after both.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        herdSettings().storePhotos = QStringLiteral("False");
        // Some tests delete the documents folder recursively, so its place is checked first. A
        // fatal failure in SetUp makes GoogleTest skip the test body, so nothing is removed from a
        // folder elsewhere.
        ASSERT_EQ(herdDocuments(), QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Docfiles")));
        ASSERT_TRUE(QDir().mkpath(herdDocuments()));
        ASSERT_TRUE(QDir().mkpath(pictures()));
    }

    static QString pictures() { return QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Pictures")); }

    // A tree row with these stored values; its id.
    QString add(const std::map<QString, QVariant>& values) const
    {
        // Both lists are filled in one pass over the map, so the n-th placeholder belongs to the
        // n-th column. {name: Bella, sex: Female} becomes "INSERT INTO tree (name, sex) VALUES (?,
        // ?)" with the two values bound. Column names go into the SQL as they are, and the map
        // needs at least one entry, since an empty column list is not valid SQL.
        QStringList columns;
        QVariantList bound;
        for (const auto& [column, value] : values) {
            columns << column;
            bound << value;
        }
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (%1) VALUES (%2)")
                                              .arg(columns.join(QStringLiteral(", ")),
                                                   QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                                          bound));
        // Read straight after the insert, before another insert on this connection can replace it.
        // The id is returned as text because select() compares it with row tags as text and the
        // tests compare it with stored values.
        return QString::number(herdConnection().lastInsertId());
    }
    // A failing statement is reported with its SQL but does not stop the test, so the checks after
    // it still run.
    void exec(const QString& sql, const QVariantList& values = {}) const
    {
        EXPECT_TRUE(herdConnection().exec(sql, values)) << sql.toStdString();
    }
    // One stored value; "<null>" for NULL, "<none>" without a row.
    QString stored(const QString& sql, const QVariantList& values = {}) const
    {
        db::Statement s = herdConnection().prepare(sql);
        if (!s.isValid() || !s.bindAll(values) || s.step() != db::Statement::Step::Row) return QStringLiteral("<none>");
        return s.isNull(0) ? QStringLiteral("<null>") : s.text(0);
    }
    QString column(const QString& id, const QString& name) const
    {
        // The column name cannot be a bound value, so it is put into the SQL text; the id is
        // bound.
        return stored(QStringLiteral("SELECT %1 FROM tree WHERE id = ?").arg(name), {id});
    }

    // Lists every animal in the search list and selects those of `ids`.
    void select(const QStringList& ids)
    {
        // The rows were inserted directly into the database, so the list has to be filled again
        // before its rows are compared with the ids.
        window->searchPane().searchCharacter();
        RecordList* list = window->searchPane().lstSearch;
        list->clearSelection();
        // Rows are selected in the list's order, not in the order of `ids`. An id without a row in
        // the list is passed over without a report, and shows only later, when that animal is not
        // saved.
        for (int row = 0; row < list->rowCount(); ++row) {
            if (!ids.contains(list->rowTag(row).toString())) continue;
            // Select without a clearing flag adds to what earlier passes selected; with one, only
            // the last match would remain. Rows extends the selection from column 0 to the whole
            // row.
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    // The record window opened by Edit over the selected animals.
    frmAddRecord* openMany(const QStringList& ids)
    {
        // The selection has to stand before Edit is clicked, because it decides which animals the
        // window edits and that it opens in multi-edit mode.
        select(ids);
        // This is global state, so it is set again on each call instead of relying on what an
        // earlier step left.
        publicVar.activeTab = QStringLiteral("Dogs");
        window->recordBar().btnGenericEdit->click();
        frmAddRecord* record = frmAddRecord::sharedIfOpen();
        // EXPECT rather than ASSERT, because ASSERT can only be used in functions returning void.
        // The null pointer is passed on, and callers stop on it with their own ASSERT_NE.
        EXPECT_NE(record, nullptr);
        if (record) {
            EXPECT_EQ(record->mode(), records::RecordMode::MultiEdit);
        }
        return record;
    }
    static void closeRecord()
    {
        // Does nothing to the window when none is open, so it can also be called after a save that
        // closed it.
        if (frmAddRecord* record = frmAddRecord::sharedIfOpen()) discardingClose::close(record);
        // Objects given to deleteLater() are normally destroyed once control is back in the event
        // loop, which does not happen between two passes of a test loop. Sending the deferred
        // deletes here, for all receivers, destroys them before the next case opens its window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Types the text into the box (an editable combo box types into its edit field).
    // A box by its name, "cboCustomField3" being box 3 of the custom fields.
    static QWidget* box(frmAddRecord* record, const QString& name)
    {
        // "cboCustomField12" is cut after the 14 characters of the prefix, leaving "12", and
        // looked up as box 12 of the group. The size check leaves the bare prefix to the ordinary
        // lookup by name.
        const QString custom = QStringLiteral("cboCustomField");
        if (name.startsWith(custom) && name.size() > custom.size())
            return record->control<QWidget>(custom, name.mid(custom.size()).toInt());
        return record->control<QWidget>(name);
    }
    static void type(frmAddRecord* record, const QString& name, const QString& text)
    {
        // The local variable hides the function of the same name, hence the qualified call.
        QWidget* box = MultiEditSaveTest::box(record, name);
        // Leaves only type(), not the calling test: a wrong name is reported and the test goes on
        // without that text.
        ASSERT_NE(box, nullptr) << name.toStdString();
        if (auto* combo = qobject_cast<QComboBox*>(box)) {
            // lineEdit() is null for a combo box that is not editable, so only editable ones may
            // be named here. The old text is cleared first so that the typed text replaces it
            // instead of being added to it.
            combo->lineEdit()->clear();
            QTest::keyClicks(combo->lineEdit(), text);
        } else if (auto* line = qobject_cast<QLineEdit*>(box)) {
            line->clear();
            // Key events take the path of a user's typing, so validators and the textEdited signal
            // take part, which setText() would bypass. A widget that is neither a combo box nor a
            // line edit is left as it is.
            QTest::keyClicks(line, text);
        }
    }
    static void tick(frmAddRecord* record, const char* name)
    {
        auto* box = record->control<QCheckBox>(QString::fromLatin1(name));
        // click() toggles, so a box already ticked must not be clicked again. It is used instead
        // of setChecked() because it also emits clicked, and so runs handlers connected to that
        // signal.
        if (!box->isChecked()) box->click();
    }
    static void press(frmAddRecord* record, const char* name)
    {
        // The name must be that of an existing button, as the pointer is used unchecked.
        record->control<QPushButton>(QString::fromLatin1(name))->click();
    }
    // Save pressed; the messages it showed.
    static QStringList save(frmAddRecord* record)
    {
        // Has to exist before the press, since the messages appear while click() is still running.
        // It lives for this one save, so messages from opening the window or from an earlier save
        // are not in the returned list.
        ScriptedMessages said;
        press(record, "cmdSave");
        return said.texts();
    }
    // A name typed into the group chooser and entered.
    static void chooseGroup(frmAddRecord* record, const QString& name)
    {
        // Used after btnJoinGroup or btnLeaveGroup has been pressed, which decides what is done
        // with the chosen name. Return completes the entry, and the command then saves without a
        // press of cmdSave.
        auto* box = record->control<QComboBox>(QStringLiteral("cboAllGroups"));
        box->lineEdit()->clear();
        QTest::keyClicks(box, name);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Sorted by name, so a list compared with it has to be sorted as well; the tests do that after
    // joining the names of several animals.
    static QStringList pictureFiles() { return QDir(pictures()).entryList(QDir::Files, QDir::Name); }
    static QStringList documentFolders()
    {
        // Without NoDotAndDotDot the entries "." and ".." would be listed as folders too.
        return QDir(herdDocuments()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    // Nine picture files and a documents folder named by the base.
    static void giveFiles(const QString& base)
    {
        // For "Mia" this writes Mia(0)[].jpg to Mia(8)[].jpg. filesOf() builds its names by the
        // same pattern, so the two have to be changed together. The content is no real picture;
        // the tests compare names only.
        for (int slot = 0; slot <= 8; ++slot)
            testfiles::writeFile(QDir(pictures()).filePath(QStringLiteral("%1(%2)[].jpg").arg(base).arg(slot)), "jpg");
        ASSERT_TRUE(QDir(herdDocuments()).mkpath(base));
        testfiles::writeFile(QDir(herdDocuments()).filePath(base + QStringLiteral("/notes.txt")), "notes");
        // The herd was opened in SetUp, before these files existed, so its pictures are read
        // again. Being static, the function has no `window` member and gets the herd through
        // frmTree::existing().
        frmTree::existing()->openHerd()->buildPictures();  // as the opening reads them
    }
    static QStringList filesOf(const QString& base)
    {
        QStringList names;
        for (int slot = 0; slot <= 8; ++slot) names << QStringLiteral("%1(%2)[].jpg").arg(base).arg(slot);
        return names;
    }

    // Sets day-month-year order for reading typed dates, so "05/04/2019" means 5 April and is
    // stored as 2019-04-05; under a US locale it would be 4 May. As a member it is in force before
    // SetUp runs and until the fixture is destroyed.
    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
};

// The group step through the window's group commands, on two selected
// animals with an unselected one between them holding the same text.
TEST_F(MultiEditSaveTest, GroupCommandsJoinAndLeaveWholeEntries)
{
    struct Step {
        const char* command;  // "join", "leave", "new" or "save"
        const char* name;
    };
    struct Case {
        const char* what;
        QVariant stored;  // a null variant: NULL
        // All steps of a case run in one open window, so a later step works on what the earlier
        // one stored.
        std::vector<Step> steps;
        const char* expected;  // nullptr: nothing written (NULL stays)
    };
    // A default QVariant is null, and add() binds it as NULL, which stored() reports differently
    // from an empty text.
    const QVariant none;
    // Leading commas are dropped first, so ",,(A)" becomes "(A)". Joining or creating puts the
    // name and a comma in front: "(C)" becomes "(A),(C)", then "(B),(A),(C)"; on NULL that gives
    // "(A),". An entry already there in another case, such as (a) for (A), is not added again.
    // Leaving takes out the entry but not its comma, so "(B),(A),(C)" becomes "(B),,(C)". Only
    // whole entries match: (Show) and (Show team) are different groups.
    const Case cases[] = {
        {"join two on (C)", QStringLiteral("(C)"), {{"join", "(A)"}, {"join", "(B)"}}, "(B),(A),(C)"},
        {"new on none", none, {{"new", "A"}}, "(A),"},
        {"join (A) on (a),(C)", QStringLiteral("(a),(C)"), {{"join", "(A)"}}, "(a),(C)"},
        {"no action on ,,(A)", QStringLiteral(",,(A)"), {{"save", ""}}, "(A)"},
        {"no action on none", none, {{"save", ""}}, nullptr},
        {"leave (A) of (A),(B)", QStringLiteral("(A),(B)"), {{"leave", "(A)"}}, ",(B)"},
        {"leave (C) of ,(B)", QStringLiteral(",(B)"), {{"leave", "(C)"}}, "(B)"},
        {"leave (A) of (B),(A),(C)", QStringLiteral("(B),(A),(C)"), {{"leave", "(A)"}}, "(B),,(C)"},
        {"leave the only group", QStringLiteral("(A)"), {{"leave", "(A)"}}, ""},
        {"leave on none", none, {{"leave", "(A)"}}, nullptr},
        {"new Show on (Show team)", QStringLiteral("(Show team)"), {{"new", "Show"}}, "(Show),(Show team)"},
        {"leave Show of (Show team)", QStringLiteral("(Show team),(Show)"), {{"leave", "(Show)"}}, "(Show team),"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Leaves only this case's four animals in the tree, so names and groups of an earlier case
        // play no part.
        exec(QStringLiteral("DELETE FROM tree"));
        const QString first = add({{"name", QStringLiteral("Bella")}, {"grouped", c.stored}});
        const QString between = add({{"name", QStringLiteral("Rose")}, {"grouped", c.stored}});
        const QString last = add({{"name", QStringLiteral("Tess")}, {"grouped", c.stored}});
        // Offers every group name of the cases in the group chooser.
        add({{"name", QStringLiteral("Zara")}, {"grouped", QStringLiteral("(A),(B),(C),(Show)")}});
        // Rose and Zara are left out of the selection: Rose must keep her text, and Zara's groups
        // only serve the chooser.
        frmAddRecord* record = openMany({first, last});
        ASSERT_NE(record, nullptr);
        QStringList expectedMessages;
        // Lives through all steps of the case and so gathers their messages in order. It is
        // created after the window is open, so messages shown while opening are not counted.
        ScriptedMessages said;
        for (const Step& step : c.steps) {
            const QString command = QString::fromLatin1(step.command);
            const QString name = QString::fromLatin1(step.name);
            // Gives the name for "new", which types nothing into the chooser and asks for its text
            // instead. Created per step, so each step has its own answer.
            ScriptedInput input(name);
            if (command == QLatin1String("save")) {
                press(record, "cmdSave");
            } else if (command == QLatin1String("new")) {
                press(record, "btnNewGroup");
            } else {
                press(record, command == QLatin1String("join") ? "btnJoinGroup" : "btnLeaveGroup");
                chooseGroup(record, name);
            }
            // Every command is expected to report a save, including a join or leave that finds
            // nothing to change.
            expectedMessages << saved;
        }
        EXPECT_EQ(said.texts(), expectedMessages);
        // A null expectation means the column is still NULL, while "" means the last group was
        // removed and an empty text written.
        const QString expected = c.expected ? QString::fromLatin1(c.expected) : QStringLiteral("<null>");
        EXPECT_EQ(column(first, QStringLiteral("grouped")), expected);
        EXPECT_EQ(column(last, QStringLiteral("grouped")), expected);
        EXPECT_EQ(column(between, QStringLiteral("grouped")), c.stored.isNull() ? QStringLiteral("<null>") : c.stored.toString());
        closeRecord();
    }
}

// Every box under the standard rule, one text in all of them at once, over
// two animals with an unselected one between them; sex and a field without
// a name never change.
TEST_F(MultiEditSaveTest, EveryStandardBoxFollowsTheSameRule)
{
    // The two lists run in parallel: the box at an index writes the column at the same index, and
    // the checks below go by that index.
    QStringList boxes{"cboPrefix", "cboSuffix", "cboColour", "cboBreed", "txtCage"};
    QStringList columns{"prefix", "suffix", "colour", "breed", "cage"};
    for (int n = 1; n <= 15; ++n) {
        boxes << QStringLiteral("cboCustomField%1").arg(n);
        columns << QStringLiteral("customField%1").arg(n);
        // Field 9 is left out here and given an empty name below. Its box is typed into like the
        // others, but its column must keep its value. The names are written before the first
        // window opens.
        if (n != 9) exec(QStringLiteral("UPDATE settings SET CustomName%1 = ?").arg(n), {QStringLiteral("Field %1").arg(n)});
    }
    exec(QStringLiteral("UPDATE settings SET CustomName9 = ''"));
    // The text is trimmed first. A single x, small or capital, then clears the column, while "xx"
    // and "x1" are ordinary texts. Blanks alone count as nothing typed. An apostrophe is stored as
    // a backtick, so "O'Hara" becomes "O`Hara".
    const struct {
        const char* typed;
        const char* stored;  // nullptr: each animal keeps its own
    } cases[] = {
        {" X ", ""}, {"x", ""}, {"xx", "xx"}, {"   ", nullptr}, {"O'Hara", "O`Hara"}, {"  Lop ear ", "Lop ear"}, {"x1", "x1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        exec(QStringLiteral("DELETE FROM tree"));
        // The two sets of old values differ ("old breed" and "own breed"), so a kept value is seen
        // to be the animal's own and not one copied from the other. Rose's set serves both the
        // unselected and the last animal.
        std::map<QString, QVariant> bella{{"name", QStringLiteral("Bella")}, {"sex", QStringLiteral("Female")}};
        std::map<QString, QVariant> rose{{"name", QStringLiteral("Rose")}, {"sex", QStringLiteral("Male")}};
        for (const QString& name : columns) {
            bella[name] = QStringLiteral("old ") + name;
            rose[name] = QStringLiteral("own ") + name;
        }
        const QString first = add(bella);
        const QString between = add(rose);
        const QString last = add(rose);
        frmAddRecord* record = openMany({first, last});
        ASSERT_NE(record, nullptr);
        for (const QString& box : boxes) type(record, box, QString::fromLatin1(c.typed));

        EXPECT_EQ(save(record), QStringList{saved});
        for (qsizetype i = 0; i < columns.size(); ++i) {
            SCOPED_TRACE(columns.at(i).toStdString());
            const bool named = columns.at(i) != QLatin1String("customField9");
            const QString keptFirst = QStringLiteral("old ") + columns.at(i);
            const QString keptLast = QStringLiteral("own ") + columns.at(i);
            // An empty `stored` is not null: for " X " the prefix is expected to be "", while
            // customField9 still expects "old customField9" because it has no name.
            const bool keeps = !c.stored || !named;
            EXPECT_EQ(column(first, columns.at(i)), keeps ? keptFirst : QString::fromLatin1(c.stored));
            EXPECT_EQ(column(last, columns.at(i)), keeps ? keptLast : QString::fromLatin1(c.stored));
            EXPECT_EQ(column(between, columns.at(i)), keptLast);
        }
        // No sex is entered in the window, and the two animals differ, so a save that wrote one
        // common value would show here.
        EXPECT_EQ(column(first, QStringLiteral("sex")), QStringLiteral("Female"));
        EXPECT_EQ(column(last, QStringLiteral("sex")), QStringLiteral("Male"));
        closeRecord();
    }
}

// A breed is typed along with each date, so that a save which refuses the date but still writes
// other columns would be noticed.
TEST_F(MultiEditSaveTest, TheBirthDateIsCheckedFirstAndStoredAsAnSqlDate)
{
    const QString dateMessage = QStringLiteral(
        "Error updating records\n\nPlease enter the date of birth in the same date format as your Operating System "
        "Settings.\nUse yyyy-mm-dd if your local date format causes errors.");
    // "x" clears the date and blanks keep it, as in the other boxes. A date is accepted in ISO
    // form or in the form of the locale, and both are stored as 2019-04-05. Only "abc" is refused,
    // so it alone expects the error and no "Updates saved".
    const struct {
        const char* typed;
        const char* stored;  // nullptr: unchanged
        QStringList messages;
    } cases[] = {
        {"abc", nullptr, {dateMessage}},
        {"x", "", {saved}},
        {" X ", "", {saved}},
        {"2019-04-05", "2019-04-05", {saved}},
        {"05/04/2019", "2019-04-05", {saved}},
        {"  ", nullptr, {saved}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        exec(QStringLiteral("DELETE FROM tree"));
        const QString first = add({{"name", QStringLiteral("Bella")}, {"dob", QStringLiteral("2020-01-02")}, {"breed", QStringLiteral("Rex")}});
        const QString last = add({{"name", QStringLiteral("Tess")}, {"dob", QStringLiteral("2021-03-04")}, {"breed", QStringLiteral("Rex")}});
        frmAddRecord* record = openMany({first, last});
        ASSERT_NE(record, nullptr);
        type(record, QStringLiteral("txtDOB"), QString::fromLatin1(c.typed));
        type(record, QStringLiteral("cboBreed"), QStringLiteral("Lop"));

        EXPECT_EQ(save(record), c.messages);
        // The two animals start with different dates, so an unchanged date is checked against each
        // one's own.
        EXPECT_EQ(column(first, QStringLiteral("dob")), c.stored ? QString::fromLatin1(c.stored) : QStringLiteral("2020-01-02"));
        EXPECT_EQ(column(last, QStringLiteral("dob")), c.stored ? QString::fromLatin1(c.stored) : QStringLiteral("2021-03-04"));
        // A refused date changes nothing at all.
        EXPECT_EQ(column(first, QStringLiteral("breed")), c.stored || c.messages == QStringList{saved} ? QStringLiteral("Lop") : QStringLiteral("Rex"));
        closeRecord();
    }
}

// Many animals at once as one: a date of birth, death or sale after today is
// refused before anything is written; today and earlier are stored.
TEST_F(MultiEditSaveTest, ADateAfterTodayIsRefusedForEveryAnimal)
{
    const struct {
        const char* field;
        const char* tick; // the status that writes the date; none for the birth date
        const char* column;
        const char* refusal;
    } dates[] = {
        {"txtDOB", nullptr, "dob", "The date of birth cannot be after today."},
        {"txtDateDeceased", "chkDeceased", "dateDeceased", "The date deceased cannot be after today."},
        {"txtDateSold", "chkSold", "dateSold", "The date sold cannot be after today."},
    };
    // Taken once, so that all nine combinations are built from the same day.
    const QDate today = QDate::currentDate();
    const struct {
        const char* what;
        QDate day;
        bool stored;
    } days[] = {{"tomorrow", today.addDays(1), false}, {"today", today, true}, {"last week", today.addDays(-7), true}};
    for (const auto& date : dates) {
        for (const auto& day : days) {
            SCOPED_TRACE(date.field);
            SCOPED_TRACE(day.what);
            exec(QStringLiteral("DELETE FROM tree"));
            // Saving a sold animal also writes sale and finance rows, so these tables are emptied
            // together with the tree.
            exec(QStringLiteral("DELETE FROM soldstock"));
            exec(QStringLiteral("DELETE FROM expenditure"));
            const QString first = add({{"name", QStringLiteral("Bella")}, {"breed", QStringLiteral("Rex")}});
            const QString last = add({{"name", QStringLiteral("Tess")}, {"breed", QStringLiteral("Rex")}});
            frmAddRecord* record = openMany({first, last});
            ASSERT_NE(record, nullptr);
            if (date.tick) tick(record, date.tick);
            // The ISO form can be typed and is also the form stored, so one text serves as input
            // and as expected value.
            const QString text = day.day.toString(QStringLiteral("yyyy-MM-dd"));
            type(record, QString::fromLatin1(date.field), text);
            type(record, QStringLiteral("cboBreed"), QStringLiteral("Lop"));

            const QStringList refused{QStringLiteral("Error updating records\n\n") + QString::fromLatin1(date.refusal)};
            EXPECT_EQ(save(record), day.stored ? QStringList{saved} : refused);
            for (const QString& id : {first, last}) {
                // For a refused date the column is still NULL and reads "<null>". That differs
                // from the text, so the comparison gives false, which equals day.stored.
                EXPECT_EQ(column(id, QString::fromLatin1(date.column)) == text, day.stored);
                EXPECT_EQ(column(id, QStringLiteral("breed")), day.stored ? QStringLiteral("Lop") : QStringLiteral("Rex"))
                    << "a refused date changes nothing at all";
            }
            closeRecord();
        }
    }
}

// A birth date that is none is refused in one message, and nothing is
// written to any animal.
TEST_F(MultiEditSaveTest, ADateTypedThatIsNoneIsRefusedForEveryAnimal)
{
    // 31/02/2026 has the right form but names no day of the calendar. "4x" and "x4" show that only
    // a lone x clears a price. `also` gives the "4x" case a valid sale date; "x4" is typed with
    // the date box left empty, which does not bring up a date message.
    const struct {
        const char* field;
        const char* text;
        const char* tick;
        Typed also; // another box, typed as it should be
        const char* refusal;
    } dates[] = {
        {"txtDOB", "31/02/2026", nullptr, {}, "Please enter the date of birth in the same date format as your Operating System Settings."},
        {"txtDateSold", "31/02/2026", "chkSold", {}, "Please enter the date sold in the same date format as your Operating System Settings."},
        {"txtDateDeceased", "31/02/2026", "chkDeceased", {}, "Please enter the date deceased in the same date format as your Operating System Settings."},
        // A price that is no number would be stored as ".00" in every sale row and finance entry.
        {"txtSoldPrice", "4x", "chkSold", {"txtDateSold", "05/04/2019"}, "Please enter a numeric value for the sold price."},
        {"txtSoldPrice", "x4", "chkSold", {}, "Please enter a numeric value for the sold price."},
    };
    for (const auto& date : dates) {
        SCOPED_TRACE(std::string(date.field) + " " + date.text);
        exec(QStringLiteral("DELETE FROM tree"));
        exec(QStringLiteral("DELETE FROM soldstock"));
        exec(QStringLiteral("DELETE FROM expenditure"));
        const QString first = add({{"name", QStringLiteral("Bella")}, {"breed", QStringLiteral("Rex")}});
        const QString last = add({{"name", QStringLiteral("Tess")}, {"breed", QStringLiteral("Rex")}});
        // A sale row from before the edit, for one animal only. It shows whether a refused save
        // overwrote a price or added a priced row.
        exec(QStringLiteral("INSERT INTO soldstock (nameId, Price) VALUES (?, '37.00')"), {first});
        frmAddRecord* record = openMany({first, last});
        ASSERT_NE(record, nullptr);
        if (date.tick) tick(record, date.tick);
        type(record, QString::fromLatin1(date.field), QString::fromLatin1(date.text));
        // Skipped for the cases that wrote {}, where the field is null.
        if (date.also.field) type(record, QString::fromLatin1(date.also.field), QString::fromLatin1(date.also.text));
        type(record, QStringLiteral("cboBreed"), QStringLiteral("Lop"));

        const QStringList said = save(record);
        // Fatal, because front() below must not be called on an empty list.
        ASSERT_EQ(said.size(), 1) << said.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(said.front().startsWith(QStringLiteral("Error updating records\n\n")));
        // Only a part is compared, since the birth date's message goes on with a hint about
        // yyyy-mm-dd that the others lack.
        EXPECT_TRUE(said.front().contains(QString::fromLatin1(date.refusal))) << said.front().toStdString();
        for (const QString& id : {first, last}) {
            EXPECT_EQ(column(id, QStringLiteral("breed")), QStringLiteral("Rex")) << "a refused entry changes nothing";
            EXPECT_EQ(column(id, QStringLiteral("sold")), QStringLiteral("<null>"));
        }
        // group_concat joins the prices of all rows, so a second price would read like
        // "37.00,150.00" and fail the comparison.
        EXPECT_EQ(stored(QStringLiteral("SELECT group_concat(Price) FROM soldstock")), QStringLiteral("37.00"));
        EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM expenditure")), QStringLiteral("0"));
        closeRecord();
    }
}

// A sold price below 0 is no price: refused for every animal, the stored
// 37.00 kept and no finance row made (the British notation's "-3.00" and
// "-.50" as well as "-3").
struct PriceCase {
    // Becomes part of the test's name, so it must be unique within the list and made of letters
    // and digits.
    const char* name;
    const char* price;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PriceCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const PriceCase& c, std::ostream* out)
{
    *out << c.name;
}

// Takes the helpers and SetUp from the first base and the price from the second. Each price runs
// as a test with its own SetUp, so the body empties no tables as the loops above do.
class MultiEditSoldPrice : public MultiEditSaveTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(MultiEditSoldPrice, ANegativePriceIsRefusedAndTheStoredPriceStays)
{
    const QString first = add({{"name", QStringLiteral("Bella")}, {"breed", QStringLiteral("Rex")}});
    const QString last = add({{"name", QStringLiteral("Tess")}, {"breed", QStringLiteral("Rex")}});
    exec(QStringLiteral("INSERT INTO soldstock (nameId, Price) VALUES (?, '37.00')"), {first});
    frmAddRecord* record = openMany({first, last});
    ASSERT_NE(record, nullptr);
    tick(record, "chkSold");
    // A valid sale date, so that the price is the only entry that can be refused.
    type(record, QStringLiteral("txtDateSold"), QStringLiteral("05/04/2019"));
    type(record, QStringLiteral("txtSoldPrice"), QString::fromLatin1(GetParam().price));

    const QStringList said = save(record);
    ASSERT_EQ(said.size(), 1) << said.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(said.front(), QStringLiteral("Error updating records\n\nPlease enter a numeric value for the sold price."));
    // The status is refused together with the price: neither animal is marked as sold.
    for (const QString& id : {first, last}) EXPECT_EQ(column(id, QStringLiteral("sold")), QStringLiteral("<null>"));
    EXPECT_EQ(stored(QStringLiteral("SELECT group_concat(Price) FROM soldstock")), QStringLiteral("37.00"));
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM expenditure")), QStringLiteral("0"));
    closeRecord();
}

// The function at the end names each test after its case, for example NegativeCents, instead of by
// its index in the list.
INSTANTIATE_TEST_SUITE_P(NegativePrices, MultiEditSoldPrice,
                         ::testing::Values(PriceCase{"Negative", "-3"}, PriceCase{"NegativeCents", "-3.00"},
                                           PriceCase{"NegativePointFirst", "-.50"}),
                         [](const ::testing::TestParamInfo<PriceCase>& info) { return std::string(info.param.name); });

// The sale row the save adds names the animal and its parents, as every
// other sale row does; "x" in the price box stores no price.
TEST_F(MultiEditSaveTest, ANewSaleRowNamesTheAnimalAndItsParents)
{
    // The parents are not selected. They only supply ids that the sale row of their offspring must
    // repeat.
    const QString sire = add({{"name", QStringLiteral("Max")}, {"sex", QStringLiteral("male")}});
    const QString dam = add({{"name", QStringLiteral("Molly")}, {"sex", QStringLiteral("female")}});
    const QString a = add({{"name", QStringLiteral("O'Brien")}, {"prefix", QStringLiteral("Oak")},
                           {"fatherId", sire}, {"motherId", dam}});
    const QString b = add({{"name", QStringLiteral("Rose")}});
    frmAddRecord* record = openMany({a, b});
    ASSERT_NE(record, nullptr);
    tick(record, "chkSold");
    type(record, QStringLiteral("txtDateSold"), QStringLiteral("05/04/2019"));
    type(record, QStringLiteral("txtSoldPrice"), QStringLiteral("x"));

    EXPECT_EQ(save(record), QStringList{saved});
    // In SQL, joining text with a NULL gives NULL, so ifnull turns missing parents and prices into
    // empty text; otherwise the row for Rose would read "<null>". The bars keep the four parts
    // apart, so an empty one can still be seen in its place.
    const QString row = QStringLiteral("SELECT Offspring || '|' || ifnull(fatherId, '') || '|' || ifnull(motherId, '') || '|' "
                                       "|| ifnull(Price, '') FROM soldstock WHERE nameId = ?");
    // The sale row holds the name alone, without the prefix Oak. It is compared with the name as
    // stored, so the check does not depend on how the apostrophe is written there.
    EXPECT_EQ(stored(row, {a}), column(a, QStringLiteral("name")) + "|" + sire + "|" + dam + "|");
    EXPECT_EQ(stored(row, {b}), QStringLiteral("Rose|||"));
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM expenditure")), QStringLiteral("0")) << "no price, no income";
    closeRecord();
}

// File and folder names start with prefix and name joined by "_", or with the name alone if there
// is no prefix. A changed prefix therefore has to rename them, or the animal would lose its files.
TEST_F(MultiEditSaveTest, ANewPrefixCarriesThePicturesAndDocumentsAlong)
{
    // The cases replace the prefix, remove it, and enter the one Rex already has. In the last,
    // Rex's files must survive a change that leaves their name the same, while Mia's still move to
    // Ab_Mia.
    const struct {
        const char* typed;
        const char* storedPrefix;
        const char* newBase;
    } cases[] = {
        {"Cd", "Cd", "Cd_Rex"},
        {"x", "", "Rex"},
        {"Ab", "Ab", "Ab_Rex"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        exec(QStringLiteral("DELETE FROM tree"));
        // Files of the case before would spoil the exact lists below. removeRecursively() deletes
        // the folder itself too, so both are made again before files are put in.
        QDir(pictures()).removeRecursively();
        QDir(herdDocuments()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(pictures()));
        ASSERT_TRUE(QDir().mkpath(herdDocuments()));
        giveFiles(QStringLiteral("Ab_Rex"));
        giveFiles(QStringLiteral("Mia"));
        const QString rex = add({{"prefix", QStringLiteral("Ab")}, {"name", QStringLiteral("Rex")}});
        const QString mia = add({{"name", QStringLiteral("Mia")}});
        // An animal without a name has no files to carry along. It must not make the save fail,
        // and the exact lists below would show anything created for it.
        const QString nameless = add({{"name", QString()}});
        frmAddRecord* record = openMany({rex, mia, nameless});
        ASSERT_NE(record, nullptr);
        type(record, QStringLiteral("cboPrefix"), QString::fromLatin1(c.typed));

        EXPECT_EQ(save(record), QStringList{saved});
        EXPECT_EQ(column(rex, QStringLiteral("prefix")), QString::fromLatin1(c.storedPrefix));
        // Looks at the first character: an empty prefix gives "Mia", without a leading underscore.
        const QString miaBase = *c.storedPrefix ? QString::fromLatin1(c.storedPrefix) + QStringLiteral("_Mia") : QStringLiteral("Mia");
        QStringList expectedFiles = filesOf(QString::fromLatin1(c.newBase)) + filesOf(miaBase);
        expectedFiles.sort();
        EXPECT_EQ(pictureFiles(), expectedFiles);
        QStringList expectedFolders{QString::fromLatin1(c.newBase), miaBase};
        expectedFolders.sort();
        EXPECT_EQ(documentFolders(), expectedFolders);
        // Shows that the folder moved with its content and was not just created empty under the
        // new name.
        EXPECT_TRUE(QFileInfo::exists(QDir(herdDocuments()).filePath(QString::fromLatin1(c.newBase) + QStringLiteral("/notes.txt"))));
        closeRecord();
    }
}

// An animal deleted after the selection ends the run there: the animals
// before it are saved, it and those after it keep their files and rows.
TEST_F(MultiEditSaveTest, AnAnimalGoneSinceTheSelectionEndsTheRun)
{
    giveFiles(QStringLiteral("Ab_Rex"));
    giveFiles(QStringLiteral("Ab_Tess"));
    const QString rex = add({{"prefix", QStringLiteral("Ab")}, {"name", QStringLiteral("Rex")}});
    // The search list lists by name: Rex, Rose, Tess.
    const QString gone = add({{"prefix", QStringLiteral("Ab")}, {"name", QStringLiteral("Rose")}});
    // Last in the list's order, so Tess is the animal the ended run must not reach.
    const QString tess = add({{"prefix", QStringLiteral("Ab")}, {"name", QStringLiteral("Tess")}});
    frmAddRecord* record = openMany({rex, gone, tess});
    ASSERT_NE(record, nullptr);
    type(record, QStringLiteral("cboPrefix"), QStringLiteral("Cd"));
    // Deleted once the window is open, so its id is still among those to be saved.
    exec(QStringLiteral("DELETE FROM tree WHERE id = ?"), {gone});

    // Two messages: the reason at the animal where the run stopped, then the result for the whole
    // save.
    EXPECT_EQ(save(record), QStringList({"Error updating record - The record no longer exists", failed}));
    // Rex came before the missing animal and stays saved; the failure does not undo finished
    // animals.
    EXPECT_EQ(column(rex, QStringLiteral("prefix")), QStringLiteral("Cd"));
    EXPECT_EQ(column(tess, QStringLiteral("prefix")), QStringLiteral("Ab"));
    QStringList expected = filesOf(QStringLiteral("Cd_Rex")) + filesOf(QStringLiteral("Ab_Tess"));
    expected.sort();
    EXPECT_EQ(pictureFiles(), expected);
    EXPECT_EQ(documentFolders(), QStringList({"Ab_Tess", "Cd_Rex"}));
}

// A row the database refuses fails that animal alone: its files and sale
// rows stay as they were, the others are saved, and the save says it failed.
TEST_F(MultiEditSaveTest, ARefusedRowKeepsThatAnimalsFilesAndSaleRows)
{
    giveFiles(QStringLiteral("Ab_Rex"));
    giveFiles(QStringLiteral("Ab_Tess"));
    const QString rex = add({{"prefix", QStringLiteral("Ab")}, {"name", QStringLiteral("Rex")}});
    const QString tess = add({{"prefix", QStringLiteral("Ab")}, {"name", QStringLiteral("Tess")}});
    const QString mia = add({{"name", QStringLiteral("Mia")}});
    // Fails the UPDATE of the row named Tess and lets other rows through. The trigger's text comes
    // back as the database error, which is why "Tess stays" is expected in the message.
    exec(QStringLiteral("CREATE TRIGGER refuseTess BEFORE UPDATE ON tree WHEN OLD.name = 'Tess' "
                        "BEGIN SELECT RAISE(ABORT, 'Tess stays'); END"));
    frmAddRecord* record = openMany({rex, tess, mia});
    ASSERT_NE(record, nullptr);
    type(record, QStringLiteral("cboPrefix"), QStringLiteral("Cd"));
    tick(record, "chkSold");
    type(record, QStringLiteral("txtSoldPrice"), QStringLiteral("150"));

    EXPECT_EQ(save(record), QStringList({"Error Updating record - Tess stays", failed}));
    EXPECT_EQ(column(rex, QStringLiteral("prefix")), QStringLiteral("Cd"));
    EXPECT_EQ(column(tess, QStringLiteral("prefix")), QStringLiteral("Ab"));
    EXPECT_EQ(column(mia, QStringLiteral("prefix")), QStringLiteral("Cd"));
    // The entered price would have made a sale row and a finance entry for Tess. Neither may be
    // left behind when her own row is refused.
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM soldstock WHERE nameId = ?"), {tess}), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM expenditure WHERE nameId = ?"), {tess}), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM soldstock WHERE nameId IN (?, ?)"), {rex, mia}), QStringLiteral("2"));
    // Files moved ahead of a refused row would show up here as Cd_Tess. Mia was given no files, so
    // her new prefix adds nothing to the list.
    QStringList expected = filesOf(QStringLiteral("Cd_Rex")) + filesOf(QStringLiteral("Ab_Tess"));
    expected.sort();
    EXPECT_EQ(pictureFiles(), expected);
    EXPECT_EQ(documentFolders(), QStringList({"Ab_Tess", "Cd_Rex"}));
}

// A status has two boxes, one to set and one to clear it, and with neither ticked each animal
// keeps its own value.
TEST_F(MultiEditSaveTest, StatusPairsLetTheSettingBoxWin)
{
    // Setting stores "True", but clearing stores an empty text, not "False". The last case ticks
    // nothing and so expects no change.
    const struct {
        const char* setting;  // nullptr: not ticked
        const char* clearing;
        const char* column;
        const char* stored;   // nullptr: unchanged
    } cases[] = {
        {"chkBreeder", nullptr, "breeder", "True"},   {nullptr, "chkNotBreeder", "breeder", ""},
        {"chkOwner", "chkNotOwner", "owner", "True"}, {nullptr, "chkNotOwner", "owner", ""},
        {"chkLeased", nullptr, "leased", "True"},     {nullptr, "chkNotLeased", "leased", ""},
        {nullptr, "chkNotRetired", "retired", ""},    {"chkRetired", nullptr, "retired", "True"},
        {"chkForSale", "chkNotForSale", "forSale", "True"}, {nullptr, "chkNotForSale", "forSale", ""},
        {nullptr, nullptr, "retired", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + (c.setting ? c.setting : "-") + " " + (c.clearing ? c.clearing : "-"));
        exec(QStringLiteral("DELETE FROM tree"));
        // The underscore keeps the name apart from the fixture's column(), which is called below.
        const QString column_ = QString::fromLatin1(c.column);
        // The selected animals start with opposite values, so each set or clear has to change
        // something, and the case without a tick shows that both values are kept.
        const QString first = add({{"name", QStringLiteral("Bella")}, {column_, QStringLiteral("True")}});
        const QString between = add({{"name", QStringLiteral("Rose")}, {column_, QStringLiteral("False")}});
        const QString last = add({{"name", QStringLiteral("Tess")}, {column_, QStringLiteral("False")}});
        frmAddRecord* record = openMany({first, last});
        ASSERT_NE(record, nullptr);
        // Ticking one box of a pair unticks the other: the clearing box
        // first, so that both count where both are given.
        if (c.clearing) tick(record, c.clearing);
        // For the owner case chkNotOwner is ticked first and chkOwner after it, so the setting box
        // is the one still ticked and "True" is stored.
        if (c.setting) tick(record, c.setting);

        EXPECT_EQ(save(record), QStringList{saved});
        EXPECT_EQ(column(first, column_), c.stored ? QString::fromLatin1(c.stored) : QStringLiteral("True"));
        EXPECT_EQ(column(last, column_), c.stored ? QString::fromLatin1(c.stored) : QStringLiteral("False"));
        EXPECT_EQ(column(between, column_), QStringLiteral("False"));
        closeRecord();
    }
}

// With chkDeceased ticked, the date and reason boxes follow different rules when they are empty,
// as the first case shows.
TEST_F(MultiEditSaveTest, DeceasedSetsItsDateAndReason)
{
    // An empty date box overwrites: Bella's 2001-01-01 becomes "". An empty reason keeps "old",
    // and only "x" clears it. In the refused case the reason is valid, yet it must not be stored
    // either.
    const struct {
        const char* date;
        const char* reason;
        const char* storedDate;
        const char* storedReason;
    } cases[] = {
        {"", "", "", "old"},
        {"05/04/2019", "Old age", "2019-04-05", "Old age"},
        {"2019-04-05", "x", "2019-04-05", ""},
        // A date that is none is refused and stores nothing.
        {"soon", "O'Hara's cold", nullptr, nullptr},
    };
    const QString refused = QStringLiteral(
        "Error updating records\n\nPlease enter the date deceased in the same date format as your Operating System "
        "Settings.");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        exec(QStringLiteral("DELETE FROM tree"));
        const QString first = add({{"name", QStringLiteral("Bella")}, {"dateDeceased", QStringLiteral("2001-01-01")},
                                   {"deceasedReason", QStringLiteral("old")}});
        const QString last = add({{"name", QStringLiteral("Tess")}, {"deceasedReason", QStringLiteral("old")}});
        frmAddRecord* record = openMany({first, last});
        ASSERT_NE(record, nullptr);
        tick(record, "chkDeceased");
        type(record, QStringLiteral("txtDateDeceased"), QString::fromLatin1(c.date));
        type(record, QStringLiteral("cboDeceasedReason"), QString::fromLatin1(c.reason));

        // A null date marks the refused case. It has its own checks and closes the window itself
        // before `continue` skips the rest of the loop body.
        if (!c.storedDate) {
            EXPECT_EQ(save(record), QStringList{refused});
            EXPECT_EQ(column(first, QStringLiteral("dateDeceased")), QStringLiteral("2001-01-01"));
            for (const QString& id : {first, last}) {
                EXPECT_EQ(column(id, QStringLiteral("deceased")), QStringLiteral("<null>"));
                EXPECT_EQ(column(id, QStringLiteral("deceasedReason")), QStringLiteral("old"));
            }
            closeRecord();
            continue;
        }
        EXPECT_EQ(save(record), QStringList{saved});
        for (const QString& id : {first, last}) {
            EXPECT_EQ(column(id, QStringLiteral("deceased")), QStringLiteral("True"));
            EXPECT_EQ(column(id, QStringLiteral("dateDeceased")), QString::fromLatin1(c.storedDate));
            EXPECT_EQ(column(id, QStringLiteral("deceasedReason")), QString::fromLatin1(c.storedReason));
        }
        closeRecord();
    }
}

// Three animals sold at 150 (with a new prefix in the same edit): one sale
// record and one "Sales" entry each, named as the animal was; a second run
// rewrites the same rows. For sale and owner stay as they were.
TEST_F(MultiEditSaveTest, SoldWritesOneSaleRecordAndOneSalesEntryPerAnimal)
{
    // The three differ in prefix, suffix and status, so that the titles below and the untouched
    // forSale and owner values can be told apart.
    const QString a = add({{"prefix", QStringLiteral("Oak")}, {"name", QStringLiteral("Bella")}, {"forSale", QStringLiteral("True")}, {"owner", QStringLiteral("True")}});
    const QString b = add({{"name", QStringLiteral("Rose")}, {"forSale", QStringLiteral("True")}});
    const QString c = add({{"name", QStringLiteral("Tess")}, {"suffix", QStringLiteral("II")}});
    frmAddRecord* record = openMany({a, b, c});
    ASSERT_NE(record, nullptr);
    tick(record, "chkSold");
    type(record, QStringLiteral("txtDateSold"), QStringLiteral("05/04/2019"));
    type(record, QStringLiteral("txtSoldPrice"), QStringLiteral("150"));
    type(record, QStringLiteral("cboPrefix"), QStringLiteral("Elm"));

    // The second run presses Save in the same window without typing again. The counts must still
    // be 3, as a save that added rows each time would give 6.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(save(record), QStringList{saved});
        EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM soldstock")), QStringLiteral("3"));
        EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM expenditure WHERE category = 'Sales'")), QStringLiteral("3"));
        // The titles use the names from before this edit: Bella becomes Elm Bella in the same
        // save, but her entry says "Sale of Oak Bella".
        const std::pair<QString, const char*> titles[] = {{a, "Sale of Oak Bella"}, {b, "Sale of Rose"}, {c, "Sale of Tess II"}};
        for (const auto& [id, details] : titles) {
            // The typed "150" is stored with two decimals, in the sale row and as income.
            EXPECT_EQ(stored(QStringLiteral("SELECT Price FROM soldstock WHERE nameId = ?"), {id}), QStringLiteral("150.00"));
            EXPECT_EQ(stored(QStringLiteral("SELECT DateSold FROM soldstock WHERE nameId = ?"), {id}), QStringLiteral("2019-04-05"));
            EXPECT_EQ(stored(QStringLiteral("SELECT income FROM expenditure WHERE nameId = ?"), {id}), QStringLiteral("150.00"));
            // Compared in the first run only, since from then on the animals carry the prefix Elm
            // and the old titles no longer describe them.
            if (run == 1) {
                EXPECT_EQ(stored(QStringLiteral("SELECT details FROM expenditure WHERE nameId = ?"), {id}), QString::fromLatin1(details));
            }
            EXPECT_EQ(column(id, QStringLiteral("sold")), QStringLiteral("True"));
            EXPECT_EQ(column(id, QStringLiteral("dateSold")), QStringLiteral("2019-04-05"));
        }
    }
    EXPECT_EQ(column(a, QStringLiteral("forSale")), QStringLiteral("True"));
    EXPECT_EQ(column(a, QStringLiteral("owner")), QStringLiteral("True"));
    // Tess never had a forSale value, and selling her must not write one.
    EXPECT_EQ(column(c, QStringLiteral("forSale")), QStringLiteral("<null>"));
}

// Father and mother are each stored in two columns, an id and a name. Choosing one parent must
// leave both columns of the other as they were.
TEST_F(MultiEditSaveTest, AChosenFatherChangesOnlyTheFatherColumns)
{
    const QString sire = add({{"name", QStringLiteral("Max")}});
    const QString first = add({{"name", QStringLiteral("Bella")}, {"fatherId", QStringLiteral("7")}, {"ps", QStringLiteral("Old")},
                               {"motherId", QStringLiteral("8")}, {"pd", QStringLiteral("Dam")}});
    const QString last = add({{"name", QStringLiteral("Tess")}, {"motherId", QStringLiteral("9")}, {"pd", QStringLiteral("Ma")}});
    frmAddRecord* record = openMany({first, last});
    ASSERT_NE(record, nullptr);
    // Sets name and id directly, without going through a choosing dialog. The id goes to fatherId
    // as it is, the name to ps with its apostrophe turned into a backtick.
    record->picFather->setChosen(QStringLiteral("Max O'Hara"), sire);

    EXPECT_EQ(save(record), QStringList{saved});
    for (const QString& id : {first, last}) {
        EXPECT_EQ(column(id, QStringLiteral("fatherId")), sire);
        EXPECT_EQ(column(id, QStringLiteral("ps")), QStringLiteral("Max O`Hara"));
    }
    // The two animals have different mothers, so a value copied from one to the other would be
    // noticed.
    EXPECT_EQ(column(first, QStringLiteral("motherId")), QStringLiteral("8"));
    EXPECT_EQ(column(first, QStringLiteral("pd")), QStringLiteral("Dam"));
    EXPECT_EQ(column(last, QStringLiteral("motherId")), QStringLiteral("9"));
    EXPECT_EQ(column(last, QStringLiteral("pd")), QStringLiteral("Ma"));
}

// A selected animal chosen as the father would be its own father: that
// animal fails, the others take him.
TEST_F(MultiEditSaveTest, ASelectedAnimalDoesNotBecomeItsOwnFather)
{
    // Max is both in the selection and the chosen father, so the same save has one impossible and
    // one ordinary assignment.
    const QString max = add({{"name", QStringLiteral("Max")}});
    const QString bella = add({{"name", QStringLiteral("Bella")}});
    frmAddRecord* record = openMany({max, bella});
    ASSERT_NE(record, nullptr);
    record->picFather->setChosen(QStringLiteral("Max"), max);

    // One failed animal is enough for the closing message to report failure, although Bella is
    // saved.
    EXPECT_EQ(save(record), QStringList({"An animal cannot be its own ancestor.", failed}));
    EXPECT_EQ(column(max, QStringLiteral("fatherId")), QStringLiteral("<null>"));
    EXPECT_EQ(column(bella, QStringLiteral("fatherId")), max);
}

// Beyond the save message nothing is compared here; the picture is for looking at.
TEST_F(MultiEditSaveTest, ScreenshotOfTheWindowAfterASave)
{
    const QString a = add({{"name", QStringLiteral("Bella")}});
    const QString b = add({{"name", QStringLiteral("Rose")}});
    frmAddRecord* record = openMany({a, b});
    ASSERT_NE(record, nullptr);
    type(record, QStringLiteral("cboBreed"), QStringLiteral("Lop"));
    EXPECT_EQ(save(record), QStringList{saved});
    // Brings the record window to the front, since the picture is taken of the screen and other
    // windows could cover it.
    record->raise();
    screenshots::saveScreen(QStringLiteral("multiedit-saved"));
}

} // namespace
