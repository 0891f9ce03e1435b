#pragma once
// Turns a text column that names an animal (a parent's prefix and name, the
// animal of a related row) into a `tree` id in another column of the same
// table. Only rows with an id above `aboveId` are written, so a caller that
// notes the table's highest id before it adds rows relinks its own rows only.
#include "data/records/parentlink.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

class User;
namespace db {
class Connection;
}

namespace convert {

// Why a parent name found no parent: its namesakes are all of the other sex
// or born on or after the child; or the one it found would make the child
// its own ancestor (the child itself, or one of its descendants).
enum class Refusal { Namesakes, OwnAncestor };

// A parent name of `tree` (`ps`, `pd`) that links no parent: its link stays
// empty, the name stays.
struct RefusedParent {
    QString child;  // the child's name as stored
    QString parent; // the name text as stored
    parentLink::Parent as = parentLink::Parent::Father;
    Refusal why = Refusal::Namesakes;
};

struct [[nodiscard]] RelinkResult {
    bool ok = true;
    QString error; // the database's words when !ok
    int linked = 0;
    std::vector<RefusedParent> refused;
};

// The words of those lines in the user's language, looked up once on the
// GUI thread (the language's dictionary is its own), so that the lines can
// be made elsewhere.
struct RefusedWords {
    QString sire, dam, noMale, noFemale, ownAncestor;
    static RefusedWords translated();
};

// "Bella: sire Max not linked (no male of that name born before)", the
// names as they read (not in stored form).
QString refusedParentLine(const RefusedParent& refused);
QString refusedParentLine(const RefusedParent& refused, const RefusedWords& words);
// "3 parents not linked: ..." and a line for each of the first
// `refusedShown` of each reason (namesakes, then loops), with the count of
// any more of a reason left to the error log; empty for none.
inline constexpr size_t refusedShown = 20;
QString refusedParentsSummary(const std::vector<RefusedParent>& refused, size_t shownPerReason = refusedShown);
// Each line in the error log under the source; false when one failed.
bool logRefusedParents(const QString& source, const std::vector<RefusedParent>& refused);
// What logRefusedParents gives Error::writeErrorLog under the source: the
// lines, each after the first under the source again. Any thread.
QString refusedParentsLog(const QString& source, const std::vector<RefusedParent>& refused, const RefusedWords& words);

// Exact: the name text equals `tree.name` (letter case counts). Otherwise,
// case-blind and in stored form on both sides: the animal whose prefix, a
// blank and name (trimmed) equal the text; else the one whose name alone
// equals it; else, when exactly one animal's prefixed name contains the text,
// that one. The lowest id among equals. Empty texts and "unknown" are left
// alone, as are texts that find no animal. For the parents of `tree`
// (`fatherId`, `motherId`) the namesakes taken are those of the parent's sex
// (as `settings` understand the stored sex words) or of no known sex, born
// before the child (an unknown date on either side
// may be); the right sex before the unknown one. Where namesakes exist but
// none may be the parent, the link stays empty and the row is told in
// `refused`. One map of the target's animals
// per call; the writes belong to the caller's transaction (nested here).
// A parent found that would make the child its own ancestor, through the
// links stored and those this call writes before it (row by row, the columns
// in turn, each pass of the ones below after the passes before it), is
// refused too: the first links of a loop are written, the one that would
// close it is not.
// With Fill::Unlinked a row whose id names an existing animal keeps it: only
// empty ids and ids of no animal are filled (the repairs, which run over a
// whole herd whose links are mostly right). `linked` counts rows changed.
enum class Fill { All, Unlinked };
RelinkResult convertNameRecordToNewId(db::Connection& connection, const User& settings, const QString& table,
                                      const QString& nameColumn, const QString& idColumn, bool exact, qint64 aboveId = 0, Fill fill = Fill::All);

// The same for several name and id columns of the table in one pass: each
// row is written once, with every id it gains (both parents of an animal in
// one update). `linked` counts the ids written.
struct NameToId {
    QString nameColumn;
    QString idColumn;
};
RelinkResult convertNameRecordsToNewIds(db::Connection& connection, const User& settings, const QString& table,
                                        std::span<const NameToId> columns, bool exact, qint64 aboveId = 0,
                                        Fill fill = Fill::All);

// The same as one convertNameRecordToNewId for each pair in turn (each pass
// sees the ids the ones before it wrote; the refused rows pass by pass, and
// on a failure those of the passes before it), with the target's animals
// read once for them all: the id columns written must be none of the names,
// sexes and birth dates of `tree` that the look-ups read.
RelinkResult convertNameRecordsInTurn(db::Connection& connection, const User& settings, const QString& table,
                                      std::span<const NameToId> columns, bool exact, qint64 aboveId = 0,
                                      Fill fill = Fill::All);

} // namespace convert
