#pragma once
// The records a chart draws, read in one query and kept until what the chart
// shows or the records change: a slider step or a repaint only places the
// kept points anew.

#include "engine/charts/chartstate.h"

#include <QDate>
#include <QPolygonF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace charts {

// Points are (age in days, value).
struct ChartPoints {
    // The query failed (no database open among the reasons): nothing was read.
    bool failed = false;
    // Failed for another program's hold of the file (the user stopped the
    // wait): the chart says the file is in use, never that there are no records.
    bool keptOut = false;
    // Nothing was read yet for the chart: it draws its frame alone.
    bool unread = false;
    // Rows of the comparison set, the subject's own included.
    int rows = 0;
    // The top of the value scale: each value above the running top makes the
    // top 1.1 times that value, in the order of the rows; 0 when none is above 0.
    double maximum = 0;
    // The value and date of the first row.
    double firstValue = 0;
    QDate firstDate;
    // Every record's point (age in days, value) and date (invalid when the
    // record has none), the records of each animal together in date order.
    QPolygonF points;
    std::vector<QDate> dates;
    // The records of one animal: a run of the points.
    struct Series {
        QString animalId;
        QDate dob; // invalid when unknown
        qsizetype first = 0;
        qsizetype count = 0;
    };
    // One series per animal of the set, the subject's included, in the order
    // of their ids.
    std::vector<Series> series;
};

// Reads the points of the state from the database. On the GUI thread a
// hold of the file by another program is waited for in the wait window,
// whose event loop turns: never call it from a paint.
ChartPoints readPoints(db::Connection& connection, const ChartState& state);

// Keeps the points of the last state read, until the state differs in what
// is read or the chart's tables are written to (or the database is another).
// A canvas reads through points() before it paints and paints kept().
class PointCache {
public:
    PointCache();
    // The points of the state read from `connection`, or the kept ones; failed
    // (and nothing kept) when it is null or closed.
    const ChartPoints& points(const std::shared_ptr<db::Connection>& connection, const ChartState& state);
    // What points() gave last (unread before the first), read from nothing.
    const ChartPoints& kept() const { return points_; }
    // Whether points() would read the file for the state: what was kept, or
    // last tried and failed, is of another state, another opening or older
    // writes. Looks at no file.
    bool stale(const std::shared_ptr<db::Connection>& connection, const ChartState& state) const;
    // Forgets the kept points.
    void clear();

private:
    struct Key {
        Mode mode;
        QString subjectId, dob, sex, fatherId, motherId;
        QString criteria;
        bool pregnantShown;
        QString product;
        bool operator==(const Key&) const = default;
    };
    struct Stamp {
        std::weak_ptr<db::Connection> connection;
        quint64 openCount = 0;
        quint64 recordWrites = 0;
        quint64 treeWrites = 0;
    };
    static Key keyOf(const ChartState& state);
    static Stamp stampOf(const std::shared_ptr<db::Connection>& connection, Mode mode);
    static bool sameStamp(const Stamp& a, const Stamp& b);

    std::optional<Key> key_;
    Stamp stamp_;
    // What was asked last, also when its read failed.
    std::optional<Key> triedKey_;
    Stamp triedStamp_;
    ChartPoints points_;
};

} // namespace charts
