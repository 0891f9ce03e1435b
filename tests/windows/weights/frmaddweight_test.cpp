// The weight window driven on its real controls: the checks in pounds and
// ounces and in one box, the stored row and the animal's weight field, add
// another, update, delete and the close step.
#include "windows/weights/frmaddweight.h"

#include "../recordinglists.h"
#include "base/validate.h"
#include "data/animals/animal.h"
#include "data/health/weighings.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "support/datesettingsguard.h"
#include "support/discardingclose.h"
#include "support/locale_guard.h"
#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "widgets/frmdatepicker.h"

#include <QCalendarWidget>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using editwindows::Mode;
using editwindows::TabList;

// The window gets this as its clock, so the presets can be compared as fixed texts: 05/03/2024 and
// 09:30 in the boxes, 2024-03-05 in the stored row.
const QDateTime fixedNow(QDate(2024, 3, 5), QTime(9, 30));

// Each test opens real windows through open() and reads the results back from the database. The
// window works on the fixture's settings and lists, so a test can change either one and see how
// the window reacts.
class WeightWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings belong to the fixture and are shared with every herd that herd() builds. A
        // test sets the unit here, before open(), since the window chooses its boxes by it.
        settings = std::make_shared<User>();
        settings->animalType = QStringLiteral("Dog");
        settings->weightMeasure = QStringLiteral("pounds and ounces");
        // The second custom field is called "Weight" here, and weightField() reads the matching
        // column customField2.
        settings->customName2 = QStringLiteral("Weight");
        bella = animal("Bella");
        rex = animal("Rex");
        auto current = std::make_shared<Animal>();
        current->id = bella;
        current->name = QStringLiteral("Bella");
        publicVar.A = current;
        // This is the choice the weight list is on. The closing test changes it to 3 to see which
        // value the refill uses.
        lists.options.insert(QStringLiteral("cboWeightOptions"), 1);
    }
    void TearDown() override
    {
        // A window that a test left open must go before the fixture's members do, because it still
        // uses the lists.
        if (window) discardingClose::close(window);
        if (frmDatePicker::isOpen()) frmDatePicker::instance()->close();
        // A closed window is deleted through a deferred event. No event loop runs here, so the
        // event is delivered by hand while the lists and the database still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString animal(const char* name)
    {
        database.exec(QStringLiteral("INSERT INTO tree (name) VALUES (?)"), {QString::fromLatin1(name)});
        // The database assigns the id, so tests use the returned text and do not assume a number.
        return QString::number(database.connection().lastInsertId());
    }

    // A new window for adding, its animal chosen.
    frmAddWeight& open(bool editing = false)
    {
        // A refused save leaves its window open, so a table of cases could pile up windows; at
        // most one exists at a time.
        if (window) discardingClose::close(window);
        // The flag is set before the window is built, because the window takes its mode, Add or
        // Edit, from it while opening.
        publicVar.editmode = editing;
        // The window has no parent and no owner here. The pointer member turns null when the
        // window deletes itself, which is what closed() looks at, so a reference returned from
        // here must not be used after a successful save.
        window = new frmAddWeight(lists, herd(), nullptr, [] { return fixedNow; }); // deletes itself when closed
        window->picName->setChosen(QStringLiteral("Bella"), bella);
        return *window;
    }

    static void type(QLineEdit* field, const QString& text)
    {
        // Key clicks add to what is there, so the preset text is removed first. An empty text just
        // empties the box.
        field->clear();
        QTest::keyClicks(field, text);
    }
    static void save(frmAddWeight& weight) { QTest::mouseClick(weight.btnSave, Qt::LeftButton); }

    QString value(const QString& sql, const QVariantList& values = {}) const
    {
        db::Statement row = database.shared()->prepare(sql);
        if (!row.bindAll(values) || row.step() != db::Statement::Step::Row) return QStringLiteral("<none>");
        return row.text(0);
    }
    QString lastRow() const
    {
        // The newest row is the one with the highest id, whatever its date. In SQL, joining with a
        // NULL column makes the whole text NULL, so this needs all five columns filled.
        return value(QStringLiteral("SELECT nameId || ' ' || weightDate || ' ' || weightTime || ' ' || weight || ' ' "
                                    "|| pregnant FROM weights ORDER BY id DESC LIMIT 1"));
    }
    QString weightField(const QString& id) const
    {
        // This is the text the animal itself carries about its latest weighing. It is stored apart
        // from the weighings, so the window has to keep it in step after each save and delete.
        return validate::rpa(value(QStringLiteral("SELECT customField2 FROM tree WHERE id = ?"), {id}));
    }
    QString addRow(const QString& animalId, const char* weight, const char* time = "10:00")
    {
        // The row goes straight into the table, past the window, so the animal's weight field is
        // not updated by it. The date is the same for all such rows and only the time can order
        // them.
        database.exec(QStringLiteral("INSERT INTO weights (nameId, weightDate, weightTime, weight, pregnant) "
                                     "VALUES (?, '2024-03-05', ?, ?, 'False')"),
                      {animalId, QString::fromLatin1(time), QString::fromLatin1(weight)});
        return QString::number(database.connection().lastInsertId());
    }

    // The herd the main window hands the window: the test's file with the
    // settings the test sets.
    std::shared_ptr<Herd> herd() const
    {
        // Each call makes a new herd over the same database and the same settings object, so
        // changes to the settings made before or after this call are seen through it.
        return std::make_shared<Herd>(database.shared(), settings, HerdFolders::under(database.folder()));
    }

    PublicVarGuard guard;
    // The British locale fixes how dates read in the boxes: day first, as 05/03/2024 for the fifth
    // of March.
    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    TestDatabase database;
    std::shared_ptr<User> settings;
    RecordingLists lists;
    // A guarded pointer, null once the window is deleted. It does not own the window.
    QPointer<frmAddWeight> window;

    // Closed: the window went, once the deletions waiting are done.
    bool closed() const
    {
        // A close merely queues the deletion, so without this the pointer would still be set right
        // after a successful save.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !window;
    }
    QString bella, rex;
};

TEST_F(WeightWindow, TheRulesInPoundsAndOunces)
{
    struct Case {
        const char* pounds;
        const char* ounces;
        const char* time;
        // The text is the whole message, line break included.
        QString problems;    // empty: stored
        const char* stored;  // the time, then the weight as stored
        // An empty box becomes 0 when saved, as in "0|0" for two empty boxes, while text that is
        // no number stays as typed. The boxes are compared after a refusal, when the window is
        // still open.
        const char* boxes;   // pounds and ounces after the Save
    };
    // Ounces are stored as sixteenths of a pound: 3 lb 4 oz is 3 + 4/16 = 3.25 and 1 lb 15.5 oz is
    // 1 + 15.5/16 = 1.96875. Exactly 16 ounces is already refused. The hour 24 passes the format
    // check and fails the range check, while 25 fails the format. An accepted time is stored as
    // typed, so "13.23" and "1:23pm" are not converted.
    const Case cases[] = {
        {"3", "4", "13:23", "", "13:23 3.25", "3|4"},
        {"", "8", "13:23", "", "13:23 0.5", "0|8"},
        {"2", "", "13:23", "", "13:23 2", "2|0"},
        {"1", "15.5", "13:23", "", "13:23 1.96875", "1|15.5"},
        {"0", "16", "13:23", "Ounces is 16 or more, please convert extra ounces to pounds.\n", "", "0|16"},
        {"3", "4", "24:00", "Weight time hours must be 0 to 23\n", "", "3|4"},
        {"3", "4", "9:5", "Please enter time in valid time format eg 1:23pm, 13:23, 13.23\n", "", "3|4"},
        {"3", "4", "13.23", "", "13.23 3.25", "3|4"},
        {"3", "4", "1:23pm", "", "1:23pm 3.25", "3|4"},
        {"3", "4", "25:00", "Please enter time in valid time format eg 1:23pm, 13:23, 13.23\n", "", "3|4"},
        {"three", "x", "13:23", "Pounds must be a number\nOunces must be a number\n", "", "three|x"},
        {"", "", "13:23", "Please enter a weight\n", "", "0|0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pounds) + " lb " + c.ounces + " oz at " + c.time);
        ScriptedMessages messages;
        messages.answer(messages::Answer::No); // no other weight
        frmAddWeight& weight = open();
        // The row is read after the window opens and before anything is typed, so a difference
        // later can come only from this save.
        const QString before = lastRow();
        type(weight.txtPounds, QString::fromLatin1(c.pounds));
        type(weight.txtOunces, QString::fromLatin1(c.ounces));
        type(weight.txtWeightTime, QString::fromLatin1(c.time));
        save(weight);
        if (c.problems.isEmpty()) {
            EXPECT_EQ(lastRow(), bella + QStringLiteral(" 2024-03-05 ") + QString::fromLatin1(c.stored) +
                                     QStringLiteral(" False"));
            // A successful save shows one message, the question about another weight; a notice
            // before it would make the count 2.
            ASSERT_EQ(messages.shown().size(), 1u);
            EXPECT_TRUE(messages.shown().front().question);
            EXPECT_TRUE(closed()) << "closed by the answer No";
        } else {
            EXPECT_EQ(messages.texts(), QStringList{c.problems});
            EXPECT_EQ(lastRow(), before) << "nothing stored";
            // This must stop the test on failure, since the next line reads boxes of a window that
            // would be gone.
            ASSERT_FALSE(closed());
            EXPECT_EQ(weight.txtPounds->text() + QLatin1Char('|') + weight.txtOunces->text(), QString::fromLatin1(c.boxes));
        }
    }
}

TEST_F(WeightWindow, EveryFailedCheckIsOneLineOfOneMessageInRuleOrder)
{
    ScriptedMessages messages;
    frmAddWeight& weight = open();
    // open() has already chosen Bella, so the name must be taken away again to fail the first
    // check.
    weight.picName->clear();
    type(weight.txtWeightDate, QStringLiteral("someday"));
    save(weight);
    // The list has one entry, so all three failures arrive together in a single message: name,
    // weight, date. The preset time is valid and adds no line.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Please select a name to add this weight to\n"
                                                           "Please enter a weight\n"
                                                           "Please enter the weight date in a date format\n")});
}

TEST_F(WeightWindow, TheOpenStepShowsOneWeightRowByTheUnitAndPresetsANewWeighing)
{
    struct Case {
        const char* unit;
        bool pounds;
    };
    // The unit is compared without regard to case. Plain "ounces" counts as a single unit and gets
    // the one box, so the pair of boxes belongs to the full text "pounds and ounces".
    const Case cases[] = {{"pounds and ounces", true}, {"Pounds and Ounces", true}, {"kilograms", false}, {"ounces", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        settings->weightMeasure = QString::fromLatin1(c.unit);
        frmAddWeight& weight = open();
        // The casts give the list one element type; boxes and labels are of different classes, and
        // a braced list cannot deduce a common base.
        for (const QWidget* part : {static_cast<QWidget*>(weight.txtPounds), static_cast<QWidget*>(weight.txtOunces),
                                    static_cast<QWidget*>(weight.lblPounds), static_cast<QWidget*>(weight.lblOunces),
                                    static_cast<QWidget*>(weight.lblWeightLbs)})
            EXPECT_EQ(part->isVisible(), c.pounds) << part->objectName().toStdString();
        for (const QWidget* part : {static_cast<QWidget*>(weight.txtWeight),
                                    static_cast<QWidget*>(weight.lblWeightFormat), static_cast<QWidget*>(weight.lblWeight)})
            EXPECT_EQ(part->isVisible(), !c.pounds) << part->objectName().toStdString();
        // The label carries the unit exactly as the settings write it, even when it is hidden in
        // favour of the pounds and ounces boxes.
        EXPECT_EQ(weight.lblWeightFormat->text(), QString::fromLatin1(c.unit));
        EXPECT_EQ(weight.windowTitle(), QStringLiteral("New Weight - Bella"));
        EXPECT_EQ(weight.lblInfo->text(), QStringLiteral("Enter your Dog weight"));
        // Date and time come from the fixed clock in the desktop's notation, so a new weighing can
        // be saved after typing a weight alone.
        EXPECT_EQ(weight.txtWeightDate->text(), QStringLiteral("05/03/2024"));
        EXPECT_EQ(weight.txtWeightTime->text(), QStringLiteral("09:30"));
        EXPECT_FALSE(weight.btnDelete->isVisible());
        EXPECT_FALSE(weight.txtWeightID->isVisible());
    }
    // For an edit the window opens with an empty date; the stored row is brought in by a separate
    // step, showForEdit().
    frmAddWeight& editing = open(true);
    EXPECT_EQ(editing.windowTitle(), QStringLiteral("Edit Weight - Bella"));
    EXPECT_EQ(editing.btnSave->text(), QStringLiteral("Update"));
    EXPECT_TRUE(editing.btnDelete->isVisible());
    EXPECT_EQ(editing.txtWeightDate->text(), QString()) << "Edit fills it";
    EXPECT_EQ(editing.mode(), Mode::Edit);
}

TEST_F(WeightWindow, TheWeightFieldShowsTheLatestWeighingInTheSettingsUnit)
{
    struct Case {
        const char* unit;
        const char* pounds;
        const char* ounces;
        const char* weight;
        QString field;
    };
    // The field gives the weight, then the date in the desktop's notation. In pounds and ounces it
    // is split again into both parts, and otherwise the number is followed by the unit's name.
    const Case cases[] = {
        {"pounds and ounces", "3", "4", "", "3 lb 4 oz ( 05/03/2024 )"},
        {"kilograms", "", "", "2.4", "2.4 kilograms ( 05/03/2024 )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        settings->weightMeasure = QString::fromLatin1(c.unit);
        ScriptedMessages messages;
        // Whether the window closes after the save is not checked here; open() closes one that is
        // still there before the next case.
        frmAddWeight& weight = open();
        type(weight.txtPounds, QString::fromLatin1(c.pounds));
        type(weight.txtOunces, QString::fromLatin1(c.ounces));
        type(weight.txtWeight, QString::fromLatin1(c.weight));
        save(weight);
        EXPECT_EQ(weightField(bella), c.field);
    }
}

TEST_F(WeightWindow, AddAnotherEmptiesTheWeightAndKeepsTheRest)
{
    ScriptedMessages messages;
    // The answers are used in the order they are queued: Yes to the first question keeps the
    // window for a second weighing, and No to the second closes it.
    messages.answer(messages::Answer::Yes);
    messages.answer(messages::Answer::No);
    frmAddWeight& weight = open();
    type(weight.txtPounds, QStringLiteral("3"));
    type(weight.txtOunces, QStringLiteral("4"));
    // The click is aimed at the box at the left edge, so it does not depend on the length of the
    // caption.
    QTest::mouseClick(weight.chkPregnant, Qt::LeftButton, {}, QPoint(4, weight.chkPregnant->height() / 2));
    weight.txtNotes->setPlainText(QStringLiteral("after food"));
    save(weight);
    ASSERT_FALSE(closed());
    EXPECT_EQ(messages.shown().front().text, QStringLiteral("Do you want to add another weight?"));
    EXPECT_EQ(messages.shown().front().title, QStringLiteral("Add Weight"));
    // All three weight boxes must be empty, the hidden one included, and empty rather than 0, so
    // that the next weighing starts clean.
    for (const QLineEdit* box : {static_cast<QLineEdit*>(weight.txtWeight), static_cast<QLineEdit*>(weight.txtPounds),
                                 static_cast<QLineEdit*>(weight.txtOunces)})
        EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();
    EXPECT_EQ(weight.picName->txtId->text(), bella);
    EXPECT_EQ(weight.txtWeightDate->text(), QStringLiteral("05/03/2024"));
    EXPECT_TRUE(weight.chkPregnant->isChecked());
    EXPECT_EQ(weight.txtNotes->toPlainText(), QStringLiteral("after food"));
    // The window is still in Add mode, so the next save inserts a second row and does not
    // overwrite the first.
    EXPECT_EQ(weight.mode(), Mode::Add);
    // The pounds stay empty on purpose. They count as 0, so 12 ounces are stored as 12/16 = 0.75.
    type(weight.txtOunces, QStringLiteral("12"));
    save(weight);
    EXPECT_TRUE(closed());
    // Both rows carry the mark and the notes, although these were entered once, before the first
    // save.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(weight || ' ' || pregnant || ' ' || notes, '; ') FROM weights")),
              QStringLiteral("3.25 True after food; 0.75 True after food"));
}

TEST_F(WeightWindow, AnUpdateMovesTheWeighingAndBothAnimalsFieldsFollowAsDoesADelete)
{
    // The two weighings share one date, so the time decides which is the latest: 18:00 comes after
    // 08:00.
    const QString earlier = addRow(bella, "2", "08:00");
    const QString later = addRow(bella, "3.5", "18:00");
    struct Step {
        const char* what;
        bool remove;
        QString moveTo;
        QString bellaField;
        QString rexField;
    };
    // Moving the 18:00 row leaves Bella with her 08:00 weighing of 2 lb, and Rex gets 3.5 lb,
    // shown as 3 lb 8 oz because 0.5 x 16 = 8. Whole pounds leave the ounces out but keep the
    // blank, hence two spaces after "lb". Deleting Rex's only weighing empties his field and
    // leaves Bella's alone.
    const Step steps[] = {
        {"moved to Rex", false, rex, "2 lb  ( 05/03/2024 )", "3 lb 8 oz ( 05/03/2024 )"},
        {"Rex's only weighing deleted", true, {}, "2 lb  ( 05/03/2024 )", ""},
    };
    // The steps build on each other: the second deletes the row that the first has moved.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ScriptedMessages messages;
        // This confirms the deletion, whose question is checked below.
        messages.answer(messages::Answer::Yes);
        frmAddWeight& weight = open(true);
        // The row id tells the window which record to update or delete. The boxes are not filled
        // by it, so the update step types every value itself.
        weight.setRowId(later);
        if (step.remove) {
            QTest::mouseClick(weight.btnDelete, Qt::LeftButton);
            EXPECT_EQ(messages.shown().front().text,
                      QStringLiteral("Are you sure you want to permanently delete this record?"));
        } else {
            weight.picName->setChosen(QStringLiteral("Rex"), step.moveTo);
            type(weight.txtWeightDate, QStringLiteral("05/03/2024"));
            type(weight.txtWeightTime, QStringLiteral("18:00"));
            type(weight.txtPounds, QStringLiteral("3"));
            type(weight.txtOunces, QStringLiteral("8"));
            save(weight);
            // The row keeps its id and changes its animal, so the move is an update and not a new
            // row with a deletion.
            EXPECT_EQ(value(QStringLiteral("SELECT nameId FROM weights WHERE id = ?"), {later}), rex);
        }
        EXPECT_TRUE(closed());
        EXPECT_EQ(weightField(bella), step.bellaField);
        EXPECT_EQ(weightField(rex), step.rexField);
    }
    // The earlier weighing is the one that remains; its id is printed if the count is wrong.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM weights")), QStringLiteral("1")) << earlier.toStdString();
}

// A weighing made without a time (generated, imported) is updated as it is:
// its time stays empty until one is typed.
TEST_F(WeightWindow, AWeighingStoredWithoutATimeIsUpdatedWithoutOne)
{
    // An empty time, not a missing one: the column holds an empty text.
    const QString row = addRow(bella, "3.5", "");
    ScriptedMessages messages;
    frmAddWeight& weight = open(true);
    weight.setRowId(row);
    // This fills the boxes from the stored row, so the time box is empty because the row has no
    // time, and not because the user removed it.
    weight.showForEdit(weighings::read(database.connection(), row));
    type(weight.txtPounds, QStringLiteral("4"));
    type(weight.txtOunces, QStringLiteral("0"));
    save(weight);
    // An update that succeeds shows nothing at all, neither a refusal of the empty time nor the
    // question about another weight.
    EXPECT_EQ(messages.texts(), QStringList{});
    EXPECT_TRUE(closed());
    // The brackets make the empty time visible in the result. The weight is 4 + 0/16, stored as
    // "4" without decimals.
    EXPECT_EQ(value(QStringLiteral("SELECT '[' || weightTime || '] ' || weight FROM weights WHERE id = ?"), {row}),
              QStringLiteral("[] 4"));
}

// A new weighing still needs its time.
TEST_F(WeightWindow, ANewWeighingWithoutATimeIsRefused)
{
    ScriptedMessages messages;
    frmAddWeight& weight = open();
    // The window presets 09:30 for a new weighing, so the box has to be emptied to get here. The
    // message is the one for a badly written time.
    weight.txtWeightTime->clear();
    type(weight.txtPounds, QStringLiteral("4"));
    save(weight);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Please enter time in valid time format eg 1:23pm, 13:23, 13.23\n")});
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM weights")), QStringLiteral("0"));
}

TEST_F(WeightWindow, AFailedUpdateSaysWhyThenThatItFailed)
{
    struct Case {
        const char* what;
        const char* pounds;
        QStringList messages;
    };
    // A failed check stops before the database is touched, so its message stands alone. With valid
    // input the update finds no row 99 and gives two messages, the reason first and the general
    // one after it.
    const Case cases[] = {
        {"a failed check", "x", {"Pounds must be a number\n"}},
        {"a row that went", "3", {"Error saving record - no weighing has the id 99", "Record failed to update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMessages messages;
        frmAddWeight& weight = open(true);
        // No weighing is inserted in this test, so no row can have this id.
        weight.setRowId(QStringLiteral("99"));
        // An edit opens with an empty date, so date and time are typed to leave the pounds as the
        // one thing that can fail a check.
        type(weight.txtWeightDate, QStringLiteral("05/03/2024"));
        type(weight.txtWeightTime, QStringLiteral("18:00"));
        type(weight.txtPounds, QString::fromLatin1(c.pounds));
        save(weight);
        EXPECT_EQ(messages.texts(), c.messages);
        // The typed values must not be lost when an update fails, so the user keeps the window.
        EXPECT_FALSE(closed()) << "stays open";
    }
}

TEST_F(WeightWindow, InOneBoxAnEmptyWeightIsRefusedAtEverySave)
{
    settings->weightMeasure = QStringLiteral("kilograms");
    ScriptedMessages messages;
    frmAddWeight& weight = open();
    save(weight);
    // The second save works on whatever the first refusal left behind. The same message again
    // shows that the refusal put nothing into the box that would pass as a weight.
    save(weight);
    EXPECT_EQ(messages.texts(), (QStringList{"Please enter a weight\n", "Please enter a weight\n"}));
    // With the pounds and ounces unit an empty box turns into 0 on a save; here that must not
    // happen.
    EXPECT_EQ(weight.txtPounds->text(), QString()) << "the hidden boxes are left alone";
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM weights")), QStringLiteral("0"));
}

// A weight is a number in the desktop's notation or with a point, above 0.
// One box keeps the text as typed but for blanks and leading zeros; in pounds and ounces the pounds and the ounces are
// read in either notation (a pounds text the check lets pass is never cut at
// its comma), and the sum is stored as decimal pounds with a point.
TEST_F(WeightWindow, TheWeightIsANumberInTheDesktopsNotationOrWithAPoint)
{
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case {
        QLocale locale;
        const char* unit;
        const char* pounds;
        const char* ounces;
        const char* weight;
        QString problem;  // empty: stored
        QString stored;
        QString field;
    };
    // Grouping explains the British pair: the comma in "1,234.5" stands before three digits and is
    // accepted, while in "950,5" it does not and is refused. Signs and exponents, as in "+3" and
    // "1e2", are refused as well. Pounds and ounces add up to 2.5 + 1.5/16 = 2.59375. The field
    // cuts the ounces and does not round them: 0.59375 x 16 = 9.5 shows as 9 oz, and 15.5 shows as
    // 15.
    const Case cases[] = {
        {british, "kilograms", "", "", "950,5", "Weight must be a number\n", {}, {}},
        {british, "kilograms", "", "", "1e2", "Weight must be a number\n", {}, {}},
        {british, "kilograms", "", "", "+3", "Weight must be a number\n", {}, {}},
        {british, "kilograms", "", "", "0", "Weight must be a number above 0\n", {}, {}},
        {british, "kilograms", "", "", "-2.5", "Weight must be a number above 0\n", {}, {}},
        {british, "kilograms", "", "", " 07 ", {}, "7", "7 kilograms ( 05/03/2024 )"},
        {british, "kilograms", "", "", "007.50", {}, "7.50", "7.50 kilograms ( 05/03/2024 )"},
        {british, "kilograms", "", "", "00.5", {}, "0.5", "0.5 kilograms ( 05/03/2024 )"},
        {british, "kilograms", "", "", " 2.5 ", {}, "2.5", "2.5 kilograms ( 05/03/2024 )"},
        {british, "kilograms", "", "", "950.5", {}, "950.5", "950.5 kilograms ( 05/03/2024 )"},
        {british, "kilograms", "", "", "12.50", {}, "12.50", "12.50 kilograms ( 05/03/2024 )"},
        {british, "grams", "", "", "1,234.5", {}, "1,234.5", "1,234.5 grams ( 05/03/2024 )"},
        {british, "pounds and ounces", "2,5", "", "", "Pounds must be a number\n", {}, {}},
        {british, "pounds and ounces", "2", "1,5", "", "Ounces must be a number\n", {}, {}},
        {british, "pounds and ounces", "2.5", "1.5", "", {}, "2.59375", "2 lb 9 oz ( 05/03/2024 )"},
        {german, "kilograms", "", "", "2,4", {}, "2,4", "2,4 kilograms ( 05/03/2024 )"},
        {german, "kilograms", "", "", "2.4", {}, "2.4", "2.4 kilograms ( 05/03/2024 )"},
        {german, "kilograms", "", "", "02,4", {}, "2,4", "2,4 kilograms ( 05/03/2024 )"},
        {german, "pounds and ounces", "2,5", "", "", {}, "2.5", "2 lb 8 oz ( 05/03/2024 )"},
        {german, "pounds and ounces", "2.5", "1,5", "", {}, "2.59375", "2 lb 9 oz ( 05/03/2024 )"},
        {german, "pounds and ounces", "2", "1.5", "", {}, "2.09375", "2 lb 1 oz ( 05/03/2024 )"},
        {german, "pounds and ounces", "1", "15,5", "", {}, "1.96875", "1 lb 15 oz ( 05/03/2024 )"},
        {german, "pounds and ounces", "1", "16,5", "", "Ounces is 16 or more, please convert extra ounces to pounds.\n",
         {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.locale.name() + QLatin1Char(' ') + QString::fromLatin1(c.unit) + QStringLiteral(": ") +
                      QString::fromLatin1(c.pounds) + QLatin1Char('|') + QString::fromLatin1(c.ounces) +
                      QLatin1Char('|') + QString::fromLatin1(c.weight))
                         .toStdString());
        // The desktop's locale changes before the window opens, so the preset date and the checks
        // use the same notation.
        const LocaleGuard desktop{c.locale};
        settings->weightMeasure = QString::fromLatin1(c.unit);
        ScriptedMessages messages;
        messages.answer(messages::Answer::No); // no other weight
        frmAddWeight& weight = open();
        // Earlier cases have stored rows, so a refusal is recognised by an unchanged last row and
        // not by an empty table.
        const QString before = lastRow();
        type(weight.txtPounds, QString::fromLatin1(c.pounds));
        type(weight.txtOunces, QString::fromLatin1(c.ounces));
        type(weight.txtWeight, QString::fromLatin1(c.weight));
        save(weight);
        // A refused case has exactly one message. The queued answer stays unused because the
        // question is not reached.
        if (!c.problem.isEmpty()) {
            EXPECT_EQ(messages.texts(), QStringList{c.problem});
            EXPECT_EQ(lastRow(), before) << "nothing stored";
            continue;
        }
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Do you want to add another weight?")});
        // The stored text is compared, not its numeric value, so "7.50" and "7.5" would differ.
        // That is how the one-box cases show that the typed decimals are kept.
        EXPECT_EQ(value(QStringLiteral("SELECT weight FROM weights ORDER BY id DESC LIMIT 1")), c.stored);
        EXPECT_EQ(weightField(bella), c.field);
    }
}

// In a herd set to France on a British desktop, the weight and its date as a
// French breeder writes them; a weight both notations read differently is
// asked again.
TEST_F(WeightWindow, AHerdInFranceTakesADecimalCommaAndADottedDate)
{
    // The country is set before the guard is made from these settings, so the date notation of
    // France applies to every window in this test.
    settings->country = QStringLiteral("France");
    const DateSettingsGuard herdDates(*settings);
    struct Case {
        const char* unit;
        const char* pounds;
        const char* weight;
        QString problem; // empty: stored
        // The name stands for Bella's id, which is not known until the test runs and is put in
        // before comparing.
        const char* stored;
    };
    // Comma and point give the same stored "62.5", unlike on a German desktop, where "2,4" is
    // stored with its comma. The refused "1,250" would be 1250 in the British notation and 1.25 in
    // the French one.
    const Case cases[] = {
        {"kilograms", "", "62,5", {}, "bella 2025-02-28 62.5"},
        {"kilograms", "", "62.5", {}, "bella 2025-02-28 62.5"},
        {"pounds and ounces", "2,5", "", {}, "bella 2025-02-28 2.5"},
        {"kilograms", "", "1,250", "Weight must be a number\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + c.pounds + c.weight);
        settings->weightMeasure = QString::fromLatin1(c.unit);
        ScriptedMessages messages;
        messages.answer(messages::Answer::No); // no other weight
        frmAddWeight& weight = open();
        const QString before = lastRow();
        // The date is typed day first with dots and must come back from the table as 2025-02-28.
        // As 28 cannot be a month, a swapped reading could not pass.
        type(weight.txtWeightDate, QStringLiteral("28.02.2025"));
        type(weight.txtPounds, QString::fromLatin1(c.pounds));
        type(weight.txtOunces, QString());
        type(weight.txtWeight, QString::fromLatin1(c.weight));
        save(weight);
        // A refused case leaves its window open; the next open() closes it.
        if (!c.problem.isEmpty()) {
            EXPECT_EQ(messages.texts(), QStringList{c.problem});
            EXPECT_EQ(lastRow(), before) << "nothing stored";
            continue;
        }
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Do you want to add another weight?")});
        EXPECT_EQ(value(QStringLiteral("SELECT nameId || ' ' || weightDate || ' ' || weight FROM weights "
                                       "ORDER BY id DESC LIMIT 1")),
                  QString::fromLatin1(c.stored).replace(QStringLiteral("bella"), bella));
    }
}

TEST_F(WeightWindow, ClosingRefillsTheListShownNowRepaintsTheChartAndForgetsTheRow)
{
    frmAddWeight& weight = open(true);
    // The choice changes after the window has opened. The refill must therefore ask for it while
    // closing, as a value remembered from the opening would be 1.
    lists.options.insert(QStringLiteral("cboWeightOptions"), 3);
    discardingClose::close(&weight);
    // Exactly one refill is expected, of the weight list with the choice 3, so neither another tab
    // nor a second refill may show up.
    EXPECT_EQ(lists.refills, (std::vector<std::pair<TabList, int>>{{TabList::Weights, 3}}));
    EXPECT_EQ(lists.cleared, std::vector<TabList>{TabList::Weights});
    EXPECT_EQ(lists.chartRepaints, 1);
    // open(true) had set this flag. Closing has to reset it, or the next window would take itself
    // for an edit.
    EXPECT_FALSE(publicVar.editmode);
}

TEST_F(WeightWindow, ThePickerButtonOpensTheDatePickerOnTheDate)
{
    frmAddWeight& weight = open();
    QTest::mouseClick(weight.btnDatePicker, Qt::LeftButton);
    ASSERT_TRUE(frmDatePicker::isOpen());
    frmDatePicker* picker = frmDatePicker::instance();
    // The picker holds the window's own date box and not a copy of its text, so this compares the
    // two pointers.
    EXPECT_EQ(picker->txtDate, weight.txtWeightDate);
    // The box reads 05/03/2024, and the picker must take it as the fifth of March, not the third
    // of May. TearDown() closes the picker.
    EXPECT_EQ(picker->dtPicker->selectedDate(), QDate(2024, 3, 5));
}

} // namespace
