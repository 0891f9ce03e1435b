#pragma once
// The source database's animals as the import needs them, read once per run:
// id, prefix, name and parent ids, every text in stored form.
#include <QHash>
#include <QString>
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace exchange {

// The named `tree` columns for a SELECT, quoted; a column an older file
// lacks reads as the empty text.
QString sourceColumns(db::Connection& source, std::initializer_list<const char*> names);

struct SourceAnimal {
    QString id;
    QString prefix;
    QString name;
    QString fatherId;
    QString motherId;
};

class SourceTree {
public:
    // Reads `tree` of the source; false (with the database's words) when the
    // table cannot be read.
    bool load(db::Connection& source, QString* error = nullptr);
    const SourceAnimal* find(const QString& id) const;
    // Prefix, a blank and name in stored form, trimmed; empty for no animal.
    QString prefixAndName(const QString& id) const;
    QString parentOf(const QString& id, bool father) const;
    int size() const { return static_cast<int>(animals_.size()); }

    // The cells of the ancestor array: 0 the animal, 2c+1 and 2c+2 the father
    // and mother of cell c up to cell 126, then 127 and 128 the parents of
    // cell 63 only. An ancestor that is already one of its own descendants in
    // that line counts as unknown, so a cycle in the source ends its line.
    static constexpr int lastCell = 128;
    std::array<QString, lastCell + 1> ancestorCells(const QString& id) const;

private:
    std::vector<SourceAnimal> animals_;
    QHash<QString, int> byId_;
};

} // namespace exchange
