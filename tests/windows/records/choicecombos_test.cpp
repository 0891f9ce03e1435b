// The record window's choice boxes: lists built when they open, the text in
// the box kept, the sex words of the settings, the colour word of the
// country, and the species list files with their missing-file warning.

#include "recordwindowfixture.h"

#include "base/language.h"
#include "data/lists/choicelists.h"
#include "widgets/controls/basiccontrols.h"

#include "support/testfiles.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Checks how the record window's choice boxes fill and what they leave alone. Each case prepares
// stored values, settings or list files first, then opens the window, types into a box and opens
// its list, and compares the rows and the text. The value lists are filled by opening them, not by
// pointing at the box, and a refill must not touch what was typed. The two warnings here are
// compared whole with the recorded messages, so their wording has to match to the letter.
const QString colourWarning = QStringLiteral(
    "Colors file is missing or empty.\n"
    "If you don't want to use a Colors file turn off this option in Settings.\n"
    "This list will be still be filled with previously used color entries and you can enter new colors directly here.");
const QString breedWarning = QStringLiteral(
    "Breeds file is missing or empty.\n"
    "If you don't want to use a Breeds file turn off this option in Settings.\n"
    "This list will be still be filled with previously used breed entries and you can enter new breeds directly here.");

// Helpers that work a box as a user would. The settings they change are the shared ones behind
// herdSettings(), so cases call useListFiles before they open the window.
class ChoiceCombosTest : public RecordWindowFixture {
protected:
    ComboBox* combo(frmAddRecord* window, const QString& name) const { return window->control<ComboBox>(name); }
    // Opens the box's list as a click on its arrow does, and closes it again.
    static void openList(ComboBox* box)
    {
        // The rows stay in the box after the popup is hidden, which lets the cases read them with
        // rowsOf.
        box->showPopup();
        box->hidePopup();
    }
    static void type(ComboBox* box, const QString& text)
    {
        // keyClicks adds to what is there, so the box is emptied first. Real key events are sent
        // because setText would bypass the box's key handling.
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), text);
    }
    static void pointAt(ComboBox* box)
    {
        QTest::mouseMove(box, box->rect().center());
        // The enter event is also sent directly, so the box gets one even where the simulated move
        // brings none. sendEvent delivers before it returns, so an event on the stack is enough.
        QEnterEvent enter(box->rect().center(), box->mapToGlobal(box->rect().center()),
                          box->mapToGlobal(box->rect().center()));
        QCoreApplication::sendEvent(box, &enter);
    }
    void useListFiles(const QString& species)
    {
        // The setting is text, not a bool. The species picks the file names, so it must be the one
        // the files were written for.
        herdSettings().useBreedColorLists = QStringLiteral("true");
        herdSettings().animalType = species;
    }
};

TEST_F(ChoiceCombosTest, ListsOpenWithTheStoredValuesAndKeepTheText)
{
    struct Case {
        const char* box;
        const char* column;
        Page page;
    };
    // Each box reads its own column, so values stored for one case do not show up in the next.
    const Case cases[] = {
        {"cboPrefix", "prefix", Details},
        {"cboSuffix", "suffix", Details},
        {"cboColour", "colour", Details},
        {"cboBreed", "breed", Details},
        {"cboDeceasedReason", "deceasedReason", Status},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const QString column = QString::fromLatin1(c.column);
        // Of these five only Alder and Zed may be offered: unknown, a blank and empty text are
        // left out, and the rest is sorted.
        for (const char* value : {"Zed", "Alder", "unknown", " ", ""}) store(column, QString::fromLatin1(value));
        frmAddRecord* window = open();
        showPage(window, c.page);
        ComboBox* box = combo(window, QString::fromLatin1(c.box));
        // The reason for a death goes with the Deceased tick, which is set before anything is
        // typed there.
        if (QString::fromLatin1(c.box) == QLatin1String("cboDeceasedReason"))
            window->control<QCheckBox>(QStringLiteral("chkDeceased"))->setChecked(true);
        // Mine is not among the stored values, so a refill that picked a row or reset the text
        // would show.
        type(box, QStringLiteral("Mine"));

        pointAt(box);  // pointing changes nothing
        // Still empty although values are stored: neither opening the window nor typing nor
        // pointing fills the list.
        EXPECT_EQ(box->count(), 0);
        EXPECT_EQ(box->currentText(), QStringLiteral("Mine"));

        openList(box);
        EXPECT_EQ(rowsOf(box), (QStringList{QStringLiteral("Alder"), QStringLiteral("Zed")}));
        EXPECT_EQ(box->currentText(), QStringLiteral("Mine"));

        // A value stored while the window stays open is offered the next time.
        store(column, QStringLiteral("Birch"));
        // Birch has to appear between Alder and Zed, so the values are read again at each opening
        // and not kept from the first.
        openList(box);
        EXPECT_EQ(rowsOf(box), (QStringList{QStringLiteral("Alder"), QStringLiteral("Birch"), QStringLiteral("Zed")}));
        EXPECT_EQ(box->currentText(), QStringLiteral("Mine"));
        // The next case needs a window of its own that has not yet filled a list.
        closeWindow();
    }
    // This case does not turn the list files on, so nothing may be reported missing.
    EXPECT_TRUE(msgs.shown().empty());
}

TEST_F(ChoiceCombosTest, SexChoicesAreTheSettingsWordsAndUndefined)
{
    db.exec(QStringLiteral("UPDATE settings SET Male = ?, Female = ? WHERE id = 1"),
            {QStringLiteral("Dog"), QStringLiteral("Bitch")});
    // The UPDATE changes only the table; the settings in memory have to be read again before the
    // window opens.
    herdSettings().getSettings(db.connection(), User::ProgramDates::FollowCountry);
    frmAddRecord* window = open();
    ComboBox* sex = combo(window, QStringLiteral("cboSex"));
    const QStringList words{QStringLiteral("Dog"), QStringLiteral("Bitch"), language::gl(QStringLiteral("Undefined"))};
    // Unlike the value lists, these rows are there before the list is first opened.
    EXPECT_EQ(rowsOf(sex), words);
    EXPECT_EQ(sex->currentText(), QString()) << "a new animal has no sex until one is chosen";

    // Typed text stands through a rebuild of the choices.
    type(sex, QStringLiteral("Bi"));
    // Bi is the start of Bitch, so a box that completed the entry by itself would fail here.
    EXPECT_EQ(sex->currentText(), QStringLiteral("Bi"));
    openList(sex);
    // Still three rows: a rebuild replaces the choices and does not add to them.
    EXPECT_EQ(rowsOf(sex), words);
    EXPECT_EQ(sex->currentText(), QStringLiteral("Bi"));
}

TEST_F(ChoiceCombosTest, TheColourLabelSpeaksTheCountrysWord)
{
    struct Case {
        const char* country;
        const char* word;
    };
    // Lower-case united states counts as well, and a herd without a country gets Colour.
    const Case cases[] = {
        {"USA", "Color"},          {"Canada", "Color"},  {"united states", "Color"},
        {"United Kingdom", "Colour"}, {"", "Colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        // Set before each opening, as the label is read from a fresh window every time.
        herdSettings().country = QString::fromLatin1(c.country);
        frmAddRecord* window = open();
        EXPECT_EQ(window->control<QLabel>(QStringLiteral("lblColor"))->text(), QString::fromLatin1(c.word));
        closeWindow();
    }
}

TEST_F(ChoiceCombosTest, TheColourWordIsNotTranslatedButUndefinedIs)
{
    // The file offers a translation for male too, yet the sex words come from the settings and
    // stay as they are. Of the words checked here, only Undefined changes.
    useLanguageFile("Colour,Farbe\nColor,Farbe\nmale,Ruede\nUndefined,Unbestimmt\n");
    frmAddRecord* window = open();
    EXPECT_EQ(window->control<QLabel>(QStringLiteral("lblColor"))->text(), QStringLiteral("Colour"));
    EXPECT_EQ(rowsOf(combo(window, QStringLiteral("cboSex"))),
              (QStringList{QStringLiteral("male"), QStringLiteral("female"), QStringLiteral("Unbestimmt")}));
}

TEST_F(ChoiceCombosTest, ListFilesFillColourAndBreedInSortedOrder)
{
    // Must not appear below: a usable list file takes the place of the stored values.
    store(QStringLiteral("colour"), QStringLiteral("Stored colour"));
    // The blank line in the middle becomes an empty row that sorts first, giving empty, Black,
    // Sable. The line end after the last entry adds no row, as the two breeds show.
    testfiles::writeFile(QDir(dataFolder.path()).filePath(lists::colourListFileName(QStringLiteral("Dog"))),
                         "Sable\n\nBlack\n");
    testfiles::writeFile(QDir(dataFolder.path()).filePath(lists::breedListFileName(QStringLiteral("Dog"))),
                         "Poodle\nBeagle\n");
    useListFiles(QStringLiteral("Dog"));
    frmAddRecord* window = open();
    ComboBox* colour = combo(window, QStringLiteral("cboColour"));
    ComboBox* breed = combo(window, QStringLiteral("cboBreed"));
    // Bl begins Black, so this also shows that filling the list does not complete the text.
    type(colour, QStringLiteral("Bl"));

    openList(colour);
    openList(breed);
    EXPECT_EQ(rowsOf(colour), (QStringList{QString(), QStringLiteral("Black"), QStringLiteral("Sable")}));
    EXPECT_EQ(colour->currentText(), QStringLiteral("Bl"));
    EXPECT_EQ(rowsOf(breed), (QStringList{QStringLiteral("Beagle"), QStringLiteral("Poodle")}));
    EXPECT_TRUE(msgs.shown().empty());
}

TEST_F(ChoiceCombosTest, AMissingListFileIsReportedOncePerWindowAndTheStoredValuesServe)
{
    // These are what the lists fall back on once the files prove unusable.
    store(QStringLiteral("colour"), QStringLiteral("Brindle"));
    store(QStringLiteral("breed"), QStringLiteral("Whippet"));
    // An empty colours file counts as missing; there is no breeds file.
    testfiles::writeFile(QDir(dataFolder.path()).filePath(lists::colourListFileName(QStringLiteral("Dog"))), "");
    useListFiles(QStringLiteral("Dog"));
    frmAddRecord* window = open();
    ComboBox* colour = combo(window, QStringLiteral("cboColour"));
    ComboBox* breed = combo(window, QStringLiteral("cboBreed"));

    pointAt(colour);
    EXPECT_TRUE(msgs.shown().empty());  // pointing reports nothing
    type(colour, QStringLiteral("Typed"));
    // Six openings, three of each box, may give only two messages, one for each kind of file, in
    // the order the boxes were first opened.
    for (int i = 0; i < 3; ++i) {
        openList(colour);
        openList(breed);
    }
    EXPECT_EQ(msgs.texts(), (QStringList{colourWarning, breedWarning}));
    EXPECT_EQ(rowsOf(colour), QStringList{QStringLiteral("Brindle")});
    EXPECT_EQ(colour->currentText(), QStringLiteral("Typed"));
    EXPECT_EQ(rowsOf(breed), QStringList{QStringLiteral("Whippet")});

    // A new window tells the user again.
    closeWindow();
    // The recorded messages add up over both windows. Only the colour box is opened this time, so
    // one more colour warning follows.
    openList(combo(open(), QStringLiteral("cboColour")));
    EXPECT_EQ(msgs.texts(), (QStringList{colourWarning, breedWarning, colourWarning}));
}

} // namespace
