/*
 * Turns finance records into the text cells of the finance lists, and the expenditure list also
 * into totals and CSV. Each list becomes a RecordRowSource that holds its records and a function
 * writing one row, so text is made when a row is asked for and not for the whole list at the
 * start. Rows holds separate records, while PackedListRows shares a list whose entries point into
 * a common block of texts. The cells have no names: their position is their meaning, so a cell
 * added or left out moves all those after it.
 */
#include "windows/mainwindow/financerows.h"

#include "base/csv.h"
#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "widgets/controls/recordrowsource.h"

#include <functional>
#include <optional>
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
    // Takes the records over and writes nothing yet. The function runs later, at each call of
    // cells(), so it must own whatever it uses.
    Rows(std::vector<Entry> entries, Write write) : entries_(std::move(entries)), write_(std::move(write)) {}
    int rowCount() const override { return static_cast<int>(entries_.size()); }
    // The row must lie between 0 and rowCount() - 1; it is not checked here.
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

// Rows of a list whose texts lie in one block (its `entries` in list order),
// each written by `write` when first shown; `cell`, when given, writes one
// cell alone where it can.
template <typename List>
class PackedListRows : public RecordRowSource {
public:
    using Write = std::function<QStringList(const List&, size_t row)>;
    using Cell = std::function<std::optional<QString>(const List&, size_t row, int column)>;
    using Waiting = std::function<bool(const List&)>;
    // The list is shared and const, so the caller can go on reading it, as totalsOf does with the
    // expenditures, while the rows are on show.
    PackedListRows(std::shared_ptr<const List> list, Write write, Cell cell, Waiting waiting)
        : list_(std::move(list)), write_(std::move(write)), cell_(std::move(cell)), waiting_(std::move(waiting))
    {
    }
    int rowCount() const override { return static_cast<int>(list_->entries.size()); }
    // A source made without a waiting function never reports that it waits.
    bool waiting() const override { return waiting_ && waiting_(*list_); }
    QStringList cells(int row) const override { return write_(*list_, static_cast<size_t>(row)); }
    std::optional<QString> cellText(int row, int column) const override
    {
        // nullopt says that this cell cannot be had alone and has to come from the whole row.
        return cell_ ? cell_(*list_, static_cast<size_t>(row), column) : std::nullopt;
    }

private:
    std::shared_ptr<const List> list_;
    Write write_;
    Cell cell_;
    Waiting waiting_;
};

// Both extra functions may be left out. The produce and expenditure lists do so, and soldRows
// passes the two.
template <typename List>
std::shared_ptr<RecordRowSource> packedRowsOf(std::shared_ptr<const List> list, typename PackedListRows<List>::Write write,
                                              typename PackedListRows<List>::Cell cell = {},
                                              typename PackedListRows<List>::Waiting waiting = {})
{
    return std::make_shared<PackedListRows<List>>(std::move(list), std::move(write), std::move(cell),
                                                  std::move(waiting));
}

QString decoded(const QString& stored)
{
    return validate::rpa(stored);
}

// A date's shown cell and its SQL twin, both empty for no date.
QStringList datePair(const QString& stored)
{
    // Still two cells for no date, so that the columns after it keep their places.
    if (stored.isEmpty()) return {QString(), QString()};
    return {shortDate(stored), stored};
}

} // namespace

QString money(const QString& stored, const QString& pattern)
{
    return Money::read(stored).shown(pattern);
}

// Each row has 13 cells, with the dates taking two each. The price is passed on as stored, not
// written by a pattern as in the other lists.
std::shared_ptr<RecordRowSource> purchaseRows(std::vector<Purchase> rows)
{
    return rowsOf<Purchase>(std::move(rows), [](const Purchase& p) {
        // With a nameId the name comes from the animal's record; without one the offspring text
        // kept with the purchase stands in.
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
    // The pattern is captured by value, as the function runs long after this call has returned and
    // the caller's string may be gone.
    return rowsOf<ForSale>(std::move(rows), [pattern](const ForSale& s) {
        const QStringList named{s.saleId, s.animalId, titleName(s.animal)};
        // An animal without a sale record gets a row of three cells only, where the others have
        // twelve.
        if (s.saleId.isEmpty()) return named;
        const Money price = Money::read(s.price);
        // The rest to pay is worked out on Money values and written by the pattern last: a price
        // of 500 with a deposit of 120 shows 380.
        const Money deposit = Money::read(decoded(s.deposit));
        return named + datePair(s.dateForSale)
               + QStringList{price.shown(pattern), decoded(s.soldTo), deposit.shown(pattern),
                             (price - deposit).shown(pattern)}
               + datePair(s.dateSold) + QStringList{decoded(s.notes)};
    });
}

std::shared_ptr<RecordRowSource> soldRows(Sales sales, const QString& pattern)
{
    // The sale's own cells are written from its record, alone when a sort
    // asks; its animal's from the animals read as the rows are first shown.
    const auto saleCell = [pattern](const Sales& list, size_t row, int column) -> std::optional<QString> {
        // This is the number of the sale's record in the text block, not a text and not the row.
        const quint32 sale = list.entries[row].texts;
        // Columns 0 and 8 to 12 are the sale's own. Columns 1 to 7 hold the animal's name, mother,
        // father, two birth date cells, breed and colour. A sort by price, column 10, can thus be
        // answered without reading any animal.
        switch (column) {
        case 0: return list.texts.stored(sale, Sales::Id);
        case 8: return datePair(list.texts.stored(sale, Sales::DateSold)).at(0);
        case 9: return datePair(list.texts.stored(sale, Sales::DateSold)).at(1);
        case 10: return money(list.texts.stored(sale, Sales::Price), pattern);
        case 11: return list.texts.text(sale, Sales::SoldTo);
        case 12: return list.texts.text(sale, Sales::Notes);
        default: return std::nullopt; // the animal's
        }
    };
    // The sale's cells go through saleCell here too, so a cell asked for alone always matches the
    // one in its row. Unwrapping the result is sound only for the columns the switch handles; a
    // new column means changing the switch, this list and the loop bounds together.
    const auto write = [saleCell](const Sales& list, size_t row) {
        const SaleAnimal& a = list.animals->ofRow(static_cast<int>(row));
        QStringList cells = QStringList{*saleCell(list, row, 0), titleName(a.animal), titleName(a.mother),
                                        titleName(a.father)}
                            + datePair(a.dob) + QStringList{decoded(a.breed), decoded(a.colour)};
        for (int column = 8; column <= 12; ++column) cells << *saleCell(list, row, column);
        return cells;
    };
    // Only the animals can keep the rows waiting; the sale's own texts are already in the list.
    const auto waiting = [](const Sales& list) { return list.animals && list.animals->waiting(); };
    return packedRowsOf<Sales>(std::make_shared<const Sales>(std::move(sales)), write, saleCell, waiting);
}

std::shared_ptr<RecordRowSource> produceRows(ProduceEntries produce, const QString& unit)
{
    // Must be read before the list is moved from further down. It is the same for each row, so it
    // is decoded once.
    const QString product = decoded(produce.product);
    // The space is part of the suffix: an amount of 12 with the unit kg shows "12 kg".
    const QString afterAmount = QLatin1Char(' ') + unit;
    return packedRowsOf<ProduceEntries>(
        std::make_shared<const ProduceEntries>(std::move(produce)),
        [product, afterAmount](const ProduceEntries& list, size_t row) {
            const ProduceEntry& entry = list.entries[row];
            const QString date = list.texts.stored(entry.texts, ProduceEntries::ProduceDate);
            return QStringList{list.texts.stored(entry.texts, ProduceEntries::Id),
                               entry.animal ? list.names.value(*entry.animal) : QString(),
                               product,
                               date,
                               shortDate(date),
                               list.texts.text(entry.texts, ProduceEntries::Amount) + afterAmount,
                               list.texts.text(entry.texts, ProduceEntries::Notes)};
        });
}

std::shared_ptr<RecordRowSource> expenditureRows(std::shared_ptr<const Expenditures> listed, const QString& pattern,
                                                 const QString& generalName)
{
    return packedRowsOf<Expenditures>(std::move(listed), [pattern, generalName](const Expenditures& list, size_t row) {
        const Expenditure& entry = list.entries[row];
        // Stays empty both for an entry without an animal and for an animal with no name in names;
        // either way the row then shows generalName.
        const QString name = entry.animal ? list.names.value(*entry.animal) : QString();
        const QString date = list.texts.stored(entry.texts, Expenditures::Date);
        // Each amount is used twice: written by the pattern in cells 6 and 7, and as the list
        // holds it in cells 8 and 9.
        const QString expense = list.texts.text(entry.texts, Expenditures::Expense);
        const QString income = list.texts.text(entry.texts, Expenditures::Income);
        return QStringList{list.texts.stored(entry.texts, Expenditures::Id),
                           date,
                           shortDate(date),
                           name.isEmpty() ? generalName : name,
                           list.texts.text(entry.texts, Expenditures::Category),
                           list.texts.text(entry.texts, Expenditures::Details),
                           money(expense, pattern),
                           money(income, pattern),
                           expense,
                           income};
    });
}

// Each row has 16 cells. The dates stand with the stored form before the shown one, the reverse of
// datePair's order, so datePair cannot be used here.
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

// Adds up the amounts from the list itself and not from the shown cells, so the pattern cannot
// affect the sums. An empty list gives the totals as they start.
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
    // Income of 100 against expenses of 130 gives -30; it is turned to 30 for the pattern and the
    // minus is put in front. A balance of exactly zero takes the same way and also shows a minus.
    const Money balance = totals.balance();
    // The pattern carries no sign: a balance that is not above zero gets one.
    const QString total = balance > Money() ? balance.shown(pattern) : QLatin1Char('-') + (-balance).shown(pattern);
    // Gives four lines, with no line break after the last.
    return QStringList{words.income + QStringLiteral(": ") + totals.income.shown(pattern),
                       words.expenses + QStringLiteral(": ") + totals.expenses.shown(pattern),
                       QStringLiteral("--------"), words.total + QStringLiteral(": ") + total}
        .join(QLatin1Char('\n'));
}

// Each row must already hold its cells in the order of the heading, six of them and not the ten of
// expenditureRows, since nothing here picks or counts them. Each line, the last included, ends
// with lineEnd, so an empty list gives the heading line alone.
QString financeCsv(const std::vector<QStringList>& shownCells, const QString& lineEnd)
{
    QString text = QStringLiteral("DATE,NAME,CATEGORY,DETAILS,EXPENSE,INCOME") + lineEnd;
    for (const QStringList& cells : shownCells) {
        QStringList fields;
        fields.reserve(cells.size());
        // Each cell is prepared for a spreadsheet first, and only then does csv::line make one
        // line of the fields.
        for (const QString& cell : cells) fields << csv::spreadsheetCell(cell);
        text += csv::line(fields) + lineEnd;
    }
    return text;
}

} // namespace financerows
