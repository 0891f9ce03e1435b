#include "data/pickerquery.h"

#include "base/validate.h"

#include <array>

namespace pickerQuery {

namespace {

const QString myStockTest = QStringLiteral(
    "(owner = 'True' AND ifnull(deceased, '') <> 'True' AND ifnull(sold, '') <> 'True')");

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
        clauses.add(myStockTest);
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

Where search(const Search& filter)
{
    Clauses clauses;
    const bool byText = filter.text.size() >= 2;
    const bool byGroup = !filter.group.isEmpty();
    if (byText)
        clauses.add(QStringLiteral("(ifnull(prefix, '') || ' ' || ifnull(name, '') || ' ' || ifnull(suffix, '')) "
                                   "LIKE ?"),
                    {likePattern(filter.text)});
    if (byGroup) clauses.add(QStringLiteral("ifnull(grouped, '') LIKE ?"), {likePattern(filter.group)});
    if (!byText && !byGroup && !filter.sex.isEmpty()) clauses.add(QStringLiteral("sex = ?"), {filter.sex});
    if (filter.myStock) clauses.add(myStockTest);
    return clauses.take();
}

QString sortColumn(int listColumn)
{
    static const std::array<const char*, listColumns> columns{"id",  "prefix", "name", "suffix",   "sex",
                                                              "dob", "breed",  "cage", "dateAdded"};
    if (listColumn < 0 || listColumn >= listColumns) return {};
    return QLatin1String(columns[static_cast<std::size_t>(listColumn)]);
}

Statement select(const Where& where, int listColumn, bool descending)
{
    const QString column = sortColumn(listColumn).isEmpty() ? sortColumn(Name) : sortColumn(listColumn);
    QString sql = QStringLiteral("SELECT id, prefix, name, suffix, sex, dob, breed, cage, dateAdded, ") + myStockTest +
                  QStringLiteral(" AS myStock FROM tree");
    if (!where.text.isEmpty()) sql += QStringLiteral(" WHERE ") + where.text;
    sql += QStringLiteral(" ORDER BY ") + column + (descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC")) +
           QStringLiteral(", id");
    return {sql, where.values};
}

} // namespace pickerQuery
