// Certificate templates as rows of table `print`: the property table, the
// save operations with their questions, and every stored column read back.

#include "data/certificate/printtemplates.h"

#include "base/validate.h"
#include "data/db/user.h"
#include "support/answersthroughmessages.h"
#include "support/basevarguard.h"
#include "support/scriptedinput.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <QBuffer>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The answers of a save taken through the message handler, as the designer
// takes them from the user.
printTemplates::SaveAnswers answersThroughMessages()
{
    return {askTextThroughMessages, confirmThroughMessages};
}

using printSettings::Property;

// In declaration order.
const QStringList positionColumns = {QStringLiteral("picLeft"),          QStringLiteral("picTop"),
                                     QStringLiteral("detailsLeft"),      QStringLiteral("detailsTop"),
                                     QStringLiteral("otherDetailsLeft"), QStringLiteral("otherDetailsTop"),
                                     QStringLiteral("logoLeft"),         QStringLiteral("logoTop")};

class PrintTemplates : public ::testing::Test {
protected:
    QVariant column(qint64 id, const QString& name)
    {
        db::Statement select = database.connection().prepare(QStringLiteral("SELECT \"%1\" FROM print WHERE id = ?").arg(name));
        EXPECT_TRUE(select.isValid());
        select.bind(1, id);
        EXPECT_EQ(select.step(), db::Statement::Step::Row);
        return select.isNull(0) ? QVariant() : QVariant(select.text(0));
    }
    QByteArray blob(qint64 id, const QString& name)
    {
        db::Statement select = database.connection().prepare(QStringLiteral("SELECT \"%1\" FROM print WHERE id = ?").arg(name));
        select.bind(1, id);
        EXPECT_EQ(select.step(), db::Statement::Step::Row);
        return select.isNull(0) ? QByteArray() : select.blob(0);
    }
    int rows()
    {
        db::Statement count = database.connection().prepare(QStringLiteral("SELECT COUNT(*) FROM print"));
        EXPECT_EQ(count.step(), db::Statement::Step::Row);
        return static_cast<int>(count.integer(0));
    }

    BaseVarGuard guard;
    TestDatabase database;
};

// Every text property a value of its own, with line ends; the positions as a
// built-in layout parks them, far beyond 32 bits.
PrintSettings distinctSettings(const QString& tag)
{
    PrintSettings s;
    for (const Property& p : printSettings::properties())
        if (p.text) s.*p.text = tag + QLatin1String(p.name) + QStringLiteral("\r\nline 2\n'quoted'");
    s.objectPositions = QStringLiteral("1023,-21474836480,") + tag;
    QImage picture(6, 4, QImage::Format_ARGB32);
    picture.fill(QColor(10, 200, 30, 90));
    picture.setPixelColor(1, 1, QColor(255, 0, 0, 0));
    s.backgroundPic = picture;
    return s;
}

QImage asArgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

TEST(PrintSettingsTable, HoldsTheSeventyFourPropertiesWithTheirColumnsAndWrites)
{
    const auto properties = printSettings::properties();
    ASSERT_EQ(properties.size(), 74u);
    int filled = 0;
    QStringList insertOnly;
    QStringList neverStored;
    for (const Property& p : properties) {
        filled += p.filled ? 1 : 0;
        if (p.onInsert && !p.onUpdate) insertOnly << QLatin1String(p.name);
        if (!p.onInsert && !p.onUpdate) neverStored << QLatin1String(p.name);
        EXPECT_FALSE(p.onUpdate && !p.onInsert) << p.name;
    }
    EXPECT_EQ(filled, 58);
    EXPECT_EQ(insertOnly, positionColumns);
    EXPECT_EQ(neverStored, (QStringList{"Name", "otherDetailsLeft_1", "otherDetailsTop_1", "showNotes"}));
    EXPECT_EQ(printSettings::property(QStringLiteral("TITLEFONTSIZE"))->column, std::string_view("TitleFontSize"));
    EXPECT_EQ(printSettings::property(QStringLiteral("backgroundPic"))->text, nullptr);
}

TEST_F(PrintTemplates, EveryColumnOfTheTableBelongsToOneProperty)
{
    QSet<QString> columns;
    for (const Property& p : printSettings::properties())
        if (p.column) columns.insert(QString::fromLatin1(p.column).toLower());
    db::Statement info = database.connection().prepare(QStringLiteral("PRAGMA table_info(print)"));
    QStringList unclaimed;
    while (info.step() == db::Statement::Step::Row) {
        const QString name = info.text(1).toLower();
        if (!columns.remove(name)) unclaimed << name;
    }
    EXPECT_EQ(unclaimed, (QStringList{"id", "name", "logopic"}));
    EXPECT_TRUE(columns.isEmpty()) << QStringList(columns.values()).join(',').toStdString();
}

TEST(PrintSettingsObject, StartsEmptyButForItsCertificatePlaceAndTakesTheDefaultTemplates)
{
    PrintSettings s;
    for (const Property& p : printSettings::properties()) {
        if (!p.text) continue;
        const bool placed = QLatin1String(p.name) == QLatin1String("certLeft") || QLatin1String(p.name) == QLatin1String("certTop");
        EXPECT_EQ(s.*p.text, placed ? QStringLiteral("0") : QString()) << p.name;
    }
    EXPECT_TRUE(s.backgroundPic.isNull());
    s.setDefaultProperties();
    EXPECT_EQ(s.generationTemplates(), QStringList(6, QStringLiteral("[prefix] [name] [suffix]")));
    EXPECT_TRUE(s.Orientation.isEmpty());
}

TEST_F(PrintTemplates, SaveAsStoresTheEscapedNameListsItPlainAndRefusesATakenName)
{
    ScriptedMessages shown;
    PrintSettings s;
    s.Orientation = QStringLiteral("1");
    const printTemplates::SaveOutcome first = s.saveAs(database.connection(), User(), QStringLiteral("Bella's layout"), answersThroughMessages());
    ASSERT_TRUE(first.stored);
    EXPECT_TRUE(first.inserted);
    EXPECT_TRUE(first.refillList);
    EXPECT_EQ(first.printSaved, true);
    EXPECT_EQ(first.changedTemplate, false);
    EXPECT_EQ(column(*first.id, QStringLiteral("Name")).toString(), QStringLiteral("Bella`s layout"));
    EXPECT_EQ(printTemplates::templateNames(database.connection()), QStringList{"Bella's layout"});

    ScriptedInput typed({QStringLiteral("Bella's layout"), QStringLiteral("Second")});
    const printTemplates::SaveOutcome again = s.saveAs(database.connection(), User(), QStringLiteral("Bella's layout"), answersThroughMessages());
    const QString refusal = QStringLiteral("A template already exists with that name. Please choose another name");
    EXPECT_EQ(shown.texts(), (QStringList{refusal, refusal}));
    EXPECT_EQ(typed.prompts(), QStringList(2, QStringLiteral("Please enter a name for your print settings")));
    EXPECT_EQ(again.name, QStringLiteral("Second"));
    EXPECT_EQ(printTemplates::templateNames(database.connection()), (QStringList{"Bella's layout", "Second"}));
}

TEST_F(PrintTemplates, AnUnnamedSaveStoresNothingAndEndsTheChange)
{
    struct Case {
        const char* what;
        std::function<printTemplates::SaveOutcome(const PrintSettings&)> save;
    };
    const Case cases[] = {
        {"save as, cancelled", [this](const PrintSettings& s) { return s.saveAs(database.connection(), User(), QString(), answersThroughMessages()); }},
        {"save without a name", [this](const PrintSettings& s) { return s.Save(database.connection(), User(), false, QString(), answersThroughMessages()); }},
        {"save of a new name", [this](const PrintSettings& s) { return s.Save(database.connection(), User(), false, QStringLiteral("Basic"), answersThroughMessages()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedInput cancelled(std::deque<QString>{});
        const printTemplates::SaveOutcome outcome = c.save(PrintSettings());
        EXPECT_EQ(cancelled.prompts().size(), 1);
        EXPECT_FALSE(outcome.stored);
        EXPECT_FALSE(outcome.refillList);
        EXPECT_EQ(outcome.changedTemplate, false);
        EXPECT_FALSE(outcome.printSaved.has_value());
        EXPECT_EQ(rows(), 0);
    }
}

TEST_F(PrintTemplates, SaveOfANameNoRowBearsAsksForTheNameInsteadOfStoringCustom)
{
    ScriptedInput typed({QStringLiteral("Show day"), QStringLiteral("Show day"), QStringLiteral("Later")});
    ScriptedMessages shown;
    for (int press = 0; press < 2; ++press) EXPECT_TRUE(PrintSettings().Save(database.connection(), User(), false, QStringLiteral("Basic"), answersThroughMessages()).inserted);
    EXPECT_EQ(typed.prompts().size(), 3);
    EXPECT_EQ(shown.texts().size(), 1);
    EXPECT_EQ(printTemplates::templateNames(database.connection()), (QStringList{"Show day", "Later"}));
}

TEST_F(PrintTemplates, SaveOfAStoredNameRewritesItsRowKeepingIdAndPositions)
{
    PrintSettings first = distinctSettings(QStringLiteral("a"));
    const std::optional<qint64> id = printTemplates::insertTemplate(database.connection(), User(), first, QStringLiteral("Mine"));
    ASSERT_TRUE(id);
    for (const QString& c : positionColumns)
        database.exec(QStringLiteral("UPDATE print SET \"%1\" = ? WHERE id = ?").arg(c), {c + QStringLiteral("-kept"), *id});

    struct Case {
        const char* what;
        bool ask;
        messages::Answer answer;
        bool stored;
    };
    const Case cases[] = {
        {"asked, No", true, messages::Answer::No, false},
        {"asked, Yes", true, messages::Answer::Yes, true},
        {"not asked", false, messages::Answer::No, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMessages shown;
        shown.answer(c.answer);
        PrintSettings changed = distinctSettings(QString::fromLatin1(c.what));
        const printTemplates::SaveOutcome outcome = changed.Save(database.connection(), User(), c.ask, QStringLiteral("Mine"), answersThroughMessages());
        if (c.ask) {
            ASSERT_EQ(shown.shown().size(), 1u);
            EXPECT_EQ(shown.shown()[0].text, QStringLiteral("Do you want to save changes to Mine?"));
            EXPECT_EQ(shown.shown()[0].title, QStringLiteral("Save"));
        }
        EXPECT_EQ(outcome.stored, c.stored);
        EXPECT_FALSE(outcome.inserted);
        EXPECT_EQ(outcome.changedTemplate, false);
        EXPECT_EQ(outcome.printSaved.has_value(), c.stored);
        EXPECT_EQ(rows(), 1);
        EXPECT_EQ(column(*id, QStringLiteral("gen0")).toString(), (c.stored ? changed : first).gen0);
        for (const QString& p : positionColumns) EXPECT_EQ(column(*id, p).toString(), p + QStringLiteral("-kept"));
    }
}

TEST_F(PrintTemplates, EveryStoredColumnReadsBackAsWrittenOnInsertAndUpdate)
{
    const PrintSettings inserted = distinctSettings(QStringLiteral("i"));
    const std::optional<qint64> id = printTemplates::insertTemplate(database.connection(), User(), inserted, QStringLiteral("O'Hara's"));
    ASSERT_TRUE(id);
    PrintSettings updated = distinctSettings(QStringLiteral("u"));
    updated.backgroundPic.setPixelColor(0, 0, QColor(1, 2, 3, 4));

    struct Case {
        const char* write;
        const PrintSettings* settings;
        std::function<bool(const Property&)> stored;
    };
    const Case cases[] = {
        {"insert", &inserted, [](const Property& p) { return p.onInsert; }},
        {"update", &updated, [](const Property& p) { return p.onUpdate; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        if (c.settings == &updated) {
            ScriptedMessages none;
            ASSERT_TRUE(printTemplates::updateTemplate(database.connection(), User(), *id, updated, QStringLiteral("O'Hara's")));
        }
        const std::optional<printTemplates::StoredTemplate> read = printTemplates::readTemplate(database.connection(), QStringLiteral("O`Hara's"));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->id, *id);
        EXPECT_EQ(read->storedName, QStringLiteral("O`Hara`s"));
        for (const Property& p : printSettings::properties()) {
            if (!p.text || !p.column) continue;
            // A column a write leaves alone keeps what the insert put there.
            const PrintSettings& expected = c.stored(p) ? *c.settings : inserted;
            const QString wanted = p.onInsert ? expected.*p.text : QString();
            EXPECT_EQ(read->settings.*p.text, wanted) << p.name;
        }
        EXPECT_EQ(asArgb(read->settings.backgroundPic), asArgb(c.settings->backgroundPic));
        EXPECT_TRUE(blob(*id, QStringLiteral("backgroundPic")).startsWith("\x89PNG"));
        EXPECT_TRUE(read->logoPic.isNull());
        EXPECT_FALSE(column(*id, QStringLiteral("logoPic")).isValid());
    }
}

TEST_F(PrintTemplates, ABackgroundStoredAsJpegReadsAndNoneStaysNull)
{
    PrintSettings none;
    const std::optional<qint64> id = printTemplates::insertTemplate(database.connection(), User(), none, QStringLiteral("Plain"));
    ASSERT_TRUE(id);
    EXPECT_TRUE(blob(*id, QStringLiteral("backgroundPic")).isEmpty());
    EXPECT_TRUE(printTemplates::readTemplate(database.connection(), QStringLiteral("Plain"))->settings.backgroundPic.isNull());

    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(200, 100, 50));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(picture.save(&buffer, "JPEG"));
    database.exec(QStringLiteral("UPDATE print SET backgroundPic = ? WHERE id = ?"), {jpeg, *id});
    const QImage read = printTemplates::readTemplate(database.connection(), QStringLiteral("Plain"))->settings.backgroundPic;
    ASSERT_EQ(read.size(), QSize(40, 30));
    EXPECT_NEAR(read.pixelColor(20, 15).red(), 200, 8);
}

TEST_F(PrintTemplates, AFailedInsertIsReportedAndChangesNoFlag)
{
    database.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON print BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    ScriptedMessages shown;
    const printTemplates::SaveOutcome outcome = PrintSettings().saveAs(database.connection(), User(), QStringLiteral("Mine"), answersThroughMessages());
    EXPECT_FALSE(outcome.stored);
    EXPECT_FALSE(outcome.refillList);
    EXPECT_FALSE(outcome.printSaved.has_value());
    EXPECT_FALSE(outcome.changedTemplate.has_value());
    ASSERT_FALSE(shown.texts().isEmpty());
    EXPECT_EQ(shown.texts().last(), QStringLiteral("Error saving record - disk full"));
}

TEST_F(PrintTemplates, DeleteAndRenameReachEveryRowOfTheName)
{
    for (const char* name : {"Bob's", "Bob's", "Other"})
        ASSERT_TRUE(printTemplates::insertTemplate(database.connection(), User(), PrintSettings(), QString::fromLatin1(name)));
    EXPECT_EQ(printTemplates::renameTemplates(database.connection(), User(), QStringLiteral("Bob`s"), QStringLiteral("Rob's")), 2);
    EXPECT_EQ(printTemplates::renameTemplates(database.connection(), User(), QStringLiteral("Nobody"), QStringLiteral("X")), 0);
    EXPECT_EQ(printTemplates::templateNames(database.connection()), (QStringList{"Rob's", "Rob's", "Other"}));
    EXPECT_TRUE(printTemplates::deleteTemplates(database.connection(), QStringLiteral("Rob's")));
    EXPECT_TRUE(printTemplates::deleteTemplates(database.connection(), QStringLiteral("Nobody")));
    EXPECT_EQ(printTemplates::templateNames(database.connection()), QStringList{"Other"});
    EXPECT_TRUE(printTemplates::templateExists(database.connection(), QStringLiteral("Other")));
    EXPECT_FALSE(printTemplates::findTemplate(database.connection(), QStringLiteral("Rob's")));
}

TEST_F(PrintTemplates, TheHerdGivenHoldsTheTemplatesWhileAnotherIsTheProgramsOwn)
{
    TestDatabase other;  // now the program's connection
    ASSERT_TRUE(printTemplates::insertTemplate(database.connection(), User(), PrintSettings(), QStringLiteral("Mine")));
    EXPECT_EQ(printTemplates::templateNames(database.connection()), QStringList{"Mine"});
    EXPECT_TRUE(printTemplates::templateNames(other.connection()).isEmpty());
    EXPECT_FALSE(printTemplates::templateExists(other.connection(), QStringLiteral("Mine")));
    EXPECT_EQ(printTemplates::renameTemplates(database.connection(), User(), QStringLiteral("Mine"), QStringLiteral("Ours")), 1);
    EXPECT_TRUE(printTemplates::deleteTemplates(database.connection(), QStringLiteral("Ours")));
    EXPECT_TRUE(printTemplates::templateNames(database.connection()).isEmpty());
}

} // namespace
