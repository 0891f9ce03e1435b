// Writing the settings form into settings row 1: the first save makes the
// row, later saves update it, and the settings record follows.

#include "data/settings/settingsrow.h"

#include "data/db/database.h"
#include "data/db/user.h"
#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using settingsForm::Form;

class SettingsRowTest : public ::testing::Test {
protected:
    void SetUp() override { load(); }
    // The herd's settings record as opening the file reads it.
    void load()
    {
        user = User();
        user.getSettings(database.connection(), User::ProgramDates::FollowCountry);
    }
    bool saveForm(const Form& form) { return settingsRow::save(database.connection(), user, form); }

    QString value(const QString& sql)
    {
        db::Statement s = database.connection().prepare(sql);
        return s.step() == db::Statement::Step::Row ? s.text(0) : QStringLiteral("(no row)");
    }

    // Every setting holds a value of its own: texts their control's name,
    // check boxes ticked but the undo switch, the slider at 640.
    static Form fullForm()
    {
        Form form;
        for (const auto& setting : settingsForm::settings()) {
            const QString control = QString::fromLatin1(setting.control);
            switch (setting.load) {
            case settingsForm::Load::Switch:
            case settingsForm::Load::CalendarFlag: form.set(control, QStringLiteral("True")); break;
            case settingsForm::Load::Size: form.set(control, QStringLiteral("640")); break;
            case settingsForm::Load::Number: form.set(control, QStringLiteral("12")); break;
            default: form.set(control, control); break;
            }
        }
        // No undo copy: the test database is no file the program opened.
        form.set(QStringLiteral("chkAutoSave"), QStringLiteral("False"));
        return form;
    }

    BaseVarGuard guard;
    ScriptedMessages messages;
    TestDatabase database;
    User user;
};

TEST_F(SettingsRowTest, TheFirstSaveMakesRowOneWithTheInsertsForms)
{
    database.clearSettings();
    Form form = fullForm();
    form.set(QStringLiteral("cboAnimal"), QStringLiteral("animal shelter"));
    form.set(QStringLiteral("cboCountry"), QStringLiteral("Ireland"));
    form.set(QStringLiteral("chkEggLayer"), QStringLiteral("False"));
    form.set(QStringLiteral("sldQuality"), QStringLiteral("320"));
    form.set(QStringLiteral("txtCustomName1"), QStringLiteral(" Coat's "));
    ASSERT_TRUE(saveForm(form));
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(id) FROM settings")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT StorePhotos || '|' || egglayer || '|' || PictureQuality || '|' || "
                                   "Shelter || '|' || removeMale || '|' || CustomName1 FROM settings")),
              QStringLiteral("True|False|320|true|txtRemoveMale| Coat`s "));
    EXPECT_EQ(user.customName1, QStringLiteral(" Coat's "));
}

TEST_F(SettingsRowTest, AnUpdateWritesEveryColumnAndLeavesTheLogoAndShelter)
{
    database.exec(QStringLiteral("UPDATE settings SET logoPic = x'0102', Shelter = 'false' WHERE id = 1"));
    const Form form = fullForm();
    ASSERT_TRUE(saveForm(form));
    EXPECT_TRUE(messages.texts().isEmpty());
    for (const auto& setting : settingsForm::settings()) {
        SCOPED_TRACE(setting.column);
        EXPECT_EQ(value(QStringLiteral("SELECT \"%1\" FROM settings WHERE id = 1").arg(QLatin1String(setting.column))),
                  form.stored(setting));
    }
    EXPECT_EQ(value(QStringLiteral("SELECT length(logoPic) || Shelter FROM settings")), QStringLiteral("2false"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM settings")), QStringLiteral("1"));
}

TEST_F(SettingsRowTest, ATableWhoseOnlyRowIsNotRowOneGetsRowOne)
{
    database.clearSettings();
    database.exec(QStringLiteral("INSERT INTO settings (id, Animal, Country) VALUES (7, 'Cat', 'France')"));
    Form form = fullForm();
    form.set(QStringLiteral("cboAnimal"), QStringLiteral("Dog"));
    form.set(QStringLiteral("cboCountry"), QStringLiteral("Ireland"));
    ASSERT_TRUE(saveForm(form));
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT Animal FROM settings WHERE id = 1")), QStringLiteral("Dog"));
    EXPECT_EQ(value(QStringLiteral("SELECT Animal FROM settings WHERE id = 7")), QStringLiteral("Cat"));
    EXPECT_EQ(user.animalType, QStringLiteral("Dog"));
}

TEST_F(SettingsRowTest, TextWithQuotesAndSlashesReadsBackUnchangedFromEitherWriter)
{
    const QString stud = QStringLiteral("O'Brien & Co/1");
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "insert" : "update");
        if (first) database.clearSettings();
        Form form = fullForm();
        form.set(QStringLiteral("cboCountry"), QStringLiteral("Ireland"));
        form.set(QStringLiteral("txtStud"), stud);
        ASSERT_TRUE(saveForm(form));
        EXPECT_EQ(user.stud, stud);
    }
}

// The first save and every later one store a text alike, so it reads back
// as typed however often it is saved; a row an earlier version stored raw
// reads back as it stands.
TEST_F(SettingsRowTest, ATextIsStoredAlikeByTheFirstSaveAndEveryLaterOne)
{
    struct Case {
        const char* typed;
        const char* stored;
        const char* read; // what reads back, saved again and again
    };
    const Case cases[] = {
        {"Kennel it's", "Kennel it`s", "Kennel it's"},
        // A backtick is the stored form of an apostrophe.
        {"Kennel `Club`", "Kennel `Club`", "Kennel 'Club'"},
        {"Tom \"Big\" <b> & Co/1", "Tom \"Big\" -chr60-b-chr62- -chr38- Co-chr47-1", "Tom \"Big\" <b> & Co/1"},
        {"Zürich \u201cÉlevage\u201d", "Zürich -chr34-Élevage\u201d", "Zürich \u201cÉlevage\u201d"},
        {"50% -chr47- sic", "50-chr37- -chr47- sic", "50% / sic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        database.clearSettings();
        const QString typed = QString::fromUtf8(c.typed);
        const QString read = QString::fromUtf8(c.read);
        const std::pair<const char*, QString> saves[] = {{"insert", typed}, {"update", typed}, {"update of what was read", read}};
        for (const auto& [save, text] : saves) {
            SCOPED_TRACE(save);
            Form form = fullForm();
            form.set(QStringLiteral("cboCountry"), QStringLiteral("Ireland"));
            form.set(QStringLiteral("txtOrganisation"), text);
            form.set(QStringLiteral("txtCustomName7"), text);
            ASSERT_TRUE(saveForm(form));
            EXPECT_EQ(value(QStringLiteral("SELECT Organisation || '|' || CustomName7 FROM settings WHERE id = 1")),
                      QString::fromUtf8(c.stored) + QLatin1Char('|') + QString::fromUtf8(c.stored));
            EXPECT_EQ(user.organisation, read);
            EXPECT_EQ(user.customName7, read);
        }
    }
    // Stored raw by an earlier version.
    database.exec(QStringLiteral("UPDATE settings SET Organisation = ? WHERE id = 1"), {QStringLiteral("O'Neil & Co/1 <b>")});
    load();
    EXPECT_EQ(user.organisation, QStringLiteral("O'Neil & Co/1 <b>"));
}

TEST_F(SettingsRowTest, TheSettingsRecordIsReloadedInPlace)
{
    Form form = fullForm();
    form.set(QStringLiteral("cboAnimal"), QStringLiteral("Goat"));
    form.set(QStringLiteral("cboCountry"), QStringLiteral("Ireland"));
    form.set(QStringLiteral("txtMale"), QStringLiteral("Buck"));
    ASSERT_TRUE(saveForm(form));
    EXPECT_EQ(user.animalType, QStringLiteral("Goat"));
    EXPECT_EQ(user.male, QStringLiteral("Buck"));
    EXPECT_EQ(user.lifeYears, 12);
    EXPECT_EQ(user.pictureQuality, QStringLiteral("640"));
}

TEST_F(SettingsRowTest, AFailedWriteShowsWhyAndKeepsEverythingAsItWas)
{
    struct Case {
        const char* name;
        bool withRowOne;
        const char* message; // the start of the one message shown
    };
    const Case cases[] = {
        {"update", true, "Error saving record - table settings has no column named Email"},
        {"insert", false, "Error saving record - "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database.exec(QStringLiteral("DROP TABLE settings"));
        database.exec(QStringLiteral("CREATE TABLE settings (id INTEGER PRIMARY KEY, Animal TEXT, Country TEXT)"));
        if (c.withRowOne) database.exec(QStringLiteral("INSERT INTO settings VALUES (1, 'Cat', 'France')"));
        load();
        const QString speciesBefore = user.animalType;
        ScriptedMessages shown;
        EXPECT_FALSE(saveForm(fullForm()));
        ASSERT_EQ(shown.texts().size(), 1);
        EXPECT_TRUE(shown.texts().front().startsWith(QLatin1String(c.message))) << shown.texts().front().toStdString();
        EXPECT_EQ(user.animalType, speciesBefore);
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) || ifnull(max(Animal), '') FROM settings")),
                  c.withRowOne ? QStringLiteral("1Cat") : QStringLiteral("0"));
        EXPECT_FALSE(database.connection().inTransaction());
    }
}

} // namespace
