#pragma once
// An animal and nine generations of its descendants as ten lists, the way the
// Table view of the Descendants page shows them: list 0 the animal itself,
// list g the rows made from the animal rows of list g - 1, one per child.
// Every animal row is listed for itself, so a child of two listed parents
// stands under each, and its own children twice in the next list; a popular
// sire's table runs to millions of rows. A row is therefore kept as a few
// numbers (the animal's node in the pedigree graph, its kind and its
// bloodline mark; its family follows from the heading above it); its text is
// made when it is asked for, from names read once per animal after the walk
// and kept end to end in one text.
//
// Children come from the pedigree graph taken at load: a cycle's closing link
// is cut there, so the walk ends, and a child of one parent by both links is
// listed once. Each parent's children stand in id order.

#include "data/lineage/pedigreegraph.h"

#include <QColor>
#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <memory>
#include <span>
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
    QString titleName; // as the rows write names (animalNames::Form::NameFirst)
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
    DescendantRow row(int list, int row) const;
    // What a row shows: its indentation, the name and the bloodline mark.
    // Names read name first, the prefix after them in brackets: the lists
    // are narrow and a herd's prefix starts most names alike.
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
    // A row as kept: eight bytes.
    struct KeptRow {
        int node = -1;
        DescendantRow::Kind kind = DescendantRow::Kind::Animal;
        Bloodline bloodline = Bloodline::Unmarked;
    };
    struct NameSpan {
        quint32 start = 0;
        quint32 length = 0;
    };

    DescendantTable() = default;
    std::size_t countChildRows(int generation, bool viewSiblings) const;
    void findDescendants(int generation, const Options& options);
    void addToUniqueDescendantList(int node);
    std::span<const int> childrenInIdOrder(int node);
    void readNamesAndSexes(db::Connection& connection);
    QStringView titleNameOf(int node) const;
    int familyOf(int list, int row) const;
    const KeptRow& stored(int list, int row) const
    {
        return lists_[static_cast<std::size_t>(list)][static_cast<std::size_t>(row)];
    }

    std::shared_ptr<const PedigreeGraph> graph_;
    TableSubject subject_;
    int subjectNode_ = -1;
    RowSex subjectSex_ = RowSex::Other;
    bool viewSiblings_ = false;
    std::array<std::vector<KeptRow>, descendantLists> lists_;
    // View siblings: each list's heading rows, and the family of its first.
    std::array<std::vector<int>, descendantLists> headingRows_;
    std::array<int, descendantLists> firstFamily_{};
    std::vector<int> unique_;         // nodes
    std::vector<int> uniqueIndex_;    // per node: its place in unique_; -1 when not found
    std::vector<RowSex> sexes_;       // per unique descendant
    std::vector<NameSpan> nameSpans_; // per unique descendant, in names_
    QString names_;                   // the names end to end
    std::vector<QColor> families_;
    // Only the walk needs them: per node, where its children in id order
    // start in sortedChildren_ (-1 before they are sorted).
    std::vector<int> sortedStart_;
    std::vector<int> sortedChildren_;
    QString namesError_;
};

} // namespace lineage
