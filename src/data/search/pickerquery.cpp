#include "data/search/pickerquery.h"

#include "base/validate.h"
#include "data/db/schema.h"

#include <array>

namespace pickerQuery {

namespace {

class Clauses {
public:
    void add(const QString& text, const QVariantList& values = {})
    {
        where_.text += (where_.text.isEmpty() ? QString() : QStringLiteral(" AND ")) + text;
        where_.values += values;
    }
    Where take() const { return where_; }

private:
    Where where_;
};

// The stored form escapes "%", so a typed "%" only finds itself, while "_"
// stays SQL's any-one-character.
QString likePattern(const QString& text) { return QLatin1Char('%') + validate::rma(text) + QLatin1Char('%'); }

} // namespace

Where likely(const Likely& filter)
{
    Clauses clauses;
    if (filter.myStock) {
        clauses.add(QLatin1String(myStockTest));
        return clauses.take();
    }
    if (!filter.sex.isEmpty()) clauses.add(QStringLiteral("sex = ?"), {filter.sex});
    const Subject& subject = filter.subject;
    if (!subject.id.isEmpty()) clauses.add(QStringLiteral("id <> ?"), {subject.id});
    if (!filter.childDob.isEmpty())
        clauses.add(QStringLiteral("((dob > ? AND dob < ?) OR ifnull(dob, '') = '')"),
                    {filter.lowerBound, filter.childDob});
    // A parent that is not recorded makes nobody a sibling.
    if (!subject.fatherId.isEmpty()) clauses.add(QStringLiteral("ifnull(fatherId, '') <> ?"), {subject.fatherId});
    if (!subject.motherId.isEmpty()) clauses.add(QStringLiteral("ifnull(motherId, '') <> ?"), {subject.motherId});
    return clauses.take();
}

SearchTests searchTests(const Search& filter)
{
    SearchTests tests;
    const bool byText = filter.text.size() >= 2;
    const bool byGroup = !filter.group.isEmpty();
    if (byText) tests.titlePattern = likePattern(filter.text);
    if (byGroup) tests.groupPattern = likePattern(filter.group);
    if (!byText && !byGroup) tests.sex = filter.sex;
    tests.myStock = filter.myStock;
    return tests;
}

Where search(const Search& filter)
{
    const SearchTests tests = searchTests(filter);
    Clauses clauses;
    if (!tests.titlePattern.isEmpty())
        clauses.add(QLatin1String(titleExpression) + QStringLiteral(" LIKE ?"), {tests.titlePattern});
    if (!tests.groupPattern.isEmpty()) clauses.add(QLatin1String(groupTest), {tests.groupPattern});
    if (!tests.sex.isEmpty()) clauses.add(QStringLiteral("sex = ?"), {tests.sex});
    if (tests.myStock) clauses.add(QLatin1String(myStockTest));
    return clauses.take();
}

QString sortColumn(int listColumn)
{
    static const std::array<const char*, listColumns> columns{"id",  "prefix", "name", "suffix",   "sex",
                                                              "dob", "breed",  "cage", "dateAdded"};
    if (listColumn < 0 || listColumn >= listColumns) return {};
    return QLatin1String(columns[static_cast<std::size_t>(listColumn)]);
}

namespace {

// Only the whole herd's ids by name come from the index by name; any other
// list by name reads the table and sorts.
QString orderBy(int listColumn, bool descending, bool fromIndex)
{
    QString column = sortColumn(listColumn).isEmpty() ? sortColumn(Name) : sortColumn(listColumn);
    if (column == QLatin1String("name") && !fromIndex) column = QLatin1String(schema::nameFromTable);
    return QStringLiteral(" ORDER BY ") + column + (descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC")) +
           QStringLiteral(", id");
}

QString whereClause(const Where& where)
{
    return where.text.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where.text;
}

} // namespace

Statement select(const Where& where, int listColumn, bool descending)
{
    const QString sql = QStringLiteral("SELECT id, prefix, name, suffix, sex, dob, breed, cage, dateAdded, ") +
                        QLatin1String(myStockTest) + QStringLiteral(" AS myStock FROM tree") + whereClause(where) +
                        orderBy(listColumn, descending, false);
    return {sql, where.values};
}

Statement selectIds(const Where& where, int listColumn, bool descending)
{
    return {QStringLiteral("SELECT id FROM tree") + whereClause(where) + orderBy(listColumn, descending, where.text.isEmpty()),
            where.values};
}

Statement herdByName()
{
    return {QStringLiteral("SELECT id FROM tree WHERE %1 ORDER BY name, id").arg(QLatin1String(schema::wholeHerd)), {}};
}

Statement herdTexts() { return {QStringLiteral("SELECT id, prefix, name, suffix, sex FROM tree"), {}}; }

} // namespace pickerQuery
