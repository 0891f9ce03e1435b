#pragma once
// The records that hang on an imported animal in the source herd (matings,
// treatments, journal, weights, sale, finance, shows and stored pictures),
// copied into the open herd. A copy names its animal by text and leaves the
// id columns empty: the import's clean-up links them to the animals that
// remain. Every statement is prepared once per run; the writes belong to the
// run's transaction, so a refused insert ends the copier with the database's
// words and the run rolls back.
#include "engine/exchange/sourcetree.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace db {
class Connection;
class Statement;
}

namespace exchange {

// How the copy names its animal.
enum class AnimalNaming { Prefixed, NameOnly };

// One table whose rows point at their animal by `nameId`.
struct RelatedTable {
    const char* table;
    const char* logName;       // the log line's "Table <logName> - "
    const char* nameColumn;    // where the copy names its animal
    AnimalNaming naming;
    QStringList stored;        // copied as the source holds them
    QStringList dates;         // copied as SQL dates
    const char* progressWords; // null: the label is left as it stands
};

// Treatments, journal, weights, sale, finance, shows: the run's order.
const std::vector<RelatedTable>& relatedTables();
const RelatedTable* relatedTable(const QString& table);

// The animal's names in plain form: prefix, a blank and name, trimmed; or
// the name alone. Empty for an id the source does not hold.
QString shownName(const SourceTree& tree, const QString& sourceId, AnimalNaming naming = AnimalNaming::Prefixed);

using ProgressText = std::function<void(const QString& text)>;
// Copies one source animal as a new `tree` row; false on a database error.
using AnimalCopy = std::function<bool(const QString& sourceId)>;

// The copier of one kind of record; copy() takes the source id of an animal
// the run has copied.
class RecordCopier {
public:
    virtual ~RecordCopier() = default;
    // False with error() when a statement cannot be prepared.
    virtual bool prepare(db::Connection& source, db::Connection& target) = 0;
    virtual bool copy(const QString& sourceId) = 0;
    const QString& error() const { return error_; }

protected:
    bool failWith(db::Connection& connection);
    QString error_;
};

// A member of relatedTables().
std::unique_ptr<RecordCopier> makeTableCopier(const RelatedTable& table, const SourceTree& tree,
                                              ProgressText progress);
// Matings found from either partner; both partners are copied as animals
// through `copyAnimal` before each mating row.
std::unique_ptr<RecordCopier> makeMatingCopier(const SourceTree& tree, AnimalCopy copyAnimal, ProgressText progress);
// The nine picture slots, decoded and stored again as PNG, and their captions.
std::unique_ptr<RecordCopier> makePictureCopier(const SourceTree& tree, ProgressText progress);

// A stored picture as the import writes it: PNG bytes, or a null value when
// the bytes are not a readable picture.
QVariant pictureAsPng(const QByteArray& bytes);

} // namespace exchange
