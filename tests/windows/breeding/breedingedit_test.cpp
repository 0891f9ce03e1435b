// A stored row shown for editing in the mating and clutch windows: the
// program's write, which replaces what the user typed, and the option the
// Matings list is refilled with when the window closes.
#include "breedingwindowfixture.h"
#include "support/recordcontrols.h"

using recordcontrols::named;

namespace {

using breeding::BreedingWindow;

class BreedingEditTest : public BreedingWindowFixture {};

TEST_F(BreedingEditTest, ARowShownReplacesTheTypingAndOnlyTheMatingWindowTakesTheOptionAgain)
{
    struct Case {
        const char* window;
        const char* typedInto;
        int refilledWith; // the option at opening is 2, at the Edit 3
    };
    const Case cases[] = {
        {"frmAddBreed", "txtBoarNum", 3},
        {"frmAddClutch", "txtMales", 2},
    };
    breedingRecords::Form row;
    row.id = QStringLiteral("7");
    row.breed = QStringLiteral("Silkie");
    row.mated = QStringLiteral("2024-03-01");
    row.numBoars = QStringLiteral("4");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        lists.refills.clear();
        lists.option = 2;
        BreedingWindow& window = open(c.window);
        type(window, c.typedInto, QStringLiteral("9"));
        ASSERT_TRUE(window.hasUnsavedChanges());
        lists.option = 3;
        window.showForEdit(row);
        EXPECT_FALSE(window.hasUnsavedChanges()) << "the program's write";
        EXPECT_EQ(named<QLineEdit>(window, QString::fromLatin1(c.typedInto))->text(), QStringLiteral("4"));
        EXPECT_EQ(window.txtID->text(), QStringLiteral("7"));
        EXPECT_EQ(window.cboBreed->currentText(), QStringLiteral("Silkie"));
        EXPECT_EQ(named<QLineEdit>(window, QString::fromLatin1(window.spec().firstDate))->text(),
                  mysystem::convSqlToShortDate(QStringLiteral("2024-03-01")));
        window.close();
        ASSERT_EQ(lists.refills.size(), 1u);
        EXPECT_EQ(lists.refills[0].option, c.refilledWith);
    }
}

} // namespace
