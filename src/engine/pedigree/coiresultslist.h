#pragma once
// The inbreeding calculator's list of coefficients in its stored-coefficient
// layout: Id and SQL DOB (both hidden), Name, Breed, Sex, DOB, Inbreeding
// Coefficient and Generations Found. A row is either a record, named by its
// id in the row tag and drawn from that record, or plain texts written by a
// calculation (the planned matings), without a tag.
//
// Every row keeps its coefficient as a number, and the coefficient column
// sorts by that number: the percentage texts would sort as text correctly
// only below 100%, and stored `coi` texts not at all.
//
// A herd's stored list can hold every animal: its rows keep the records as
// read, and a cell's text is made when the view (or a sort) asks for it.

#include "data/lists/storedcoefficients.h"
#include "engine/pedigree/inbreedingengine.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class User;

class CoiResultsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Id, Name, Breed, Sex, SqlDob, Dob, Coefficient, GenerationsFound, ColumnCount };
    static constexpr int TagRole = Qt::UserRole;
    // Of a record's Name cell: its stored sex, and true when it is of the
    // breeder's own stock. Plain rows have neither.
    static constexpr int SexRole = Qt::UserRole + 1;
    static constexpr int MyStockRole = Qt::UserRole + 2;

    struct Row {
        QStringList cells;                  // ColumnCount texts
        QString tag;                        // the record's id; empty for a plain row
        std::optional<double> coefficient;  // none: no stored value
        QString sex;                        // a record's stored sex
        bool myStock = false;
    };

    explicit CoiResultsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;
    // The coefficient column by its number (no value after every value when
    // descending), the DOB column by the SQL date, others by text, letter
    // case ignored. Stable: equal rows keep their order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    void clear();
    void appendRow(Row row);
    // The shown row, 0 <= index < rowCount(), with every cell's text.
    Row row(int index) const;
    QString cell(int row, int column) const;
    // The list's current sort column and direction (the layout's: the
    // coefficient, highest first), and a sort by them.
    int sortColumn() const { return sortColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }
    void resort() { sort(sortColumn_, sortOrder_); }

    // One tagged row for each id, drawn from its `tree` record of the
    // connection (the generations from its pedigree), in the order of the
    // stored coefficients by number, highest first, records without one
    // last, equal values by name; the sexes in the words of the settings
    // record. Replaces all rows.
    void showStoredCoefficients(db::Connection& connection, const User& settings, const QStringList& ids);

    // One tagged row for each listed record, in the listing's order, every
    // cell read with the listing but the generations (`depths`, one for each
    // record, when given; otherwise from the connection's pedigree), the
    // sexes in the words of the settings record. Replaces all rows.
    void showStoredList(db::Connection& connection, const User& settings,
                        std::vector<lists::storedCoefficients::Record> records, std::vector<qint64> depths = {});

    // The list of stored coefficients of the connection: every record, or
    // the breeder's own stock, in the order, as the listing read() gives
    // shows. The rows are built once and shown again as they were built
    // while nothing was written to the file (its change stamp), and its
    // pedigree and the sex words are the same. Gives the listing's average;
    // none when it lists nothing (no rows are then shown).
    std::optional<double> showStoredList(db::Connection& connection, const User& settings, bool myStockOnly,
                                         lists::storedCoefficients::Order order);

    // The results of a run over all records of the connection: the rows as
    // above; the label's text is the results' description.
    void showResults(db::Connection& connection, const User& settings, const CoiResults& results)
    {
        showStoredCoefficients(connection, settings, results.ids);
    }

private:
    // The records of a listing with what their rows show beside the read.
    struct Listed;
    // The rows of the last stored list built, and what they were built from.
    struct StoredList;
    // A shown row: a record of the listing shown, or a plain row.
    struct Shown {
        quint32 at = 0;
        bool plain = false;
    };
    static std::shared_ptr<Listed> listedOf(db::Connection& connection, const User& settings,
                                            std::vector<lists::storedCoefficients::Record> records,
                                            std::vector<qint64> depths = {});
    // Replaces every row: the listing's records in their order, then the plain rows.
    void showRows(std::shared_ptr<const Listed> listed, std::vector<Row> plain);
    QString cellOf(const Shown& shown, int column) const;
    std::optional<double> coefficientOf(const Shown& shown) const;
    QString listedCell(quint32 at, int column) const;
    // Lets go of a listing no longer shown.
    static void release(std::shared_ptr<const Listed> listed);

    std::shared_ptr<const Listed> listed_;
    std::vector<Row> plain_;
    std::vector<Shown> shown_;
    // The texts made from stored dates and coefficients, each once while the rows stand.
    mutable QHash<QString, QString> shortDates_;
    mutable QHash<QString, QString> coefficientTexts_;
    std::shared_ptr<StoredList> stored_;
    int sortColumn_ = Coefficient;
    Qt::SortOrder sortOrder_ = Qt::DescendingOrder;
};

namespace multiPartnerCoi {

// The percentage text of a planned mating's coefficient: "0%" for 0.
QString coefficientText(double coefficient);

// The planned matings of the subject with each partner (records of the
// connection), one plain row per partner appended to `list` (sorted again
// after each), each coefficient the exact kinship of sire and dam in the
// connection's pedigree (the subject is the sire when its stored sex
// is "male", else the dam), the sexes in the words of the settings record.
// The run lowers its stop flag `stop` when it starts; raising it during the
// run ends it after the partner being shown. The label text to show:
// "Operation interrupted" when the flag was raised during the run, the
// average over the partners for two or more, and nothing (the label stays)
// for one partner or when the run failed.
std::optional<QString> CalculateMulti(inbreedingold& engine, CoiResultsModel& list, db::Connection& connection,
                                      const User& settings, const QString& subjectId, const QStringList& partners,
                                      qint64 generations, std::atomic<bool>& stop);

} // namespace multiPartnerCoi
