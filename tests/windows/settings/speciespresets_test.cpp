// Auto fill and Clear on the settings window: the questions, the checks and
// which boxes a preset writes; the rest of the form stays as it was.

#include "settingswindowfixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMap>
#include <QTest>

#include <vector>

namespace {

using Answer = messages::Answer;

// The tests compare these questions word for word with the recorded messages, so a change of
// wording in the window has to be made here too. The species stands inside the first one exactly
// as the box holds it.
const QString suggestDog =
    QStringLiteral("Would you like the program to suggest settings for Dog. You can still edit them before saving.");
const QString overwrite = QStringLiteral(
    "You already have custom field names entered on the Custom Fields tab. This will overwrite them. Do you want to "
    "continue?");
const QString chooseCountry = QStringLiteral(
    "Please go to the Details tab and choose a Country so the program can define regional spelling. Then choose the "
    "animal again.");

// Each test here works on differences: prepared() brings the form to a known start, formOf() takes
// a copy of it before and after the click, and changes() keeps what differs. Comparing the whole
// difference catches a box written by mistake as well as one left out.
class SpeciesPresetButtons : public SettingsWindowFixture {
protected:
    // A window with a few entries that no preset writes, or that every
    // preset empties.
    frmSettings* prepared(const QString& species, const QString& country, const QString& firstCustomName)
    {
        // Closing the window before and loading a fresh one from the settings record keeps one
        // table case from seeing what the case before it typed or had filled in.
        frmSettings* window = reopen();
        window->cboAnimal->setEditText(species);
        window->cboCountry->setEditText(country);
        window->txtCustomName1->setText(firstCustomName);
        // The dog preset names custom fields 1 to 9, so a text in field 12 shows whether the
        // fields a preset has no name for are emptied too.
        window->txtCustomName12->setText(QStringLiteral("Old"));
        // This and the weight measure are the entries that have to survive a preset. The boxes set
        // below them, apart from the measure, are expected to end empty or unchecked.
        window->txtRemoveMale->setText(QStringLiteral("7"));
        window->cboWeightMeasure->setEditText(QStringLiteral("grams"));
        window->txtProestrus->setText(QStringLiteral("3"));
        window->txtCustomEventName->setText(QStringLiteral("Vet"));
        window->chkUseFileLists->setChecked(true);
        return window;
    }
    // Every setting's value as the form reads it.
    static QMap<QString, QString> formOf(const frmSettings* window)
    {
        // The boxes are taken from the program's own list of settings rather than from names
        // written here, so a setting added to that list is compared without a change to this test.
        const settingsForm::Form form = window->form();
        QMap<QString, QString> values;
        for (const settingsForm::Setting& setting : settingsForm::settings()) {
            const QString control = QString::fromLatin1(setting.control);
            values.insert(control, form.value(control));
        }
        return values;
    }
    // The settings whose values differ, with their new values.
    static QMap<QString, QString> changes(const QMap<QString, QString>& before, const QMap<QString, QString>& after)
    {
        QMap<QString, QString> changed;
        // Both maps come from the same list and so have the same keys, which is why walking the
        // later one is enough. A key that were missing earlier would read as a null string, which
        // Qt holds equal to an empty one.
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            if (before.value(it.key()) != it.value()) changed.insert(it.key(), it.value());
        return changed;
    }
    static void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

// Custom field 1 is empty here, so the overwrite question must stay away although field 12 holds
// "Old". The recorded texts therefore hold the first question alone.
TEST_F(SpeciesPresetButtons, AutoFillWritesTheDogPresetSpelledForCanadaAndNothingElse)
{
    frmSettings* window = prepared(QStringLiteral("Dog"), QStringLiteral("Canada"), QString());
    const QMap<QString, QString> before = formOf(window);
    // The answer has to be queued before the click, because the question is asked and answered
    // while the click is still being handled.
    msgs.answer(Answer::Yes);
    click(window->btnSuggest);
    EXPECT_EQ(msgs.texts(), QStringList{suggestDog});
    EXPECT_TRUE(msgs.shown().front().question);
    // Only boxes whose value changes belong in this map. Custom fields 10 and 11 are absent and so
    // must read the same before and after, while field 12 goes from "Old" to empty and
    // txtProestrus from "3" to empty.
    const QMap<QString, QString> expected = {
        {"txtMale", "Dog"},          {"txtFemale", "Bitch"},       {"txtFather", "Sire"},
        {"txtMother", "Dam"},        {"txtGestation", "63"},       {"txtCheckPregnant", "10"},
        {"txtNestBox", "60"},        {"txtRebreed", "100"},        {"txtWean", "50"},
        {"txtlifeYears", "22"},      {"txtCustomName1", "Eye Color"}, {"txtCustomName2", "Eye PRA"},
        {"txtCustomName3", "Chip Number"}, {"txtCustomName4", "Weight"}, {"txtCustomName5", "Bloodgroup"},
        {"txtCustomName6", "Hip Dysplasia check Date"}, {"txtCustomName7", "HD result"}, {"txtCustomName8", "Tatoo"},
        {"txtCustomName9", "Line"},  {"txtCustomName12", ""},      {"txtProestrus", ""},
        {"txtCustomEventName", ""},  {"chkUseFileLists", "False"}, {"chkshowCalendar", "True"},
    };
    EXPECT_EQ(changes(before, formOf(window)), expected);
    // The preset also unchecks chkUseFileLists, which prepared() had checked, and the two list
    // buttons have to follow it and be disabled.
    EXPECT_FALSE(window->btnBreedList->isEnabled());
    EXPECT_FALSE(window->btnColors->isEnabled());
    EXPECT_EQ(window->txtRemoveMale->text(), QStringLiteral("7"));
    EXPECT_EQ(window->cboWeightMeasure->currentText(), QStringLiteral("grams"));
}

// The table walks the click through its stages: the species check, the first question, the
// overwrite question, the country check and the writing. Every case that stops on the way must
// leave the form untouched.
TEST_F(SpeciesPresetButtons, AutoFillAsksAndChecksBeforeItWrites)
{
    struct Case {
        const char* what;
        QString species;
        QString country;
        QString firstCustomName;
        std::vector<Answer> answers;
        QStringList shown;
        QMap<QString, QString> some; // values after; none: the form is unchanged
    };
    const QString suggestBird =
        QStringLiteral("Would you like the program to suggest settings for Bird. You can still edit them before saving.");
    const QString suggestOther = QStringLiteral(
        "Would you like the program to suggest settings for Other (enter it here). You can still edit them before "
        "saving.");
    // The order of the texts matters. Without a country both questions still come first and the
    // complaint last, and "Tag" is kept because nothing is written before that check. Cancel
    // counts as going on; No is what stops the preset.
    const Case cases[] = {
        {"British spelling, overwriting a name", "Dog", "United Kingdom", "Tag", {Answer::Yes, Answer::Yes},
         {suggestDog, overwrite}, {{"txtCustomName1", "Eye Colour"}, {"txtCustomName12", ""}}},
        {"an egg layer", "Bird", "Canada", "", {Answer::Yes}, {suggestBird},
         {{"chkEggLayer", "True"}, {"txtlifeYears", "20"}, {"txtCustomName10", "Beak Color"}}},
        {"a species without preset", "Other (enter it here)", "Canada", "", {Answer::Yes}, {suggestOther},
         {{"txtMale", ""}, {"txtMother", ""}, {"txtGestation", ""}, {"txtlifeYears", "10"}, {"txtCustomName12", ""}}},
        {"a question closed without an answer goes on", "Dog", "Canada", "", {Answer::Cancel}, {suggestDog},
         {{"txtMale", "Dog"}}},
        {"an empty species", "", "Canada", "Tag", {}, {QStringLiteral("Please choose an animal type from the list.")}, {}},
        {"No to the first question", "Dog", "Canada", "Tag", {Answer::No}, {suggestDog}, {}},
        {"No to the overwrite question", "Dog", "Canada", "Tag", {Answer::Yes, Answer::No}, {suggestDog, overwrite}, {}},
        {"no country", "Dog", "", "Tag", {Answer::Yes, Answer::Yes}, {suggestDog, overwrite, chooseCountry}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmSettings* window = prepared(c.species, c.country, c.firstCustomName);
        const QMap<QString, QString> before = formOf(window);
        // A recorder for each case keeps its texts apart, so the comparison below sees this
        // click's messages and none from earlier rounds.
        ScriptedMessages asked;
        for (Answer answer : c.answers) asked.answer(answer);
        click(window->btnSuggest);
        EXPECT_EQ(asked.texts(), c.shown);
        const QMap<QString, QString> after = formOf(window);
        // A filled map names just the values worth checking for that case, so other boxes may
        // change freely. An empty map is stricter and allows no change at all.
        if (c.some.isEmpty()) {
            EXPECT_EQ(changes(before, after), (QMap<QString, QString>{}));
        }
        for (auto it = c.some.cbegin(); it != c.some.cend(); ++it) EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
        // The species and country are what the preset is chosen by, and they must read as entered
        // whether it was written or refused.
        EXPECT_EQ(window->cboAnimal->currentText(), c.species);
        EXPECT_EQ(window->cboCountry->currentText(), c.country);
        EXPECT_EQ(window->txtRemoveMale->text(), QStringLiteral("7"));
    }
}

TEST_F(SpeciesPresetButtons, ClearAnsweredYesResetsTheSpeciesPartAndEmptiesTheSpecies)
{
    struct Case {
        Answer answer;
        bool cleared;
    };
    for (const Case& c : {Case{Answer::Yes, true}, Case{Answer::No, false}}) {
        SCOPED_TRACE(c.cleared ? "Yes" : "No");
        frmSettings* window = prepared(QStringLiteral("Dog"), QStringLiteral("Canada"), QStringLiteral("Tag"));
        // These three are moved away from the values Clear gives them. A box already at its
        // cleared value would not show up in the difference, and the test could not tell that
        // Clear had reached it.
        window->chkEggLayer->setChecked(true);
        window->chkShowMonths->setChecked(true);
        window->txtMale->setText(QStringLiteral("Dog"));
        const QMap<QString, QString> before = formOf(window);
        ScriptedMessages asked;
        asked.answer(c.answer);
        click(window->btnClear);
        EXPECT_EQ(asked.texts(),
                  QStringList{QStringLiteral(
                      "Are you sure you want to clear your previous Animal and Characteristic settings?")});
        // Male and female go back to the plain words, not to empty boxes. The country, the weight
        // measure and txtRemoveMale are not listed, so Clear has to leave them alone. For No the
        // expected difference is empty.
        const QMap<QString, QString> expected =
            c.cleared ? QMap<QString, QString>{{"cboAnimal", ""},        {"txtMale", "Male"},
                                               {"txtFemale", "Female"},  {"txtGestation", ""},
                                               {"txtNestBox", ""},       {"txtRebreed", ""},
                                               {"txtWean", ""},          {"txtCustomName1", ""},
                                               {"txtCustomName12", ""},  {"chkEggLayer", "False"},
                                               {"txtProestrus", ""},     {"txtCustomEventName", ""},
                                               {"chkShowMonths", "False"}, {"chkUseFileLists", "False"},
                                               {"chkshowCalendar", "True"}}
                      : QMap<QString, QString>{};
        EXPECT_EQ(changes(before, formOf(window)), expected);
    }
}

} // namespace
