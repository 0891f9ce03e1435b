#include "engine/exchange/relatedrecords.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/identifiers.h"
#include "data/certificate/printsettings.h"

#include <QImage>

namespace exchange {
namespace {

const QString logSource = QStringLiteral("IMPORT");
constexpr int pictureSlots = 9;

QStringList list(std::initializer_list<const char*> names)
{
    QStringList result;
    for (const char* name : names) result << QString::fromLatin1(name);
    return result;
}

// The stored text of a column; NULL reads as the empty text.
QString storedText(const db::Statement& row, int column)
{
    return row.isNull(column) ? QStringLiteral("") : row.text(column);
}

// A SELECT list of the source's columns; one it lacks reads as empty text.
QString selectList(db::Connection& source, const QString& table, const QStringList& columns)
{
    const QStringList present = identifiers::tableColumns(source, table);
    QStringList selected;
    for (const QString& column : columns) {
        const auto real = identifiers::findName(present, column);
        selected << (real ? identifiers::quote(*real) : QStringLiteral("''"));
    }
    return selected.join(QStringLiteral(", "));
}

// The source's rows of one animal: none at all when the source lacks the
// table or the column the rows are found by (an older file).
bool sourceHas(db::Connection& source, const QString& table, const QStringList& keys)
{
    if (!identifiers::realTable(source, table)) return false;
    for (const QString& key : keys)
        if (!identifiers::realColumn(source, table, key)) return false;
    return true;
}

db::Statement insertInto(db::Connection& target, const QString& table, const QStringList& columns)
{
    QStringList quoted;
    for (const QString& column : columns) quoted << identifiers::quote(column);
    const QString marks = QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    return target.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(identifiers::quote(table), quoted.join(QStringLiteral(", ")), marks));
}

QString progressText(const char* words, int count, const QString& name)
{
    return language::gl(QStringLiteral("Importing")) + QLatin1Char(' ') + QString::number(count) + QLatin1Char(' ')
           + language::gl(QString::fromLatin1(words)) + QStringLiteral(" - ") + name;
}

void logRefused(const char* logName, const QString& name)
{
    (void)Error::writeErrorLog(logSource, QStringLiteral("Table %1 - ").arg(QLatin1String(logName)) + name
                                              + QStringLiteral("failed to import"));
}

// The rows of one animal read in full first: the progress text gives their
// number before the first copy.
bool readRows(db::Statement& select, const QVariantList& keys, std::vector<QVariantList>& rows)
{
    rows.clear();
    select.reset();
    if (!select.bindAll(keys)) return false;
    db::Statement::Step step;
    while ((step = select.step()) == db::Statement::Step::Row) {
        QVariantList row;
        for (int column = 0; column < select.columnCount(); ++column)
            row << (select.isBlob(column) ? QVariant(select.blob(column)) : QVariant(storedText(select, column)));
        rows.push_back(std::move(row));
    }
    return step != db::Statement::Step::Error;
}

bool insertRow(db::Statement& insert, const QVariantList& values)
{
    insert.reset();
    return insert.bindAll(values) && insert.step() != db::Statement::Step::Error;
}

class TableCopier : public RecordCopier {
public:
    TableCopier(const RelatedTable& table, const SourceTree& tree, ProgressText progress)
        : table_(table), tree_(tree), progress_(std::move(progress))
    {
    }

    bool prepare(db::Connection& source, db::Connection& target) override
    {
        target_ = &target;
        const QString table = QString::fromLatin1(table_.table);
        if (!sourceHas(source, table, {QStringLiteral("nameId")})) return true;
        select_ = source.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE nameId = ?")
                                     .arg(selectList(source, table, table_.stored + table_.dates),
                                          identifiers::quote(table)));
        if (!select_.isValid()) return failWith(source);
        insert_ = insertInto(target, table, QStringList{QString::fromLatin1(table_.nameColumn)} + table_.stored + table_.dates);
        return insert_.isValid() || failWith(target);
    }

    bool copy(const QString& sourceId) override
    {
        if (!select_.isValid()) return true;
        std::vector<QVariantList> rows;
        if (!readRows(select_, {sourceId}, rows)) return failWith(*target_);
        const QString prefixed = shownName(tree_, sourceId);
        if (table_.progressWords && progress_)
            progress_(progressText(table_.progressWords, static_cast<int>(rows.size()), prefixed));
        const QString name = shownName(tree_, sourceId, table_.naming);
        const int firstDate = static_cast<int>(table_.stored.size());
        for (QVariantList& row : rows) {
            for (int column = firstDate; column < row.size(); ++column)
                row[column] = mysystem::convDisplayDateToSql(row[column].toString());
            row.prepend(name);
            if (!insertRow(insert_, row)) {
                logRefused(table_.logName, prefixed);
                return failWith(*target_);
            }
        }
        return true;
    }

private:
    const RelatedTable& table_;
    const SourceTree& tree_;
    ProgressText progress_;
    db::Connection* target_ = nullptr;
    db::Statement select_;
    db::Statement insert_;
};

class MatingCopier : public RecordCopier {
public:
    MatingCopier(const SourceTree& tree, AnimalCopy copyAnimal, ProgressText progress)
        : tree_(tree), copyAnimal_(std::move(copyAnimal)), progress_(std::move(progress))
    {
    }

    bool prepare(db::Connection& source, db::Connection& target) override
    {
        target_ = &target;
        const QString table = QStringLiteral("breeding");
        if (!sourceHas(source, table, {QStringLiteral("fatherId"), QStringLiteral("motherId")})) return true;
        select_ = source.prepare(QStringLiteral("SELECT fatherId, motherId, %1 FROM breeding WHERE fatherId = ? OR motherId = ?")
                                     .arg(selectList(source, table, stored() + dates())));
        if (!select_.isValid()) return failWith(source);
        insert_ = insertInto(target, table, list({"Boar", "Sow", "fatherId", "motherId"}) + stored() + dates());
        return insert_.isValid() || failWith(target);
    }

    bool copy(const QString& sourceId) override
    {
        if (!select_.isValid()) return true;
        std::vector<QVariantList> rows;
        if (!readRows(select_, {sourceId, sourceId}, rows)) return failWith(*target_);
        const QString name = shownName(tree_, sourceId);
        if (progress_) progress_(progressText("Breed records", static_cast<int>(rows.size()), name));
        const int firstDate = 2 + static_cast<int>(stored().size());
        for (const QVariantList& row : rows) {
            const QString father = row[0].toString();
            const QString mother = row[1].toString();
            // Both partners come along, whatever the ancestor option says;
            // the clean-up removes the animals this repeats.
            if (!copyAnimal_(father) || !copyAnimal_(mother)) return false;
            // The source's ids mean other animals here: the clean-up links
            // the partners by name.
            QVariantList values{shownName(tree_, father), shownName(tree_, mother), QStringLiteral(""),
                                QStringLiteral("")};
            for (int column = 2; column < row.size(); ++column)
                values << (column >= firstDate ? QVariant(mysystem::convDisplayDateToSql(row[column].toString()))
                                               : row[column]);
            if (!insertRow(insert_, values)) {
                logRefused("Breeding", name);
                return failWith(*target_);
            }
        }
        return true;
    }

private:
    static QStringList stored()
    {
        return list({"breed", "numBoars", "numSows", "notes", "sold", "unsuccessful", "stillBorn", "undefined"});
    }
    static QStringList dates() { return list({"mated", "born"}); }

    const SourceTree& tree_;
    AnimalCopy copyAnimal_;
    ProgressText progress_;
    db::Connection* target_ = nullptr;
    db::Statement select_;
    db::Statement insert_;
};

class PictureCopier : public RecordCopier {
public:
    PictureCopier(const SourceTree& tree, ProgressText progress) : tree_(tree), progress_(std::move(progress)) {}

    bool prepare(db::Connection& source, db::Connection& target) override
    {
        target_ = &target;
        const QString table = QStringLiteral("pictures");
        if (!sourceHas(source, table, {QStringLiteral("nameId")})) return true;
        select_ = source.prepare(QStringLiteral("SELECT %1 FROM pictures WHERE nameId = ?").arg(selectList(source, table, slots())));
        if (!select_.isValid()) return failWith(source);
        insert_ = insertInto(target, table, QStringList{QStringLiteral("name")} + slots());
        return insert_.isValid() || failWith(target);
    }

    bool copy(const QString& sourceId) override
    {
        if (!select_.isValid()) return true;
        std::vector<QVariantList> rows;
        if (!readRows(select_, {sourceId}, rows)) return failWith(*target_);
        const QString name = shownName(tree_, sourceId);
        if (progress_) progress_(progressText("Pictures", static_cast<int>(rows.size()), name));
        for (QVariantList& row : rows) {
            for (int slot = 0; slot < pictureSlots; ++slot) row[slot] = pictureAsPng(row[slot].toByteArray());
            row.prepend(name);
            if (!insertRow(insert_, row)) {
                logRefused("pictures", name);
                return failWith(*target_);
            }
        }
        return true;
    }

private:
    // pic0 to pic8, then their captions.
    static QStringList slots()
    {
        QStringList columns;
        for (int slot = 0; slot < pictureSlots; ++slot) columns << QStringLiteral("pic%1").arg(slot);
        for (int slot = 0; slot < pictureSlots; ++slot) columns << QStringLiteral("pic%1caption").arg(slot);
        return columns;
    }

    const SourceTree& tree_;
    ProgressText progress_;
    db::Connection* target_ = nullptr;
    db::Statement select_;
    db::Statement insert_;
};

} // namespace

const std::vector<RelatedTable>& relatedTables()
{
    static const std::vector<RelatedTable> tables = {
        {"vaccinations", "vaccinations", "name", AnimalNaming::Prefixed, list({"dueDate", "vaccination", "done"}), {},
         "Treatment records"},
        {"journal", "journal", "name", AnimalNaming::Prefixed, list({"journalDate", "note"}), {}, "Journal records"},
        {"weights", "Weights", "name", AnimalNaming::Prefixed, list({"weightTime", "weight"}), list({"weightDate"}),
         nullptr},
        {"soldStock", "SoldStock", "Offspring", AnimalNaming::Prefixed, list({"SoldTo", "Notes", "Price"}),
         list({"DateSold"}), nullptr},
        {"expenditure", "Expenditure", "name", AnimalNaming::NameOnly,
         list({"expense_date", "details", "expense", "income", "category"}), {}, "Finance records"},
        {"shows", "Shows", "name", AnimalNaming::Prefixed,
         list({"show", "showDate", "class", "competitorNum", "place", "judge", "awards", "points"}), {}, "Show records"},
    };
    return tables;
}

const RelatedTable* relatedTable(const QString& table)
{
    for (const RelatedTable& related : relatedTables())
        if (table.compare(QLatin1String(related.table), Qt::CaseInsensitive) == 0) return &related;
    return nullptr;
}

QString shownName(const SourceTree& tree, const QString& sourceId, AnimalNaming naming)
{
    const SourceAnimal* animal = tree.find(sourceId);
    if (!animal) return QStringLiteral("");
    if (naming == AnimalNaming::NameOnly) return validate::rpa(animal->name);
    return (validate::rpa(animal->prefix) + QLatin1Char(' ') + validate::rpa(animal->name)).trimmed();
}

bool RecordCopier::failWith(db::Connection& connection)
{
    error_ = connection.lastError();
    return false;
}

std::unique_ptr<RecordCopier> makeTableCopier(const RelatedTable& table, const SourceTree& tree, ProgressText progress)
{
    return std::make_unique<TableCopier>(table, tree, std::move(progress));
}

std::unique_ptr<RecordCopier> makeMatingCopier(const SourceTree& tree, AnimalCopy copyAnimal, ProgressText progress)
{
    return std::make_unique<MatingCopier>(tree, std::move(copyAnimal), std::move(progress));
}

std::unique_ptr<RecordCopier> makePictureCopier(const SourceTree& tree, ProgressText progress)
{
    return std::make_unique<PictureCopier>(tree, std::move(progress));
}

QVariant pictureAsPng(const QByteArray& bytes)
{
    QImage picture;
    if (bytes.isEmpty() || !picture.loadFromData(bytes)) return QVariant(QMetaType(QMetaType::QByteArray));
    const QByteArray png = printSettings::pictureBytes(picture);
    return png.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(png);
}

} // namespace exchange
