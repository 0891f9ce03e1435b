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

namespace {

// The sale's own cells are written from its record; its animal's, from the
// animals read as the rows are first shown.
class SoldRows : public RecordRowSource {
public:
    SoldRows(Sales sales, const QString& pattern) : sales_(std::move(sales)), pattern_(pattern) {}
    int rowCount() const override { return static_cast<int>(sales_.entries.size()); }
    QStringList cells(int row) const override
    {
        const SaleAnimal& a = sales_.animals->ofRow(row);
        const auto& texts = sales_.texts;
        const quint32 sale = sales_.entries[static_cast<size_t>(row)].texts;
        return QStringList{texts.stored(sale, Sales::Id), titleName(a.animal), titleName(a.mother), titleName(a.father)}
               + datePair(a.dob)
               + QStringList{decoded(a.breed), decoded(a.colour)}
               + datePair(texts.stored(sale, Sales::DateSold))
               + QStringList{money(texts.stored(sale, Sales::Price), pattern_), texts.text(sale, Sales::SoldTo),
                             texts.text(sale, Sales::Notes)};
    }

    std::optional<QString> cellText(int row, int column) const override
    {
        const auto& texts = sales_.texts;
        const quint32 sale = sales_.entries[static_cast<size_t>(row)].texts;
        switch (column) {
        case 0: return texts.stored(sale, Sales::Id);
        case 8: return datePair(texts.stored(sale, Sales::DateSold)).at(0);
        case 9: return datePair(texts.stored(sale, Sales::DateSold)).at(1);
        case 10: return money(texts.stored(sale, Sales::Price), pattern_);
        case 11: return texts.text(sale, Sales::SoldTo);
        case 12: return texts.text(sale, Sales::Notes);
        default: return std::nullopt; // the animal's
        }
    }

private:
    Sales sales_;
    QString pattern_;
};

} // namespace

std::shared_ptr<RecordRowSource> soldRows(Sales sales, const QString& pattern)
{
    return std::make_shared<SoldRows>(std::move(sales), pattern);
}

namespace {

class ProduceRows : public RecordRowSource {
public:
    ProduceRows(ProduceEntries produce, const QString& unit)
        : produce_(std::move(produce)), product_(decoded(produce_.product)), unit_(QLatin1Char(' ') + unit)
    {
    }
    int rowCount() const override { return static_cast<int>(produce_.entries.size()); }
    QStringList cells(int row) const override
    {
        const ProduceEntry& entry = produce_.entries[static_cast<size_t>(row)];
        const auto& texts = produce_.texts;
        const QString date = texts.stored(entry.texts, ProduceEntries::ProduceDate);
        return QStringList{texts.stored(entry.texts, ProduceEntries::Id),
                           entry.animal ? produce_.names.value(*entry.animal) : QString(),
                           product_,
                           date,
                           shortDate(date),
                           texts.text(entry.texts, ProduceEntries::Amount) + unit_,
                           texts.text(entry.texts, ProduceEntries::Notes)};
    }

private:
    ProduceEntries produce_;
    QString product_;
    QString unit_;
};

} // namespace

std::shared_ptr<RecordRowSource> produceRows(ProduceEntries produce, const QString& unit)
{
    return std::make_shared<ProduceRows>(std::move(produce), unit);
}

namespace {

class ExpenditureRows : public RecordRowSource {
public:
    ExpenditureRows(std::shared_ptr<const Expenditures> listed, const QString& pattern, const QString& generalName)
        : listed_(std::move(listed)), pattern_(pattern), generalName_(generalName)
    {
    }
    int rowCount() const override { return static_cast<int>(listed_->entries.size()); }
    QStringList cells(int row) const override
    {
        const Expenditure& entry = listed_->entries[static_cast<size_t>(row)];
        const auto& texts = listed_->texts;
        const QString name = entry.animal ? listed_->names.value(*entry.animal) : QString();
        const QString date = texts.stored(entry.texts, Expenditures::Date);
        const QString expense = texts.text(entry.texts, Expenditures::Expense);
        const QString income = texts.text(entry.texts, Expenditures::Income);
        return QStringList{texts.stored(entry.texts, Expenditures::Id),
                           date,
                           shortDate(date),
                           name.isEmpty() ? generalName_ : name,
                           texts.text(entry.texts, Expenditures::Category),
                           texts.text(entry.texts, Expenditures::Details),
                           money(expense, pattern_),
                           money(income, pattern_),
                           expense,
                           income};
    }

private:
    std::shared_ptr<const Expenditures> listed_;
    QString pattern_;
    QString generalName_;
};

} // namespace

std::shared_ptr<RecordRowSource> expenditureRows(std::shared_ptr<const Expenditures> listed, const QString& pattern,
                                                 const QString& generalName)
{
    return std::make_shared<ExpenditureRows>(std::move(listed), pattern, generalName);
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

Totals totalsOf(const Expenditures& listed)
{
    Totals totals;
    for (const Expenditure& entry : listed.entries) {
        totals.income += Money::read(listed.texts.text(entry.texts, Expenditures::Income));
        totals.expenses += Money::read(listed.texts.text(entry.texts, Expenditures::Expense));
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
