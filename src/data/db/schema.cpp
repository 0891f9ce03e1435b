#include "data/db/schema.h"

#include "data/db/database.h"
#include "data/db/errorlog.h"

#include <sqlite3.h>

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>

namespace schema {

namespace {

// The creating statements' columns after `id`, in order.

// Ends with deleteBackups: showCalendar reaches every file, new ones too,
// through the upgrade list, and so stands last.
constexpr Column kSettingsColumns[] = {
    {"Breeder", "Varchar"},
    {"Email", "Varchar"},
    {"StudNum", "Varchar"},
    {"PhoneNum", "Varchar"},
    {"Background", "Varchar"},
    {"Logo", "Varchar"},
    {"Stud", "Varchar"},
    {"Animal", "Varchar"},
    {"Male", "Varchar"},
    {"Female", "Varchar"},
    {"Gestation", "integer"},
    {"Country", "Varchar"},
    {"CustomDetails", "Varchar"},
    {"CustomName1", "Varchar"},
    {"CustomName2", "Varchar"},
    {"CustomName3", "Varchar"},
    {"Organisation", "Varchar"},
    {"Father", "Varchar"},
    {"Mother", "Varchar"},
    {"Prefix", "Varchar"},
    {"CustomName4", "Varchar"},
    {"CustomName5", "Varchar"},
    {"NestBox", "Varchar"},
    {"Wean", "Varchar"},
    {"Rebreed", "Varchar"},
    {"WeightMeasure", "Varchar"},
    {"Version", "Varchar"},
    {"CustomName6", "Varchar"},
    {"CustomName7", "Varchar"},
    {"CustomName8", "Varchar"},
    {"CustomName9", "Varchar"},
    {"CustomName10", "Varchar"},
    {"CustomName11", "Varchar"},
    {"CustomName12", "Varchar"},
    {"CustomName13", "Varchar"},
    {"CustomName14", "Varchar"},
    {"CustomName15", "Varchar"},
    {"Shelter", "Varchar"},
    {"BreederName", "Varchar"},
    {"StorePhotos", "Varchar"},
    {"PictureQuality", "Varchar"},
    {"autoBackup", "Varchar"},
    {"autoSave", "Varchar"},
    {"backupPath", "Varchar"},
    {"checkPregnant", "Varchar"},
    {"egglayer", "Varchar"},
    {"lifeYears", "Integer"},
    {"checkUpdates", "Varchar"},
    {"columnWidths", "Varchar"},
    {"customEventName", "Varchar"},
    {"customEventInterval", "Varchar"},
    {"proestrus", "Varchar"},
    {"estrus", "Varchar"},
    {"diestrus", "Varchar"},
    {"anestrus", "Varchar"},
    {"showMonths", "Varchar"},
    {"useBreedColorLists", "VarChar"},
    {"logoPic", "Blob"},
    {"removeMale", "VarChar"},
    {"swapMF", "varChar"},
    {"deleteBackups", "varChar"},
};
constexpr Column kTreeColumns[] = {
    {"name", "Varchar"},
    {"fatherId", "Varchar"},
    {"motherId", "Varchar"},
    {"colour", "Varchar"},
    {"breed", "Varchar"},
    {"sex", "Varchar"},
    {"dob", "DATE"},
    {"notes", "varchar"},
    {"ps", "Varchar"},
    {"pd", "Varchar"},
    {"cage", "Varchar"},
    {"tag", "Varchar"},
    {"customField1", "Varchar"},
    {"customField2", "Varchar"},
    {"customField3", "Varchar"},
    {"customfield4", "Varchar"},
    {"customField5", "Varchar"},
    {"customField6", "Varchar"},
    {"deceased", "Varchar"},
    {"dateDeceased", "DATE"},
    {"health", "MEMO"},
    {"journal", "MEMO"},
    {"callname", "Varchar"},
    {"microchip", "Varchar"},
    {"sold", "Varchar"},
    {"datesold", "DATE"},
    {"breeder", "Varchar"},
    {"owner", "Varchar"},
    {"prefix", "Varchar"},
    {"suffix", "Varchar"},
    {"CustomField7", "Varchar"},
    {"CustomField8", "Varchar"},
    {"CustomField9", "Varchar"},
    {"CustomField10", "Varchar"},
    {"CustomField11", "Varchar"},
    {"CustomField12", "Varchar"},
    {"CustomField13", "Varchar"},
    {"CustomField14", "Varchar"},
    {"CustomField15", "Varchar"},
    {"coi", "Varchar"},
    {"DateAdded", "DATE"},
    {"BoughtFrom", "Varchar"},
    {"DateBought", "DATE"},
    {"purchasePrice", "Varchar"},
    {"birthEstimate", "Varchar"},
    {"oldId", "Integer"},
    {"leased", "Varchar"},
    {"retired", "Varchar"},
    {"deceasedReason", "Varchar"},
    {"grouped", "Varchar"},
    {"proestrusDate", "Varchar"},
    {"estrusDate", "Varchar"},
    {"diestrusDate", "Varchar"},
    {"anestrusDate", "Varchar"},
    {"breederId", "Varchar"},
    {"neutered", "Varchar"},
    {"forSale", "Varchar"},
    {"cycle", "Varchar"},
    {"ownerId", "Varchar"},
};
constexpr Column kPreferencesColumns[] = {
    {"columnWidths", "Varchar"},
};
constexpr Column kWeightsColumns[] = {
    {"nameId", "varchar"},
    {"weightDate", "DATE"},
    {"weightTime", "Varchar"},
    {"name", "Varchar"},
    {"weight", "Varchar"},
    {"pregnant", "Varchar"},
    {"notes", "Varchar"},
};
constexpr Column kVaccinationsColumns[] = {
    {"nameId", "varchar"},
    {"duedate", "DATE"},
    {"name", "Varchar"},
    {"vaccination", "Varchar"},
    {"category", "VarChar"},
    {"done", "Varchar"},
    {"notes", "Varchar"},
};
constexpr Column kBreedingColumns[] = {
    {"fatherId", "varchar"},
    {"motherId", "varchar"},
    {"breed", "Varchar"},
    {"Boar", "Varchar"},
    {"Sow", "Varchar"},
    {"mated", "DATE"},
    {"due", "DATE"},
    {"born", "DATE"},
    {"numBoars", "Varchar"},
    {"numSows", "Varchar"},
    {"notes", "Varchar"},
    {"sold", "Varchar"},
    {"unsuccessful", "Varchar"},
    {"stillBorn", "Varchar"},
    {"undefined", "Varchar"},
    {"numEggs", "Varchar"},
    {"numInfertile", "Varchar"},
};
constexpr Column kSoldstockColumns[] = {
    {"nameId", "varchar"},
    {"motherId", "Varchar"},
    {"fatherId", "Varchar"},
    {"Offspring", "Varchar"},
    {"DateForSale", "VarChar"},
    {"DateSold", "DATE"},
    {"SoldTo", "Varchar"},
    {"Notes", "Varchar"},
    {"Price", "Varchar"},
    {"Deposit", "Varchar"},
    {"Collected", "Varchar"},
};
constexpr Column kPurchasesColumns[] = {
    {"nameId", "varchar"},
    {"motherId", "Varchar"},
    {"fatherId", "Varchar"},
    {"Offspring", "Varchar"},
    {"DatePurchased", "DATE"},
    {"purchasedFrom", "Varchar"},
    {"Notes", "Varchar"},
    {"Price", "Varchar"},
};
constexpr Column kContactsColumns[] = {
    {"name", "Varchar"},
    {"address", "Varchar"},
    {"city", "Varchar"},
    {"state", "Varchar"},
    {"country", "Varchar"},
    {"postcode", "Varchar"},
    {"phone", "Varchar"},
    {"email", "Varchar"},
    {"notes", "String"},
    {"category", "Varchar"},
    {"organisation", "Varchar"},
};
constexpr Column kRemindersColumns[] = {
    {"duedate", "DATE"},
    {"reminder", "Varchar"},
    {"done", "Varchar"},
};
constexpr Column kShowsColumns[] = {
    {"nameId", "varchar"},
    {"name", "Varchar"},
    {"show", "Varchar"},
    {"showDate", "DATE"},
    {"class", "Varchar"},
    {"competitorNum", "String"},
    {"place", "Varchar"},
    {"judge", "Varchar"},
    {"awards", "Varchar"},
    {"points", "Varchar"},
};
// suffixColour has always been created without a declared type.
constexpr Column kPrintColumns[] = {
    {"Name", "varChar"},
    {"Orientation", "varChar"},
    {"Margin", "Varchar"},
    {"FontSize", "varChar"},
    {"FontName", "varChar"},
    {"FontColour", "Varchar"},
    {"FontBold", "Varchar"},
    {"FontItalic", "Varchar"},
    {"SubjectFontSize", "Varchar"},
    {"SubjectFontName", "varChar"},
    {"SubjectFontColour", "Varchar"},
    {"SubjectFontBold", "Varchar"},
    {"SubjectFontItalic", "Varchar"},
    {"TitleFontSize", "varChar"},
    {"TitleFontName", "varChar"},
    {"TitleFontColour", "Varchar"},
    {"TitleFontBold", "Varchar"},
    {"TitleFontItalic", "Varchar"},
    {"CustomFontSize", "varChar"},
    {"CustomFontName", "varChar"},
    {"CustomFontColour", "Varchar"},
    {"CustomFontBold", "Varchar"},
    {"CustomFontItalic", "Varchar"},
    {"CustomFontSize_1", "varChar"},
    {"CustomFontName_1", "varChar"},
    {"CustomFontColour_1", "Varchar"},
    {"CustomFontBold_1", "Varchar"},
    {"CustomFontItalic_1", "Varchar"},
    {"ShowBorder", "Varchar"},
    {"ShowShadow", "Varchar"},
    {"PicSize", "varChar"},
    {"LineColour", "Varchar"},
    {"Generationchoice", "varChar"},
    {"PrintWhat", "Varchar"},
    {"picLeft", "varChar"},
    {"picTop", "varChar"},
    {"logoLeft", "varChar"},
    {"logoTop", "varChar"},
    {"logoSize", "varChar"},
    {"background", "Varchar"},
    {"bracketWidth", "Varchar"},
    {"detailsLeft", "Varchar"},
    {"detailsTop", "Varchar"},
    {"certLeft", "Varchar"},
    {"certTop", "Varchar"},
    {"otherDetailsLeft", "Varchar"},
    {"otherDetailsTop", "Varchar"},
    {"otherDetails", "Varchar"},
    {"otherDetailsLeft_1", "Varchar"},
    {"otherDetailsTop_1", "Varchar"},
    {"otherDetails_1", "Varchar"},
    {"wrapLength", "varChar"},
    {"objectPositions", "Varchar"},
    {"backgroundPic", "Blob"},
    {"logoPic", "Blob"},
    {"transparency", "Varchar"},
    {"transparencyLogo", "Varchar"},
    {"nameColour", "Varchar"},
    {"prefixColour", "Varchar"},
    {"prefixPartColour", "Varchar"},
    {"suffixColour", ""},
    {"suffixPartColour", "Varchar"},
    {"bracketType", "Varchar"},
    {"gen0", "Varchar"},
    {"gen1", "Varchar"},
    {"gen2", "Varchar"},
    {"gen3", "Varchar"},
    {"gen4", "Varchar"},
    {"gen5", "Varchar"},
    {"signed", "Varchar"},
    {"genPicSize", "Varchar"},
    {"plainText", "Varchar"},
    {"overlay", "Varchar"},
    {"overlayType", "Varchar"},
};
constexpr Column kExpenditureColumns[] = {
    {"nameId", "varchar"},
    {"expense_date", "DATE"},
    {"name", "Varchar"},
    {"details", "Varchar"},
    {"expense", "Varchar"},
    {"income", "Varchar"},
    {"category", "Varchar"},
};
constexpr Column kJournalColumns[] = {
    {"nameId", "varchar"},
    {"name", "Varchar"},
    {"journalDate", "DATE"},
    {"note", "Varchar"},
    {"journalTime", "Varchar"},
};
constexpr Column kDietColumns[] = {
    {"nameId", "varchar"},
    {"day", "varchar"},
    {"time", "varchar"},
    {"feed", "varchar"},
};
constexpr Column kProduceColumns[] = {
    {"nameId", "varchar"},
    {"product", "varchar"},
    {"produceDate", "DATE"},
    {"amount", "varchar"},
    {"notes", "varchar"},
    {"name", "varchar"},
};
constexpr Column kPicturesColumns[] = {
    {"nameId", "varchar"},
    {"name", "varChar"},
    {"pic0", "blob"},
    {"pic1", "blob"},
    {"pic2", "blob"},
    {"pic3", "blob"},
    {"pic4", "blob"},
    {"pic5", "blob"},
    {"pic6", "blob"},
    {"pic7", "blob"},
    {"pic8", "blob"},
    {"pic0caption", "varChar"},
    {"pic1caption", "varChar"},
    {"pic2caption", "varChar"},
    {"pic3caption", "varChar"},
    {"pic4caption", "varChar"},
    {"pic5caption", "varChar"},
    {"pic6caption", "varChar"},
    {"pic7caption", "varChar"},
    {"pic8caption", "varChar"},
};
constexpr Column kProductInfoColumns[] = {
    {"productName", "varChar"},
    {"productMeasure", "varChar"},
};
constexpr Column kRecentColumns[] = {
    {"nameId", "varChar"},
    {"dateAdded", "varChar"},
};
constexpr Column kHeatColumns[] = {
    {"nameId", "Varchar"},
    {"proestrusDate", "Varchar"},
    {"estrusDate", "Varchar"},
    {"diestrusDate", "Varchar"},
    {"anestrusDate", "Varchar"},
};
constexpr Column kWebColumns[] = {
    {"layoutName", "Varchar"},
    {"style", "Varchar"},
    {"generations", "Varchar"},
    {"subjectPic", "Varchar"},
    {"genPic", "Varchar"},
    {"subjectDetails", "Varchar"},
    {"genDetails", "Varchar"},
    {"fields", "Varchar"},
    {"genFields", "Varchar"},
    {"studDetails", "VarChar"},
    {"showLogo", "VarChar"},
    {"recordChoice", "VarChar"},
};
constexpr Column kWaitingColumns[] = {
    {"contactId", "varchar"},
    {"appliedDate", "VarChar"},
    {"agreedPrice", "VarChar"},
    {"father", "Varchar"},
    {"mother", "Varchar"},
    {"offSpringName", "Varchar"},
    {"status", "Varchar"},
    {"depositPaid", "Varchar"},
    {"due", "VarChar"},
    {"notes", "Varchar"},
    {"received", "VarChar"},
};

constexpr std::array kTables{
    Table{"settings", kSettingsColumns},
    Table{"tree", kTreeColumns},
    Table{"preferences", kPreferencesColumns},
    Table{"weights", kWeightsColumns},
    Table{"vaccinations", kVaccinationsColumns},
    Table{"breeding", kBreedingColumns},
    Table{"soldstock", kSoldstockColumns},
    Table{"purchases", kPurchasesColumns},
    Table{"contacts", kContactsColumns},
    Table{"reminders", kRemindersColumns},
    Table{"shows", kShowsColumns},
    Table{"print", kPrintColumns},
    Table{"expenditure", kExpenditureColumns},
    Table{"journal", kJournalColumns},
    Table{"diet", kDietColumns},
    Table{"produce", kProduceColumns},
    Table{"pictures", kPicturesColumns},
    Table{"productInfo", kProductInfoColumns},
    Table{"recent", kRecentColumns},
    Table{"heat", kHeatColumns},
    Table{"web", kWebColumns},
    Table{"waiting", kWaitingColumns},
};

// Columns added to tables of older files, each only where its table lacks it.
// Spellings as the statements have always written them: `soldStock` is the
// table `soldstock`, `BirthEstimate` the column `birthEstimate`.
constexpr std::array kUpgradeList{
    Addition{"tree", {"prefix", "Varchar"}},
    Addition{"tree", {"suffix", "Varchar"}},
    Addition{"tree", {"CustomField7", "Varchar"}},
    Addition{"tree", {"CustomField8", "Varchar"}},
    Addition{"tree", {"CustomField9", "Varchar"}},
    Addition{"tree", {"CustomField10", "Varchar"}},
    Addition{"tree", {"CustomField11", "Varchar"}},
    Addition{"tree", {"CustomField12", "Varchar"}},
    Addition{"tree", {"CustomField13", "Varchar"}},
    Addition{"tree", {"CustomField14", "Varchar"}},
    Addition{"tree", {"CustomField15", "Varchar"}},
    Addition{"tree", {"coi", "Varchar"}},
    Addition{"tree", {"fatherId", "Varchar"}},
    Addition{"tree", {"motherId", "Varchar"}},
    Addition{"tree", {"DateAdded", "Date"}},
    Addition{"tree", {"BoughtFrom", "Varchar"}},
    Addition{"tree", {"DateSold", "Date"}},
    Addition{"tree", {"Sold", "Varchar"}},
    Addition{"tree", {"DateBought", "Date"}},
    Addition{"tree", {"purchasePrice", "Varchar"}},
    Addition{"tree", {"BirthEstimate", "Varchar"}},
    Addition{"tree", {"oldId", "Integer"}},
    Addition{"tree", {"leased", "Varchar"}},
    Addition{"tree", {"retired", "Varchar"}},
    Addition{"tree", {"deceasedReason", "Varchar"}},
    Addition{"tree", {"grouped", "Varchar"}},
    Addition{"tree", {"proestrusDate", "Varchar"}},
    Addition{"tree", {"estrusDate", "Varchar"}},
    Addition{"tree", {"diestrusDate", "Varchar"}},
    Addition{"tree", {"anestrusDate", "Varchar"}},
    Addition{"tree", {"breederId", "Varchar"}},
    Addition{"tree", {"neutered", "Varchar"}},
    Addition{"tree", {"forSale", "Varchar"}},
    Addition{"tree", {"cycle", "Varchar"}},
    Addition{"tree", {"ownerId", "Varchar"}},
    Addition{"tree", {"microchip", "Varchar"}},
    Addition{"settings", {"CustomName7", "Varchar"}},
    Addition{"settings", {"CustomName8", "Varchar"}},
    Addition{"settings", {"CustomName9", "Varchar"}},
    Addition{"settings", {"CustomName10", "Varchar"}},
    Addition{"settings", {"CustomName11", "Varchar"}},
    Addition{"settings", {"CustomName12", "Varchar"}},
    Addition{"settings", {"CustomName13", "Varchar"}},
    Addition{"settings", {"CustomName14", "Varchar"}},
    Addition{"settings", {"CustomName15", "Varchar"}},
    Addition{"settings", {"Logo", "Varchar"}},
    Addition{"settings", {"Shelter", "Varchar"}},
    Addition{"settings", {"BreederName", "Varchar"}},
    Addition{"settings", {"StorePhotos", "Varchar"}},
    Addition{"settings", {"PictureQuality", "Varchar"}},
    Addition{"settings", {"autoBackup", "Varchar"}},
    Addition{"settings", {"autoSave", "Varchar"}},
    Addition{"settings", {"backupPath", "Varchar"}},
    Addition{"settings", {"checkPregnant", "Varchar"}},
    Addition{"settings", {"removeMale", "Varchar"}},
    Addition{"settings", {"egglayer", "Varchar"}},
    Addition{"settings", {"lifeYears", "Integer"}},
    Addition{"settings", {"checkUpdates", "Varchar"}},
    Addition{"settings", {"columnWidths", "Varchar"}},
    Addition{"settings", {"customEventName", "Varchar"}},
    Addition{"settings", {"customEventInterval", "Varchar"}},
    Addition{"settings", {"proestrus", "Varchar"}},
    Addition{"settings", {"estrus", "Varchar"}},
    Addition{"settings", {"diestrus", "Varchar"}},
    Addition{"settings", {"anestrus", "Varchar"}},
    Addition{"settings", {"showCalendar", "Varchar"}},
    Addition{"settings", {"showMonths", "Varchar"}},
    Addition{"settings", {"useBreedColorLists", "Varchar"}},
    Addition{"settings", {"logoPic", "Blob"}},
    Addition{"settings", {"swapMF", "Varchar"}},
    Addition{"settings", {"deleteBackups", "Varchar"}},
    Addition{"print", {"name", "Varchar"}},
    Addition{"print", {"background", "Varchar"}},
    Addition{"print", {"showborder", "Varchar"}},
    Addition{"print", {"lineColour", "Varchar"}},
    Addition{"print", {"bracketWidth", "Varchar"}},
    Addition{"print", {"transparency", "Varchar"}},
    Addition{"print", {"detailsLeft", "Varchar"}},
    Addition{"print", {"detailsTop", "Varchar"}},
    Addition{"print", {"certLeft", "Varchar"}},
    Addition{"print", {"certTop", "Varchar"}},
    Addition{"print", {"otherDetailsLeft", "Varchar"}},
    Addition{"print", {"otherDetailsTop", "Varchar"}},
    Addition{"print", {"otherDetails", "Varchar"}},
    Addition{"print", {"wrapLength", "Varchar"}},
    Addition{"print", {"picSize", "Varchar"}},
    Addition{"print", {"picLeft", "Varchar"}},
    Addition{"print", {"picTop", "Varchar"}},
    Addition{"print", {"logoLeft", "Varchar"}},
    Addition{"print", {"logoSize", "Varchar"}},
    Addition{"print", {"logoTop", "Varchar"}},
    Addition{"print", {"CustomFontSize", "varChar"}},
    Addition{"print", {"CustomFontName", "varChar"}},
    Addition{"print", {"CustomFontColour", "Varchar"}},
    Addition{"print", {"CustomFontBold", "Varchar"}},
    Addition{"print", {"CustomFontItalic", "Varchar"}},
    Addition{"print", {"otherDetailsLeft_1", "Varchar"}},
    Addition{"print", {"otherDetailsTop_1", "Varchar"}},
    Addition{"print", {"otherDetails_1", "Varchar"}},
    Addition{"print", {"CustomFontSize_1", "varChar"}},
    Addition{"print", {"CustomFontName_1", "varChar"}},
    Addition{"print", {"CustomFontColour_1", "Varchar"}},
    Addition{"print", {"CustomFontBold_1", "Varchar"}},
    Addition{"print", {"CustomFontItalic_1", "Varchar"}},
    Addition{"print", {"backgroundPic", "Blob"}},
    Addition{"print", {"prefixColour", "Varchar"}},
    Addition{"print", {"prefixPartColour", "Varchar"}},
    Addition{"print", {"suffixPartColour", "Varchar"}},
    Addition{"print", {"nameColour", "Varchar"}},
    Addition{"print", {"suffixColour", "Varchar"}},
    Addition{"print", {"bracketType", "Varchar"}},
    Addition{"print", {"gen0", "Varchar"}},
    Addition{"print", {"gen1", "Varchar"}},
    Addition{"print", {"gen2", "Varchar"}},
    Addition{"print", {"gen3", "Varchar"}},
    Addition{"print", {"gen4", "Varchar"}},
    Addition{"print", {"gen5", "Varchar"}},
    Addition{"print", {"Orientation", "varChar"}},
    Addition{"print", {"showShadow", "Varchar"}},
    Addition{"print", {"Margin", "Varchar"}},
    Addition{"print", {"Generationchoice", "varChar"}},
    Addition{"print", {"PrintWhat", "Varchar"}},
    Addition{"print", {"transparencyLogo", "Varchar"}},
    Addition{"print", {"signed", "Varchar"}},
    Addition{"print", {"genPicSize", "Varchar"}},
    Addition{"print", {"plainText", "Varchar"}},
    Addition{"print", {"overlay", "Varchar"}},
    Addition{"print", {"overlayType", "Varchar"}},
    Addition{"breeding", {"Due", "Date"}},
    Addition{"breeding", {"stillBorn", "Varchar"}},
    Addition{"breeding", {"fatherId", "Varchar"}},
    Addition{"breeding", {"motherId", "Varchar"}},
    Addition{"breeding", {"undefined", "Varchar"}},
    Addition{"breeding", {"numEggs", "Varchar"}},
    Addition{"breeding", {"numInfertile", "Varchar"}},
    Addition{"weights", {"nameId", "Varchar"}},
    Addition{"weights", {"name", "Varchar"}},
    Addition{"weights", {"pregnant", "Varchar"}},
    Addition{"weights", {"notes", "Varchar"}},
    Addition{"vaccinations", {"nameId", "Varchar"}},
    Addition{"vaccinations", {"category", "Varchar"}},
    Addition{"vaccinations", {"notes", "Varchar"}},
    Addition{"journal", {"name", "Varchar"}},
    Addition{"pictures", {"name", "Varchar"}},
    Addition{"soldStock", {"motherId", "Varchar"}},
    Addition{"soldStock", {"fatherId", "Varchar"}},
    Addition{"soldStock", {"nameId", "Varchar"}},
    Addition{"soldStock", {"dateForSale", "VarChar"}},
    Addition{"soldStock", {"Price", "Varchar"}},
    Addition{"soldStock", {"Deposit", "Varchar"}},
    Addition{"soldStock", {"Collected", "Varchar"}},
    Addition{"shows", {"nameId", "Varchar"}},
    Addition{"shows", {"points", "Varchar"}},
    Addition{"expenditure", {"nameId", "Varchar"}},
    Addition{"expenditure", {"category", "Varchar"}},
    Addition{"produce", {"name", "Varchar"}},
    Addition{"journal", {"journalTime", "Varchar"}},
    Addition{"contacts", {"city", "Varchar"}},
    Addition{"contacts", {"state", "Varchar"}},
    Addition{"contacts", {"country", "Varchar"}},
    Addition{"contacts", {"postcode", "Varchar"}},
    Addition{"contacts", {"category", "Varchar"}},
    Addition{"contacts", {"organisation", "Varchar"}},
    Addition{"web", {"genFields", "Varchar"}},
    Addition{"web", {"studDetails", "Varchar"}},
    Addition{"web", {"showLogo", "Varchar"}},
    Addition{"web", {"recordChoice", "Varchar"}},
    Addition{"waiting", {"received", "Varchar"}},
};

} // namespace

std::span<const Table> tables() { return kTables; }

std::span<const Addition> upgradeList() { return kUpgradeList; }

namespace {

QString columnDefinition(const Column& column)
{
    const QString name = QString::fromLatin1(column.name);
    return *column.type ? name + QLatin1Char(' ') + QString::fromLatin1(column.type) : name;
}

} // namespace

QStringList originalColumns(const Table& table)
{
    QStringList added;
    for (const Addition& addition : upgradeList())
        if (QString::fromLatin1(addition.table).compare(QLatin1String(table.name), Qt::CaseInsensitive) == 0)
            added << QString::fromLatin1(addition.column.name);
    QStringList original{QStringLiteral("id")};
    for (const Column& column : table.columns) {
        const QString name = QString::fromLatin1(column.name);
        if (!added.contains(name, Qt::CaseInsensitive)) original << name;
    }
    return original;
}

std::optional<QStringList> missingOriginalColumns(db::Connection& connection)
{
    QStringList missing;
    for (const Table& table : tables()) {
        const QString name = QString::fromLatin1(table.name);
        QStringList present;
        {
            // Any table, view or other object of the name: a table that is
            // no table is the schema step's to report.
            db::Statement info = connection.prepare(QStringLiteral("PRAGMA main.table_info(%1)").arg(name));
            if (!info.isValid()) return std::nullopt;
            for (db::Statement::Step step = info.step(); step != db::Statement::Step::Done; step = info.step()) {
                if (step != db::Statement::Step::Row) return std::nullopt;
                present << info.text(1);
            }
        }
        if (present.isEmpty()) continue; // made whole by the schema step
        for (const QString& column : originalColumns(table))
            if (!present.contains(column, Qt::CaseInsensitive)) missing << name + QLatin1Char('.') + column;
    }
    return missing;
}

QString createStatement(const Table& table)
{
    QString sql = QStringLiteral("CREATE TABLE %1 (id integer NOT NULL PRIMARY KEY").arg(QString::fromLatin1(table.name));
    for (const Column& column : table.columns) sql += QStringLiteral(", ") + columnDefinition(column);
    return sql + QLatin1Char(')');
}

QString addColumnStatement(const Addition& addition)
{
    return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
        .arg(QString::fromLatin1(addition.table), columnDefinition(addition.column));
}

QStringList statements()
{
    QStringList list;
    for (const Table& table : tables()) list << createStatement(table);
    for (const Addition& addition : upgradeList()) list << addColumnStatement(addition);
    return list;
}

namespace {

constexpr const char* kNameId[] = {"nameId"};
constexpr const char* kFatherId[] = {"fatherId"};
constexpr const char* kMotherId[] = {"motherId"};
constexpr const char* kByName[] = {"name", "id", "callname", "tag", "dob"};
constexpr const char* kWeightChart[] = {"nameId", "weightDate", "weightTime", "id", "weight", "pregnant"};
constexpr const char* kProduceChart[] = {"nameId", "produceDate", "product", "amount"};
// The stock's own columns lead, so that a query naming each of their values
// reads the stock by name from the index alone. The date of birth, prefix,
// suffix and cage serve the calendar's birthdays, which then read a
// studbook's stock from the index instead of the whole table; with the tag
// the cages window reads every view of a studbook from the index too.
constexpr const char* kStockByName[] = {"deceased", "sold", "owner", "name", "id", "dob", "prefix", "suffix", "cage",
                                        "tag"};
constexpr const char* kBreederId[] = {"breederId"};
constexpr const char* kOwnerId[] = {"ownerId"};
constexpr const char* kContactId[] = {"contactId"};
constexpr const char* kName[] = {"name"};
constexpr const char* kTag[] = {"tag"};
constexpr const char* kMicrochip[] = {"microchip"};
constexpr const char* kForSale[] = {"forSale"};
// The value lists of the Filters page find each breed or colour with one
// seek here, and a filter of one of them lists its animals by name from
// the index alone (the id follows the name in every entry).
constexpr const char* kBreedByName[] = {"breed", "name"};
constexpr const char* kColourByName[] = {"colour", "name"};
// The herd by name with every column the status filters read (the own
// stock's flags, leased, retired, the date of birth): such a filter lists
// its animals in order from the index alone, a tenth of the table's pages,
// with nothing to sort. The orphans are found through the parents' indexes.
constexpr const char* kFiltersByName[] = {"name", "id", "deceased", "sold", "owner", "leased", "retired", "dob"};
// The stored coefficients with what their readers ask beside them: the
// calculator's averages by year (date of birth, parents) and the run over
// all records (id order, date of birth) read this instead of the table.
constexpr const char* kCoefficients[] = {"id", "coi", "dob", "motherId", "fatherId"};

constexpr Index kIndexes[] = {
    Index{"weights_nameId", "weights", kNameId},
    Index{"soldstock_nameId", "soldstock", kNameId},
    Index{"purchases_nameId", "purchases", kNameId},
    Index{"pictures_nameId", "pictures", kNameId},
    // Offspring, siblings, matings, shows and treatments of one animal: a
    // certificate asks for them box after box.
    Index{"tree_fatherId", "tree", kFatherId},
    Index{"tree_motherId", "tree", kMotherId},
    // The one index holding the coefficient: every coefficient written
    // rewrites its entry, in id order as a run writes them.
    Index{"tree_coi", "tree", kCoefficients},
    // A save asks whether another animal holds the same registration or
    // microchip number.
    Index{"tree_tag", "tree", kTag},
    Index{"tree_microchip", "tree", kMicrochip},
    // A new contact's id is one that no animal or waiting-list entry names.
    Index{"tree_breederId", "tree", kBreederId},
    Index{"tree_ownerId", "tree", kOwnerId},
    // The animals marked for sale (the finance section's For Sale page, a
    // web site of them) are a few of the herd: found here, not by a pass
    // over every animal.
    Index{"tree_forSale", "tree", kForSale},
    Index{"tree_breed", "tree", kBreedByName},
    Index{"tree_colour", "tree", kColourByName},
    Index{"tree_filters", "tree", kFiltersByName},
    Index{"waiting_contactId", "waiting", kContactId},
    // The address book in name order at each keystroke of its search, and a
    // new contact's name checked against the others.
    Index{"contacts_name", "contacts", kName},
    Index{"breeding_fatherId", "breeding", kFatherId},
    Index{"breeding_motherId", "breeding", kMotherId},
    Index{"shows_nameId", "shows", kNameId},
    Index{"vaccinations_nameId", "vaccinations", kNameId},
    // An animal's page of each kind, and the checks over every animal.
    Index{"journal_nameId", "journal", kNameId},
    Index{"diet_nameId", "diet", kNameId},
    Index{"heat_nameId", "heat", kNameId},
    Index{"expenditure_nameId", "expenditure", kNameId},
    // The weight and produce charts read a herd's records by animal and
    // date: in these the rows lie in that order with all a chart reads (the
    // produce one also serves an animal's produce page).
    Index{"weights_chart", "weights", kWeightChart},
    Index{"produce_chart", "produce", kProduceChart},
    // The search list by name: the ids in the list's order with the texts
    // the simple search tests, without reading the table. Neither index over
    // the whole herd holds the coefficient nor is limited by a condition:
    // this SQLite rewrites the entry of every limited index whenever a row
    // changes, whichever columns change, and "Update All" writes the
    // coefficient of every row.
    Index{"tree_name", "tree", kByName},
    // The breeder's own living unsold animals by name, for the animal list
    // of the treatment and diet windows (see stockIndex.h).
    Index{"tree_stock_name", "tree", kStockByName},
};

// Indexes earlier versions made that nothing reads any more: each costs
// every write to its table.
constexpr const char* kRetiredIndexes[] = {"tree_dob"};

} // namespace

std::span<const Index> indexes() { return kIndexes; }

std::span<const char* const> retiredIndexes() { return kRetiredIndexes; }

QString indexStatement(const Index& index)
{
    QStringList columns;
    for (const char* column : index.columns) columns << QString::fromLatin1(column);
    QString sql = QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                      .arg(QString::fromLatin1(index.name), QString::fromLatin1(index.table),
                           columns.join(QStringLiteral(", ")));
    if (index.condition) sql += QStringLiteral(" WHERE ") + QString::fromLatin1(index.condition);
    return sql;
}

} // namespace schema

namespace dataConnect {

namespace {

// What is in the way of creating the table: empty when the table itself is
// already there (the expected case), otherwise the reason for the failure.
QString createObstacle(db::Connection& connection, const QString& table)
{
    const QString message = connection.lastError();
    if (connection.lastErrorCode() != SQLITE_ERROR || !message.endsWith(QLatin1String(" already exists")))
        return message;
    // Older SQLite says "table ... already exists" for a view of that name too,
    // and a temporary table would hide a missing one: ask the file itself.
    db::Statement query = connection.prepare(
        QStringLiteral("SELECT type FROM main.sqlite_master WHERE name = ? COLLATE NOCASE AND type IN ('table', 'view')"));
    if (!query.bindAll({table}) || query.step() != db::Statement::Step::Row) return message;
    const QString type = query.text(0);
    return type == QLatin1String("table") ? QString() : QStringLiteral("%1 %2 already exists").arg(type, table);
}

// Whether the table has every one of the columns, letter case ignored.
bool holdsColumns(db::Connection& connection, const QString& table, std::span<const char* const> columns)
{
    QStringList present;
    db::Statement info = connection.prepare(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (info.isValid() && info.step() == db::Statement::Step::Row) present << info.text(1);
    return std::all_of(columns.begin(), columns.end(), [&present](const char* column) {
        return present.contains(QString::fromLatin1(column), Qt::CaseInsensitive);
    });
}

// An index of ours that an earlier version made with other columns or
// another condition is dropped, to be made again as it is now.
bool dropIfChanged(db::Connection& connection, const schema::Index& index)
{
    const QString name = QString::fromLatin1(index.name);
    QString stored;
    {
        db::Statement query = connection.prepare(
            QStringLiteral("SELECT sql FROM main.sqlite_master WHERE type = 'index' AND name = ?"));
        if (!query.isValid() || !query.bindAll({name})) return false;
        if (query.step() != db::Statement::Step::Row) return true;
        stored = query.text(0);
    }
    QString expected = schema::indexStatement(index);
    expected.replace(QStringLiteral("IF NOT EXISTS "), QString());
    return stored == expected || connection.exec(QStringLiteral("DROP INDEX %1").arg(name));
}

bool isDuplicateColumn(const db::Connection& connection, const QString& column)
{
    return connection.lastErrorCode() == SQLITE_ERROR
           && connection.lastError().compare(QStringLiteral("duplicate column name: ") + column, Qt::CaseInsensitive) == 0;
}

// Whether the file holds the full schema already, read without a
// transaction: every table, every column of the upgrade list, no retired
// index and every index as it is made now. Most openings find it so and
// need no write, which would wait for the opening's own undo copy.
bool schemaIsCurrent(db::Connection& connection)
{
    QSet<QString> tables;
    QHash<QString, QString> indexSql;
    {
        db::Statement query = connection.prepare(
            QStringLiteral("SELECT type, name, sql FROM main.sqlite_master WHERE type IN ('table', 'index')"));
        if (!query.isValid()) return false;
        db::Statement::Step step;
        while ((step = query.step()) == db::Statement::Step::Row) {
            if (query.text(0) == QLatin1String("table")) tables.insert(query.text(1).toLower());
            else indexSql.insert(query.text(1).toLower(), query.text(2));
        }
        if (step != db::Statement::Step::Done) return false;
    }
    for (const schema::Table& table : schema::tables())
        if (!tables.contains(QString::fromLatin1(table.name).toLower())) return false;
    QHash<QString, QStringList> columnsOf;
    const auto columns = [&](const char* table) -> const QStringList& {
        const QString name = QString::fromLatin1(table);
        auto found = columnsOf.find(name);
        if (found != columnsOf.end()) return *found;
        QStringList present;
        db::Statement info = connection.prepare(QStringLiteral("PRAGMA table_info(%1)").arg(name));
        while (info.isValid() && info.step() == db::Statement::Step::Row) present << info.text(1);
        return *columnsOf.insert(name, present);
    };
    for (const schema::Addition& addition : schema::upgradeList())
        if (!columns(addition.table).contains(QString::fromLatin1(addition.column.name), Qt::CaseInsensitive))
            return false;
    for (const char* retired : schema::retiredIndexes())
        if (indexSql.contains(QString::fromLatin1(retired).toLower())) return false;
    for (const schema::Index& index : schema::indexes()) {
        const QStringList& present = columns(index.table);
        const bool holds = std::all_of(index.columns.begin(), index.columns.end(), [&present](const char* column) {
            return present.contains(QString::fromLatin1(column), Qt::CaseInsensitive);
        });
        if (!holds) continue;  // not made on this file: makeFields passes it too
        QString expected = schema::indexStatement(index);
        expected.replace(QStringLiteral("IF NOT EXISTS "), QString());
        if (indexSql.value(QString::fromLatin1(index.name).toLower()) != expected) return false;
    }
    return true;
}

} // namespace

bool makeFields(db::Connection& connection, QString* error)
{
    QString failedSql;
    const auto fail = [&](const QString& message) {
        Error::writeErrorLog(QStringLiteral("dataConnect.makeFields"),
                             failedSql.isEmpty() ? message : message + QStringLiteral(" - ") + failedSql);
        if (error) *error = message;
        return false;
    };
    if (!connection.isOpen()) return fail(QStringLiteral("No database is open"));
    if (schemaIsCurrent(connection)) return true;

    // One transaction: an upgrade interrupted half-way leaves the file as it was.
    db::Transaction transaction(connection);
    if (!transaction.isActive()) return fail(connection.lastError());

    for (const schema::Table& table : schema::tables()) {
        const QString sql = schema::createStatement(table);
        if (connection.exec(sql)) continue;
        const QString obstacle = createObstacle(connection, QString::fromLatin1(table.name));
        if (obstacle.isEmpty()) continue;
        failedSql = sql;
        return fail(obstacle);
    }
    for (const schema::Addition& addition : schema::upgradeList()) {
        const QString sql = schema::addColumnStatement(addition);
        if (connection.exec(sql) || isDuplicateColumn(connection, QString::fromLatin1(addition.column.name))) continue;
        failedSql = sql;
        return fail(connection.lastError());
    }
    for (const char* retired : schema::retiredIndexes()) {
        const QString sql = QStringLiteral("DROP INDEX IF EXISTS %1").arg(QString::fromLatin1(retired));
        if (connection.exec(sql)) continue;
        failedSql = sql;
        return fail(connection.lastError());
    }
    for (const schema::Index& index : schema::indexes()) {
        if (!holdsColumns(connection, QString::fromLatin1(index.table), index.columns)) continue;
        const QString sql = schema::indexStatement(index);
        if (dropIfChanged(connection, index) && connection.exec(sql)) continue;
        failedSql = sql;
        return fail(connection.lastError());
    }
    if (!transaction.commit()) return fail(connection.lastError());
    return true;
}

} // namespace dataConnect
