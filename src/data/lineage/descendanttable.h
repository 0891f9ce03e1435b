#pragma once
// An animal and nine generations of its descendants as ten lists, the way the
// Table view of the Descendants page shows them: list 0 the animal itself,
// list g the rows made from the animal rows of list g - 1, one per child.
// Every animal row is listed for itself, so a child of two listed parents
// stands under each, and its own children twice in the next list; a popular
// sire's table runs to millions of rows. A row is therefore a few numbers
// (the animal's node in the pedigree graph, its family and its bloodline
// mark); its text is made when it is asked for, from names read once per
// animal after the walk.
//
// Children come from the pedigree graph taken at load: a cycle's closing link
// is cut there, so the walk ends, and a child of one parent by both links is
// listed once. Each parent's children stand in id order.

#include "data/pedigreegraph.h"

#include <QColor>
#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace db {
class Connection;
}

namespace lineage {

// Lists 0 (the subject) to 9 (its ninth generation).
constexpr int descendantLists = 10;

// The animal the table starts from, as the program holds it.
struct TableSubject {
    QString id;
    QString titleName;
    QString sex; // as stored
};

enum class Bloodline : quint8 {
    Unmarked,  // not looked at (no row of a built table stays so)
    Continues, // the animal has children: "  >>"
    Ends,      // it has none: "  >|"
};

struct DescendantRow {
    enum class Kind : quint8 {
        Subject,   // list 0's one row
        Animal,    // a descendant
        Separator, // the blank row before a family (View siblings)
        Heading,   // "(PARENT)" before a family (View siblings)
    };
    int node = -1;   // the animal's node; a heading's, its parent's; -1 for a separator or an unknown subject
    int family = -1; // View siblings: the row's family among familyColours(); -1 for none
    Kind kind = Kind::Animal;
    Bloodline bloodline = Bloodline::Unmarked;
};

enum class RowSex : quint8 { Other, Male, Female };

class DescendantTable {
public:
    struct Options {
        bool viewSiblings = false;
        // A family's colour, drawn once for each parent with children when
        // families are shown.
        std::function<QColor()> familyColour;
    };

    // Walks the graph from the subject for nine generations and marks the
    // ninth's rows; then reads the title name and sex of every animal listed
    // from `connection` in one go. A subject the graph does not know stands
    // alone, marked as ending.
    static std::shared_ptr<const DescendantTable> build(std::shared_ptr<const PedigreeGraph> graph,
                                                        const TableSubject& subject, const Options& options,
                                                        db::Connection& connection);

    int rowCount(int list) const;
    const DescendantRow& row(int list, int row) const;
    // What a row shows: its indentation, the name and the bloodline mark.
    QString text(int list, int row) const;
    // The animal's id as stored; empty for a separator or a heading row.
    QString tag(int list, int row) const;
    RowSex sex(int list, int row) const;
    // The family colour of a descendant row; invalid for any other row and
    // when families are not shown.
    QColor familyColour(int list, int row) const;

    // The descendants, each once, in the order first found.
    int uniqueCount() const { return static_cast<int>(unique_.size()); }
    QString uniqueId(int index) const;
    QString uniqueName(int index) const;

    // The first row of `list` whose animal is one of these ids (as stored; an
    // empty id matches no row); -1 when none.
    int firstRowOf(int list, const QString& fatherId, const QString& motherId) const;

    // Why the names could not all be read; empty when they were.
    QString namesError() const { return namesError_; }

private:
    DescendantTable() = default;
    void findDescendants(int generation, const Options& options);
    void addToUniqueDescendantList(int node);
    std::vector<int> childrenInIdOrder(int node) const;
    void readNamesAndSexes(db::Connection& connection);
    QString titleNameOf(int node) const;
    bool isSubject(int list, int row) const { return list == 0 && row == 0; }

    std::shared_ptr<const PedigreeGraph> graph_;
    TableSubject subject_;
    int subjectNode_ = -1;
    std::array<std::vector<DescendantRow>, descendantLists> lists_;
    std::vector<int> unique_;
    std::vector<char> listed_;      // per node: found already
    std::vector<RowSex> sexes_;     // per node
    QHash<qint64, QString> names_;  // title names by animal id
    std::vector<QColor> families_;
    QString namesError_;
};

} // namespace lineage
