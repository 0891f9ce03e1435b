#pragma once
// The animals the cages and tags window lists: by cage, by name, by tag or
// the members of one group, optionally the breeder's own stock only. Every
// animal can be listed, so the rows keep the stored texts and are decoded
// only when a shown row asks (the window's row source).

#include "data/lists/packedtexts.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace db {
class Connection;
}

namespace lists::cages {

// The order buttons' indexes, then the group view.
enum class Order { Cage = 0, Name = 1, Tag = 2, Group = 3 };

struct Request {
    Order order = Order::Cage;
    QString groupText;  // the group box's text, for Order::Group
    bool myStockOnly = false;
};

// One animal as stored: the window shows `shown*` of it.
struct Animal {
    QString id;
    QString cage;
    QString name;
    QString tag;
};

// The animals of one view, in the order the list shows them, kept as stored
// in one block: an animal is made of its texts only when its row asks.
class View {
public:
    std::size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    // The animal of the list's row, 0 <= row < size().
    Animal at(std::size_t row) const;
    QString id(std::size_t row) const { return QString::number(ids_[order_[row]]); }

private:
    friend struct ViewFill;
    std::vector<qint64> ids_;
    PackedRows<3> texts_;          // cage, name, tag as stored, in the order read
    std::vector<quint32> order_;   // the read row of each row of the list
};

// The animals of the view, in the order the list shows them: the cage and
// tag views by the padded number (addZero), the name view by name, letter
// case ignored (the database's NOCASE), each then by id; the group view by
// tag. A refused read is logged and ends the list where it happened; a
// raised `stop` ends it early (the view is then of no use). Any connection
// to the file will do: the window reads on a worker's own.
View animals(db::Connection& connection, const Request& request, const std::atomic<bool>* stop = nullptr);

// A connection of its own to the file, read-only, made at the first read
// (making one derives the key: it is kept for the next view) and used by one
// thread at a time: for the reads of one window on workers, one after the
// other.
class Reader {
public:
    Reader(QString path, QByteArray key);
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // animals() on it; waits for a read still ending on it (one dropped just
    // before). Throws when the file does not open.
    View animals(const Request& request, const std::atomic<bool>& stop);

private:
    const QString path_;
    const QByteArray key_;
    std::mutex reading_;
    std::unique_ptr<db::Connection> connection_;
};

// A one-digit number gets a leading zero, so that a text sort puts 7 before
// 12; every other text stays as it is.
QString addZero(const QString& text);

// The cells of a row: the cage and tag padded, each text as the user wrote it.
QString shownCage(const Animal& animal);
QString shownName(const Animal& animal);
QString shownTag(const Animal& animal);

// The words after the plural animal word of the total line (" with a cage
// number", then " that are my stock" for my stock); the word itself is the
// caller's (speciesWords::forMany), so a plural word gets no second "s".
QString totalSuffix(const Request& request);

} // namespace lists::cages
