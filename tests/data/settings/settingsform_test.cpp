// The settings form without its window: the check before a save and the
// forms in which each writer stores a value.

#include "data/settings/settingsform.h"

#include "data/db/user.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using settingsForm::Form;

// A form that passes the check.
Form completeForm()
{
    Form form;
    for (const auto& [control, value] : {std::pair{"cboCountry", "Ireland"}, std::pair{"cboAnimal", "Dog"},
                                         std::pair{"txtFather", "Sire"}, std::pair{"txtMother", "Dam"},
                                         std::pair{"txtMale", "Dog"}, std::pair{"txtFemale", "Bitch"},
                                         std::pair{"txtlifeYears", "15"}})
        form.set(QString::fromLatin1(control), QString::fromLatin1(value));
    return form;
}

const settingsForm::Setting& settingOf(const char* control)
{
    const auto& all = settingsForm::settings();
    const auto found = std::find_if(all.begin(), all.end(), [control](const settingsForm::Setting& s) {
        return QLatin1String(s.control) == QLatin1String(control);
    });
    EXPECT_NE(found, all.end()) << control;
    return *found;
}

TEST(SettingsForm, AnEmptyFormListsTheDetailsAndAnimalFaultsEachOnItsOwnLine)
{
    const QString expected = QStringLiteral(
        "Please correct the following errors in the Settings form - \n"
        "DETAILS - No Country selected\n"
        "ANIMALS - No animal species selected\n"
        "ANIMALS - No name for father of species\n"
        "ANIMALS -  No name for mother of species\n"
        "ANIMALS - No name for male of species\n"
        "ANIMALS - No name for female of species\n"
        "ANIMALS - Maximum life expectancy must be a whole number and cannot be zero");
    EXPECT_EQ(settingsForm::faultMessage(settingsForm::faults(Form())), expected);
    EXPECT_EQ(settingsForm::faults(completeForm()), QString());
}

TEST(SettingsForm, EachEntryIsCheckedByItsOwnRule)
{
    struct Case {
        const char* control;
        const char* value;
        const char* fault; // empty: passes
    };
    const Case cases[] = {
        {"txtlifeYears", "", "\nANIMALS - Maximum life expectancy must be a whole number and cannot be zero"},
        {"txtlifeYears", "0", "\nANIMALS - Maximum life expectancy must be a whole number and cannot be zero"},
        {"txtlifeYears", "00", "\nANIMALS - Maximum life expectancy must be a whole number and cannot be zero"},
        {"txtlifeYears", "2.5", "\nANIMALS - Maximum life expectancy must be a whole number and cannot be zero"},
        {"txtlifeYears", "abc", "\nANIMALS - Maximum life expectancy must be a whole number and cannot be zero"},
        {"txtlifeYears", "15", ""},
        {"txtlifeYears", " 015 ", ""},
        {"txtNestBox", " ", "\nBREEDING - Prepare bed / nest entry must be numeric"},
        // A period is a whole number of days from 0.
        {"txtNestBox", "12.5", "\nBREEDING - Prepare bed / nest entry must be a whole number of days from 0"},
        {"txtNestBox", "12", ""},
        {"txtGestation", "-3", "\nBREEDING - Gestation / incubation entry must be a whole number of days from 0"},
        {"txtGestation", "0", ""},
        {"txtRemoveMale", "x", "\nBREEDING - Remove male entry must be numeric"},
        {"txtCustomEventInterval", "1e2",
         "\nBREEDING - Custom reminder days entry must be a whole number of days from 0"},
        {"txtWean", "six", "\nBREEDING - Wean offpring entry must be numeric"},
        {"txtAnestrus", "x", "\nBREEDING - Anestrus entry must be numeric"},
        {"txtGestation", "", ""},
        {"txtMale", "M", "\nANIMALS - No name for male of species"},
        {"txtMale", "  ", ""},
        {"txtMale", "Do", ""},
        {"cboCountry", "I", "\nDETAILS - No Country selected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " '" + c.value + "'");
        Form form = completeForm();
        form.set(QString::fromLatin1(c.control), QString::fromLatin1(c.value));
        EXPECT_EQ(settingsForm::faults(form), QString::fromLatin1(c.fault));
    }
}

TEST(SettingsForm, SeveralFaultsKeepTheFixedOrder)
{
    Form form = completeForm();
    form.set(QStringLiteral("txtAnestrus"), QStringLiteral("x"));
    form.set(QStringLiteral("txtNestBox"), QStringLiteral("y"));
    form.set(QStringLiteral("cboAnimal"), QString());
    EXPECT_EQ(settingsForm::faults(form), QStringLiteral("\nANIMALS - No animal species selected"
                                                         "\nBREEDING - Prepare bed / nest entry must be numeric"
                                                         "\nBREEDING - Anestrus entry must be numeric"));
}

TEST(SettingsForm, TheMapHoldsFiftyThreeSettingsOncePerControlAndColumn)
{
    const auto& all = settingsForm::settings();
    EXPECT_EQ(all.size(), 53u);
    QSet<QString> controls;
    QSet<QString> columns;
    for (const auto& setting : all) {
        controls.insert(QString::fromLatin1(setting.control));
        columns.insert(QString::fromLatin1(setting.column).toLower());
    }
    EXPECT_EQ(controls.size(), 53);
    EXPECT_EQ(columns.size(), 53);
    EXPECT_STREQ(all.front().control, "cboAnimal") << "the species is loaded first";
}

// The first save and the later ones store a value alike: a text that is
// stored escaped by one and raw by the other reads back altered.
TEST(SettingsForm, EachValueHasOneStoredForm)
{
    struct Case {
        const char* control;
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {"txtStud", " O'Brien ", " O`Brien "},
        {"txtCustomName3", " Coat ", " Coat "},
        {"txtOrganisation", "Co/1 <b>", "Co-chr47-1 -chr60-b-chr62-"},
        {"txtStudNum", " A1 ", "A1"},
        {"txtEmail", " a@b.ie ", "a@b.ie"},
        {"cboAnimal", " Dog ", "Dog"},
        {"txtBackupPath", " /backups ", " /backups "},
        {"txtProestrus", " 9 ", " 9 "},
        {"txtlifeYears", " 15", " 15"},
        {"cboDeleteBackups", "never ", "never "},
        {"chkEggLayer", "True", "True"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        Form form;
        form.set(QString::fromLatin1(c.control), QString::fromUtf8(c.typed));
        EXPECT_EQ(form.stored(settingOf(c.control)), QString::fromUtf8(c.stored));
    }
}

TEST(SettingsForm, OnlyAnAnimalShelterIsAShelter)
{
    EXPECT_EQ(settingsForm::shelterOf(QStringLiteral("animal shelter")), QStringLiteral("true"));
    EXPECT_EQ(settingsForm::shelterOf(QStringLiteral("Animal Shelter")), QStringLiteral("true"));
    EXPECT_EQ(settingsForm::shelterOf(QStringLiteral("Animal Shelter ")), QStringLiteral("false"));
    EXPECT_EQ(settingsForm::shelterOf(QStringLiteral("Dog")), QStringLiteral("false"));
}

TEST(SettingsForm, TheDefaultCertificateTextHasALineForEachDetailOfTwoCharactersOrMore)
{
    struct Case {
        const char* breeder;
        const char* phone;
        const char* studNumber;
        const char* email;
        bool singleAmpersands;
        const char* expected;
    };
    const Case cases[] = {
        {"Jo", "555", "X", "a@b", true, "Breeder: Jo\nPhone: 555\nEmail: a@b"},
        {"Jo", "", "", "", true, "Breeder: Jo\n"},
        {"J", "555", "", "", true, "Phone: 555\n"},
        {"", "", "", "ab", true, "Email: ab"},
        {"J", "5", "X", "a", true, ""},
        {"  ", "", "S1", "", true, "Breeder:   \nStud Number: S1\n"},
        {"A&&B", "", "", "", true, "Breeder: A&B\n"},
        {"A&B &&& C &&&&", "", "", "", true, "Breeder: A&B && C &&\n"},
        {"A&&B", "", "", "", false, "Breeder: A&&B\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breeder);
        EXPECT_EQ(settingsForm::pedigreeLabel(QString::fromUtf8(c.breeder), QString::fromUtf8(c.phone),
                                              QString::fromUtf8(c.studNumber), QString::fromUtf8(c.email),
                                              c.singleAmpersands),
                  QString::fromUtf8(c.expected));
    }
}

} // namespace
