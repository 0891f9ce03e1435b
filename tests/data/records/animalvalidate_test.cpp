// Checking the record window's form before a save.

#include "data/records/animalsave.h"

#include "animalrecordfixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using messages::Answer;

const QString dateHint = QStringLiteral("\nUse yyyy-mm-dd if your local date format causes errors.");
const QString head = QStringLiteral("Error adding record - ");

class AnimalValidateTest : public AnimalRecordTest {
protected:
    void SetUp() override
    {
        AnimalRecordTest::SetUp();
        bella = insertRow({{"name", "Bella"}, {"tag", "T1"}, {"microchip", "985"}});
        rex = insertRow({{"name", "Rex"}, {"tag", "T2"}, {"microchip", "986"}, {"fatherId", bella}});
        pup = insertRow({{"name", "Pup"}, {"motherId", rex}});
    }
    animalRecord::ValidationContext editing(const QString& id, const QString& name)
    {
        return {id, QString(), name, QString()};
    }

    QString bella, rex, pup;
};

TEST_F(AnimalValidateTest, InputErrorsAreListedInOneMessageInTheirOrder)
{
    struct Case {
        const char* what;
        std::function<void(AnimalForm&)> change;
        QStringList errors;  // none: the form passes
    };
    const std::vector<Case> cases{
        {"a valid form", [](AnimalForm&) {}, {}},
        {"a name of blanks", [](AnimalForm& f) { f.name = "  "; }, {}},
        {"no name", [](AnimalForm& f) { f.name.clear(); }, {"You must enter a name to save a record"}},
        {"no sex", [](AnimalForm& f) { f.sex.clear(); }, {"Please choose a sex."}},
        {"a sex word in another case", [](AnimalForm& f) { f.sex = "dOE"; }, {}},
        {"undefined", [](AnimalForm& f) { f.sex = "UNDEFINED"; }, {}},
        {"a sex not in the list", [](AnimalForm& f) { f.sex = "male"; }, {"Please choose a sex from the list"}},
        {"a day that does not exist", [](AnimalForm& f) { f.dob = "2024-13-45"; },
         {"Please enter the date of birth in the same date format as your Operating System Settings." + dateHint}},
        {"dates in both forms", [](AnimalForm& f) { f.dob = "2024-03-10"; f.dateDeceased = "10/03/2025"; }, {}},
        {"a bad date of death", [](AnimalForm& f) { f.dateDeceased = "soon"; },
         {"Please enter the date deceased in the same date format as your Operating System Settings." + dateHint}},
        {"bad sale values while not sold",
         [](AnimalForm& f) { f.dateSold = "x"; f.soldPrice = "y"; f.dateBought = "x"; f.purchasePrice = "y"; }, {}},
        {"sold and bought with good values",
         [](AnimalForm& f) {
             f.sold = f.purchased = true;
             f.dateSold = "2024-05-01";
             f.soldPrice = "250";
             f.purchasePrice = "99.50";
         },
         {}},
        {"everything wrong",
         [](AnimalForm& f) {
             f.name.clear();
             f.sex = "cat";
             f.sold = f.purchased = true;
             f.dateSold = f.dateBought = "2024-02-30";
             f.soldPrice = f.purchasePrice = "ten";
         },
         {"You must enter a name to save a record", "Please choose a sex from the list",
          "Please enter the date sold in the same date format as your Operating System Settings." + dateHint,
          "Please enter a numeric value for the sold price.",
          "Please enter the date purchased in the same date format as your Operating System Settings." + dateHint,
          "Please enter a numeric value for the purchase price."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMessages shown;
        AnimalForm form = validForm(QStringLiteral("Daisy"));
        c.change(form);
        EXPECT_EQ(validateAsTheWindowDoes(form, {}), c.errors.isEmpty());
        const QStringList expected =
            c.errors.isEmpty() ? QStringList() : QStringList{head + QLatin1Char('\n') + c.errors.join(QLatin1Char('\n'))};
        EXPECT_EQ(shown.texts(), expected);
    }
}

TEST_F(AnimalValidateTest, DuplicateQuestionsLeaveOutTheAnimalItselfAndANoStopsAtOnce)
{
    struct Case {
        const char* what;
        std::function<void(AnimalForm&)> change;
        animalRecord::ValidationContext context;
        std::vector<Answer> answers;
        QStringList titles;  // the questions asked, by title
        bool result;
    };
    const std::vector<Case> cases{
        {"a new namesake, declined", {}, {}, {Answer::No}, {"New Record - Bella"}, false},
        {"a new namesake, accepted", {}, {}, {Answer::Yes}, {"New Record - Bella"}, true},
        {"the animal itself, unchanged", {}, editing(bella, "Bella"), {}, {}, true},
        {"only the letter case changed", [](AnimalForm& f) { f.name = "BELLA"; }, editing(bella, "Bella"), {}, {},
         true},
        {"text moved between prefix and name", [](AnimalForm& f) { f.prefix = "Bel"; f.name = "la"; },
         editing(bella, "Bella"), {}, {}, true},
        {"its own tag and microchip", [](AnimalForm& f) { f.tag = " T1 "; f.microchip = "985"; },
         editing(bella, "Bella"), {}, {}, true},
        {"another's tag, declined, ends before the input errors",
         [](AnimalForm& f) { f.tag = " T2 "; f.sex.clear(); }, editing(bella, "Bella"), {Answer::No},
         {"Duplicate Registration Number"}, false},
        {"another's microchip, accepted", [](AnimalForm& f) { f.microchip = "986"; }, editing(bella, "Bella"),
         {Answer::Yes}, {"Duplicate Microchip Number"}, true},
        {"all three, accepted", [](AnimalForm& f) { f.name = "Rex"; f.tag = "T2"; f.microchip = "986"; }, {},
         {Answer::Yes, Answer::Yes, Answer::Yes},
         {"New Record - Rex", "Duplicate Registration Number", "Duplicate Microchip Number"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMessages shown;
        for (const Answer a : c.answers) shown.answer(a);
        AnimalForm form = validForm();
        if (c.change) c.change(form);
        EXPECT_EQ(validateAsTheWindowDoes(form, c.context), c.result);
        QStringList titles;
        for (const ScriptedMessages::Shown& s : shown.shown()) {
            EXPECT_TRUE(s.question) << s.text.toStdString();
            titles << s.title;
        }
        EXPECT_EQ(titles, c.titles);
    }
}

TEST_F(AnimalValidateTest, AParentThatIsTheAnimalOrItsDescendantIsRefused)
{
    struct Case {
        const char* what;
        QString fatherId, motherId;
        bool result;
    };
    const std::vector<Case> cases{
        {"itself as father", bella, "", false},
        {"its grandchild as mother", "", pup, false},
        {"its child as father", rex, "", false},
        {"an unrelated animal and one not in the file", insertRow({{"name", "Max"}}), "424242", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMessages shown;
        AnimalForm form = validForm();
        form.fatherId = c.fatherId;
        form.motherId = c.motherId;
        EXPECT_EQ(validateAsTheWindowDoes(form, editing(bella, "Bella")), c.result);
        const QStringList expected =
            c.result ? QStringList() : QStringList{head + QStringLiteral("\nAn animal cannot be its own ancestor.")};
        EXPECT_EQ(shown.texts(), expected);
    }
    // A new animal has no descendants: any stored animal may be its parent.
    ScriptedMessages shown;
    AnimalForm form = validForm(QStringLiteral("Newborn"));
    form.fatherId = bella;
    EXPECT_TRUE(validateAsTheWindowDoes(form, {}));
    // Nor has a copy of Bella stored as a new animal, though loaded from her.
    form = validForm(QStringLiteral("Bella(1)"));
    form.fatherId = rex;
    animalRecord::ValidationContext copyOfBella = editing(bella, "Bella");
    copyOfBella.savedAsNew = true;
    EXPECT_TRUE(validateAsTheWindowDoes(form, copyOfBella));
    EXPECT_EQ(shown.texts(), QStringList{});
}

} // namespace
