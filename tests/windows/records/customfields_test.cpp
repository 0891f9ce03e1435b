// The Custom Fields page on the real window: the rows the settings name, the
// hint when none is named, the stored values offered when a list opens, and
// the genotype fields that complete nothing.

#include "recordwindowfixture.h"

#include "base/language.h"
#include "widgets/controls/basiccontrols.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <map>

namespace {

// Checks the Custom Fields page, where fifteen numbered rows each pair a name label with a value
// box. The names come from the CustomName columns of the settings row and the offered values from
// the customField columns of the stored records. Cases write both before opening the window, then
// find the controls by name and number. Rows without a name stay hidden, and a hint takes their
// place when no field is named.
class CustomFieldsTest : public RecordWindowFixture {
protected:
    // Names custom fields in the settings row (field number -> stored name).
    void name(const std::map<int, QString>& names)
    {
        // The number goes into the SQL text because a column name cannot be bound; the name itself
        // is bound, so blanks and backticks arrive unchanged. Fields not in the map keep their old
        // names.
        for (const auto& [n, stored] : names)
            db.exec(QStringLiteral("UPDATE settings SET CustomName%1 = ? WHERE id = 1").arg(n), {stored});
    }
    static ComboBox* valueBox(frmAddRecord* window, int n)
    {
        return window->control<ComboBox>(QStringLiteral("cboCustomField"), n);
    }
    static QLabel* nameLabel(frmAddRecord* window, int n)
    {
        return window->control<QLabel>(QStringLiteral("lblcustomName"), n);
    }
    // The numbers of the rows whose label and box both show.
    static std::vector<int> shownRows(frmAddRecord* window)
    {
        std::vector<int> rows;
        for (int n = 1; n <= 15; ++n) {
            // isHidden reports the control's own state, while isVisible would also be false
            // whenever its page or window is not showing.
            const bool box = !valueBox(window, n)->isHidden();
            const bool label = !nameLabel(window, n)->isHidden();
            // A row must show as a whole, so a label without its box, or the reverse, fails with
            // the row's number.
            EXPECT_EQ(box, label) << n;
            if (box) rows.push_back(n);
        }
        return rows;
    }
    static bool hintShown(frmAddRecord* window)
    {
        return !window->control<QLabel>(QStringLiteral("lblCustomFieldInfo"))->isHidden();
    }
    // Opening is what fills the list; the rows remain readable once it is hidden again.
    static void openList(ComboBox* box)
    {
        box->showPopup();
        box->hidePopup();
    }
};

TEST_F(CustomFieldsTest, ShowsTheNamedRowsOrTheHint)
{
    struct Case {
        const char* what;
        std::map<int, QString> names;
        std::vector<int> rows;
        bool hint;
    };
    // Two blanks count as a name, so row 2 shows; only empty text leaves a row out.
    const Case cases[] = {
        {"no name", {}, {}, true},
        {"only the seventh", {{7, QStringLiteral("Eye colour")}}, {7}, false},
        {"a name of blanks shows its row", {{2, QStringLiteral("  ")}, {15, QStringLiteral("Last")}}, {2, 15}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings row outlives the window. Without this, Eye colour from the second case
        // would still show row 7 in the third, giving 2, 7, 15. A case that names another field
        // needs its column emptied here too.
        db.exec(QStringLiteral("UPDATE settings SET CustomName2 = '', CustomName7 = '', CustomName15 = '' WHERE id = 1"));
        name(c.names);
        frmAddRecord* window = open();
        showPage(window, CustomFields);
        EXPECT_EQ(shownRows(window), c.rows);
        EXPECT_EQ(hintShown(window), c.hint);
        // The blanks must come through untrimmed as well.
        for (const auto& [n, stored] : c.names) EXPECT_EQ(nameLabel(window, n)->text(), stored);
        closeWindow();
    }
}

TEST_F(CustomFieldsTest, TheHintSaysWhereToNameTheFields)
{
    frmAddRecord* window = open();
    EXPECT_EQ(window->control<QLabel>(QStringLiteral("lblCustomFieldInfo"))->text(),
              language::gl(QStringLiteral("Did you know you can store more aspects of your animal using fields of your "
                                          "own choice. Go to SETTINGS and enter Custom Field names. Then you can add "
                                          "information here.")));
}

TEST_F(CustomFieldsTest, NamesAreShownInPlainFormAndUntranslated)
{
    // Coat has a translation here, so the label would read Fell if names were translated.
    useLanguageFile("Coat,Fell\n");
    name({{4, QStringLiteral("Owner`s mark")}, {5, QStringLiteral("Coat")}});  // an apostrophe as stored
    frmAddRecord* window = open();
    EXPECT_EQ(nameLabel(window, 4)->text(), QStringLiteral("Owner's mark"));
    EXPECT_EQ(nameLabel(window, 5)->text(), QStringLiteral("Coat"));
}

TEST_F(CustomFieldsTest, ListsOfferTheFieldsStoredValuesAndKeepTheText)
{
    name({{3, QStringLiteral("Coat")}});
    // Six values come down to two: the second Wire is a duplicate, and UNKNOWN in any case, the
    // blank and the empty text are left out.
    for (const char* value : {"Wire", "Smooth", "Wire", "UNKNOWN", " ", ""})
        store(QStringLiteral("customField3"), QString::fromLatin1(value));
    // Stored under another field, so it would appear below if the list mixed the columns.
    store(QStringLiteral("customField4"), QStringLiteral("Other field"));
    frmAddRecord* window = open();
    showPage(window, CustomFields);
    ComboBox* coat = valueBox(window, 3);
    // Lo matches no stored value, so the text can last only if filling the list leaves it alone.
    QTest::keyClicks(coat->lineEdit(), QStringLiteral("Lo"));

    QTest::mouseMove(coat, coat->rect().center());  // pointing changes nothing
    EXPECT_EQ(coat->count(), 0);

    openList(coat);
    EXPECT_EQ(rowsOf(coat), (QStringList{QStringLiteral("Smooth"), QStringLiteral("Wire")}));
    EXPECT_EQ(coat->currentText(), QStringLiteral("Lo"));
}

TEST_F(CustomFieldsTest, TypingInAGenotypeFieldEmptiesItsListOnly)
{
    // Both fields store the same value and differ only in their names, so the word Genotype must
    // be what makes the difference.
    name({{1, QStringLiteral("Coat Genotype")}, {2, QStringLiteral("Coat")}});
    for (const int n : {1, 2}) store(QStringLiteral("customField%1").arg(n), QStringLiteral("aa"));
    frmAddRecord* window = open();
    showPage(window, CustomFields);
    for (const int n : {1, 2}) {
        ComboBox* box = valueBox(window, n);
        // Opened before typing, so that there is a row for the typing to remove.
        openList(box);
        box->setFocus();
        // The keys go to the box itself, not to its line edit, so they pass through the box's own
        // key handling. A matches the start of aa when case is ignored, so a list left in place
        // could complete it.
        QTest::keyClicks(box, QStringLiteral("Ab"));
    }
    EXPECT_EQ(valueBox(window, 1)->count(), 0);
    EXPECT_EQ(valueBox(window, 1)->currentText(), QStringLiteral("Ab"));
    // The plain field keeps its row after the same keys.
    EXPECT_EQ(rowsOf(valueBox(window, 2)), QStringList{QStringLiteral("aa")});

    openList(valueBox(window, 1));  // the list comes back when it opens
    EXPECT_EQ(rowsOf(valueBox(window, 1)), QStringList{QStringLiteral("aa")});
    EXPECT_EQ(valueBox(window, 1)->currentText(), QStringLiteral("Ab"));
}

} // namespace
