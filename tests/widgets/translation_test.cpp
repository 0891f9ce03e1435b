/*
 * Checks how a pass over a window's controls swaps their texts for those of a language file and
 * sets their text size. A typical test writes its own Language.csv through the fixture, builds a
 * small window, runs language::setLanguageAndFontSize or the size-only setFontSize, then reads
 * texts and sizes back. The folder and the size travel through the shared publicVar, so they must
 * be set before the file is loaded and the pass is run.
 */
#include "widgets/translation.h"

#include "widgets/publicvar.h"
#include "base/language.h"
#include "support/publicvarguard.h"
#include "support/testfiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Gives each test a fresh folder and a text size of 11, the number the size checks build on unless
// a test sets another.
class TranslationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(appData.isValid());
        publicVar.appDataFolder = appData.path();
        publicVar.gIntFontSize = 11;
    }

    // Writes the file, then has it loaded, so a pass that follows works with these rows. A row
    // holds the program's text, a comma and the substitute: "Name,Nom" turns Name into Nom. A
    // later call replaces the rows of the earlier one.
    void useLanguageFile(const QByteArray& content)
    {
        testfiles::writeFile(QDir(appData.path()).filePath(QStringLiteral("Language.csv")), content);
        language::loadLanguageFile();
    }

    PublicVarGuard guard;
    QTemporaryDir appData;
};

// The parent must already have a layout, as layout() is used without a check.
QLabel* addLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    parent->layout()->addWidget(label);
    return label;
}

// A window open while the text size changes takes the sizes of the pass,
// its title and texts as they stand (a second lookup could turn a word
// already in the user's language into another).
TEST_F(TranslationTest, TheSizeAlonePassKeepsTheTextsAndTitle)
{
    useLanguageFile("Name,Nom\nSave,Enregistrer\nWeights,Poids\n");
    QWidget window;
    window.setWindowTitle(QStringLiteral("Weights"));
    new QVBoxLayout(&window);
    QLabel* label = addLabel(&window, QStringLiteral("Name"));
    auto* button = new QPushButton(QStringLiteral("Save"), &window);
    window.layout()->addWidget(button);
    auto* field = new QLineEdit(&window);
    window.layout()->addWidget(field);
    publicVar.gIntFontSize = 16;
    language::setFontSize(&window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Weights"));
    EXPECT_EQ(label->text(), QStringLiteral("Name"));
    EXPECT_EQ(button->text(), QStringLiteral("Save"));
    for (const QWidget* control : std::vector<const QWidget*>{label, button, field})
        EXPECT_EQ(control->font().pointSize(), 16) << control->metaObject()->className();
    // The full pass on the same window does turn Save into Enregistrer, which shows that the rows
    // were loaded and that setFontSize alone left the texts as they were.
    language::setLanguageAndFontSize(&window);
    EXPECT_EQ(button->text(), QStringLiteral("Enregistrer"));
}

TEST_F(TranslationTest, StandardFontLabelsAreTranslatedAndOthersKeptWhole)
{
    // Both words have a row, so Age keeps its text because of its font, not for want of a
    // substitute.
    useLanguageFile("Name,Nom\nAge,Alter\n");
    QWidget window;
    new QVBoxLayout(&window);
    QLabel* standard = addLabel(&window, QStringLiteral("Name"));
    QLabel* arial = addLabel(&window, QStringLiteral("Age"));
    QFont arialFont(QStringLiteral("Arial"));
    arialFont.setPointSize(20);
    arial->setFont(arialFont);

    EXPECT_TRUE(language::usesStandardFont(standard));
    EXPECT_FALSE(language::usesStandardFont(arial));
    language::setLanguageAndFontSize(&window);

    EXPECT_EQ(standard->text(), QStringLiteral("Nom"));
    EXPECT_EQ(standard->font().pointSize(), 11);
    EXPECT_TRUE(language::usesStandardFont(standard));
    EXPECT_EQ(arial->text(), QStringLiteral("Age"));
    EXPECT_EQ(arial->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(arial->font().pointSize(), 20);
}

TEST_F(TranslationTest, LabelSetMembersThirtyOneToSixtyTwoKeepTextAtOnePointLess)
{
    useLanguageFile("Box,Kasten\n");
    struct Case {
        int index;
        QString text;
        int size;
    };
    // The cases stand on both sides of each border: 30 and 31, 62 and 63. Members 31 to 62 keep
    // Box and get 11 - 1 = 10 points; -1 stands for a label that is never given an index.
    const std::vector<Case> cases{
        {-1, QStringLiteral("Kasten"), 11}, {0, QStringLiteral("Kasten"), 11},  {30, QStringLiteral("Kasten"), 11},
        {31, QStringLiteral("Box"), 10},    {62, QStringLiteral("Box"), 10},    {63, QStringLiteral("Kasten"), 11},
    };
    QWidget window;
    new QVBoxLayout(&window);
    std::vector<QLabel*> labels;
    for (const Case& c : cases) {
        QLabel* label = addLabel(&window, QStringLiteral("Box"));
        if (c.index >= 0) language::setControlIndex(label, c.index);
        labels.push_back(label);
    }
    language::setLanguageAndFontSize(&window);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].index);
        EXPECT_EQ(labels[i]->text(), cases[i].text);
        EXPECT_EQ(labels[i]->font().pointSize(), cases[i].size);
    }
}

TEST_F(TranslationTest, TitleKeptWhenItHoldsNlOrIsANumber)
{
    // The file offers substitutes for 12 and Settings_nl too, so those titles stay because of the
    // rule and not because the lookup finds nothing.
    useLanguageFile("Settings,Reglages\nOK,Bien\n12,Douze\nSettings_nl,X\n");
    struct Case {
        QString title;
        QString expected;
    };
    const std::vector<Case> cases{
        {QStringLiteral("Settings"), QStringLiteral("Reglages")},
        {QStringLiteral("Settings_nl"), QStringLiteral("Settings_nl")},
        {QStringLiteral("12"), QStringLiteral("12")},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        QWidget window;
        window.setWindowTitle(c.title);
        auto* button = new QPushButton(QStringLiteral("OK"), &window);
        language::setLanguageAndFontSize(&window);
        EXPECT_EQ(window.windowTitle(), c.expected);
        EXPECT_EQ(button->text(), QStringLiteral("Bien"));  // controls are still handled
    }
}

// Here the _nl stands in the object name, not in the text: it holds back the lookup of Name but
// not the size.
TEST_F(TranslationTest, ControlNamedNlKeepsItsTextButGetsTheSize)
{
    useLanguageFile("Name,Nom\n");
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Name"), &window);
    label->setObjectName(QStringLiteral("lblName_nl"));
    language::setLanguageAndFontSize(&window);
    EXPECT_EQ(label->text(), QStringLiteral("Name"));
    EXPECT_EQ(label->font().pointSize(), 11);
}

TEST_F(TranslationTest, KindsOfControlsInsideGroupsAndTabs)
{
    // Row, Shown and Field have substitutes as well: a choice box's items and a field's content
    // must stay as they are, though both controls take the size 14.
    useLanguageFile("Male,Male_X\nFemale,Female_X\nPage,Page_X\nSex,Sex_X\nShown,Shown_X\nRow,Row_X\nField,Field_X\n");
    publicVar.gIntFontSize = 14;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* group = new QGroupBox(QStringLiteral("Sex"), &window);
    auto* groupLayout = new QVBoxLayout(group);
    auto* check = new QCheckBox(QStringLiteral("Male"), group);
    groupLayout->addWidget(check);
    layout->addWidget(group);
    auto* tabs = new QTabWidget(&window);
    // The page needs no parent here, since addTab gives it one; the pass must then reach the label
    // inside it through the tab widget.
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    auto* pageLabel = new QLabel(QStringLiteral("Female"), page);
    pageLayout->addWidget(pageLabel);
    tabs->addTab(page, QStringLiteral("Page"));
    layout->addWidget(tabs);
    auto* combo = new QComboBox(&window);
    combo->addItems({QStringLiteral("Row"), QStringLiteral("Shown")});
    layout->addWidget(combo);
    auto* field = new QLineEdit(QStringLiteral("Field"), &window);
    layout->addWidget(field);

    language::setLanguageAndFontSize(&window);

    EXPECT_EQ(group->title(), QStringLiteral("Sex_X"));
    EXPECT_EQ(check->text(), QStringLiteral("Male_X"));
    EXPECT_EQ(check->font().pointSize(), 14);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Page_X"));
    EXPECT_EQ(pageLabel->text(), QStringLiteral("Female_X"));
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Row"));
    EXPECT_EQ(combo->font().pointSize(), 14);
    EXPECT_EQ(field->text(), QStringLiteral("Field"));
    EXPECT_EQ(field->font().pointSize(), 14);
}

// A second pass looks up the program's own text again, not the substitute it
// shows: after the language file changed or was cleared the control shows
// what the file now says. A text code set since is the program's anew.
TEST_F(TranslationTest, ASecondPassLooksTheProgramsTextUpAgain)
{
    // The chain from A to B to C exposes a lookup of the shown text: the second pass would then
    // find B and show C.
    useLanguageFile("A,B\nB,C\n");
    QWidget window;
    auto* label = new QLabel(QStringLiteral("A"), &window);
    auto* tabs = new QTabWidget(&window);
    tabs->addTab(new QWidget(tabs), QStringLiteral("A"));
    language::setLanguageAndFontSize(&window);
    EXPECT_EQ(label->text(), QStringLiteral("B"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("B"));
    language::setLanguageAndFontSize(&window);
    EXPECT_EQ(label->text(), QStringLiteral("B")) << "not the substitute's own substitute";

    useLanguageFile("A,D\n");
    language::setLanguageAndFontSize(&window);
    EXPECT_EQ(label->text(), QStringLiteral("D"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("D"));
    useLanguageFile("");
    language::setLanguageAndFontSize(&window);
    EXPECT_EQ(label->text(), QStringLiteral("A")) << "a cleared file gives the program's text back";
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("A"));

    useLanguageFile("E,F\n");
    // Until now the program's text was A. E differs from what the last pass left on the label, so
    // the next pass must take E as the program's text and show F.
    label->setText(QStringLiteral("E"));
    language::setLanguageAndFontSize(&window);
    EXPECT_EQ(label->text(), QStringLiteral("F")) << "a text set since is translated";
}

TEST_F(TranslationTest, NoWindowDoesNothing)
{
    // Nothing is compared: the test passes if the call returns when given a null window.
    language::setLanguageAndFontSize(nullptr);
}

} // namespace
