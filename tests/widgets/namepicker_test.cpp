// The name chooser and the animal picker, driven offscreen on small herds.

#include "base/pictures.h"
#include "data/animals/animal.h"
#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "support/datesettingsguard.h"
#include "support/locale_guard.h"
#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "support/datesettingsguard.h"
#include "support/testdatabase.h"
#include "support/treevalue.h"
#include "widgets/controls/imagewell.h"
#include "widgets/frmnamepicker.h"
#include "widgets/namechooser.h"
#include "widgets/pickerdelegate.h"
#include "widgets/pickerlistmodel.h"
#include "widgets/pickerpreview.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QPainter>
#include <QSignalSpy>

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "support/animalrow.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Beast = AnimalRow;

// Every test gets its own database, user and herd. The tests write animals with add(), open a
// picker directly or through a chooser, and compare the names it lists.
class NamePickerTest : public ::testing::Test {
protected:
    // The British locale puts the day first: 10/05/2020 is 10 May 2020.
    NamePickerTest() : locale_(QLocale(QLocale::English, QLocale::UnitedKingdom))
    {
        // Sets how far before a child's birth a father may be born: for a birth on 10 May 2020 the
        // limit is 10 May 2005.
        user_->lifeYears = 15;
        user_->country = QStringLiteral("United Kingdom");
        // The setting is a text, not a bool; the picture test switches it to "True".
        user_->storePhotos = QStringLiteral("False");
        publicVar.A = std::make_shared<Animal>();
    }
    ~NamePickerTest() override
    {
        // A picker can outlive its test and would be handed to the next one with the old herd.
        // This body runs before the members are destroyed, so the database still exists while the
        // picker goes.
        if (frmNamePicker* picker = frmNamePicker::current()) delete picker;
    }

    // Stores one animal and returns its id. A failed insert reports the database error, but the
    // test runs on with an empty id.
    QString add(const Beast& b)
    {
        const QString id = insertAnimalRow(database_.connection(), b);
        EXPECT_FALSE(id.isEmpty()) << database_.connection().lastError().toStdString();
        return id;
    }
    // Reads the stored column itself, to tell what was written from what the window shows.
    QString parentOf(const QString& id, const char* column)
    {
        return treeValue(database_.connection(), id, column);
    }
    // Gives the names in the order of the rows, so comparing the result checks the filter and the
    // sorting together.
    static QStringList listed(const frmNamePicker& picker)
    {
        QStringList names;
        const PickerListModel& model = *picker.model();
        for (int row = 0; row < model.rowCount(); ++row)
            names << model.index(row, pickerQuery::Name).data().toString();
        return names;
    }
    // Gives -1 when the name is not listed.
    static int rowOf(const frmNamePicker& picker, const QString& name) { return listed(picker).indexOf(name); }

    PublicVarGuard guard_;
    ScriptedMessages messages_;
    // The order of these members matters: the herd is built from the database and the user, and
    // the date guard from the user, so both must be declared before them.
    TestDatabase database_;
    std::shared_ptr<User> user_ = std::make_shared<User>();
    // The herd the pickers and choosers are handed: this file with these settings.
    std::shared_ptr<Herd> herd_ = std::make_shared<Herd>(database_.shared(), user_, HerdFolders::under(database_.folder()));
    DateSettingsGuard dates_{user_};
    LocaleGuard locale_;
};

// A record window holding one animal, with its birth date and parent choosers.
struct RecordWindow {
    RecordWindow(const std::shared_ptr<Herd>& herd, const QString& animalId, const QString& birthDate)
    {
        // The chooser is handed only the herd and its parent window. The animal's id and birth
        // date therefore reach the picker through this window's property and its named field.
        window.setObjectName(QStringLiteral("frmAddRecord"));
        window.setProperty("recordId", animalId);
        dob = new QLineEdit(birthDate, &window);
        dob->setObjectName(QStringLiteral("txtDOB"));
        father = new nameChooser(heldHerd(herd), &window);
        father->setObjectName(QStringLiteral("picFather"));
        // Limits the picker to males.
        father->findSex = QStringLiteral("male");
        father->setGeometry(0, 30, 340, 26);
        window.resize(400, 80);
        window.show();
    }
    // Declared first because the field and the chooser are its children and are destroyed with it.
    QWidget window;
    QLineEdit* dob = nullptr;
    nameChooser* father = nullptr;
};

TEST_F(NamePickerTest, FindOpensThePickerWithTheLikelyFathersOfTheRecord)
{
    const QString sire = add({.name = "Sire", .dob = "2001-01-01"});
    const QString dam = add({.name = "Dam", .sex = "female", .dob = "2001-01-01"});
    const QString child = add({.name = "Child", .dob = "2020-05-10", .fatherId = sire, .motherId = dam});
    // Born one day after the lower limit, so he is listed. His parents differ from the child's,
    // which shows that having parents on record does not rule a father out.
    add({.name = "JustInside", .dob = "2005-05-11", .fatherId = "90", .motherId = "91"});
    // Both ends of the range are excluded: an animal born exactly fifteen years before the child,
    // or on the same day, is not offered.
    add({.name = "OnLowerBound", .dob = "2005-05-10"});
    add({.name = "OnBirthday", .dob = "2020-05-10"});
    // Without a birth date nothing speaks against the animal, so it stays in the list.
    add({.name = "Undated"});
    // Male and born within the range, but left out because he shares the child's father.
    add({.name = "Brother", .dob = "2016-01-01", .fatherId = sire});
    add({.name = "Daughter", .sex = "female", .dob = "2016-01-01"});

    RecordWindow record(herd_, child, QStringLiteral("10/05/2020"));
    QTest::mouseClick(record.father->btnChoose, Qt::LeftButton);

    frmNamePicker* picker = frmNamePicker::current();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->size(), QSize(1000, 473));
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    EXPECT_EQ(picker->minimumSize(), picker->maximumSize());
    // The name joins the object names of the record window and of the chooser that opened the
    // picker.
    EXPECT_EQ(picker->frmName, QStringLiteral("_frmAddRecord._wrapper_picFather"));
    ASSERT_TRUE(picker->subjectDOB.has_value());
    EXPECT_EQ(picker->subjectDOB->date(), QDate(2020, 5, 10));
    EXPECT_EQ(listed(*picker), QStringList({"JustInside", "Undated"}));
    EXPECT_EQ(picker->lblresultscount->text(), QStringLiteral("2 records"));
    // The id column is part of the model but has no width, so the user does not see it.
    EXPECT_EQ(picker->lstPickName->columnWidth(pickerQuery::Id), 0);

    // Another chooser of the same kind gets no date.
    QWidget weighing;
    // This window has no birth date field and no recordId.
    weighing.setObjectName(QStringLiteral("frmAddWeight"));
    auto* other = new nameChooser(heldHerd(herd_), &weighing);
    other->setObjectName(QStringLiteral("picName"));
    weighing.show();
    QTest::mouseClick(other->btnChoose, Qt::LeftButton);
    // The second chooser gets the same picker object, so the birth date from the first one has to
    // be cleared and the name rewritten, or the old filter would apply to the wrong animal.
    EXPECT_EQ(frmNamePicker::current(), picker);
    EXPECT_FALSE(picker->subjectDOB.has_value());
    EXPECT_EQ(picker->frmName, QStringLiteral("_frmAddWeight._wrapper_picName"));
}

TEST_F(NamePickerTest, SelectingWritesTheChooserAndCancelPutsBackWhatItHeld)
{
    const QString first = add({.name = "First"});
    add({.name = "Second", .sex = "female"});
    nameChooser chooser(heldHerd(herd_));
    chooser.setObjectName(QStringLiteral("picName"));
    chooser.show();
    chooser.txtId->setText(first);
    EXPECT_EQ(chooser.txtName->text(), QStringLiteral("First"));  // an id written shows its name

    QTest::mouseClick(chooser.btnChoose, Qt::LeftButton);
    frmNamePicker* picker = frmNamePicker::current();
    ASSERT_NE(picker, nullptr);
    // Selecting a row writes id and name into the chooser at once, before OK is pressed.
    picker->lstPickName->selectRow(rowOf(*picker, QStringLiteral("Second")));
    EXPECT_EQ(chooser.txtName->text(), QStringLiteral("Second"));
    EXPECT_NE(chooser.txtId->text(), first);
    EXPECT_TRUE(picker->lblPopup->text().startsWith(QStringLiteral("Second\n")));

    // Because the selection was already written, Cancel has to restore both fields to what they
    // held when the picker opened.
    QTest::mouseClick(picker->btnCancel, Qt::LeftButton);
    EXPECT_EQ(chooser.txtId->text(), first);
    EXPECT_EQ(chooser.txtName->text(), QStringLiteral("First"));

    QTest::mouseClick(chooser.btnClear, Qt::LeftButton);
    EXPECT_TRUE(chooser.txtId->text().isEmpty());
    EXPECT_TRUE(chooser.txtName->text().isEmpty());
}

TEST_F(NamePickerTest, SearchShowAllSortAndCount)
{
    // Stored names have a backtick in place of an apostrophe. The list shows O'Hara, and a search
    // typed as O'H must still match the stored form.
    add({.name = "O`Hara"});
    add({.name = "Alma", .owner = "True"});
    // Gone and Sold are owned too, but a deceased or sold animal does not count as current stock,
    // which leaves Alma and Zed.
    add({.name = "Gone", .owner = "True", .deceased = "True"});
    add({.name = "Sold", .owner = "True", .sold = "True"});
    add({.name = "Zed", .sex = "female", .owner = "True"});
    nameChooser chooser(heldHerd(herd_));
    // Makes the picker open with the My Stock box checked.
    chooser.listMine = true;
    chooser.show();
    QTest::mouseClick(chooser.btnChoose, Qt::LeftButton);
    frmNamePicker* picker = frmNamePicker::current();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->optCStock->isChecked());
    EXPECT_EQ(listed(*picker), QStringList({"Alma", "Zed"}));

    picker->optCStock->setChecked(false);
    QTest::keyClicks(picker->txtFind, QStringLiteral("O'H"));
    EXPECT_EQ(listed(*picker), QStringList({"O'Hara"}));
    EXPECT_EQ(picker->lblDisplayMsg->text(), QStringLiteral("Custom search"));

    // Checks the box again so that Show All has something to undo.
    picker->optCStock->setChecked(true);
    QTest::mouseClick(picker->btnShowAll, Qt::LeftButton);
    EXPECT_FALSE(picker->optCStock->isChecked());
    EXPECT_FALSE(picker->myStock);
    EXPECT_TRUE(picker->txtFind->text().isEmpty());
    EXPECT_EQ(listed(*picker), QStringList({"Alma", "Gone", "O'Hara", "Sold", "Zed"}));
    EXPECT_EQ(picker->lblresultscount->text(), QStringLiteral("5 records"));

    QHeaderView* header = picker->lstPickName->horizontalHeader();
    // Clicks the Name heading 5 pixels inside its left edge, at the place where the section
    // currently stands.
    const auto pressName = [header] {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(pickerQuery::Name) + 5, header->height() / 2));
    };
    // A heading sorts the last list of likely choices (here My Stock).
    pressName();
    // The list of likely choices starts in ascending order, so the first press turns it round and
    // the second restores it.
    EXPECT_EQ(listed(*picker), QStringList({"Zed", "Alma"}));
    pressName();
    EXPECT_EQ(listed(*picker), QStringList({"Alma", "Zed"}));
}

TEST_F(NamePickerTest, ParentLinkNeverOffersTheChildOrItsDescendantsAndWritesOnceOnOk)
{
    // The family runs Grandsire, Sire, Son, with Dam as Sire's mother. Mate and Other are
    // unrelated males.
    const QString grandsire = add({.name = "Grandsire"});
    const QString sire = add({.name = "Sire", .fatherId = grandsire});
    const QString son = add({.name = "Son", .fatherId = sire});
    const QString dam = add({.name = "Dam", .sex = "female"});
    const QString mate = add({.name = "Mate"});
    const QString other = add({.name = "Other"});
    // Dam is stored after Sire, so the link to her is added afterwards. It is there to show that a
    // new father leaves the mother alone.
    database_.exec(QStringLiteral("UPDATE tree SET motherId = ? WHERE id = ?"), {dam, sire});

    frmNamePicker* picker = frmNamePicker::instance(herd_);
    // This mode makes OK write the link into the child's row, and strSex decides which parent is
    // written. Both are set before chooseParent(), which fills the list.
    picker->linkchildwithParent = true;
    picker->strSex = QStringLiteral("male");
    picker->chooseParent(sire);
    // Sire is the child and Son his descendant, so either as father would close a loop. Dam is
    // female. The present father, Grandsire, stays on offer.
    EXPECT_EQ(listed(*picker), QStringList({"Grandsire", "Mate", "Other"}));

    picker->lstPickName->setFocus();
    // Starting on Grandsire in row 0, two presses of Down lead to Other in row 2, and the preview
    // follows the keyboard.
    picker->lstPickName->selectRow(0);
    QTest::keyClick(picker->lstPickName, Qt::Key_Down);
    QTest::keyClick(picker->lstPickName, Qt::Key_Down);
    EXPECT_EQ(picker->lstPickName->currentIndex().row(), 2);
    EXPECT_TRUE(picker->lblPopup->text().startsWith(QStringLiteral("Other\n")));
    // In this mode moving through the rows writes nothing; the stored father is still Grandsire.
    EXPECT_EQ(parentOf(sire, "fatherId"), grandsire);
    QTest::mouseClick(picker->btnCancel, Qt::LeftButton);
    EXPECT_EQ(parentOf(sire, "fatherId"), grandsire);
    EXPECT_EQ(frmNamePicker::current(), nullptr);

    // Cancel ended the first picker, so its pointer is no longer used, and the new one has to be
    // given its options again.
    picker = frmNamePicker::instance(herd_);
    picker->linkchildwithParent = true;
    picker->strSex = QStringLiteral("male");
    picker->chooseParent(sire);
    picker->lstPickName->selectRow(rowOf(*picker, QStringLiteral("Mate")));
    QTest::mouseClick(picker->btnOk, Qt::LeftButton);
    EXPECT_EQ(parentOf(sire, "fatherId"), mate);
    EXPECT_EQ(parentOf(sire, "motherId"), dam);
    EXPECT_TRUE(messages_.texts().isEmpty());

    // A record window's father chooser for a stored animal leaves out the
    // animal and the generations below it: Mate is now the sire of Sire.
    EXPECT_EQ(frmNamePicker::current(), nullptr);
    // The birth date is empty, so no date range narrows this list.
    RecordWindow record(herd_, mate, QString());
    QTest::mouseClick(record.father->btnChoose, Qt::LeftButton);
    ASSERT_NE(frmNamePicker::current(), nullptr);
    // Mate himself and his descendants Sire and Son are missing. Grandsire is offered, since he is
    // no longer linked to Sire.
    EXPECT_EQ(listed(*frmNamePicker::current()), QStringList({"Grandsire", "Other"}));
    // These two are named in the lists but their ids are not needed; the macro silences the
    // compiler's warning.
    Q_UNUSED(son);
    Q_UNUSED(other);
}

// A long list holds the ids of its rows and reads the cells of the rows
// shown, a page at a time.
TEST_F(NamePickerTest, ALongListReadsOnlyThePagesItShows)
{
    // One transaction spares a commit for each of the many inserts.
    ASSERT_TRUE(database_.connection().begin());
    // Three pages of rows. The numbers are padded with zeros so that sorting by name follows the
    // number: Pup 009 comes before Pup 010.
    for (int i = 0; i < 3 * PickerListModel::pageRows; ++i)
        add({.name = QStringLiteral("Pup %1").arg(i, 3, 10, QChar('0'))});
    ASSERT_TRUE(database_.connection().commit());
    frmNamePicker* picker = frmNamePicker::instance(herd_);
    picker->showAll();
    // Lets the view handle its pending events, and so ask for the rows it shows, before the pages
    // are counted.
    QCoreApplication::processEvents();
    const PickerListModel& model = *picker->model();
    // The row count covers the whole list although the cells of a single page have been read.
    ASSERT_EQ(model.rowCount(), 3 * PickerListModel::pageRows);
    EXPECT_EQ(model.pagesRead(), 1);
    const int last = model.rowCount() - 1;
    EXPECT_EQ(model.index(last, pickerQuery::Name).data().toString(), QStringLiteral("Pup %1").arg(last));
    EXPECT_EQ(model.index(last, pickerQuery::Sex).data(PickerListModel::SexRole).toString(), QStringLiteral("male"));
    // Asking for the last row read the third page and skipped the second, which makes two. The sex
    // came from the same row and cost no further read.
    EXPECT_EQ(model.pagesRead(), 2);
}

TEST_F(NamePickerTest, CellTextsComeFromTheRowAndAnEmptyAddedDateEmptiesOnlyItsCell)
{
    PickerListModel::Row row;
    // The values stand in column order, from the id at 0 to the added date at 8.
    row.values = {"7", "Van`s", "O`Hara-chr47-", "Jr", "female", "", "Rex`", "C1", ""};
    EXPECT_EQ(PickerListModel::cellText(row, pickerQuery::Prefix, user_.get()), QStringLiteral("Van's"));
    // The backtick becomes an apostrophe and -chr47- becomes a slash, the character with code 47.
    EXPECT_EQ(PickerListModel::cellText(row, pickerQuery::Name, user_.get()), QStringLiteral("O'Hara/"));
    EXPECT_EQ(PickerListModel::cellText(row, pickerQuery::Sex, user_.get()), QStringLiteral("female"));
    EXPECT_EQ(PickerListModel::cellText(row, pickerQuery::Dob, user_.get()), QString());
    // The breed is shown as stored: the backtick is not converted here as it is in the prefix and
    // the name.
    EXPECT_EQ(PickerListModel::cellText(row, pickerQuery::Breed, user_.get()), QStringLiteral("Rex`"));
    EXPECT_EQ(PickerListModel::cellText(row, pickerQuery::DateAdded, user_.get()), QString());
    row.values[pickerQuery::DateAdded] = QStringLiteral("2021-03-04");
    // A stored date is turned from year-month-day into the day-first form.
    EXPECT_EQ(PickerListModel::cellText(row, pickerQuery::DateAdded, user_.get()), QStringLiteral("04/03/2021"));
    row.values[pickerQuery::Sex] = QStringLiteral("other");
    // A sex other than male or female leaves the cell blank.
    EXPECT_EQ(PickerListModel::cellText(row, pickerQuery::Sex, user_.get()), QString());
    // There are nine values, so index 9 lies past the end and must give an empty text, not an
    // invalid access.
    EXPECT_EQ(PickerListModel::cellText(row, 9, user_.get()), QString());
}

} // namespace

namespace {

TEST(NamePickerPainting, RowColoursBySexAndSelection)
{
    PublicVarGuard guard;
    // These two colours are used for the dark scheme and have to be set before coloursFor(true) is
    // called. The light scheme keeps its blue and purple regardless.
    publicVar.FontM = QColor(0, 255, 255);
    publicVar.FontF = QColor(255, 180, 255);
    const PickerDelegate::SexColours light = PickerDelegate::coloursFor(false);
    const PickerDelegate::SexColours dark = PickerDelegate::coloursFor(true);
    struct Case {
        QString sex;
        bool selected;
        // A reference to light or dark above, which therefore have to outlive the cases.
        const PickerDelegate::SexColours& colours;
        QColor expected;  // invalid: the view's own colour
    };
    // The case of the letters does not matter, and selection wins over sex: a selected row is
    // white in both schemes. An unknown or empty sex gives an invalid colour.
    const std::vector<Case> cases{
        {"male", false, light, QColor(0, 0, 255)},      {"MALE", false, light, QColor(0, 0, 255)},
        {"female", false, light, QColor(128, 0, 128)},  {"male", false, dark, QColor(0, 255, 255)},
        {"Female", false, dark, QColor(255, 180, 255)}, {"male", true, light, QColor(255, 255, 255)},
        {"female", true, dark, QColor(255, 255, 255)},  {"undefined", false, light, QColor()},
        {"", false, dark, QColor()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.sex + (c.selected ? " selected" : "")).toStdString());
        EXPECT_EQ(PickerDelegate::textColour(c.sex, c.selected, c.colours), c.expected);
    }
}

TEST_F(NamePickerTest, StatusLinesStayReadableInLightAndDarkWindows)
{
    frmNamePicker* picker = frmNamePicker::instance(herd_);
    QPalette light = picker->palette();
    light.setColor(QPalette::Window, QColor(240, 240, 240));
    light.setColor(QPalette::WindowText, QColor(0, 0, 0));
    picker->setPalette(light);
    EXPECT_EQ(picker->lblresultscount->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(picker->lblDisplayMsg->palette().color(QPalette::WindowText), QColor(0, 0, 0));

    QPalette dark = light;
    // Only the background changes and the text colour stays black. The labels must therefore judge
    // by the background and choose a light colour themselves.
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    picker->setPalette(dark);
    EXPECT_EQ(picker->lblresultscount->palette().color(QPalette::WindowText), QColor(253, 254, 254));
    // This colour differs from that of the count label by one in its blue part, so the two
    // expectations cannot be swapped.
    EXPECT_EQ(picker->lblDisplayMsg->palette().color(QPalette::WindowText), QColor(253, 254, 253));
}

TEST_F(NamePickerTest, HeartFollowsTheNamesOfMyStockOnly)
{
    add({.name = "Kept", .owner = "True"});
    add({.name = "Stray"});
    frmNamePicker* picker = frmNamePicker::instance(herd_);
    picker->showAll();
    // Checks the model's indexes, parents and signals while it is in use, and aborts the run at
    // the first inconsistency.
    QAbstractItemModelTester tester(picker->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    // Paints one name cell onto a white picture through the view's own delegate and counts the red
    // pixels where the heart belongs.
    const auto heartPixels = [picker](int row) {
        const QModelIndex index = picker->model()->index(row, pickerQuery::Name);
        QStyleOptionViewItem option;
        option.initFrom(picker->lstPickName);
        // A fixed cell at the origin keeps the pixel positions independent of the window's layout.
        option.rect = QRect(0, 0, 200, 20);
        QImage image(option.rect.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the picture is read.
            QPainter painter(&image);
            picker->lstPickName->itemDelegate()->paint(&painter, option, index);
        }
        // The heart follows a 2 pixel margin, the name and a 3 pixel gap. For a name 30 pixels
        // wide the loops look at x from 35 to 42 and y from 3 to 10.
        const int left = 2 + QFontMetrics(option.font).horizontalAdvance(index.data().toString()) + 3;
        int reddish = 0;
        for (int y = 3; y < 11; ++y)
            for (int x = left; x < left + 8; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Strong red with weak green and blue counts, so neither the white ground nor blue
                // text is mistaken for the heart.
                if (pixel.red() > 150 && pixel.green() < 120 && pixel.blue() < 120) ++reddish;
            }
        return reddish;
    };
    ASSERT_EQ(listed(*picker), QStringList({"Kept", "Stray"}));
    EXPECT_GT(heartPixels(0), 0);
    EXPECT_EQ(heartPixels(1), 0);
}

TEST_F(NamePickerTest, PreviewShowsElevenLinesOfDetails)
{
    const QString sire = add({.name = "Sire"});
    const QString pup = add({.name = "Pup", .dob = "2020-05-10", .fatherId = sire});
    database_.exec(QStringLiteral("UPDATE tree SET tag = 'T1', cage = 'C2', colour = 'Red' WHERE id = ?"), {pup});
    struct Case {
        QString country;
        QString colourLine;
    };
    // The user's country decides the spelling of the colour label.
    for (const Case& c : std::vector<Case>{{"Canada", "Color: Red"}, {"United Kingdom", "Colour: Red"}}) {
        SCOPED_TRACE(c.country.toStdString());
        // The herd holds this same user object, so the change also reaches detailsText(), which is
        // given the herd.
        user_->country = c.country;
        Animal animal;
        animal.setAnimal(database_.connection(), *user_, pup, true, nullptr);
        const QStringList lines = pickerPreview::detailsText(animal, herd_.get()).split(QLatin1Char('\n'));
        // Ends the test before the fixed indexes below could run past the end of a shorter list.
        ASSERT_EQ(lines.size(), 11);
        EXPECT_EQ(lines[0], QStringLiteral("Pup"));
        EXPECT_EQ(lines[1], QStringLiteral("Reg#: T1"));
        EXPECT_EQ(lines[2], QStringLiteral("Cage: C2"));
        EXPECT_EQ(lines[3], c.colourLine);
        EXPECT_EQ(lines[5], QStringLiteral("Sex: male"));
        EXPECT_EQ(lines[6], QStringLiteral("DOB:  ") + animal.strDOB);
        EXPECT_EQ(lines[9], QStringLiteral("Father: Sire"));
        // A missing value leaves its label in place, so the number of lines stays the same for
        // every animal.
        EXPECT_EQ(lines[10], QStringLiteral("Mother: "));
    }

    // An empty animal still has every line.
    EXPECT_EQ(pickerPreview::detailsText(Animal(), herd_.get()).split(QLatin1Char('\n')).size(), 11);
}

} // namespace

namespace {

TEST_F(NamePickerTest, PreviewPictureComesFromTheDatabaseWhenPicturesAreStoredThere)
{
    user_->storePhotos = QStringLiteral("True");
    const QString pictured = add({.name = "Pictured"});
    add({.name = "Plain"});
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray jpeg;
    {
        // The block closes the buffer, so the JPEG bytes are complete before they are stored.
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(red.save(&buffer, "JPG"));
    }
    database_.exec(QStringLiteral("INSERT INTO pictures (nameId, pic0) VALUES (?, ?)"), {pictured, jpeg});

    nameChooser chooser(heldHerd(herd_));
    chooser.show();
    QTest::mouseClick(chooser.btnChoose, Qt::LeftButton);
    frmNamePicker* picker = frmNamePicker::current();
    ASSERT_NE(picker, nullptr);
    picker->lstPickName->selectRow(rowOf(*picker, QStringLiteral("Pictured")));
    // Gives the middle pixel of the preview, or an invalid colour when there is no picture. An
    // invalid colour has a red part of 0 and so fails the check for red.
    const auto centre = [picker] {
        const QImage shown = picker->imgPopup->image().toImage();
        return shown.isNull() ? QColor() : shown.pixelColor(shown.width() / 2, shown.height() / 2);
    };
    const QColor shown = centre();
    // JPEG does not keep colours exactly, so the check asks for clearly red and not for pure red.
    EXPECT_GT(shown.red(), 200);
    EXPECT_LT(shown.green(), 60);
    picker->lstPickName->selectRow(rowOf(*picker, QStringLiteral("Plain")));
    // An animal without a picture gets the general one from pictures::photos(); the red picture of
    // the row before must not stay.
    EXPECT_EQ(centre(), pictures::photos().toImage().pixelColor(pictures::photos().width() / 2,
                                                                 pictures::photos().height() / 2));
    EXPECT_TRUE(picker->lblPopup->text().startsWith(QStringLiteral("Plain\n")));
}

} // namespace

namespace {

TEST_F(NamePickerTest, MultiSelectWritesEveryChosenIdInListOrder)
{
    const QString a = add({.name = "Ann", .sex = "female"});
    add({.name = "Bea", .sex = "female"});
    const QString c = add({.name = "Cat", .sex = "female"});
    // Declared before the two fields so that they are destroyed first and leave their parent;
    // otherwise it would try to delete objects on the stack.
    QWidget host;
    QLineEdit name(QStringLiteral("kept"), &host);
    QLineEdit id(&host);
    frmNamePicker* picker = frmNamePicker::instance(herd_, &host);
    // Set before chooseName(), which opens the list for the choice.
    picker->multiSelect = true;
    picker->chooseName(&name, &id, false, QStringLiteral("female"), name.text(), QStringLiteral("frmAddBulkMating"),
                       std::nullopt);
    ASSERT_EQ(listed(*picker), QStringList({"Ann", "Bea", "Cat"}));
    // Cat is selected first, then all three, and then Bea is taken out again. The ids must still
    // come in list order, Ann before Cat, and not in the order of selection.
    picker->lstPickName->selectRow(2);
    QTest::keyClick(picker->lstPickName->viewport(), Qt::Key_A, Qt::ControlModifier);
    picker->lstPickName->selectionModel()->select(picker->model()->index(1, 0),
                                                  QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    EXPECT_EQ(id.text(), a + QLatin1Char(',') + c);
    // With several animals chosen only the ids are written; the name field keeps its text.
    EXPECT_EQ(name.text(), QStringLiteral("kept"));
}

TEST_F(NamePickerTest, DoubleClickLinksTheParentLikeOk)
{
    const QString child = add({.name = "Child"});
    const QString dam = add({.name = "Dam", .sex = "female"});
    frmNamePicker* picker = frmNamePicker::instance(herd_);
    picker->linkchildwithParent = true;
    picker->strSex = QStringLiteral("female");
    picker->chooseParent(child);
    ASSERT_EQ(listed(*picker), QStringList({"Dam"}));
    // The spy is connected before the clicks, since the picker is gone after them.
    QSignalSpy linked(picker, &frmNamePicker::parentLinked);
    // visualRect() is relative to the viewport, so the clicks go to the viewport and not to the
    // table itself.
    const QRect cell = picker->lstPickName->visualRect(picker->model()->index(0, pickerQuery::Name));
    QTest::mouseClick(picker->lstPickName->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(picker->lstPickName->viewport(), Qt::LeftButton, {}, cell.center());
    // strSex is female, so the mother is written and the father stays empty.
    EXPECT_EQ(parentOf(child, "motherId"), dam);
    EXPECT_EQ(parentOf(child, "fatherId"), QString());
    // The click and the double click together make one link, although the row is pressed more than
    // once.
    EXPECT_EQ(linked.count(), 1);
    EXPECT_EQ(frmNamePicker::current(), nullptr);
}

} // namespace
