// The animal list of the search pane on the real main window: picking a row,
// the simple search typed into the search box, the recent list, the result
// line, the painting of the rows and the sort button.
#include "data/db/afterreaders.h"
#include "mainwindowfixture.h"
#include "support/openfile.h"

#include "base/pictures.h"
#include "data/lists/choicelists.h"
#include "data/search/searchlist.h"
#include "widgets/controls/recordlistmodel.h"
#include "base/language.h"
#include "base/validate.h"
#include "data/animals/animal.h"
#include "data/db/dataconnect.h"
#include "data/db/databaseevents.h"
#include "data/herd/recent.h"
#include "data/db/user.h"
#include "windows/mainwindow/searchlistdelegate.h"
#include "windows/records/frmaddrecord.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include "widgets/textfit.h"
#include "support/screenshots.h"
#include "support/scriptedmessages.h"
#include "support/scriptedprogress.h"
#include "support/waitfor.h"
#include "support/workgate.h"
#include "base/programsettings.h"
#include "widgets/runinbackground.h"
#include "support/statementlog.h"

#include <QApplication>
#include <QBuffer>
#include <QGuiApplication>
#include <QScreen>
#include <QButtonGroup>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

using searchlist::SearchListParts;

// One animal's columns of `tree`; unset columns stay NULL. Texts are given as
// the user typed them and stored in their escaped form.
struct AnimalRow {
    // A default QString is null, and add() tells null from empty: a null text is bound as NULL,
    // while "" would go in as an empty text. Leave a field out of the initialiser to keep its
    // column NULL.
    QString name{};
    QString callname{};
    QString tag{};
    QString prefix{};
    QString suffix{};
    QString sex{};
    QString grouped{};
    QString dateAdded{};
    // The stock columns, as stored ("True", "False" or NULL when empty).
    QString deceased{};
    QString sold{};
    // "True" here with both other flags NULL still counts as own stock, as "Own no status" shows
    // in NarrowsToMyStockAndToOneWholeGroup; "True" with sold "True" does not.
    QString owner{};
};

// Opens a herd on the real window and gives the tests hands to fill and read it. The usual order
// is add() for the animals, then type() to search, since add() writes straight to the table, then
// listed() or searchListIds() to see what came. The map ids ties the names given to add() to the
// ids the list carries.
class SearchPaneTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to use
        // herdConnection() without an open herd.
        ASSERT_TRUE(fileOpen());
    }

    // Inserts one animal on the herd's own connection and returns its tree.id as text. The id is
    // also kept in ids under the plain name, so a second animal of the same name takes over the
    // entry of the first; tests that add doubles compare with the file instead of with idsOf().
    QString add(const AnimalRow& animal)
    {
        // An invalid QVariant is what binds as NULL; a null QString put into a QVariant would hang
        // on how the connection treats it.
        const auto value = [](const QString& text) { return text.isNull() ? QVariant() : QVariant(text); };
        // Names, titles, tag and group go through validate::rma as the escaped form the table
        // holds. Sex, date and the stock flags are bound as given, because the tests write them in
        // their stored form already.
        const auto stored = [&value](const QString& text) {
            return text.isNull() ? QVariant() : value(validate::rma(text));
        };
        // EXPECT and not ASSERT, as a fatal assertion can stand only in a function that returns
        // void, and this one returns the id.
        EXPECT_TRUE(herdConnection().exec(
            QStringLiteral("INSERT INTO tree (name, callname, tag, prefix, suffix, sex, grouped, DateAdded, deceased, "
                           "sold, owner) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {stored(animal.name), stored(animal.callname), stored(animal.tag), stored(animal.prefix),
             stored(animal.suffix), value(animal.sex), stored(animal.grouped), value(animal.dateAdded),
             value(animal.deceased), value(animal.sold), value(animal.owner)}));
        const QString id = QString::number(herdConnection().lastInsertId());
        // Nameless animals share one key, so the map holds the id of the last one added. Read ids
        // before another insert on this connection, since lastInsertId() moves on with it.
        ids[animal.name.isNull() ? QStringLiteral("(no name)") : animal.name] = id;
        return id;
    }
    QString addNamed(const QString& name) { return add({.name = name}); }

    // The names the list shows, top to bottom.
    QStringList listed() const
    {
        // Takes the text of column 0 as shown, so with titles ticked it gives "Champ Rex Jr" and
        // not "Rex". Such texts are no keys of ids and cannot be handed to idsOf().
        QStringList names;
        for (int row = 0; row < window->searchPane().lstSearch->rowCount(); ++row) names << window->searchPane().lstSearch->cell(row, 0);
        return names;
    }
    QStringList idsOf(const QStringList& names) const
    {
        // The order of the names is kept, so the result can be compared with the list row by row.
        // A name that add() was not given makes map::at throw, which fails the test instead of
        // comparing with an empty id.
        QStringList result;
        for (const QString& name : names) result << ids.at(name);
        return result;
    }

    // Types into the search box as the user does, starting from an empty box
    // (emptying it searches too).
    void type(const QString& text)
    {
        // Clearing a box that is empty already changes no text, so no search would run. The blank
        // put in first makes the clear() below a real change. That is why type(QString()) can
        // serve as "list the herd afresh": " " becomes "", the search runs, and the loop has no
        // letter to send.
        if (window->searchPane().txtFind->text().isEmpty()) window->searchPane().txtFind->setText(QStringLiteral(" "));
        window->searchPane().txtFind->clear();
        // One key event goes out for each UTF-16 unit, so the search runs after each letter, as it
        // does for a user. An "é" is one unit and so one event.
        for (const QChar c : text) {
            // QTest maps only ASCII characters to keys.
            if (c.unicode() < 0x80) QTest::keyClick(window->searchPane().txtFind, c.toLatin1());
            else QTest::sendKeyEvent(QTest::Click, window->searchPane().txtFind, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // visualRect() answers in coordinates of the viewport, which is why clicks at this point are
    // sent to viewport() and not to the list itself. The row has to be scrolled into view, or the
    // point lies outside what can be clicked.
    QPoint rowPoint(int row) const
    {
        RecordList* list = window->searchPane().lstSearch;
        return list->visualRect(list->model()->index(row, 0)).center();
    }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(window->searchPane().lstSearch->viewport(), Qt::LeftButton, modifiers, rowPoint(row));
    }

    // With no current animal this is a null string, so a comparison with an id fails as a plain
    // test failure instead of following an empty pointer.
    QString currentId() const { return publicVar.A ? publicVar.A->id : QString(); }

    // The views are written aside: those put off are in the file first.
    QStringList recentTable() const
    {
        db::afterReaders::writeHeld(herdConnection());
        // Ordered by the table's id, the latest view comes last, the reverse of the list on
        // screen. With Abe viewed before Bess this gives Abe, Bess while the list shows Bess, Abe.
        QStringList rows;
        for (auto rs = dataConnect::GetRecordset(herdConnection(), QStringLiteral("SELECT nameId FROM recent ORDER BY id"));
             rs && !rs->eof(); rs->moveNext())
            rows << dataConnect::GetFieldString(rs.get(), QStringLiteral("nameId"), true);
        return rows;
    }

    // As a member it is built before SetUp runs, so it is in place before the herd is opened.
    // Tests read back what was asked with texts() and shown(), and queue a reply with answer().
    ScriptedMessages messages;
    std::map<QString, QString> ids; // name -> tree.id
};

using SearchListPick = SearchPaneTest;
using SimpleSearch = SearchPaneTest;
using RecentList = SearchPaneTest;
using ResultLine = SearchPaneTest;
using TypeAhead = SearchPaneTest;

// ------------------------------------------------------------ list widget

// A list model of another kind, to show that the list works over any model.
QStandardItemModel* animalsModel(QObject* parent, const QStringList& ids)
{
    // Two columns: the text shown in the first, the bare id in the second. The id also sits under
    // Qt::UserRole of the first column, the role the tests name to setExternalModel() so that
    // rowTag() finds it. The parent owns the model.
    auto* model = new QStandardItemModel(0, 2, parent);
    for (const QString& id : ids) {
        auto* item = new QStandardItem(QStringLiteral("Animal ") + id);
        item->setData(id, Qt::UserRole);
        model->appendRow({item, new QStandardItem(id)});
    }
    return model;
}

// Walks one list from its own rows to a foreign model and back. The widths set before the switch
// have to hold through both changes, and selection and change signals have to work on the foreign
// rows as on its own.
TEST(SearchListView, AnExternalModelKeepsWidthsSelectionAndSignals)
{
    RecordList list;
    list.setColumnCount(2);
    list.setMultiSelect(true);
    list.resize(300, 200);
    list.setColumnWidthsText(QStringLiteral("120,0"));
    list.show();
    QStandardItemModel* model = animalsModel(&list, {"7", "8", "9"});
    // The second argument names the role that holds a row's tag; rowTag(2) below reads "9" through
    // it.
    list.setExternalModel(model, Qt::UserRole);

    EXPECT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.cell(1, 0), QStringLiteral("Animal 8"));
    EXPECT_EQ(list.rowTag(2).toString(), QStringLiteral("9"));
    // The widths read back with a comma after the last one too, so "120,0" as set comes back as
    // "120,0,".
    EXPECT_EQ(list.actualColumnWidthsText(), QStringLiteral("120,0,"));

    QSignalSpy changes(&list, &RecordList::change);
    // The spy is set up just before this, so the one signal counted belongs to this call alone.
    list.setListIndex(1);
    EXPECT_EQ(list.listIndex(), 1);
    EXPECT_EQ(changes.count(), 1);
    // Select without Clear adds row 2 to the selection and leaves row 1 in it, which gives the
    // rows 1 and 2 below.
    list.selectionModel()->select(model->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(list.selectedRows(), (QList<int>{1, 2}));

    // A model reset empties the selection; the list reports it as a change.
    changes.clear();
    model->setRowCount(0);
    EXPECT_EQ(list.listIndex(), -1);
    // At least one, not exactly one: emptying the model can change both the current row and the
    // selection, and the test does not fix how many signals that makes.
    EXPECT_GE(changes.count(), 1);

    // Back to the list's own rows.
    list.setExternalModel(nullptr);
    // The list's own model still has the two columns and widths from the start of the test, so a
    // row of two cells fits at once.
    list.addRow({QStringLiteral("own"), QString()});
    EXPECT_EQ(list.rowCount(), 1);
    EXPECT_EQ(list.cell(0, 0), QStringLiteral("own"));
    EXPECT_EQ(list.actualColumnWidthsText(), QStringLiteral("120,0,"));
}

// The list's row calls change the foreign model itself and not a copy: the new row is read back
// from the model's items, and clearing the list leaves the model with no rows.
TEST(SearchListView, TheRowCallsReachAnEditableModel)
{
    RecordList list;
    QStandardItemModel* model = animalsModel(&list, {"1"});
    list.setExternalModel(model, Qt::UserRole);
    // addRow() returns the index of the new row, here 1 behind the one row there was, and that
    // index is what setRowTag() takes next.
    EXPECT_EQ(list.addRow({QStringLiteral("two"), QStringLiteral("2")}), 1);
    list.setRowTag(1, QStringLiteral("2"));
    EXPECT_EQ(model->item(1, 0)->text(), QStringLiteral("two"));
    EXPECT_EQ(model->item(1, 0)->data(Qt::UserRole).toString(), QStringLiteral("2"));
    list.removeRow(0);
    EXPECT_EQ(list.rowCount(), 1);
    list.clearRows();
    EXPECT_EQ(model->rowCount(), 0);
}

// ------------------------------------------------------- list and selection

TEST_F(SearchListPick, RowsCarryTheAnimalIdsAndNoSortOfTheirOwn)
{
    // Added out of name order, so the sorted list below cannot come from the order of insertion.
    addNamed(QStringLiteral("Cleo"));
    addNamed(QStringLiteral("Abe"));
    addNamed(QStringLiteral("Bess"));
    type(QString());
    EXPECT_EQ(listed(), (QStringList{"Abe", "Bess", "Cleo"}));
    EXPECT_EQ(window->searchPane().searchListIds(), idsOf({"Abe", "Bess", "Cleo"}));
    EXPECT_EQ(window->searchPane().lstSearch->headings().value(0), QStringLiteral("Name"));
    // Other code reads the rows by their tag, through the list's model.
    EXPECT_EQ(window->searchPane().lstSearch->model()->index(2, 0).data(Qt::UserRole).toString(), ids.at("Cleo"));
    // A click on the heading sorts nothing.
    QHeaderView* heading = window->searchPane().lstSearch->header();
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(heading->sectionViewportPosition(0) + 5, heading->height() / 2));
    EXPECT_EQ(listed(), (QStringList{"Abe", "Bess", "Cleo"}));
}

TEST_F(SearchListPick, PickMakesTheAnimalCurrentAndEntersItInRecent)
{
    for (const char* name : {"Abe", "Bess", "Cleo"}) addNamed(QString::fromLatin1(name));
    type(QString());
    // The back control is shown and the history filled by hand, so that the pick below has
    // something to hide and to empty.
    window->animalSection().cvsBack->show();
    window->backHistory().push(QStringLiteral("5"));
    window->backHistory().push(QStringLiteral("4"));

    clickRow(1);
    EXPECT_EQ(currentId(), ids.at("Bess"));
    EXPECT_EQ(window->searchPane().selectedSearchIds(), idsOf({"Bess"}));
    EXPECT_FALSE(window->animalSection().cvsBack->isVisible());
    EXPECT_TRUE(window->backHistory().isEmpty());
    EXPECT_TRUE(window->lblSubjectAnimal->text().startsWith(QStringLiteral("Bess")));
    EXPECT_EQ(recentTable(), idsOf({"Bess"}));

    // Picking the current animal again runs the same steps: one recent entry.
    clickRow(2);
    // Cleo is picked in between so that the second click on Bess changes the row. The table then
    // reads Cleo, Bess: the second view of Bess moved her to the end and left no second entry
    // behind.
    clickRow(1);
    EXPECT_EQ(currentId(), ids.at("Bess"));
    EXPECT_EQ(recentTable(), idsOf({"Cleo", "Bess"}));
}

TEST_F(SearchListPick, ShiftSelectionKeepsTheFirstRowCurrent)
{
    QStringList names;
    // One digit in each name keeps the order by name equal to the order of adding. An "Animal 10"
    // would sort ahead of "Animal 2" and upset the row numbers used below.
    for (int i = 0; i < 9; ++i) {
        names << QStringLiteral("Animal %1").arg(i);
        addNamed(names.back());
    }
    type(QString());
    ASSERT_EQ(listed(), names);

    clickRow(3);
    clickRow(7, Qt::ShiftModifier);
    // The shift click selects the rows 3 to 7, five rows, hence mid(3, 5), yet the animal shown
    // stays the one of the first click.
    EXPECT_EQ(currentId(), ids.at("Animal 3"));
    EXPECT_EQ(window->searchPane().selectedSearchIds(), idsOf(names.mid(3, 5)));
}

TEST_F(SearchListPick, FillFindingNothingLeavesAnEmptyVisibleListAndTheAnimal)
{
    addNamed(QStringLiteral("Abe"));
    type(QString());
    clickRow(0);
    ASSERT_EQ(currentId(), ids.at("Abe"));

    // Each of the three letters searches, and each finds nothing. An empty result changes the list
    // and its line but leaves the current animal alone, so what the user was looking at stays on
    // screen.
    type(QStringLiteral("zzz"));
    EXPECT_EQ(window->searchPane().lstSearch->rowCount(), 0);
    EXPECT_TRUE(window->searchPane().lstSearch->isVisible());
    EXPECT_EQ(currentId(), ids.at("Abe"));
    EXPECT_EQ(window->searchPane().lblResultsFound->text(), QStringLiteral("No result found."));
}

TEST_F(SearchListPick, DoubleClickEditsOnlyWithACurrentAnimal)
{
    addNamed(QStringLiteral("Abe"));
    type(QString());
    // The animal is dropped by hand while the list still holds its row, and the handler is called
    // directly. A real double click could not show this case, as its first press picks the row and
    // so makes an animal current.
    publicVar.A.reset();
    publicVar.editmode = false;
    window->searchPane().lstSearch_DoubleClick();
    EXPECT_FALSE(publicVar.editmode);

    EXPECT_EQ(frmAddRecord::sharedIfOpen(), nullptr);

    // Here the first press of the double click picks Abe, so the handler finds a current animal
    // and opens the record window for editing.
    QTest::mouseDClick(window->searchPane().lstSearch->viewport(), Qt::LeftButton, Qt::NoModifier, rowPoint(0));
    EXPECT_EQ(currentId(), ids.at("Abe"));
    EXPECT_TRUE(publicVar.editmode);
    frmAddRecord* record = frmAddRecord::sharedIfOpen();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->mode(), records::RecordMode::Edit);
    EXPECT_EQ(record->id(), ids.at("Abe"));
    EXPECT_EQ(record->windowTitle(), QStringLiteral("Edit: Abe"));
}

// The record window's saves show in the search list: a new animal after its
// search text is emptied, a renamed one under its new name.
TEST_F(SearchListPick, TheRecordWindowsSavesShowInTheList)
{
    addNamed(QStringLiteral("Abe"));
    // The search text hides any name without "Ab" in it. Zelda can show up below just because
    // saving a new animal empties the box and lists the herd again.
    type(QStringLiteral("Ab"));
    clickRow(0);
    frmAddRecord* record = frmAddRecord::openForNewAnimal(window->openHerd());
    record->control<QLineEdit>(QStringLiteral("txtName"))->setText(QStringLiteral("Zelda"));
    record->control<QComboBox>(QStringLiteral("cboSex"))->setEditText(herdSettings().female);
    QTest::mouseClick(record->control<QPushButton>(QStringLiteral("cmdSave")), Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Add another record with similar details?")});
    EXPECT_TRUE(window->searchPane().txtFind->text().isEmpty());
    EXPECT_EQ(listed(), (QStringList{"Abe", "Zelda"}));

    // Row 0 is Abe; the double click opens the record window on that animal, so the new name typed
    // next renames Abe.
    QTest::mouseDClick(window->searchPane().lstSearch->viewport(), Qt::LeftButton, Qt::NoModifier, rowPoint(0));
    record = frmAddRecord::sharedIfOpen();
    ASSERT_NE(record, nullptr);
    record->control<QLineEdit>(QStringLiteral("txtName"))->setText(QStringLiteral("Bert"));
    record->control<QComboBox>(QStringLiteral("cboSex"))->setEditText(herdSettings().male);
    // The answer is queued before the click, because the question about renaming comes up while
    // the click is still being handled.
    messages.answer(messages::Answer::Yes);
    QTest::mouseClick(record->control<QPushButton>(QStringLiteral("cmdSave")), Qt::LeftButton);
    // Two in total: the question after the first save and the one about renaming. A third message
    // in either save would fail here.
    EXPECT_EQ(messages.texts().size(), 2) << messages.texts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(messages.shown().back().title, QStringLiteral("Rename?"));
    EXPECT_EQ(listed(), (QStringList{"Bert", "Zelda"}));
    EXPECT_EQ(publicVar.A->name, QStringLiteral("Bert")) << "the current animal is read again";
}

// ------------------------------------------------------------ simple search

TEST_F(SimpleSearch, FindsTheTypedTextInNameCallNameAndTag)
{
    add({.name = "O'Brien"});
    add({.name = "Obelix", .callname = "Rusty"});
    // The pair "50% Club" and "500 Club" shows that a typed % is matched as itself. As a LIKE
    // wildcard, "50%" would find both.
    add({.name = "50% Club"});
    add({.name = "500 Club"});
    // The same for the underscore: as a wildcard for one character, "a_b" would find "AxB" as well
    // as "A_B".
    add({.name = "A_B"});
    add({.name = "AxB", .tag = "T-99"});
    add({.name = "Élodie"});
    // Listed by the plain search because it has a call name, but with no name to show, so it
    // stands in the list as an empty text.
    add({.callname = "Nameless"});
    add({}); // no name, call name or tag: never listed by the plain search
    // The two animals with a prefix move to the end once titles are shown, as that list is ordered
    // by prefix first and NULL sorts ahead of text: nine animals without a prefix, then "Aby Max",
    // then "Champ Rex Jr".
    add({.name = "Rex", .prefix = "Champ", .suffix = "Jr"});
    add({.name = "Max", .prefix = "Aby"});

    const QString hint = language::gl(QStringLiteral("Enter search text"));
    struct Case {
        const char* typed;
        bool titles;
        QStringList expected; // in list order
    };
    // Eleven animals are in the herd. The plain list shows ten, leaving out the one with neither
    // name, call name nor tag; with titles it is listed too, which gives two empty texts at the
    // top. With titles the words typed are matched against the whole title, so "champ rex jr"
    // finds one animal and the call name "rusty" none. The hint typed in capitals still counts as
    // no search text.
    const Case cases[] = {
        {"o'brien", false, {"O'Brien"}},
        {"O'BRIEN", false, {"O'Brien"}},
        {"50%", false, {"50% Club"}},
        {"a_b", false, {"A_B"}},
        {"rusty", false, {"Obelix"}},
        {"t-99", false, {"AxB"}},
        {"éLODIE", false, {"Élodie"}},
        {"", false, {"", "50% Club", "500 Club", "A_B", "AxB", "Max", "O'Brien", "Obelix", "Rex", "Élodie"}},
        {"ENTER SEARCH TEXT", false,
         {"", "50% Club", "500 Club", "A_B", "AxB", "Max", "O'Brien", "Obelix", "Rex", "Élodie"}},
        {"rusty", true, {}},
        {"champ rex jr", true, {"Champ Rex Jr"}},
        {"", true,
         {"", "", "50% Club", "500 Club", "A_B", "AxB", "O'Brien", "Obelix", "Élodie", "Aby Max", "Champ Rex Jr"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.titles ? " (titles)" : ""));
        window->searchPane().chkShowPrefix->setChecked(c.titles);
        type(QString::fromUtf8(c.typed));
        EXPECT_EQ(listed(), c.expected);
        // Ids are counted and not compared, since with titles shown the expected texts are no keys
        // of the map.
        EXPECT_EQ(window->searchPane().searchListIds().size(), c.expected.size());
    }
    // The hint as the layout writes it is no search text.
    window->searchPane().chkShowPrefix->setChecked(false);
    window->searchPane().txtFind->setText(hint);
    EXPECT_EQ(listed().size(), 10);
}

TEST_F(SimpleSearch, ListsInTheDatabasesOwnOrder)
{
    // The names mix capitals, accents, a ligature, a letter outside the basic plane and one exact
    // double, which just the id can put in order. left(2) counts UTF-16 units: it gives "Me" for
    // the Meadowbrook names and the single letter "𝔄" for "𝔄lpha", whose two units stay together.
    for (const char* name : {"Meadowbrook Starlight", "Meadowbrook Moonlight", "meadowbrook", "Zoë", "Zoe", "Ünal",
                             "Uwe", "O'Hara", "Oz", "Meadowbrook Moonlight", "𝔄lpha", "ﬁne"})
        add({.name = QString::fromUtf8(name), .prefix = QString::fromUtf8(name).left(2)});
    for (const bool titles : {false, true}) {
        SCOPED_TRACE(titles);
        window->searchPane().chkShowPrefix->setChecked(titles);
        type(QString());
        const dataConnect::Condition& kept = window->searchPane().searchSQLWhere;
        // The expected order is asked of the database with the condition the pane kept, instead of
        // being written out here. So the test holds whatever collation the file sorts by, and
        // fails if the pane sorts by rules of its own.
        QStringList expected;
        for (auto rs = dataConnect::GetRecordset(herdConnection(), QStringLiteral("SELECT id FROM tree ") + kept.text +
                                                     (titles ? QStringLiteral(" ORDER BY prefix, name, id")
                                                             : QStringLiteral(" ORDER BY name, id")),
                                                 kept.values);
             rs && !rs->eof(); rs->moveNext())
            expected << dataConnect::GetFieldString(rs.get(), QStringLiteral("id"), true);
        EXPECT_EQ(window->searchPane().searchListIds(), expected);
        // Guards the comparison above, which two empty lists would pass as well. Twelve animals
        // were added.
        EXPECT_EQ(expected.size(), 12);
    }
}

TEST_F(SimpleSearch, RunsOnEveryKeystroke)
{
    for (const char* name : {"Dawn", "Daisy", "Dot", "Bob"}) addNamed(QString::fromUtf8(name));
    window->searchPane().txtFind->clear();
    // The keys add up in the box, so the searches run for "d", "da", "daw" and "dawx", each
    // finding a part of what the one before found.
    const std::vector<std::pair<char, QStringList>> strokes = {
        {'d', {"Daisy", "Dawn", "Dot"}}, {'a', {"Daisy", "Dawn"}}, {'w', {"Dawn"}}, {'x', {}}};
    for (const auto& [key, expected] : strokes) {
        SCOPED_TRACE(key);
        QTest::keyClick(window->searchPane().txtFind, key);
        EXPECT_EQ(listed(), expected);
    }
    // After a search that found nothing, a shorter text has to bring rows back: "dawx" becomes
    // "daw" and Dawn is listed again. Narrowing the empty result further could not do that.
    QTest::keyClick(window->searchPane().txtFind, Qt::Key_Backspace);
    EXPECT_EQ(listed(), QStringList{"Dawn"});
}

// At the end of a long write on another connection (a split) the herd is
// searched again on a worker: until it comes the list stands empty under
// "Searching ...", and then holds what the file holds, also when the herd's
// own connection wrote while the read was aside (that save waits for the
// read to end, and the file is searched again once it is done). What was
// read aside is kept for the next keystroke, as a search of the window's own
// would be.
TEST_F(SimpleSearch, AfterALongWriteElsewhereTheHerdIsSearchedOnAWorker)
{
    for (const char* name : {"Dawn", "Daisy", "Dot", "Bob", "Cole"}) addNamed(QString::fromUtf8(name));
    type(QString());
    ASSERT_EQ(listed(), (QStringList{"Bob", "Cole", "Daisy", "Dawn", "Dot"}));
    struct Case {
        const char* title;
        const char* removed;     // by the other connection, as a split removes animals
        const char* addedAside;  // by the herd's connection while the read is aside; none: nothing
        QStringList listed;
    };
    // The rounds build on each other: Bob, removed in the first, is still gone in the second,
    // which then removes Cole and adds Abe.
    const Case cases[] = {
        {"nothing written meanwhile", "Bob", nullptr, {"Cole", "Daisy", "Dawn", "Dot"}},
        {"a save meanwhile", "Cole", "Abe", {"Abe", "Daisy", "Dawn", "Dot"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        db::Connection other;
        ASSERT_TRUE(other.open(herdConnection().path(), programSettings::databaseKey()));
        ASSERT_TRUE(other.exec(QStringLiteral("DELETE FROM tree WHERE name = ?"), {QString::fromUtf8(c.removed)}));
        // Closed before the signal, so the delete is committed and this connection has let go of
        // the file when the herd is read again.
        other.close();
        // Stands for the end of the long write. The two checks after it run before the event loop
        // turns again, so they see the pane as it is while the read is still out.
        Q_EMIT DatabaseEvents::instance().showHerd({});
        EXPECT_EQ(window->searchPane().lblResultsFound->text(), QStringLiteral("Searching ..."));
        EXPECT_TRUE(listed().isEmpty());
        if (c.addedAside) addNamed(QString::fromUtf8(c.addedAside));
        // qWaitFor keeps the event loop running, which the result of the worker needs to reach the
        // pane. A plain sleep here would wait in vain.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !listed().isEmpty(); }, 10000));
        EXPECT_EQ(listed(), c.listed);
        QTest::keyClick(window->searchPane().txtFind, 'd');
        EXPECT_EQ(listed(), (QStringList{"Daisy", "Dawn", "Dot"}));
        // Tells that the keystroke was answered from the rows kept in memory. The names alone
        // could not show it, as a new query would list the same three.
        EXPECT_TRUE(window->searchPane().simpleSearch().narrowed());
        // Back to the empty search, so that the next round starts from the whole herd and not from
        // the list for "d".
        type(QString());
    }
}

// A read aside refused at its hand-back, the file written to since it began
// (another connection's commit landing as the read ends, as a write put off
// for the program's readers does), is read again on a worker: the GUI thread
// never steps the search's query, and the list comes to hold what the file
// holds.
TEST_F(SimpleSearch, AReadAsideRefusedForAWriteMeanwhileIsReadAgainOnAWorker)
{
    for (const char* name : {"Dawn", "Daisy", "Dot", "Bob", "Cole"}) addNamed(QString::fromUtf8(name));
    type(QString());
    ASSERT_EQ(listed(), (QStringList{"Bob", "Cole", "Daisy", "Dawn", "Dot"}));
    // Started after the first search, whose query on this connection would otherwise be in the log
    // and fail the check at the end.
    const StatementLog log(herdConnection());
    Q_EMIT DatabaseEvents::instance().showHerd({});
    EXPECT_EQ(window->searchPane().lblResultsFound->text(), QStringLiteral("Searching ..."));
    {
        // Its commit waits for the read aside to let go of the file.
        db::Connection other;
        ASSERT_TRUE(other.open(herdConnection().path(), programSettings::databaseKey()));
        ASSERT_TRUE(other.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Abe')")));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !listed().isEmpty(); }, 10000));
    EXPECT_EQ(listed(), (QStringList{"Abe", "Bob", "Cole", "Daisy", "Dawn", "Dot"}));
    // The log covers the herd's own connection alone. Workers read on connections of their own, so
    // a query of this form in the log would mean that the GUI thread had run it.
    EXPECT_TRUE(log.starting("SELECT id, name, callname, tag FROM tree").empty()) << log.statements.join(QLatin1Char('\n')).toStdString();
    // The first word of the result line is the count, "6" out of "6 results. ...": the five
    // animals of the start and Abe.
    EXPECT_EQ(window->searchPane().lblResultsFound->text().section(QLatin1Char(' '), 0, 0), QStringLiteral("6"));
}

TEST_F(SimpleSearch, NarrowsToMyStockAndToOneWholeGroup)
{
    // The groups "(Show team)" and "(Show team 2)" share their first letters, and one animal
    // carries two groups. The closing bracket is what keeps a search for the first from finding
    // the second.
    add({.name = "Own", .grouped = "(Show team),", .deceased = "False", .sold = "False", .owner = "True"});
    add({.name = "Own no status", .grouped = "(Show team 2),", .owner = "True"});
    add({.name = "Sold", .grouped = "(Breeding),(Show team),", .deceased = "False", .sold = "True", .owner = "True"});
    add({.name = "Other", .grouped = "(Show team 2),(Breeding),", .deceased = "False", .sold = "False",
         .owner = "False"});
    add({.name = "Teamless", .deceased = "False", .sold = "False", .owner = "True"});
    type(QString());

    // An owned animal whose flags hold no value is stock: they are not set.
    window->searchPane().chkMyStock->setChecked(true);
    EXPECT_EQ(listed(), (QStringList{"Own", "Own no status", "Teamless"}));
    window->searchPane().chkMyStock->setChecked(false);
    EXPECT_EQ(listed().size(), 5);

    // Opening the group box fills it with the groups in use.
    window->searchPane().cboGroup_MouseDown(0, 0);
    // The entries are read out once and their positions used as indexes of the box below. Each
    // group stands there once, however many animals carry it. "(Show team 2)" comes before "(Show
    // team)" because a blank sorts ahead of a closing bracket, and the empty entry is last.
    QStringList entries;
    for (int i = 0; i < window->searchPane().cboGroup->count(); ++i) entries << window->searchPane().cboGroup->itemText(i);
    EXPECT_EQ(entries, (QStringList{"(Breeding)", "(Show team 2)", "(Show team)", ""}));
    EXPECT_EQ(listed().size(), 5) << "opening the box refills nothing";

    window->searchPane().cboGroup->setCurrentIndex(entries.indexOf("(Show team)"));
    EXPECT_EQ(listed(), (QStringList{"Own", "Sold"}));
    // Passing over the box, or opening it again, keeps the chosen group and its list.
    window->searchPane().cboGroup_MouseEnter();
    window->searchPane().cboGroup_MouseDown(0, 0);
    EXPECT_EQ(window->searchPane().cboGroup->currentText(), QStringLiteral("(Show team)"));
    // The same count as before shows that opening the box again did not add the groups a second
    // time.
    EXPECT_EQ(window->searchPane().cboGroup->count(), entries.size());
    EXPECT_EQ(listed(), (QStringList{"Own", "Sold"}));
    // Stock and group hold together: of Own and Sold, both in the group, the sold one drops out.
    window->searchPane().chkMyStock->setChecked(true);
    EXPECT_EQ(listed(), (QStringList{"Own"}));

    // The empty last entry searches without a group; so does the clear button.
    window->searchPane().chkMyStock->setChecked(false);
    window->searchPane().cboGroup->setCurrentIndex(entries.indexOf("(Breeding)"));
    EXPECT_EQ(listed(), (QStringList{"Other", "Sold"}));
    window->searchPane().cboGroup->setCurrentIndex(entries.size() - 1);
    EXPECT_EQ(listed().size(), 5);
    window->searchPane().cboGroup->setCurrentIndex(entries.indexOf("(Show team 2)"));
    EXPECT_EQ(listed(), (QStringList{"Other", "Own no status"}));
    // Unlike picking the empty entry, the button has to empty the box as well as search without
    // the group; both are checked.
    window->searchPane().btnClearGroups->click();
    EXPECT_TRUE(window->searchPane().cboGroup->currentText().isEmpty());
    EXPECT_EQ(listed().size(), 5);
}

TEST_F(SimpleSearch, KeepsItsConditionWithItsValues)
{
    // Of the four animals one meets all three conditions, and each other one misses a single
    // condition: "Own Rex 2" the group, "Rex" the stock, "Own Max" the typed text. If one
    // condition were lost, one more animal would show.
    add({.name = "Own Rex", .prefix = "Ch", .grouped = "(Show team),", .deceased = "False", .sold = "False",
         .owner = "True"});
    add({.name = "Own Rex 2", .grouped = "(Show team 2),", .deceased = "False", .sold = "False", .owner = "True"});
    add({.name = "Rex", .grouped = "(Show team),", .deceased = "False", .sold = "True", .owner = "True"});
    add({.name = "Own Max", .grouped = "(Show team),", .deceased = "False", .sold = "False", .owner = "True"});

    // The box has to be opened before a group is chosen: that fills it, and findText() on a box
    // without the entry gives -1, which would choose nothing.
    window->searchPane().cboGroup_MouseDown(0, 0);
    window->searchPane().cboGroup->setCurrentIndex(window->searchPane().cboGroup->findText(QStringLiteral("(Show team)")));
    window->searchPane().chkMyStock->setChecked(true);
    for (const bool titles : {false, true}) {
        SCOPED_TRACE(titles);
        window->searchPane().chkShowPrefix->setChecked(titles);
        type(QStringLiteral("rex"));
        ASSERT_EQ(window->searchPane().searchListIds(), idsOf({"Own Rex"}));

        // Text and values belong together: the text holds a placeholder where the typed word goes,
        // so a reader has to pass kept.values along in the same order. Taken by reference, it
        // shows the search just run in this round.
        const dataConnect::Condition& kept = window->searchPane().searchSQLWhere;
        EXPECT_TRUE(kept.text.contains(QLatin1String(lists::myStockCondition)));
        EXPECT_TRUE(kept.text.contains(QLatin1String("grouped")));
        EXPECT_FALSE(kept.text.contains(QLatin1String("rex"))) << "values are bound, never written in";
        // A reader selects the same animals under it.
        QStringList selected;
        for (auto rs = dataConnect::GetRecordset(herdConnection(), QStringLiteral("SELECT id, name FROM tree ") + kept.text +
                                                     QStringLiteral(" ORDER BY name"),
                                                 kept.values);
             rs && !rs->eof(); rs->moveNext())
            selected << dataConnect::GetFieldString(rs.get(), QStringLiteral("id"), true);
        EXPECT_EQ(selected, window->searchPane().searchListIds());
    }
}

TEST_F(SimpleSearch, ControlsSwitchTheRecentListOff)
{
    const QString rex = addNamed(QStringLiteral("Rex"));
    addNamed(QStringLiteral("Max"));
    recent::AddRecent(herdConnection(), rex);

    struct Case {
        const char* what;
        std::function<void(frmTree*)> act;
    };
    const Case cases[] = {
        {"My Stock", [](frmTree* w) { w->searchPane().chkMyStock->setChecked(true); }},
        {"passing over the group box", [](frmTree* w) { w->searchPane().cboGroup_MouseEnter(); }},
        {"opening the group box", [](frmTree* w) { w->searchPane().cboGroup_MouseDown(0, 0); }},
        {"a click into the search box", [](frmTree* w) { QTest::mouseClick(w->searchPane().txtFind, Qt::LeftButton); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves My Stock ticked, so each round unticks it and ticks Recent again,
        // which gives the same start, Rex alone in the list, whatever the round before did.
        window->searchPane().chkMyStock->setChecked(false);
        window->searchPane().chkRecent->setChecked(true);
        ASSERT_EQ(window->searchPane().searchListIds(), QStringList{rex});
        // The acts differ, but the outcome has to be the same: Recent unticked, its clear button
        // gone, the search box empty and the list filled by a plain search.
        c.act(window);
        EXPECT_FALSE(window->searchPane().chkRecent->isChecked());
        EXPECT_FALSE(window->searchPane().btnClearRecent->isVisible());
        EXPECT_TRUE(window->searchPane().txtFind->text().isEmpty());
        // My stock holds neither (no stock columns set); every other way lists all.
        EXPECT_EQ(listed(), window->searchPane().chkMyStock->isChecked() ? QStringList() : (QStringList{"Max", "Rex"}));
    }
}

// The hint is the empty box's placeholder, in the user's language: a click
// into the box and typing give the typed text alone and its search, and the
// empty box lists every animal as the hint did.
TEST_F(SimpleSearch, TheHintStandsInTheEmptyBoxAndTypingSearchesOnlyWhatIsTyped)
{
    addNamed(QStringLiteral("Honey"));
    addNamed(QStringLiteral("Max"));
    struct Case {
        const char* languageFile;
        const char* hint;
    };
    const Case cases[] = {{"", "Enter search text"}, {"Enter search text,Suchtext eingeben\n", "Suchtext eingeben"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        // A line of the language file holds the English text and its translation, parted by a
        // comma. The empty file of the first case leaves the English hint.
        useLanguageFile(c.languageFile);
        // Lays out the Simple page again, which is when the hint is put into the box in the
        // language now loaded.
        window->searchPane().ShowSimpleAdvancedSearch(window->searchPane().tabSearch->caption(0));
        QLineEdit* box = window->searchPane().txtFind;
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_EQ(box->placeholderText(), QString::fromLatin1(c.hint));
        EXPECT_EQ(listed(), (QStringList{"Honey", "Max"}));

        const QSize screen = QGuiApplication::primaryScreen()->size();
        // Three values fill the markers %1 to %3 and %4 stays open for the stage, put in at each
        // picture. On a screen of 1280 by 720 the first case gives
        // "placement-1280x720-search-Enter-%4", which becomes "...-hint" and then "...-typing".
        const QString shot = QStringLiteral("placement-%1x%2-search-%3-%4")
                                 .arg(screen.width())
                                 .arg(screen.height())
                                 .arg(QString::fromLatin1(c.hint).section(QLatin1Char(' '), 0, 0));
        screenshots::saveScreen(shot.arg(QStringLiteral("hint")));
        QTest::mouseClick(box, Qt::LeftButton);
        // The word is typed in two parts so that a picture can be taken with the box half filled,
        // where hint and typed text would show on top of each other if the hint stayed.
        QTest::keyClicks(box, QStringLiteral("Hon"));
        screenshots::saveScreen(shot.arg(QStringLiteral("typing")));
        QTest::keyClicks(box, QStringLiteral("ey"));
        EXPECT_EQ(box->text(), QStringLiteral("Honey"));
        EXPECT_EQ(listed(), QStringList{"Honey"});
        EXPECT_TRUE(window->searchPane().lblResultsFound->text().startsWith(QStringLiteral("1 result."))) << window->searchPane().lblResultsFound->text().toStdString();
    }
    // The language table is shared by the whole program. Without removing the file and loading
    // again, later tests would look for the English hint and find the German one.
    QFile::remove(QDir(publicVar.appDataFolder).filePath(QStringLiteral("Language.csv")));
    language::loadLanguageFile();
}

TEST_F(SimpleSearch, ClickIntoTheBoxEmptiesTheGroupAndKeepsTheHint)
{
    add({.name = "Rex", .grouped = "(Show team),"});
    add({.name = "Max"});
    window->searchPane().ShowSimpleAdvancedSearch(window->searchPane().tabSearch->caption(0));
    window->searchPane().cboGroup_MouseDown(0, 0);
    window->searchPane().cboGroup->setCurrentIndex(window->searchPane().cboGroup->findText(QStringLiteral("(Show team)")));
    ASSERT_EQ(listed(), QStringList{"Rex"});

    // The click empties the group box without searching, so the list still shows the group's
    // animal. It takes the next search, here type(), to list the herd without the group.
    QTest::mouseClick(window->searchPane().txtFind, Qt::LeftButton);
    EXPECT_TRUE(window->searchPane().cboGroup->currentText().isEmpty());
    EXPECT_TRUE(window->searchPane().txtFind->text().isEmpty());
    EXPECT_EQ(window->searchPane().txtFind->placeholderText(), language::gl(QStringLiteral("Enter search text")));
    EXPECT_EQ(listed(), QStringList{"Rex"}) << "the click refills nothing";
    type(QString());
    EXPECT_EQ(listed(), (QStringList{"Max", "Rex"}));
}

// -------------------------------------------------------------- recent list

// ------------------------------------------------------------- type-ahead

// Letters typed into the list, as the user types them with the list in focus.
void typeIntoList(RecordList* list, const QString& text)
{
    // The keys go to the list itself and not to the search box, so it is the view's own keyboard
    // search that answers. The split at 0x80 is the one type() makes.
    for (const QChar c : text) {
        if (c.unicode() < 0x80) QTest::keyClick(list, c.toLatin1());
        else QTest::sendKeyEvent(QTest::Click, list, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The letters typed one after the other make one word however long the
// machine takes over each.
class LongKeyboardInterval {
public:
    // The interval is in milliseconds, so 3600000 is an hour between two letters. It belongs to
    // the whole application, which is why the value before is read first and kept.
    LongKeyboardInterval() : previous_(QApplication::keyboardInputInterval()) { QApplication::setKeyboardInputInterval(3600000); }
    // Runs also when a fatal assertion leaves the test early, so the tests after this one get back
    // the interval they expect.
    ~LongKeyboardInterval() { QApplication::setKeyboardInputInterval(previous_); }
    // Not to be copied: a second object would set the old interval back while the first one still
    // counts on the long one.
    LongKeyboardInterval(const LongKeyboardInterval&) = delete;
    LongKeyboardInterval& operator=(const LongKeyboardInterval&) = delete;

private:
    int previous_;
};

// Typing into the list lands on the first row, in the list's order, whose
// name as shown starts with the letters typed, letter case aside (with
// titles shown, the title); letters that start no name leave the list as it
// was and read no page of its names.
TEST_F(TypeAhead, LandsOnTheFirstRowShownStartingWithTheLettersTyped)
{
    // Pages enough that reading them all shows.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999) "
        "INSERT INTO tree (name) SELECT printf('Herd %04d', i) FROM n")));
    // Small and capital first letters stand far apart in the list's order but match alike when
    // typed. "cinder" stands below "Cinnabar", so "Cin" lands on the latter although both begin
    // with the letters.
    for (const char* name : {"Nettle Belle", "cinder", "Cinnamon", "Cinnabar", "Ciara", "O'Hara", "\u00c9lan",
                             "\u00e9lise", "Zed"})
        addNamed(QString::fromUtf8(name));
    // Shown as "Ash" without titles and as "Cinq Ash" with them, so "cinq" finds a row just when
    // titles are shown.
    add({.name = QStringLiteral("Ash"), .prefix = QStringLiteral("Cinq")});
    const LongKeyboardInterval oneWord;
    RecordList* list = window->searchPane().lstSearch;
    auto* model = qobject_cast<lists::SearchListModel*>(list->model());
    // The checks below need pagesRead() and shownName() of the pane's own model; the cast gives
    // null for a model of another kind, and the test stops here.
    ASSERT_NE(model, nullptr);
    struct Case {
        const char* typed;
        bool titles;
        const char* lands;  // the row's name; none: no row becomes current
        // The word starts no name: its last letter leaves the row where the
        // letters before it landed.
        bool startsNone = false;
    };
    // With titles, "Cin" still lands on "Cinnabar", since animals without a prefix stand ahead of
    // "Cinq Ash". "Cinx" first lands on "Cinnabar" with its first three letters, and the x, which
    // no name follows with, leaves it there.
    const Case cases[] = {
        {"Cin", false, "Cinnabar"},
        {"CINNAM", false, "Cinnamon"},
        {"cind", false, "cinder"},
        {"o'h", false, "O'Hara"},
        {"\u00e9L", false, "\u00c9lan"},
        {"\u00c9lI", false, "\u00e9lise"},
        {"x", false, nullptr, true},
        {"Cinx", false, "Cinnabar", true},
        {"Cin", true, "Cinnabar"},
        {"cinq", true, "Ash"},
        {"Cinq A", true, "Ash"},
        {"x", true, nullptr, true},
        {"Cinqx", true, "Ash", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        window->searchPane().chkShowPrefix->setChecked(c.titles);
        // Filled afresh: no row is current, and the next letter starts a new word.
        type(QString());
        // An empty word makes Qt's view forget the letters collected so far. With the interval at
        // an hour the letters of the round before would otherwise stand in front of this round's.
        list->keyboardSearch(QString());
        list->selectionModel()->clearCurrentIndex();
        // Dropped by hand, so that the id checked below comes from this round's landing and not
        // from the round before.
        publicVar.A.reset();
        const QString typed = QString::fromUtf8(c.typed);
        // The last letter is typed apart from the others so that the pages read can be counted
        // around it alone. For "Cinx" the letters "Cin" may read pages to land, and the x must
        // read none. For "x" this line types nothing.
        typeIntoList(list, typed.chopped(1));
        const int pagesBefore = model->pagesRead();
        typeIntoList(list, typed.right(1));
        if (c.startsNone) {
            EXPECT_EQ(model->pagesRead(), pagesBefore) << "the names of the whole list were read";
        }
        if (!c.lands) {
            EXPECT_FALSE(list->currentIndex().isValid());
            continue;
        }
        ASSERT_TRUE(list->currentIndex().isValid());
        // The plain name of the row is compared, not the title, which is why "Cinq A" is expected
        // to land on "Ash".
        EXPECT_EQ(model->row(list->currentIndex().row()).name, QString::fromUtf8(c.lands));
        EXPECT_EQ(currentId(), ids.at(QString::fromUtf8(c.lands)));
        // No row above it shows the letters at its start.
        const QString word = c.startsNone ? typed.chopped(1) : typed;
        for (int row = 0; row < list->currentIndex().row(); ++row)
            ASSERT_FALSE(model->shownName(row).startsWith(word, Qt::CaseInsensitive)) << row;
    }
}

TEST_F(RecentList, ShowsTheViewedAnimalsNewestFirst)
{
    const QString abe = addNamed(QStringLiteral("Abe"));
    const QString bess = addNamed(QStringLiteral("Bess"));
    const QString gone = addNamed(QStringLiteral("Gone"));
    addNamed(QStringLiteral("Cleo"));
    // The times are given, so the order does not hang on how fast the entries are written. The
    // animal removed next has the middle one, and its absence must not disturb the order of the
    // two around it.
    recent::AddRecent(herdConnection(), abe, QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
    recent::AddRecent(herdConnection(), gone, QDateTime(QDate(2024, 1, 2), QTime(9, 0)));
    recent::AddRecent(herdConnection(), bess, QDateTime(QDate(2024, 1, 3), QTime(9, 0)));
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM tree WHERE id = ?"), {gone}));

    window->searchPane().chkRecent->setChecked(true);
    EXPECT_EQ(window->searchPane().searchListIds(), (QStringList{bess, abe}));
    EXPECT_EQ(window->searchPane().lblResultsFound->text(), QStringLiteral("List of records accessed recently."));
    EXPECT_TRUE(window->searchPane().btnClearRecent->isVisible());
    EXPECT_EQ(recentTable().size(), 3) << "the deleted animal's entry stays";

    // Unticking lists every animal again.
    window->searchPane().chkRecent->setChecked(false);
    EXPECT_EQ(listed(), (QStringList{"Abe", "Bess", "Cleo"}));
    EXPECT_FALSE(window->searchPane().btnClearRecent->isVisible());
}

TEST_F(RecentList, IgnoresStockAndGroupAndEmptiesTheGroupBox)
{
    // Rex is in the group but not in the own stock, so the group and My Stock together leave Max
    // alone. The recent list then shows Rex, which it could not do with the stock filter still at
    // work.
    const QString rex = add({.name = "Rex", .grouped = "(Team),", .owner = "False"});
    add({.name = "Max", .grouped = "(Team),", .deceased = "False", .sold = "False", .owner = "True"});
    add({.name = "Bob"});
    recent::AddRecent(herdConnection(), rex);
    window->searchPane().cboGroup_MouseDown(0, 0);
    window->searchPane().cboGroup->setCurrentIndex(window->searchPane().cboGroup->findText(QStringLiteral("(Team)")));
    window->searchPane().chkMyStock->setChecked(true);
    ASSERT_EQ(listed(), QStringList{"Max"});

    window->searchPane().chkRecent->setChecked(true);
    EXPECT_FALSE(window->searchPane().chkMyStock->isChecked());
    EXPECT_TRUE(window->searchPane().cboGroup->currentText().isEmpty());
    EXPECT_EQ(window->searchPane().searchListIds(), QStringList{rex});

    window->searchPane().chkRecent->setChecked(false);
    EXPECT_EQ(listed(), (QStringList{"Bob", "Max", "Rex"}));
}

TEST_F(RecentList, StaysWhenTheHintIsWrittenIntoTheSearchBox)
{
    const QString rex = addNamed(QStringLiteral("Rex"));
    addNamed(QStringLiteral("Max"));
    recent::AddRecent(herdConnection(), rex);
    window->searchPane().chkRecent->setChecked(true);
    // A copy and not a reference: writing the hint could change the pane's own condition, and a
    // reference would then be compared with itself.
    const dataConnect::Condition keptBefore = window->searchPane().searchSQLWhere;

    window->searchPane().txtFind->setText(language::gl(QStringLiteral("Enter search text")));
    EXPECT_EQ(window->searchPane().searchListIds(), QStringList{rex});
    EXPECT_EQ(window->searchPane().lblResultsFound->text(), QStringLiteral("List of records accessed recently."));
    EXPECT_EQ(window->searchPane().searchSQLWhere.text, keptBefore.text);

    // So does the layout's switch to the Simple page.
    window->searchPane().ShowSimpleAdvancedSearch(window->searchPane().tabSearch->caption(0));
    EXPECT_EQ(window->searchPane().searchListIds(), QStringList{rex});
}

TEST_F(RecentList, ClearButtonEmptiesTableListAndLine)
{
    const QString rex = addNamed(QStringLiteral("Rex"));
    recent::AddRecent(herdConnection(), rex);
    window->searchPane().chkRecent->setChecked(true);
    ASSERT_EQ(window->searchPane().searchListIds(), QStringList{rex});

    window->searchPane().btnClearRecent->click();
    // Clearing leaves the box ticked and blanks the line under the list. The line for recent
    // records comes back just when the list is read again, as the untick and tick below show.
    EXPECT_TRUE(window->searchPane().chkRecent->isChecked());
    EXPECT_EQ(window->searchPane().lstSearch->rowCount(), 0);
    EXPECT_TRUE(window->searchPane().lblResultsFound->text().isEmpty());
    EXPECT_TRUE(recentTable().isEmpty());

    // An empty table gives an empty list with its line.
    window->searchPane().chkRecent->setChecked(false);
    window->searchPane().chkRecent->setChecked(true);
    EXPECT_EQ(window->searchPane().lstSearch->rowCount(), 0);
    EXPECT_EQ(window->searchPane().lblResultsFound->text(), QStringLiteral("List of records accessed recently."));
}

// A long write holds the file (its wait window is modal; a timer reaches the
// pane): the list read meanwhile keeps what it shows, the view put off
// waits, and once the write has told its end both are in the list, untold.
TEST_F(RecentList, ReadWhileALongWriteHoldsTheFileShowsWhatItHeldThenReadsEveryViewOnceTheWriteHasEnded)
{
    const QString abe = addNamed(QStringLiteral("Abe"));
    const QString bess = addNamed(QStringLiteral("Bess"));
    recent::AddRecent(herdConnection(), abe, QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
    window->searchPane().chkRecent->setChecked(true);
    ASSERT_EQ(window->searchPane().searchListIds(), QStringList{abe});

    ScriptedProgress progress;
    // Holds the worker between its update and its commit until the test opens it. In that time the
    // write transaction is open, and reading and putting off a view can be tried against it.
    WorkGate gate;
    background::WaitWindow wait;
    wait.message = QStringLiteral("Writing");
    (void)background::runInBackground<bool>(
        window, background::OnFile{window->openHerd()->sharedConnection(), programSettings::databaseKey(), true},
        [&gate](db::Connection& connection, const std::atomic<bool>& stop, const background::Report&) {
            db::Transaction transaction(connection);
            // The order matters: the update first takes the file for writing, the gate then keeps
            // it taken, and the commit lets it go. A stopped gate ends the chain without a commit.
            return connection.exec(QStringLiteral("UPDATE tree SET notes = 'aside'")) && gate.pass(stop)
                   && transaction.commit();
        },
        wait, {});
    // Without this wait the steps below could run before the worker has the file, and the test
    // would pass without having met the case it is about.
    ASSERT_TRUE(testwait::until([&] { return gate.reached.load(); }, "the long write to hold the file"));

    recent::AddRecentOnceRead(window->openHerd()->sharedConnection(), bess,
                              QDateTime(QDate(2024, 1, 2), QTime(9, 0)));
    window->searchPane().chkShowPrefix->toggle();  // the list is read again
    // Bess's view is not in the table yet, so the list keeps Abe, under a line that tells it is
    // still being read.
    EXPECT_EQ(window->searchPane().searchListIds(), QStringList{abe});
    EXPECT_EQ(window->searchPane().lblResultsFound->text(), QStringLiteral("Searching ..."));
    EXPECT_TRUE(window->searchPane().lstSearch->isVisible());

    gate.open = true;
    // The entry put off and the new read both follow the end of the write at a time of their own,
    // so the test waits for the list to hold both instead of looking once.
    EXPECT_TRUE(testwait::until([&] { return window->searchPane().searchListIds() == QStringList{bess, abe}; },
                                "the list to be read with the view put off"))
        << window->searchPane().searchListIds().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(window->searchPane().lblResultsFound->text(), QStringLiteral("List of records accessed recently."));
    EXPECT_EQ(recentTable(), (QStringList{abe, bess}));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(RecentList, ComesBackWhenTitlesOrPhotosChange)
{
    const QString rex = add({.name = "Rex", .prefix = "Ch"});
    add({.name = "Max"});
    recent::AddRecent(herdConnection(), rex);
    window->searchPane().chkRecent->setChecked(true);
    for (QCheckBox* box : {window->searchPane().chkShowPrefix, window->searchPane().chkShowPhotos}) {
        SCOPED_TRACE(box->objectName().toStdString());
        // Toggled and not set, so that the box changes whatever its state was and the list is
        // filled again.
        box->toggle();
        EXPECT_EQ(window->searchPane().searchListIds(), QStringList{rex});
        EXPECT_EQ(window->searchPane().lblResultsFound->text(), QStringLiteral("List of records accessed recently."));
    }
}

// A herd as the user finds it on opening: its animals already in the file.
class RecentAtOpening : public MainWindowFixture {
protected:
    QString herdWith(const QString& file, const QStringList& names)
    {
        // The file is filled through a connection of its own, which closes as the function
        // returns, before the window opens the herd. The path returned is what OpenFile() takes.
        const QString path = makeDatabase(file);
        db::Connection connection;
        EXPECT_TRUE(connection.open(path, programSettings::databaseKey(), false));
        for (const QString& name : names)
            EXPECT_TRUE(connection.exec(QStringLiteral("INSERT INTO tree (name) VALUES (?)"), {validate::rma(name)}));
        return path;
    }
    QStringList listed() const
    {
        QStringList names;
        for (int row = 0; row < pane().lstSearch->rowCount(); ++row) names << pane().lstSearch->cell(row, 0);
        return names;
    }
    SearchPane& pane() const { return window->searchPane(); }
    // The click falls at the left end, where the tick box itself stands. The middle of a wide
    // check box can lie beyond its label, where a click ticks nothing.
    void clickRecent() { QTest::mouseClick(pane().chkRecent, Qt::LeftButton, {}, QPoint(8, pane().chkRecent->height() / 2)); }
    void clickRow(int row)
    {
        RecordList* list = pane().lstSearch;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
    }
    void openFromOpenPage(const QString& file)
    {
        const std::vector<Label*>& names = window->openPage().link;
        // The search starts at the second element, so the first one is passed over and the vector
        // must not be empty.
        const auto found = std::find_if(names.begin() + 1, names.end(), [&](Label* name) { return name->text() == file; });
        // This ends the helper, not the test; the check of the open file's path in the caller
        // stops the test if no name was clicked.
        ASSERT_NE(found, names.end()) << file.toStdString();
        QTest::mouseClick(*found, Qt::LeftButton, {}, QPoint(3, 3));
        // Lets what the click has posted run before the caller looks at the window.
        QCoreApplication::sendPostedEvents();
    }
    // The line is built with the plural "results", so this fits herds with several animals; a herd
    // of one would read "1 result." instead.
    void expectHerdListed(const QStringList& names)
    {
        EXPECT_FALSE(pane().chkRecent->isChecked());
        EXPECT_EQ(listed(), names);
        EXPECT_EQ(pane().lblResultsFound->text(),
                  QString::number(names.size()) + QStringLiteral(" results. Click to view.\nDouble click to edit."));
    }

    ScriptedMessages messages;
};

TEST_F(RecentAtOpening, AHerdWithNothingViewedListsItsAnimalsWhateverTheHerdBeforeShowed)
{
    const QString first = herdWith(QStringLiteral("First.qbx"), {QStringLiteral("Abe"), QStringLiteral("Bess")});
    const QString fresh = herdWith(QStringLiteral("Fresh.qbx"), {QStringLiteral("Cleo"), QStringLiteral("Dora")});
    window->OpenFile(first, true);
    expectHerdListed({"Abe", "Bess"});
    // Picking Bess enters her in the first herd's recent list, so that Recent has one row to show
    // and the second herd something it must not inherit.
    clickRow(1);
    ASSERT_EQ(publicVar.A ? publicVar.A->name : QString(), QStringLiteral("Bess"));
    clickRecent();
    ASSERT_TRUE(pane().chkRecent->isChecked());
    ASSERT_EQ(listed(), QStringList{"Bess"});

    // Home, then the fresh herd's name on the open page.
    mainwindowtest::item(window, QStringLiteral("btnOpen"))->trigger();
    openFromOpenPage(QFileInfo(fresh).fileName());
    ASSERT_EQ(openFilePath(), fresh);
    // The fresh herd has no view of its own. Had the tick on Recent been carried over, the list
    // would stand empty here instead of showing two animals.
    expectHerdListed({"Cleo", "Dora"});
    EXPECT_FALSE(pane().btnClearRecent->isVisible());

    // The herd with a viewed animal opens on its animals too, and Recent lists
    // what was viewed in it.
    window->OpenFile(first, true);
    expectHerdListed({"Abe", "Bess"});
    clickRecent();
    EXPECT_EQ(listed(), QStringList{"Bess"});
    EXPECT_EQ(pane().lblResultsFound->text(), QStringLiteral("List of records accessed recently."));
    EXPECT_TRUE(pane().btnClearRecent->isVisible());
    clickRecent();
    expectHerdListed({"Abe", "Bess"});
    EXPECT_FALSE(pane().btnClearRecent->isVisible());
    EXPECT_TRUE(messages.texts().isEmpty());
}

// Whatever road opens a herd, its animals are listed. A name on the open
// page opens on its first press, so the second half of a double click lands
// on the herd's view, here on Recent: it ticks nothing there.
TEST_F(RecentAtOpening, EveryRoadThatOpensAHerdListsItsAnimals)
{
    // One way of opening a herd, given as a function of its path, so that the same checks run
    // after each of them.
    struct Road {
        const char* what;
        std::function<void(const QString& path)> open;
    };
    const Road roads[] = {
        {"open page name, double-clicked",
         [this](const QString& path) {
             // As the window system hands a double click over: the opening
             // runs on the first press, and the rest of the click reaches
             // what lies under the pointer then, here the Recent box.
             const std::vector<Label*>& names = window->openPage().link;
             const auto found = std::find_if(names.begin() + 1, names.end(),
                                             [&](Label* name) { return name->text() == QFileInfo(path).fileName(); });
             ASSERT_NE(found, names.end());
             QCheckBox* recent = pane().chkRecent;
             // Builds a single mouse event with a time of its own. No button counts as held during
             // a release, as the window system reports it.
             const auto send = [](QWidget* to, QEvent::Type type, quint64 at) {
                 const QPoint place(8, 8);
                 const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
                 QMouseEvent event(type, place, to->mapToGlobal(place), Qt::LeftButton, held, Qt::NoModifier);
                 event.setTimestamp(at);
                 QCoreApplication::sendEvent(to, &event);
             };
             send(*found, QEvent::MouseButtonPress, 10000);
             // The opening has to be through before the rest of the click is sent, or the Recent
             // box would not yet be the widget under the pointer.
             QCoreApplication::sendPostedEvents();
             // The release still goes to the label that took the press. The second press comes 200
             // ms after the first and goes to the box now in its place.
             send(*found, QEvent::MouseButtonRelease, 10090);
             send(recent, QEvent::MouseButtonPress, 10200);
             send(recent, QEvent::MouseButtonDblClick, 10200);
             send(recent, QEvent::MouseButtonRelease, 10280);
         }},
        {"command line", [](const QString& path) { Q_EMIT DatabaseEvents::instance().openFile(path, true); }},
    };
    // The same file is opened in both rounds; what differs is the road to it.
    const QString path = herdWith(QStringLiteral("Fresh.qbx"), {QStringLiteral("Cleo"), QStringLiteral("Dora")});
    // Another herd open first: Open then shows the open page listing both.
    window->OpenFile(herdWith(QStringLiteral("Other.qbx"), {QStringLiteral("Abe")}), true);
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        mainwindowtest::item(window, QStringLiteral("btnOpen"))->trigger();
        ASSERT_TRUE(window->isOpenPageShown());
        road.open(path);
        ASSERT_EQ(openFilePath(), path);
        expectHerdListed({"Cleo", "Dora"});
        EXPECT_TRUE(pane().lstSearch->isVisible());
        // The first two words of the road name the picture: "open page name, double-clicked" gives
        // "herd-opened-open-page", and "command line" gives "herd-opened-command-line".
        screenshots::saveScreen(QStringLiteral("herd-opened-") + QString::fromLatin1(road.what).section(QLatin1Char(' '), 0, 1).replace(QLatin1Char(' '), QLatin1Char('-')));
        // A click of its own afterwards still ticks Recent.
        clickRecent();
        EXPECT_TRUE(pane().chkRecent->isChecked());
        // Unticks Recent again, so that the next round does not start with it set.
        clickRecent();
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

// -------------------------------------------------------------- result line

TEST_F(ResultLine, FollowsTheSimpleSearch)
{
    // The numbers are padded to two digits, so "dog 07" is found in one name and "dog" in all
    // twelve, which gives the singular and the plural line.
    for (int i = 1; i <= 12; ++i) addNamed(QStringLiteral("Dog %1").arg(i, 2, 10, QLatin1Char('0')));
    window->searchPane().tabSearch->setValue(0);
    // Emptied so that the line for no result is the plain one: a first value naming the own stock
    // changes its wording, as the end of the test shows.
    window->searchPane().cboBreed->setEditText(QString());
    // A left-over text for the searches to empty; the check in the loop would prove nothing on a
    // line that was blank from the start.
    window->lblSubjectAnimal->setText(QStringLiteral("Rex - 2024"));
    struct Case {
        const char* typed;
        const char* line;
    };
    const Case cases[] = {
        {"dog 07", "1 result. Click to view.\nDouble click to edit."},
        {"dog", "12 results. Click to view.\nDouble click to edit."},
        {"cat", "No result found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type(QString::fromLatin1(c.typed));
        EXPECT_EQ(window->searchPane().lblResultsFound->text(), QString::fromLatin1(c.line));
        EXPECT_TRUE(textFit::textFits(window->searchPane().lblResultsFound)) << "both lines show whole";
        EXPECT_TRUE(window->lblSubjectAnimal->text().isEmpty());
    }
    // No row while the first value names the own stock: a hint to look wider.
    window->searchPane().cboBreed->setEditText(QStringLiteral("My ") + herdSettings().animalType);
    // The same search as the third case. Just the first value has changed, and with it the line,
    // which now adds the advice to try all records.
    type(QStringLiteral("cat"));
    EXPECT_EQ(window->searchPane().lblResultsFound->text(), QStringLiteral("No result found\nTry searching All Records."));
}

TEST_F(ResultLine, SumsUpTheFilterWithTheListsCount)
{
    // The three call names part the comparisons: "is" Brown fits Rex alone, "contains" fits Rex
    // and Max, and "is not" fits Max and Bob, since "Brown Bear" is another value than "Brown".
    add({.name = "Rex", .callname = "Brown"});
    add({.name = "Max", .callname = "Brown Bear"});
    add({.name = "Bob", .callname = "Black"});
    window->searchPane().tabSearch->setValue(1);
    window->searchPane().cboSearch->setEditText(QStringLiteral("Status"));
    window->searchPane().cboBreed->setEditText(QStringLiteral("All Records"));
    window->searchPane().cboSearch2->setEditText(QStringLiteral("Call Name"));
    window->searchPane().optCStock->setChecked(false);
    struct Case {
        int option;
        int rows;
        const char* comparison;
    };
    const Case cases[] = {{0, 1, "is"}, {1, 2, "contains"}, {2, 2, "is not"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comparison);
        window->searchPane().optContains.at(static_cast<size_t>(c.option))->setChecked(true);
        EXPECT_EQ(window->searchPane().checkSearchOption(), c.option);
        window->searchPane().cboBreed2->clear();
        window->searchPane().cboBreed2->setEditText(QStringLiteral("Brown"));
        window->searchPane().refreshSearch();
        EXPECT_EQ(window->searchPane().lstSearch->rowCount(), c.rows);
        // The sentence says "records" for a single one too, so the first case reads "1 records
        // found".
        EXPECT_EQ(window->lblSubjectAnimal->text(),
                  QStringLiteral("Search Result: %1 records found where Status is \"All Records\" and Call Name %2 "
                                 "\"Brown\"")
                      .arg(c.rows)
                      .arg(QString::fromLatin1(c.comparison)));
        // The blank after the number belongs to the check: without it, a count of 1 would also
        // pass for a line starting with 12.
        EXPECT_TRUE(window->searchPane().lblResultsFound->text().startsWith(QString::number(c.rows) + QLatin1Char(' ')));
    }
}

TEST_F(ResultLine, ComparisonIsTheFirstChosenOptionOrIs)
{
    // An exclusive group does not let its checked button be unchecked, so the group is loosened to
    // reach the state with no option chosen. That state has to read as 0, "is".
    window->searchPane().optContainsGroup()->setExclusive(false);
    for (QRadioButton* member : window->searchPane().optContains) member->setChecked(false);
    EXPECT_EQ(window->searchPane().checkSearchOption(), 0);
    window->searchPane().optContainsGroup()->setExclusive(true);
    // Taken from the last to the first, so 0 comes after 1 and is read as a choice and not as the
    // answer for no choice.
    for (int option : {2, 1, 0}) {
        window->searchPane().optContains.at(static_cast<size_t>(option))->setChecked(true);
        EXPECT_EQ(window->searchPane().checkSearchOption(), option);
    }
}

// ----------------------------------------------------------------- painting

TEST(SearchPaintingRules, NameColourBySexSelectionAndMode)
{
    // The two colours are shared settings that the dark cases expect to get back; the light cases
    // expect fixed colours for the sexes. Selection comes before both and gives white, and an
    // animal of neither sex keeps the colour passed in.
    publicVar.FontM = QColor(100, 150, 255);
    publicVar.FontF = QColor(255, 120, 200);
    const QColor own(10, 20, 30);
    using searchlist::Sex;
    struct Case {
        Sex sex;
        bool selected;
        bool dark;
        QColor expected;
    };
    const Case cases[] = {
        {Sex::Male, false, false, QColor(0, 0, 255)},    {Sex::Female, false, false, QColor(128, 0, 128)},
        {Sex::Other, false, false, own},                 {Sex::Male, false, true, publicVar.FontM},
        {Sex::Female, false, true, publicVar.FontF},     {Sex::Other, false, true, own},
        {Sex::Female, true, false, QColor(Qt::white)},   {Sex::Male, true, true, QColor(Qt::white)},
        {Sex::Other, true, false, QColor(Qt::white)},
    };
    for (const Case& c : cases) EXPECT_EQ(searchlist::nameColour(c.sex, c.selected, c.dark, own), c.expected);

    EXPECT_EQ(searchlist::sexOf(QStringLiteral("MALE")), Sex::Male);
    EXPECT_EQ(searchlist::sexOf(QStringLiteral("Female")), Sex::Female);
    // The whole word has to match, letter case aside; "males" merely starts with one and counts as
    // neither.
    EXPECT_EQ(searchlist::sexOf(QStringLiteral("males")), Sex::Other);
    EXPECT_EQ(searchlist::sexOf(QString()), Sex::Other);
}

TEST(SearchPaintingRules, PhotosKeepTheirProportionsInTheRow)
{
    struct Case {
        QSize picture;
        int cellHeight;
        bool stored;
        QRect expected;
        int nameX;
    };
    // A stored picture is fitted into a square as high as the cell: 200 x 100 in 20 becomes 20 x
    // 10, set 5 down, and the name starts 2 past it at 22. The placeholder is fitted into a square
    // of its own height: 16 x 12 becomes 12 x 9, and the name starts at 14.
    const Case cases[] = {
        {{200, 100}, 20, true, {0, 5, 20, 10}, 22},   // twice as wide as tall
        {{100, 200}, 20, true, {0, 0, 10, 20}, 12},   // twice as tall as wide
        {{64, 64}, 20, true, {0, 0, 20, 20}, 22},
        {{16, 12}, 20, false, {0, 6, 12, 9}, 14},     // the placeholder's box is its own height
        {{12, 16}, 20, false, {0, 2, 12, 16}, 14},
    };
    for (const Case& c : cases) {
        const searchlist::PhotoPlacement place = searchlist::placePhoto(c.picture, c.cellHeight, c.stored);
        EXPECT_EQ(place.picture, c.expected);
        EXPECT_EQ(place.nameX, c.nameX);
    }
    EXPECT_EQ(searchlist::nameBaseline(20), 16);
    EXPECT_EQ(searchlist::nameBaseline(21), 16);
}

class SearchPainting : public SearchPaneTest {
protected:
    // Paints one cell of the list through its painter, as the list does.
    QImage paintCell(int row, bool selected, const QPalette& palette, int width = 240, int height = 20)
    {
        RecordList* list = window->searchPane().lstSearch;
        QImage image(width, height, QImage::Format_RGB32);
        // A grey that none of the tests expects, so a pixel the painter left out cannot pass for a
        // white or dark band.
        image.fill(Qt::gray);
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = QRect(0, 0, width, height);
        option.palette = palette;
        option.font = list->font();
        // Assigned, not added, so that nothing of the list's present state, such as focus or the
        // mouse above it, gets into the picture. Selection comes in through the argument alone.
        option.state = QStyle::State_Enabled | QStyle::State_Active;
        if (selected) option.state |= QStyle::State_Selected;
        QPainter painter(&image);
        list->itemDelegate()->paint(&painter, option, list->model()->index(row, 0));
        return image;
    }
    static int countPixels(const QImage& image, const QColor& colour, const QRect& area)
    {
        // Just pixels of exactly this colour count. The smoothed edges of letters are mixed with
        // the background, so the tests ask for more than 5 pixels of a name's colour and not for a
        // full count.
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) n += image.pixelColor(x, y) == colour;
        return n;
    }
    // Measured in the list's font, the one paintCell() draws with; the two must agree for the
    // areas to lie over the names.
    int nameWidth(const QString& name) const { return QFontMetrics(window->searchPane().lstSearch->font()).horizontalAdvance(name); }
    QPalette lightPalette() const
    {
        // Starts from the list's palette and fixes the three colours the tests look for, so the
        // expected pixels do not hang on the desktop's theme.
        QPalette palette = window->searchPane().lstSearch->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        palette.setColor(QPalette::Highlight, QColor(0, 120, 0));
        return palette;
    }
};

TEST_F(SearchPainting, RowsAreBandedAndNamesColouredBySex)
{
    add({.name = "Adam", .sex = "Male"});
    add({.name = "Bella", .sex = "FEMALE"});
    add({.name = "Cody", .sex = "unknown"});
    type(QString());
    ASSERT_EQ(listed(), (QStringList{"Adam", "Bella", "Cody"}));
    const QPalette palette = lightPalette();
    struct Case {
        int row;
        bool selected;
        QColor background;
        QColor text;
    };
    // Rows 0 and 2 have the window colour and row 1 the tinted band. The last case paints row 1
    // again as selected, where the highlight replaces the band and white replaces the colour of
    // the sex.
    const Case cases[] = {
        {0, false, Qt::white, QColor(0, 0, 255)},
        {1, false, QColor(243, 247, 251), QColor(128, 0, 128)},
        {2, false, Qt::white, Qt::black},
        {1, true, QColor(0, 120, 0), Qt::white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const QImage image = paintCell(c.row, c.selected, palette);
        const QRect name(2, 0, nameWidth(listed().at(c.row)), 20);
        // The point lies near the right edge of the 240 pixel cell, well past these short names,
        // so it shows the background alone.
        EXPECT_EQ(image.pixelColor(230, 10), c.background);
        EXPECT_GT(countPixels(image, c.text, name), 5) << "the name in its colour";
        for (const QColor other : {QColor(0, 0, 255), QColor(128, 0, 128)}) {
            if (other != c.text) {
                EXPECT_EQ(countPixels(image, other, name), 0);
            }
        }
    }
}

TEST_F(SearchPainting, OwnStockGetsAHeartAfterTheNameInTextModeOnly)
{
    add({.name = "Mine", .deceased = "False", .sold = "False", .owner = "True"});
    // Owned but sold, so it is no own stock and gets no heart; it is the row in which the heart's
    // place has to stay plain.
    add({.name = "Nope", .deceased = "False", .sold = "True", .owner = "True"});
    type(QString());
    const QImage heart = pictures::heart_8().toImage();
    ASSERT_FALSE(heart.isNull());
    for (int row : {0, 1}) {
        const QImage image = paintCell(row, false, lightPalette());
        // Read from each picture, since the two rows have different bands.
        const QColor background = image.pixelColor(230, 10);
        // The heart's place, one pixel clear of the name's end.
        const QRect place(nameWidth(listed().at(row)) + 4, 3, heart.width() - 1, heart.height());
        // One pixel that differs from the background is enough to count as painted, so the test
        // does not depend on the heart's own colours.
        const bool painted = countPixels(image, background, place) < place.width() * place.height();
        EXPECT_EQ(painted, row == 0) << listed().at(row).toStdString();
    }
    // Photo mode draws no heart: the name moves right of the placeholder.
    window->searchPane().chkShowPhotos->setChecked(true);
    const QImage photo = paintCell(0, false, lightPalette());
    // The name's start is worked out with the same function and placeholder size the rules test
    // checks. The area then begins 2 pixels past the name's end, where a heart would stand.
    const int nameLeft = searchlist::placePhoto(pictures::photos().size(), 20, false).nameX;
    const QRect heartPlace(nameLeft + nameWidth(QStringLiteral("Mine")) + 2, 3, heart.width(), heart.height());
    EXPECT_EQ(countPixels(photo, Qt::white, heartPlace), heartPlace.width() * heartPlace.height());
}

TEST_F(SearchPainting, PhotoModeDrawsTheStoredPictureInFrontOfTheName)
{
    const QString id = add({.name = "Pic"});
    // Twice as wide as tall, so in a row of 20 it is drawn 20 x 10, from 5 to 14 down. The points
    // below lie inside it, above it and just right of it, and the name starts at 22.
    QImage red(200, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO pictures (nameId, pic0) VALUES (?, ?)"), {id, png}));

    window->searchPane().chkShowPhotos->setChecked(true);
    ASSERT_EQ(listed(), QStringList{"Pic"});
    const QImage image = paintCell(0, false, lightPalette());
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(10, 2), QColor(Qt::white)) << "a 20 x 10 picture centred in a 20-pixel row";
    EXPECT_EQ(image.pixelColor(21, 10), QColor(Qt::white));
    EXPECT_GT(countPixels(image, Qt::black, QRect(22, 0, nameWidth("Pic"), 20)), 5);

    window->searchPane().chkShowPhotos->setChecked(false);
    const QImage text = paintCell(0, false, lightPalette());
    // The picture is still stored; in text mode not one pixel of it may be drawn.
    EXPECT_EQ(countPixels(text, Qt::red, text.rect()), 0);
}

TEST_F(SearchPainting, DarkModeBandsAndNameColours)
{
    publicVar.FontM = QColor(100, 150, 255);
    add({.name = "Adam", .sex = "male"});
    add({.name = "Bob", .sex = "male"});
    type(QString());
    QPalette dark = lightPalette();
    // With a window colour of 30 in each part, the even row is expected at 15 and the odd row
    // black. Both are darker than the window, where the light palette leaves even rows as they
    // are.
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, Qt::white);
    const QImage even = paintCell(0, false, dark);
    const QImage odd = paintCell(1, false, dark);
    EXPECT_EQ(even.pixelColor(230, 10), QColor(15, 15, 15));
    EXPECT_EQ(odd.pixelColor(230, 10), QColor(Qt::black));
    EXPECT_GT(countPixels(even, publicVar.FontM, QRect(2, 0, nameWidth("Adam"), 20)), 5);
}

TEST_F(SearchPainting, LooksAreReadWithEachFillNotEachPaint)
{
    const QString id = add({.name = "Adam", .sex = "male"});
    type(QString());
    ASSERT_GT(countPixels(paintCell(0, false, lightPalette()), QColor(0, 0, 255), QRect(0, 0, 240, 20)), 5);

    // Changed behind the list's back. The next paint still shows the colour for a male, because a
    // row's looks were read with the fill; the search after it reads them anew.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET sex = 'female' WHERE id = ?"), {id}));
    EXPECT_GT(countPixels(paintCell(0, false, lightPalette()), QColor(0, 0, 255), QRect(0, 0, 240, 20)), 5)
        << "a paint reads nothing";
    type(QString());
    EXPECT_GT(countPixels(paintCell(0, false, lightPalette()), QColor(128, 0, 128), QRect(0, 0, 240, 20)), 5);

    // Rows of another filler are looked up once, on their first paint.
    window->searchPane().cboSearch->setEditText(QStringLiteral("Status"));
    window->searchPane().cboBreed->setEditText(QStringLiteral("All Records"));
    window->searchPane().cboSearch2->setEditText(QString());
    window->searchPane().refreshSearch();
    // The filter's fill leaves the looks unread, unlike the simple search. The first paint then
    // loads them, which is why the check is made both before and after painting a cell.
    EXPECT_FALSE(SearchListParts::of(window->searchPane().lstSearch).looks().isLoaded());
    EXPECT_GT(countPixels(paintCell(0, false, lightPalette()), QColor(128, 0, 128), QRect(0, 0, 240, 20)), 5);
    EXPECT_TRUE(SearchListParts::of(window->searchPane().lstSearch).looks().isLoaded());
}

TEST_F(SearchPainting, LooksOfLongAndShortListsOfAnotherFiller)
{
    // Short and long lists look up the animals of the rows they show.
    for (const int herd : {3, 2101}) {
        SCOPED_TRACE(herd);
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM tree")));
        // One transaction around the inserts; otherwise each of the 2101 would be a commit of its
        // own and the test slow.
        ASSERT_TRUE(herdConnection().begin());
        for (int i = 0; i < herd; ++i) {
            const bool male = i % 2 == 0;
            // Four digits in each name make the order by name the order of adding, so row 0 is a
            // male and row 1 a female. Row 1 is the only own stock, and the heart is looked for
            // there.
            add({.name = QStringLiteral("Animal %1").arg(i, 4, 10, QLatin1Char('0')), .sex = male ? "Male" : "female",
                 .deceased = "False", .sold = "False", .owner = i == 1 ? "True" : "False"});
        }
        ASSERT_TRUE(herdConnection().commit());
        window->searchPane().cboSearch->setEditText(QStringLiteral("Status"));
        window->searchPane().cboBreed->setEditText(QStringLiteral("All Records"));
        window->searchPane().cboSearch2->setEditText(QString());
        window->searchPane().refreshSearch();
        ASSERT_EQ(window->searchPane().lstSearch->rowCount(), herd);
        const QImage male = paintCell(0, false, lightPalette());
        const QImage female = paintCell(1, false, lightPalette());
        EXPECT_GT(countPixels(male, QColor(0, 0, 255), male.rect()), 5);
        EXPECT_GT(countPixels(female, QColor(128, 0, 128), female.rect()), 5);
        // Row 1 is the own stock: something is drawn after its name.
        const QRect heart(nameWidth(listed().at(1)) + 4, 3, 6, 8);
        // Fewer background pixels than the area holds means that something was drawn in it. The
        // area is a fixed 6 x 8, inside the place a heart takes after the name.
        EXPECT_LT(countPixels(female, female.pixelColor(230, 10), heart), heart.width() * heart.height());
    }
}

TEST_F(SearchPainting, TitlesShowPrefixAndSuffixWithoutStrayBlanks)
{
    add({.name = "Rex", .prefix = "Ch", .suffix = "Jr"});
    add({.name = "Max"});
    add({.name = "Ann", .suffix = "II"});
    type(QString());
    EXPECT_EQ(listed(), (QStringList{"Ann", "Max", "Rex"}));
    window->searchPane().chkShowPrefix->setChecked(true);
    // A missing prefix or suffix leaves no blank at either end: "Max" is exactly "Max". The order
    // stays, since Ann and Max have no prefix and come before "Ch".
    EXPECT_EQ(listed(), (QStringList{"Ann II", "Max", "Ch Rex Jr"}));
    window->searchPane().chkShowPrefix->setChecked(false);
    EXPECT_EQ(listed(), (QStringList{"Ann", "Max", "Rex"}));
}

// -------------------------------------------------------------- sort button

class SortButton : public SearchPaneTest {
protected:
    void press() { QTest::mouseClick(window->searchPane().cmdSort, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }
};

TEST_F(SortButton, TogglesBetweenDateAddedAndNameOrder)
{
    add({.name = "Cleo", .dateAdded = "2020-01-05"});
    add({.name = "Abe", .dateAdded = "2022-03-01"});
    add({.name = "Bess"});
    add({.name = "Dora", .dateAdded = "2019-07-30"});
    window->searchPane().tabSearch->setValue(1);
    window->searchPane().cboSearch->setEditText(QStringLiteral("Status"));
    window->searchPane().cboBreed->setEditText(QStringLiteral("All Records"));
    window->searchPane().cboSearch2->setEditText(QString());
    // The button toggles, so the start has to be known: the first press below means date order and
    // the second name order.
    ASSERT_FALSE(window->searchPane().sortByDateAdded);

    // The simple search's result makes way for the filter's.
    window->searchPane().txtFind->setText(QStringLiteral("abe"));
    ASSERT_EQ(listed(), QStringList{"Abe"});

    press();
    EXPECT_TRUE(window->searchPane().sortByDateAdded);
    // Bess has no date, and NULL sorts ahead of text. The others follow by 2019, 2020 and 2022;
    // the dates are stored with the year first, so sorting them as text sorts them by time.
    EXPECT_EQ(listed(), (QStringList{"Bess", "Dora", "Cleo", "Abe"}));
    EXPECT_EQ(window->searchPane().lstSearch->headings().value(0), QStringLiteral("Sort by date added"));
    // Asked of the model too, as the heading drawn comes from there and could differ from the one
    // the list reports.
    EXPECT_EQ(window->searchPane().lstSearch->model()->headerData(0, Qt::Horizontal).toString(),
              QStringLiteral("Sort by date added"));
    EXPECT_EQ(window->searchPane().lblResultsFound->text(), QStringLiteral("4 results. Click to view.\nDouble click to edit."));

    press();
    EXPECT_FALSE(window->searchPane().sortByDateAdded);
    EXPECT_EQ(listed(), (QStringList{"Abe", "Bess", "Cleo", "Dora"}));
    EXPECT_EQ(window->searchPane().lstSearch->headings().value(0), QStringLiteral("Right-click for options"));
}

TEST_F(SortButton, KeepsTheFiltersAnimalsInTheNewOrder)
{
    add({.name = "Cleo", .callname = "Spot", .dateAdded = "2020-01-05"});
    add({.name = "Abe", .callname = "Spot", .dateAdded = "2022-03-01"});
    // Bess has the earliest date but another call name. If the press lost the filter's second
    // condition, she would stand first in the new order.
    add({.name = "Bess", .callname = "Dot", .dateAdded = "2018-03-01"});
    window->searchPane().tabSearch->setValue(1);
    window->searchPane().cboSearch->setEditText(QStringLiteral("Status"));
    window->searchPane().cboBreed->setEditText(QStringLiteral("All Records"));
    window->searchPane().cboSearch2->setEditText(QStringLiteral("Call Name"));
    window->searchPane().optCStock->setChecked(false);
    window->searchPane().optContains.at(0)->setChecked(true);
    window->searchPane().cboBreed2->clear();
    window->searchPane().cboBreed2->setEditText(QStringLiteral("Spot"));
    window->searchPane().refreshSearch();
    ASSERT_EQ(listed(), (QStringList{"Abe", "Cleo"}));
    press();
    EXPECT_EQ(listed(), (QStringList{"Cleo", "Abe"}));
    // The call name is still bound as a value after the new sort, not written into the text, so
    // the condition and its values can be used together as before.
    EXPECT_TRUE(window->searchPane().searchSQLWhere.text.contains(QLatin1String("?")));
    EXPECT_EQ(window->lblSubjectAnimal->text(),
              QStringLiteral("Search Result: 2 records found where Status is \"All Records\" and Call Name is "
                             "\"Spot\""));
}

} // namespace
