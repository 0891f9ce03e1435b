#include "data/lists/choicelists.h"

#include "base/childpath.h"

#include "base/language.h"
#include "base/mysystem_files.h"
#include "base/validate.h"
#include "data/animals/animalnames.h"
#include "data/db/database.h"
#include "data/db/identifiers.h"
#include "data/db/indexedvalues.h"
#include "data/db/schema.h"
#include "data/animals/stockindex.h"
#include "data/db/user.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardItemModel>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <vector>

namespace lists {
namespace {

// The column of the table that `column` stands for: the program text behind
// a language-file substitute, or the name itself. The language file is the
// user's to edit, so its answer counts only when it names a real column.
std::optional<QString> listColumn(db::Connection& connection, const QString& table, const QString& column)
{
    const QStringList columns = identifiers::tableColumns(connection, table);
    for (const QString& candidate : {language::ge(column), column}) {
        if (auto real = identifiers::findName(columns, candidate)) return real;
    }
    return std::nullopt;
}

bool isContactColumn(const QString& column)
{
    return column.compare(QLatin1String("breederId"), Qt::CaseInsensitive) == 0 ||
           column.compare(QLatin1String("ownerId"), Qt::CaseInsensitive) == 0;
}

// Values that stand for "nothing chosen" are never offered.
bool isPlaceholderValue(const QString& value)
{
    return value.isEmpty() || value == QLatin1String(" ") ||
           value.compare(QLatin1String("unknown"), Qt::CaseInsensitive) == 0;
}

// The extra condition joined to a base condition (either may be empty), as a
// WHERE clause with its leading blank; the extra condition is bracketed so its
// own OR cannot loosen the base.
QString whereClause(const QString& base, const std::optional<Condition>& extra)
{
    const QString more = extra ? extra->sqlText() : QString();
    if (base.isEmpty() && more.isEmpty()) return {};
    if (more.isEmpty()) return QStringLiteral(" WHERE ") + base;
    if (base.isEmpty()) return QStringLiteral(" WHERE ") + more;
    return QStringLiteral(" WHERE ") + base + QStringLiteral(" AND (") + more + QLatin1Char(')');
}

// The full path of a file named by a plain file name in the folder; nothing
// when the name would leave the folder, also through a link.
std::optional<QString> fileInFolder(const QString& folder, const QString& fileName)
{
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..") ||
        fileName.contains(QLatin1Char('/')) || fileName.contains(QChar(0))) {
        return std::nullopt;
    }
    const QFileInfo info(QDir(folder).filePath(fileName));
    if (!info.isFile() || !liesInside(folder, info.absoluteFilePath())) return std::nullopt;
    return info.canonicalFilePath();
}


} // namespace


std::vector<Choice> listChoices(db::Connection& connection, const QString& table, const QString& column,
                                bool myStockOnly, const std::optional<Condition>& extraCondition)
{
    if (!connection.isOpen()) return {};

    const std::optional<QString> quotedTable = identifiers::quotedTable(connection, table);
    const std::optional<QString> realColumn = listColumn(connection, table, column);
    if (!quotedTable || !realColumn) return {};
    const QString quotedColumn = identifiers::quote(*realColumn);

    // Without a condition an index that leads with the column finds each
    // value with one seek; else every row is read.
    std::optional<std::vector<QVariant>> stored;
    if (!myStockOnly && !extraCondition) {
        if (const std::optional<QString> realTable = identifiers::realTable(connection, table))
            stored = db::distinctByIndex(connection, *realTable, *realColumn);
    }
    if (!stored) {
        const QString sql = QStringLiteral("SELECT DISTINCT %1 FROM %2%3 ORDER BY %1")
                                .arg(quotedColumn, *quotedTable,
                                     whereClause(myStockOnly ? QLatin1String(myStockCondition) : QString(),
                                                 extraCondition));
        const auto rs =
            dataConnect::GetRecordset(connection, sql, extraCondition ? extraCondition->values() : QVariantList());
        if (!rs) return {};
        stored.emplace();
        for (; !rs->eof(); rs->moveNext()) stored->push_back(rs->value(*realColumn).value_or(QVariant()));
    }

    std::vector<Choice> choices;
    const bool contacts = isContactColumn(*realColumn);
    for (const QVariant& storedValue : *stored) {
        // As GetFieldString reads it.
        const QString value = storedValue.isNull() ? QString() : validate::rpa(storedValue.toString(), false);
        if (isPlaceholderValue(value)) continue;
        QString text = contacts ? getContactName(connection, value) : value;
        if (!text.isEmpty()) choices.push_back({std::move(text), value});
    }
    std::stable_sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) {
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    });
    return choices;
}

QString getContactName(db::Connection& connection, const QString& id)
{
    if (id.isEmpty() || !connection.isOpen()) return {};
    const auto rs = dataConnect::GetRecordset(connection, QStringLiteral("SELECT name FROM contacts WHERE id = ?"), {id});
    return dataConnect::GetFieldString(rs.get(), QStringLiteral("name"));
}


std::optional<QString> singleChoiceText(db::Connection& connection, const QString& table, const QString& column)
{
    if (!connection.isOpen()) return std::nullopt;
    const std::optional<QString> quotedTable = identifiers::quotedTable(connection, table);
    const std::optional<QString> realColumn = identifiers::realColumn(connection, table, column);
    if (!quotedTable || !realColumn) return std::nullopt;
    const auto rs = dataConnect::GetRecordset(connection, QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(*quotedTable));
    return dataConnect::GetFieldString(rs.get(), *realColumn);
}

QString breedListFileName(const QString& species)
{
    return mysystem::formatFileName(species) + QStringLiteral("-Breeds.txt");
}

QString colourListFileName(const QString& species)
{
    return mysystem::formatFileName(species) + QStringLiteral("-Colors.txt");
}







std::optional<QStringList> fileLines(const QString& folder, const QString& fileName)
{
    if (folder.isEmpty() || !QDir().mkpath(folder)) return std::nullopt;
    const std::optional<QString> path = fileInFolder(folder, fileName);
    if (!path) return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::System);
    QStringList lines;
    while (!in.atEnd()) lines << in.readLine();
    lines.sort();
    return lines;
}

QStringList countries()
{
    // The settings hold these exact texts; the order is the one users know.
    static const QStringList countries{
        QStringLiteral("Australia"),    QStringLiteral("Austria"),      QStringLiteral("Belgium"),
        QStringLiteral("Belize"),       QStringLiteral("Canada"),       QStringLiteral("Carribean"),
        QStringLiteral("Cyprus"),       QStringLiteral("Denmark"),      QStringLiteral("Estonia"),
        QStringLiteral("India"),        QStringLiteral("Indonesia"),    QStringLiteral("Ireland"),
        QStringLiteral("Finland"),      QStringLiteral("France"),       QStringLiteral("Germany"),
        QStringLiteral("Greece"),       QStringLiteral("Italy"),        QStringLiteral("Jamacia"),
        QStringLiteral("Luxembourg"),   QStringLiteral("Malta"),        QStringLiteral("Moldova"),
        QStringLiteral("Netherlands"),  QStringLiteral("New Zealand"),  QStringLiteral("Philippines"),
        QStringLiteral("Portugal"),     QStringLiteral("Slovakia"),     QStringLiteral("Slovenia"),
        QStringLiteral("South Africa"), QStringLiteral("Spain"),        QStringLiteral("Sweden"),
        QStringLiteral("Switzerland"),  QStringLiteral("Trinidad"),     QStringLiteral("United Kingdom"),
        QStringLiteral("United States"), QStringLiteral("Zimbabwe"),
    };
    return countries;
}

QStringList animalWords()
{
    static const std::array species{
        "Bird", "Cat",   "Chicken", "Chinchilla", "Cow",   "Deer",     "Dog",
        "Donkey", "Ferret", "Gerbil", "Goat",     "Guinea Pig", "Hamster", "Hedgehog",
        "Horse", "Mouse", "Pig",     "Possum",     "Rabbit", "Rat",      "Sheep",
        "Other (enter it here)",
    };
    QStringList words;
    for (const char* word : species) words << language::gl(QString::fromLatin1(word));
    return words;
}

QStringList delimiterWords()
{
    return {QStringLiteral("Comma"), QStringLiteral("Colon"), QStringLiteral("Equals Sign"),
            QStringLiteral("SemiColon"), QStringLiteral("Space"), QStringLiteral("Tab"),
            QStringLiteral("Ahnentafel file")};
}

QString vacDietCaption(const User& user, bool myStockOnly)
{
    return myStockOnly ? language::gl(QStringLiteral("My")) + QLatin1Char(' ') + user.animalType
                       : language::gl(QStringLiteral("All Records"));
}

std::vector<QStringList> vacDietRows(db::Connection& connection, bool myStockOnly,
                                     const std::optional<Condition>& extraCondition)
{
    std::vector<QStringList> rows;
    if (!connection.isOpen()) return rows;
    const QString sql =
        QStringLiteral("SELECT id, name, prefix FROM tree%1 ORDER BY %2, id")
            .arg(whereClause(myStockOnly ? QLatin1String(myStockCondition) : QString(), extraCondition),
                 QLatin1String(schema::nameFromTable));
    // Read straight from the statement: a herd's whole list is one pass.
    db::Statement query = connection.prepare(sql);
    if (!query.isValid() || (extraCondition && !extraCondition->bindTo(query))) return rows;
    while (query.step() == db::Statement::Step::Row) {
        const QString name = validate::rpa(query.text(1));
        const QString prefix = validate::rpa(query.text(2));
        rows.push_back({query.text(0), prefix.isEmpty() ? name : name + QStringLiteral(" (") + prefix + QLatin1Char(')')});
    }
    return rows;
}

std::vector<qint64> vacDietIds(db::Connection& connection, bool myStockOnly,
                               const std::optional<Condition>& extraCondition)
{
    std::vector<qint64> ids;
    if (!connection.isOpen()) return ids;
    // Without a further condition the database walks an index by name (all
    // animals, or the stock's own) instead of sorting the table; ties by id,
    // as the table's one pass gives them.
    std::optional<stockIndex::Query> fromIndex;
    if (!extraCondition) {
        fromIndex = myStockOnly ? stockIndex::byName(connection, QStringLiteral("id, name"))
                                : stockIndex::Query{QStringLiteral("SELECT id FROM tree WHERE %1 ORDER BY name, id")
                                                        .arg(QLatin1String(schema::wholeHerd)),
                                                    {}};
    }
    const QString sql = fromIndex ? fromIndex->sql
                                  : QStringLiteral("SELECT id FROM tree%1 ORDER BY %2, id")
                                        .arg(whereClause(myStockOnly ? QLatin1String(myStockCondition) : QString(),
                                                         extraCondition),
                                             QLatin1String(schema::nameFromTable));
    db::Statement query = connection.prepare(sql);
    if (!query.isValid() || (fromIndex && !query.bindAll(fromIndex->values))
        || (extraCondition && !extraCondition->bindTo(query)))
        return ids;
    db::Statement::Step step;
    while ((step = query.step()) == db::Statement::Step::Row) ids.push_back(query.integer(0));
    if (step == db::Statement::Step::Error) ids.clear();
    return ids;
}

std::vector<QString> vacDietNames(db::Connection& connection, std::span<const qint64> ids)
{
    std::vector<QString> names(ids.size());
    if (!connection.isOpen() || ids.empty()) return names;
    const animalNames::Names found = animalNames::namesOf(connection, QSet<qint64>(ids.begin(), ids.end()),
                                                          animalNames::Form::NameThenPrefix);
    for (size_t row = 0; row < ids.size(); ++row) names[row] = found.byId.value(ids[row]);
    return names;
}

void fillFrmVacDietSearchlist(db::Connection& connection, QStandardItemModel* list, bool myStockOnly,
                              const std::optional<Condition>& extraCondition)
{
    if (!list) return;
    list->removeRows(0, list->rowCount());
    if (list->columnCount() < 2) list->setColumnCount(2);
    for (const QStringList& row : vacDietRows(connection, myStockOnly, extraCondition)) {
        auto* idItem = new QStandardItem(row.at(0));
        idItem->setData(row.at(0), Qt::UserRole);
        list->appendRow({idItem, new QStandardItem(row.at(1))});  // the model owns the items
    }
}

bool offersProduct(db::Connection& connection, const QString& name)
{
    const std::vector<Choice> offered = listChoices(connection, QStringLiteral("productInfo"), QStringLiteral("productName"));
    return std::any_of(offered.begin(), offered.end(), [&name](const Choice& product) { return product.text == name; });
}

} // namespace lists
