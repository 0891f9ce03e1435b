// The settings window's number boxes: each period of the heat cycle and the
// birth calendar takes a whole number of days from 0 (or nothing), the life
// expectancy a whole number above 0; anything else is refused in one message
// naming the box, nothing is stored and the window keeps what was typed. Its
// close asks before typed settings go.

#include "settingswindowfixture.h"

#include "data/db/database.h"

#include <QLineEdit>
#include <QTest>

#include <string>
#include <tuple>

namespace {

// Types values into the number boxes of the settings window, presses Save or closes, and compares
// the messages and the database row with what the rules allow. One table ties each box to its
// column and its fault lines; the refusal suite crosses it with three bad texts, and the storing
// test walks it twice in the same order. Values are read back by SQL rather than from the window,
// so a refused or discarded entry is seen to have left the row alone. Closing deletes the window
// later, so tests flush deferred deletions before they expect it gone.
struct NumberBox {
    const char* name; // the case's name
    TextField* frmSettings::*box;
    const char* column;
    const char* line; // the fault's line in the message
    const char* numberLine = nullptr; // the line for a number of another kind, where it differs
};

// One generated case: a box, the text typed into it, a word for the case's name, and whether that
// text is a number at all, which selects the expected line.
struct BoxAndText {
    NumberBox box;
    const char* text;
    const char* textName;
    bool aNumber;
};

// The life expectancy has no second line, so all its bad texts lead to the same message. Lines are
// compared letter by letter, and a new entry here joins the refusal and storing tests by itself.
const NumberBox numberBoxes[] = {
    {"LifeExpectancy", &frmSettings::txtlifeYears, "lifeYears",
     "ANIMALS - Maximum life expectancy must be a whole number and cannot be zero"},
    {"Proestrus", &frmSettings::txtProestrus, "proestrus", "BREEDING - Proestrus entry must be numeric",
     "BREEDING - Proestrus entry must be a whole number of days from 0"},
    {"Estrus", &frmSettings::txtEstrus, "estrus", "BREEDING - Estrus entry must be numeric",
     "BREEDING - Estrus entry must be a whole number of days from 0"},
    {"Diestrus", &frmSettings::txtDiestrus, "diestrus", "BREEDING - Diestrus entry must be numeric",
     "BREEDING - Diestrus entry must be a whole number of days from 0"},
    {"Anestrus", &frmSettings::txtAnestrus, "anestrus", "BREEDING - Anestrus entry must be numeric",
     "BREEDING - Anestrus entry must be a whole number of days from 0"},
    {"Gestation", &frmSettings::txtGestation, "Gestation",
     "BREEDING - Gestation / incubation entry must be numeric",
     "BREEDING - Gestation / incubation entry must be a whole number of days from 0"},
    {"CheckPregnant", &frmSettings::txtCheckPregnant, "checkPregnant",
     "BREEDING - Check for pregnancy entry must be numeric",
     "BREEDING - Check for pregnancy entry must be a whole number of days from 0"},
    {"NestBox", &frmSettings::txtNestBox, "Nestbox", "BREEDING - Prepare bed / nest entry must be numeric",
     "BREEDING - Prepare bed / nest entry must be a whole number of days from 0"},
    {"Rebreed", &frmSettings::txtRebreed, "Rebreed", "BREEDING - Mother can be rebred entry must be numeric",
     "BREEDING - Mother can be rebred entry must be a whole number of days from 0"},
    {"Wean", &frmSettings::txtWean, "Wean", "BREEDING - Wean offpring entry must be numeric",
     "BREEDING - Wean offpring entry must be a whole number of days from 0"},
    {"CustomEventInterval", &frmSettings::txtCustomEventInterval, "customEventInterval",
     "BREEDING - Custom reminder days entry must be numeric",
     "BREEDING - Custom reminder days entry must be a whole number of days from 0"},
    {"RemoveMale", &frmSettings::txtRemoveMale, "removeMale", "BREEDING - Remove male entry must be numeric",
     "BREEDING - Remove male entry must be a whole number of days from 0"},
};

// Twelve boxes with three texts each make 36 cases.
std::vector<BoxAndText> everyBoxWithEveryText()
{
    // The middle word stands in for the text in case names, because GoogleTest accepts only
    // letters, digits and underscores there and "-3" or "2.5" would be rejected.
    const std::tuple<const char*, const char*, bool> texts[] = {
        {"-3", "Negative", true}, {"2.5", "Fraction", true}, {"x", "Letter", false}};
    std::vector<BoxAndText> cases;
    for (const NumberBox& box : numberBoxes)
        for (const auto& [text, name, aNumber] : texts) cases.push_back({box, text, name, aNumber});
    return cases;
}

// GoogleTest finds this through the parameter's type, so it has to stay in the same namespace as
// BoxAndText. A failing case then reads like Gestation '2.5' rather than as raw bytes.
void PrintTo(const BoxAndText& c, std::ostream* out)
{
    *out << c.box.name << " '" << c.text << "'";
}

class SettingsNumbers : public SettingsWindowFixture {
protected:
    QString stored(const char* column)
    {
        // A column name cannot be bound as an SQL parameter, so it is put into the text; the names
        // come from this test code alone.
        db::Statement s = db.connection().prepare(QStringLiteral("SELECT %1 FROM settings WHERE id = 1").arg(QLatin1String(column)));
        // A missing row gets a text of its own, so that it cannot pass for an empty value.
        return s.step() == db::Statement::Step::Row ? s.text(0) : QStringLiteral("(no row)");
    }
    // Types into the box as a user does: the text there first taken out.
    static void typeInto(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        // Key events pass through the box's input handling as setText would not, so a character
        // the box refused would be absent from its text.
        QTest::keyClicks(box, text);
    }
    static void save(frmSettings* window) { QTest::mouseClick(window->cmdSave, Qt::LeftButton); }
    // Asks for the existing window instead of using a caller's pointer, which may dangle after a
    // close. A closed window still waiting for deletion counts as not open.
    static bool isOpen() { return frmSettings::existing() && frmSettings::existing()->isVisible(); }
};

// The parameter is added in a class of its own, so that the plain tests on SettingsNumbers run
// once and not once per case.
class SettingsNumberBox : public SettingsNumbers, public ::testing::WithParamInterface<BoxAndText> {};

TEST_P(SettingsNumberBox, RefusesWhatTheBoxCannotHoldNamingItAndStoresNothing)
{
    const BoxAndText& c = GetParam();
    const QString before = stored(c.box.column);
    frmSettings* window = open();
    typeInto(window->*c.box.box, QString::fromUtf8(c.text));
    save(window);
    // A number of another kind is told what the box must hold: it is numeric.
    const char* line = c.aNumber && c.box.numberLine ? c.box.numberLine : c.box.line;
    // The list must match as a whole: one message with one fault line, so the untouched boxes have
    // to pass the check as they were loaded.
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Please correct the following errors in the Settings form - \n")
                                        + QString::fromUtf8(line)});
    EXPECT_EQ(stored(c.box.column), before);
    // Fatal, because the next line reads from the window.
    ASSERT_TRUE(isOpen());
    EXPECT_EQ((window->*c.box.box)->text(), QString::fromUtf8(c.text)) << "the window keeps what was typed";
}

INSTANTIATE_TEST_SUITE_P(EveryBox, SettingsNumberBox, ::testing::ValuesIn(everyBoxWithEveryText()),
                         [](const ::testing::TestParamInfo<BoxAndText>& info) {
                             // Gives names such as GestationFraction, which are unique because no
                             // box or text word repeats.
                             return std::string(info.param.box.name) + info.param.textName;
                         });

TEST_F(SettingsNumbers, EveryBoxStoresAWholeNumberOfDays)
{
    frmSettings* window = open();
    int days = 3;
    // Each box gets a different number, from 3 for the life expectancy to 14 for the male's
    // removal, so a value stored in a neighbour's column would be noticed.
    for (const NumberBox& box : numberBoxes) typeInto(window->*box.box, QString::number(days++));
    save(window);
    EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(isOpen());
    // Counting restarts at 3 and follows the same table order, so each column is compared with the
    // number typed into its own box.
    days = 3;
    for (const NumberBox& box : numberBoxes) EXPECT_EQ(stored(box.column), QString::number(days++)) << box.name;
}

TEST_F(SettingsNumbers, APeriodMayStayEmptyOrZero)
{
    frmSettings* window = open();
    typeInto(window->txtGestation, QStringLiteral("0"));
    window->txtRemoveMale->clear();
    save(window);
    EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stored("Gestation"), QStringLiteral("0"));
    // An empty QString equals a null one, so this accepts an empty text or a NULL column, but not
    // a missing row.
    EXPECT_EQ(stored("removeMale"), QString());
}

// Escape closes the window as its title bar's button does: at once when
// nothing is typed, asking first over typing, and No keeps both.
TEST_F(SettingsNumbers, EscapeClosesTheWindowAsItsCloseButtonDoes)
{
    frmSettings* window = open();
    typeInto(window->txtGestation, QStringLiteral("70"));
    // No answer is queued in this test; the checks below expect the question to end as No.
    QTest::keyClick(window->txtGestation, Qt::Key_Escape);
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.shown().front().title, QStringLiteral("Discard changes?"));
    ASSERT_TRUE(isOpen()) << "No keeps the window";
    EXPECT_EQ(window->txtGestation->text(), QStringLiteral("70"));

    // A new window without typing, so the second Escape has nothing to ask about.
    window = reopen();
    QTest::keyClick(window->txtGestation, Qt::Key_Escape);
    // deleteLater acts only when an event loop runs, and the test runs none, so the deletion is
    // carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(msgs.shown().size(), 1u) << "nothing typed, nothing asked";
}

TEST_F(SettingsNumbers, TheCloseWithTypedSettingsAsksAndNoKeepsTheWindowAndItsTyping)
{
    frmSettings* window = open();
    const QString before = stored("Gestation");
    typeInto(window->txtGestation, QStringLiteral("70"));
    window->close();
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.shown().front().title, QStringLiteral("Discard changes?"));
    EXPECT_TRUE(msgs.shown().front().question);
    ASSERT_TRUE(isOpen()) << "No keeps the window";
    EXPECT_EQ(window->txtGestation->text(), QStringLiteral("70"));
    EXPECT_EQ(stored("Gestation"), before);
    // The answer must be queued before the close, because the question is asked while close()
    // runs.
    msgs.answer(messages::Answer::Yes);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(msgs.shown().size(), 2u);
    EXPECT_EQ(frmSettings::existing(), nullptr);
    // Yes throws the typed 70 away instead of storing it.
    EXPECT_EQ(stored("Gestation"), before);
}

TEST_F(SettingsNumbers, TheCloseAsksNothingWhereNothingWasChanged)
{
    frmSettings* window = open();
    // The same text is typed again, so the box has been edited but its content is unchanged: the
    // close goes by content, not by keystrokes.
    typeInto(window->txtGestation, window->txtGestation->text());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(msgs.texts().isEmpty());
    EXPECT_EQ(frmSettings::existing(), nullptr);
}

} // namespace
