#include "engine/exchange/databaseimport.h"

#include "data/certificate/printtemplates.h"
#include "engine/exchange/importfixture.h"
#include "support/herdhistory.h"
#include "support/locale_guard.h"
#include "support/casenames.h"

#include <QImage>

#include <gtest/gtest.h>

using exchange::ImportOptions;
using exchange::ImportOutcome;
using exchange::TableGroup;

namespace {

class ImportHistory : public ImportFixture {
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        ids = herdHistory::addHistory(source);
    }
    ImportOptions with(std::initializer_list<TableGroup> groups, bool keepSold = false)
    {
        ImportOptions options;
        for (const TableGroup group : groups) options.choices.set(group, true);
        options.keepSold = keepSold;
        return options;
    }
    ImportOutcome importBella(ImportOptions options)
    {
        source.close();
        exchange::DatabaseImport import(target.connection(), User(), sourcePath, TestDatabase::key,
                                        {record(ids.bella, QStringLiteral("Ch"), QStringLiteral("Bella"))}, options);
        import.setProgress([this](const QString& text) {
            if (text.startsWith(QLatin1String("Importing")))
                progressTexts << text;
            else
                cleanupTexts << text;
        });
        if (import.start())
            while (import.step(1)) {
            }
        return import.finish();
    }
    QStringList column(const QString& sql)
    {
        QStringList values;
        db::Statement statement = target.connection().prepare(sql);
        while (statement.step() == db::Statement::Step::Row) values << statement.text(0);
        return values;
    }

    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    herdHistory::Ids ids;
    QStringList progressTexts;
    QStringList cleanupTexts; // the clean-up's label, emptied after each table
};

TEST_F(ImportHistory, WeightsAndMatingsLinkToTheNewAnimals)
{
    // Residents hold the ids the source's Rex and Bella have there.
    addTarget({}, QStringLiteral("Resident one"));
    addTarget({}, QStringLiteral("Resident two"));
    const ImportOutcome outcome = importBella(with({TableGroup::Weights, TableGroup::Matings}));
    ASSERT_EQ(outcome.end, ImportOutcome::End::Imported) << outcome.error.toStdString();

    const QString bella = idOf(QStringLiteral("Bella"));
    const QString rex = idOf(QStringLiteral("Rex"));
    EXPECT_EQ(column(QStringLiteral("SELECT name FROM tree ORDER BY name")),
              (QStringList{QStringLiteral("Bella"), QStringLiteral("Resident one"), QStringLiteral("Resident two"),
                           QStringLiteral("Rex")}));
    EXPECT_EQ(column(QStringLiteral("SELECT nameId || '|' || name || '|' || weightDate || '|' || weightTime || '|' || "
                                    "weight || '|' || coalesce(pregnant, 'null') || coalesce(notes, 'null') "
                                    "FROM weights ORDER BY weightDate")),
              (QStringList{bella + QStringLiteral("|Ch Bella|2024-03-01|08:00|410|nullnull"),
                           bella + QStringLiteral("|Ch Bella|2024-03-05|08:30|425|nullnull"),
                           bella + QStringLiteral("|Ch Bella|2024-03-09||431|nullnull")}));
    EXPECT_EQ(column(QStringLiteral("SELECT fatherId || '|' || motherId || '|' || Boar || '|' || Sow || '|' || mated "
                                    "|| '|' || born || '|' || coalesce(due, 'null') FROM breeding")),
              QStringList{rex + QLatin1Char('|') + bella + QStringLiteral("|Rex|Ch Bella|2024-03-05|2024-05-01|null")});
    EXPECT_TRUE(progressTexts.contains(QStringLiteral("Importing 1 Breed records - Ch Bella")));
    EXPECT_EQ(cleanupTexts, (QStringList{QStringLiteral("Removing duplicate records - breeding"), QString(),
                                         QStringLiteral("Removing duplicate records - tree"), QString(),
                                         QStringLiteral("Removing duplicate records - weights"), QString()}));
}

TEST_F(ImportHistory, AMatePartnerThatCannotBeRelinkedLeavesItsIdEmpty)
{
    for (int n = 0; n < 80; ++n) addTarget({}, QStringLiteral("Resident %1").arg(n));
    // A sire id the source does not hold: id 77 here is an unrelated resident.
    ASSERT_TRUE(source.exec(QStringLiteral("UPDATE breeding SET fatherId = '77'")));
    ASSERT_EQ(importBella(with({TableGroup::Matings})).end, ImportOutcome::End::Imported);
    EXPECT_EQ(column(QStringLiteral("SELECT coalesce(fatherId, '') || '|' || coalesce(Boar, '') || '|' || motherId "
                                    "FROM breeding")),
              QStringList{QStringLiteral("||") + idOf(QStringLiteral("Bella"))});
}

// Each importer on its own: the rows it writes, and what the label said.
struct MemberCase {
    const char* what;
    TableGroup group;
    bool keepSold;
    const char* rows;     // SQL giving one text per copied row
    const char* expected; // the rows joined by ";"
    const char* progress; // "" when the member shows none
};

class ImportMember : public ImportHistory, public ::testing::WithParamInterface<MemberCase> {};

TEST_P(ImportMember, CopiesItsColumnsAsTheTableSays)
{
    const MemberCase& c = GetParam();
    ImportOptions options = with({c.group}, c.keepSold);
    ASSERT_EQ(importBella(options).end, ImportOutcome::End::Imported);
    const QString bella = idOf(QStringLiteral("Bella"));
    QString expected = QString::fromUtf8(c.expected);
    expected.replace(QStringLiteral("%1"), bella);
    EXPECT_EQ(column(QLatin1String(c.rows)).join(QLatin1Char(';')), expected);
    const QString progress = QString::fromUtf8(c.progress);
    if (progress.isEmpty()) {
        EXPECT_TRUE(progressTexts.isEmpty()) << progressTexts.join(QLatin1Char('|')).toStdString();
    } else {
        EXPECT_EQ(progressTexts, QStringList{progress});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Members, ImportMember,
    ::testing::Values(
        MemberCase{"treatments", TableGroup::Treatments, false,
                   "SELECT nameId||'|'||name||'|'||dueDate||'|'||vaccination||'|'||done||'|'||coalesce(category,'-')||"
                   "coalesce(notes,'-') FROM vaccinations ORDER BY dueDate",
                   "%1|Ch Bella|2024-04-01|Worming|True|--;%1|Ch Bella|2024-05-01|Mites||--",
                   "Importing 2 Treatment records - Ch Bella"},
        MemberCase{"journal", TableGroup::Journal, false,
                   "SELECT nameId||'|'||name||'|'||journalDate||'|'||note||'|'||coalesce(journalTime,'-') FROM journal",
                   "%1|Ch Bella|2024-02-02|Bella`s first show|-", "Importing 1 Journal records - Ch Bella"},
        MemberCase{"finance", TableGroup::Finance, false,
                   "SELECT nameId||'|'||name||'|'||expense_date||'|'||details||'|'||expense||'|'||income||'|'||category "
                   "FROM expenditure",
                   "%1|Bella|5/3/2024|Feed|12||Food", "Importing 1 Finance records - Ch Bella"},
        MemberCase{"shows", TableGroup::Shows, false,
                   "SELECT nameId||'|'||name||'|'||show||'|'||showDate||'|'||class||'|'||competitorNum||'|'||place||'|'"
                   "||judge||'|'||awards||'|'||points FROM shows",
                   "%1|Ch Bella|Spring|2024-04-20|Adult|7|1|Smith|BIS|5", "Importing 1 Show records - Ch Bella"},
        MemberCase{"the animal kept sold", TableGroup::Animal, true,
                   "SELECT nameId||'|'||Offspring||'|'||SoldTo||'|'||Notes||'|'||Price||'|'||DateSold||'|'||"
                   "coalesce(Deposit,'-') FROM soldStock",
                   "%1|Ch Bella|Ann|paid|120|2024-06-01|-", ""},
        // Without "Include Sale details" no sale comes, whatever else is chosen.
        MemberCase{"finance leaves a sale behind", TableGroup::Finance, false, "SELECT id FROM soldStock", "", "Importing 1 Finance records - Ch Bella"},
        MemberCase{"weights", TableGroup::Weights, false, "SELECT count(*) FROM weights WHERE nameId = (SELECT id FROM tree WHERE name = 'Bella')", "3", ""}),
                         caseNames::ByField<&MemberCase::what>{});

TEST_F(ImportHistory, PicturesArriveAsPngWithTheirCaptionsAndACutPictureLeavesItsSlotEmpty)
{
    ASSERT_EQ(importBella(with({TableGroup::Pictures})).end, ImportOutcome::End::Imported);
    db::Statement row = target.connection().prepare(QStringLiteral("SELECT * FROM pictures"));
    ASSERT_EQ(row.step(), db::Statement::Step::Row);
    QHash<QString, int> at;
    for (int c = 0; c < row.columnCount(); ++c) at.insert(row.columnName(c).toLower(), c);
    EXPECT_EQ(row.text(at["nameid"]), idOf(QStringLiteral("Bella")));
    EXPECT_EQ(row.text(at["name"]), QStringLiteral("Ch Bella"));
    for (const int slot : {0, 3}) {
        const QByteArray bytes = row.blob(at[QStringLiteral("pic%1").arg(slot)]);
        EXPECT_TRUE(bytes.startsWith("\x89PNG")) << slot;
        EXPECT_EQ(QImage::fromData(bytes).size(), QSize(8, 6)) << slot;
    }
    for (const int slot : {1, 2, 4, 5, 6, 7, 8}) EXPECT_TRUE(row.isNull(at[QStringLiteral("pic%1").arg(slot)])) << slot;
    EXPECT_EQ(row.text(at["pic0caption"]), QStringLiteral("Head"));
    EXPECT_EQ(row.text(at["pic3caption"]), QStringLiteral("Bo`s"));
    EXPECT_EQ(row.text(at["pic5caption"]), QStringLiteral("cut"));
    EXPECT_EQ(progressTexts, QStringList{QStringLiteral("Importing 1 Pictures - Ch Bella")});
}

TEST_F(ImportHistory, AnImportedWeightOfAnotherValueOrTimeStaysBesideTheOldOne)
{
    const qint64 bellaHere = addTarget(QStringLiteral("Ch"), QStringLiteral("Bella"));
    const QString here = QString::number(bellaHere);
    // The dates and name of the source's weights: the first agrees in time
    // and weight (a repeat), the second differs in weight, the third in time.
    for (const auto& [date, time, weight] : {std::tuple{"2024-03-01", "08:00", "410"},
                                             std::tuple{"2024-03-05", "08:30", "999"},
                                             std::tuple{"2024-03-09", "07:00", "431"}})
        ASSERT_TRUE(target.exec(QStringLiteral("INSERT INTO weights (nameId, name, weightDate, weightTime, weight) "
                                               "VALUES (?, 'Ch Bella', ?, ?, ?)"),
                                {here, QLatin1String(date), QLatin1String(time), QLatin1String(weight)}));
    ImportOptions options = with({TableGroup::Weights});
    options.duplicatesPrefName = false; // Bella comes again; the clean-up removes her copy
    ASSERT_EQ(importBella(options).end, ImportOutcome::End::Imported);
    EXPECT_EQ(column(QStringLiteral("SELECT weightDate || ' ' || weightTime || ' ' || weight FROM weights "
                                    "ORDER BY weightDate, weightTime, weight")),
              (QStringList{QStringLiteral("2024-03-01 08:00 410"), QStringLiteral("2024-03-05 08:30 425"),
                           QStringLiteral("2024-03-05 08:30 999"), QStringLiteral("2024-03-09  431"),
                           QStringLiteral("2024-03-09 07:00 431")}));
    EXPECT_EQ(column(QStringLiteral("SELECT DISTINCT nameId FROM weights")), QStringList{here});
}

TEST_F(ImportHistory, TemplatesImportedTwiceLeaveOneRowPerNameAndBackground)
{
    for (int run = 0; run < 2; ++run) {
        source.close();
        ASSERT_TRUE(source.open(sourcePath, TestDatabase::key));
        const ImportOutcome outcome = importBella(with({TableGroup::Templates}));
        ASSERT_EQ(outcome.end, ImportOutcome::End::Imported) << outcome.error.toStdString();
    }
    EXPECT_EQ(column(QStringLiteral("SELECT Name || '|' || background || '|' || FontName || '|' || genPicSize || '|' || "
                                    "coalesce(logoPic, 'no logo') || '|' || coalesce(plainText, 'none') FROM print "
                                    "ORDER BY Name")),
              (QStringList{QStringLiteral("Club`s|Paper|Arial|40|no logo|none"),
                           QStringLiteral("Plain|None|Arial|40|no logo|none"),
                           QStringLiteral("Show|None|Arial|40|no logo|none")}));
    EXPECT_TRUE(progressTexts.contains(QStringLiteral("Importing 3 print templates")));
    const auto stored = printTemplates::readTemplate(target.connection(), QStringLiteral("Club's"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->settings.backgroundPic.size(), QSize(8, 6));
    EXPECT_TRUE(column(QStringLiteral("SELECT hex(substr(backgroundPic, 1, 4)) FROM print WHERE Name = 'Club`s'"))
                    .contains(QStringLiteral("89504E47")));
}

TEST_F(ImportHistory, ContactsComeOncePerNameAndCityWithTheirOrganisation)
{
    ASSERT_TRUE(source.exec(QStringLiteral("INSERT INTO contacts (name, city) VALUES ('ann lee', 'LEEDS')")));
    ASSERT_TRUE(source.exec(QStringLiteral("INSERT INTO contacts (name, city) VALUES ('Ann Lee', 'York')")));
    ASSERT_EQ(importBella(with({TableGroup::Contacts})).end, ImportOutcome::End::Imported);
    EXPECT_EQ(column(QStringLiteral("SELECT name || '|' || city || '|' || coalesce(organisation, '') || '|' || "
                                    "coalesce(email, '') FROM contacts ORDER BY id")),
              (QStringList{QStringLiteral("Ann Lee|Leeds|Cavy Club|ann@example.org"), QStringLiteral("Bob Hill|York|Farm|"),
                           QStringLiteral("Ann Lee|York||")}));
    EXPECT_TRUE(progressTexts.contains(QStringLiteral("Importing 4 Contacts")));
}

// Older files keep the ids of deleted contacts in their animals and waiting
// entries: an imported contact must not take one and become their breeder,
// owner or buyer. The imported animals name no contact (the source's ids mean
// nothing here), so no imported row refers to the new ids.
TEST_F(ImportHistory, ImportedContactsTakeIdsThatNoRecordNames)
{
    ASSERT_TRUE(target.exec(QStringLiteral("INSERT INTO contacts (id, name) VALUES (1, 'Keeper')")));
    ASSERT_TRUE(target.exec(QStringLiteral("INSERT INTO tree (name, breederId, ownerId) VALUES ('Bred', '2', '1')")));
    ASSERT_TRUE(target.exec(QStringLiteral("INSERT INTO waiting (contactId) VALUES ('3')")));
    ASSERT_TRUE(source.exec(QStringLiteral("UPDATE tree SET breederId = '1', ownerId = '2'")));
    ASSERT_EQ(importBella(with({TableGroup::Contacts})).end, ImportOutcome::End::Imported);
    EXPECT_EQ(column(QStringLiteral("SELECT id || '|' || name FROM contacts ORDER BY id")),
              (QStringList{QStringLiteral("1|Keeper"), QStringLiteral("4|Ann Lee"), QStringLiteral("5|Bob Hill")}));
    EXPECT_EQ(column(QStringLiteral("SELECT name || '|' || coalesce(breederId, '') || '|' || coalesce(ownerId, '') "
                                    "FROM tree ORDER BY name")),
              (QStringList{QStringLiteral("Bella||"), QStringLiteral("Bred|2|1"), QStringLiteral("Rex||")}));
}

TEST_F(ImportHistory, ARefusedWeightLeavesTheHerdAsBeforeTheWholeImport)
{
    addTarget({}, QStringLiteral("Resident"));
    ASSERT_TRUE(target.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON weights WHEN NEW.weight = '431' "
                                           "BEGIN SELECT RAISE(ABORT, 'no such weighing'); END")));
    const ImportOutcome outcome =
        importBella(with({TableGroup::Weights, TableGroup::Matings, TableGroup::Templates, TableGroup::Contacts}));
    EXPECT_EQ(outcome.end, ImportOutcome::End::Failed);
    EXPECT_TRUE(outcome.error.contains(QStringLiteral("no such weighing"))) << outcome.error.toStdString();
    EXPECT_EQ(column(QStringLiteral("SELECT name FROM tree")), QStringList{QStringLiteral("Resident")});
    for (const char* table : {"weights", "breeding", "print", "contacts"}) EXPECT_EQ(count(QLatin1String(table)), 0) << table;
    EXPECT_TRUE(logText().contains(QStringLiteral("IMPORT: Table Weights - Ch Bellafailed to import")));
    EXPECT_FALSE(target.connection().inTransaction());
}

TEST_F(ImportHistory, AnOlderSourceWithoutTheTablesBringsWhatItHas)
{
    for (const char* table : {"weights", "breeding", "pictures", "print", "contacts"})
        ASSERT_TRUE(source.exec(QStringLiteral("DROP TABLE %1").arg(QLatin1String(table))));
    ASSERT_TRUE(source.exec(QStringLiteral("ALTER TABLE shows RENAME TO shows_old")));
    ASSERT_TRUE(source.exec(QStringLiteral("CREATE TABLE shows (id integer PRIMARY KEY, nameId Varchar, show Varchar)")));
    ASSERT_TRUE(source.exec(QStringLiteral("INSERT INTO shows (nameId, show) VALUES (?, 'Autumn')"), {ids.bella}));
    const ImportOutcome outcome = importBella(with({TableGroup::Weights, TableGroup::Matings, TableGroup::Pictures,
                                                    TableGroup::Templates, TableGroup::Contacts, TableGroup::Shows}));
    ASSERT_EQ(outcome.end, ImportOutcome::End::Imported) << outcome.error.toStdString();
    EXPECT_EQ(count(), 2); // Bella and her sire
    EXPECT_EQ(column(QStringLiteral("SELECT show || '|' || judge || '|' || name FROM shows")),
              QStringList{QStringLiteral("Autumn||Ch Bella")});
}

} // namespace
