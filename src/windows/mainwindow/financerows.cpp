#include "windows/mainwindow/financerows.h"

#include "base/csv.h"
#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "widgets/controls/recordrowsource.h"

#include <functional>
#include <utility>

namespace financerows {

namespace {

using namespace lists::finance;

QString shortDate(const QString& stored)
{
    return mysystem::convSqlToShortDate(stored);
}

// Rows of one list, each written by `write` when first shown.
template <typename Entry>
class Rows : public RecordRowSource {
public:
    using Write = std::function<QStringList(const Entry&)>;
    Rows(std::vector<Entry> entries, Write write) : entries_(std::move(entries)), write_(std::move(write)) {}
    int rowCount() const override { return static_cast<int>(entries_.size()); }
    QStringList cells(int row) const override { return write_(entries_[static_cast<size_t>(row)]); }

private:
    std::vector<Entry> entries_;
    Write write_;
};

template <typename Entry>
std::shared_ptr<RecordRowSource> rowsOf(std::vector<Entry> entries, typename Rows<Entry>::Write write)
{
    return std::make_shared<Rows<Entry>>(std::move(entries), std::move(write));
}

QString decoded(const QString& stored)
{
    return validate::rpa(stored);
}

// A date's shown cell and its SQL twin, both empty for no date.
QStringList datePair(const QString& stored)
{
    if (stored.isEmpty()) return {QString(), QString()};
    return {shortDate(stored), stored};
}

} // namespace

QString money(const QString& stored, const QString& pattern)
{
    return Money::read(stored).shown(pattern);
}

std::shared_ptr<RecordRowSource> purchaseRows(std::vector<Purchase> rows)
{
    return rowsOf<Purchase>(std::move(rows), [](const Purchase& p) {
        const QString name = p.nameId.isEmpty() ? decoded(p.offspring) : bracketTitleName(p.animal);
        return QStringList{p.id, name, bracketTitleName(p.mother), bracketTitleName(p.father)}
               + datePair(p.dob)
               + QStringList{decoded(p.breed), decoded(p.colour)}
               + datePair(p.datePurchased)
               + QStringList{p.price, decoded(p.purchasedFrom), decoded(p.notes)};
    });
}

std::shared_ptr<RecordRowSource> forSaleRows(std::vector<ForSale> rows, const QString& pattern)
{
    return rowsOf<ForSale>(std::move(rows), [pattern](const ForSale& s) {
        const QStringList named{s.saleId, s.animalId, titleName(s.animal)};
        if (s.saleId.isEmpty()) return named;
        const Money price = Money::read(s.price);
        const Money deposit = Money::read(decoded(s.deposit));
        return named + datePair(s.dateForSale)
               + QStringList{price.shown(pattern), decoded(s.soldTo), deposit.shown(pattern),
                             (price - deposit).shown(pattern)}
               + datePair(s.dateSold) + QStringList{decoded(s.notes)};
    });
}

std::shared_ptr<RecordRowSource> soldRows(std::vector<Sale> rows, const QString& pattern)
{
    return rowsOf<Sale>(std::move(rows), [pattern](const Sale& s) {
        return QStringList{s.id, titleName(s.animal), titleName(s.mother), titleName(s.father)}
               + datePair(s.dob)
               + QStringList{decoded(s.breed), decoded(s.colour)}
               + datePair(s.dateSold)
               + QStringList{money(s.price, pattern), decoded(s.soldTo), decoded(s.notes)};
    });
}

std::shared_ptr<RecordRowSource> produceRows(std::vector<ProduceEntry> rows, const QString& unit)
{
    return rowsOf<ProduceEntry>(std::move(rows), [unit](const ProduceEntry& p) {
        return QStringList{p.id,
                           p.animalName,
                           decoded(p.product),
                           p.produceDate,
                           shortDate(p.produceDate),
                           decoded(p.amount) + QLatin1Char(' ') + unit,
                           decoded(p.notes)};
    });
}

std::shared_ptr<RecordRowSource> expenditureRows(std::vector<Expenditure> rows, const QString& pattern,
                                                 const QString& generalName)
{
    return rowsOf<Expenditure>(std::move(rows), [pattern, generalName](const Expenditure& e) {
        const QString& name = e.animalName;
        const QString expense = decoded(e.expense);
        const QString income = decoded(e.income);
        return QStringList{e.id,
                           e.date,
                           shortDate(e.date),
                           name.isEmpty() ? generalName : name,
                           decoded(e.category),
                           decoded(e.details),
                           money(expense, pattern),
                           money(income, pattern),
                           expense,
                           income};
    });
}

std::shared_ptr<RecordRowSource> waitingRows(std::vector<Waiting> rows, const QString& pattern)
{
    return rowsOf<Waiting>(std::move(rows), [pattern](const Waiting& w) {
        const QString applied = decoded(w.appliedDate);
        return QStringList{w.id,
                           isReceived(w.received) ? receivedMark : notReceivedMark,
                           applied,
                           shortDate(applied),
                           decoded(w.buyer),
                           titleName(w.father),
                           titleName(w.mother),
                           w.due,
                           shortDate(w.due),
                           decoded(w.offspringName),
                           money(decoded(w.agreedPrice), pattern),
                           decoded(w.status),
                           money(decoded(w.depositPaid), pattern),
                           w.received,
                           shortDate(w.received),
                           decoded(w.notes)};
    });
}

Totals totalsOf(const std::vector<Expenditure>& rows)
{
    Totals totals;
    for (const Expenditure& row : rows) {
        totals.income += Money::read(decoded(row.income));
        totals.expenses += Money::read(decoded(row.expense));
    }
    return totals;
}

QString totalsText(const Totals& totals, const QString& pattern, const TotalWords& words)
{
    const Money balance = totals.balance();
    // The pattern carries no sign: a balance that is not above zero gets one.
    const QString total = balance > Money() ? balance.shown(pattern) : QLatin1Char('-') + (-balance).shown(pattern);
    return QStringList{words.income + QStringLiteral(": ") + totals.income.shown(pattern),
                       words.expenses + QStringLiteral(": ") + totals.expenses.shown(pattern),
                       QStringLiteral("--------"), words.total + QStringLiteral(": ") + total}
        .join(QLatin1Char('\n'));
}

QString financeCsv(const std::vector<QStringList>& shownCells, const QString& lineEnd)
{
    QString text = QStringLiteral("DATE,NAME,CATEGORY,DETAILS,EXPENSE,INCOME") + lineEnd;
    for (const QStringList& cells : shownCells) text += csv::line(cells) + lineEnd;
    return text;
}

} // namespace financerows
