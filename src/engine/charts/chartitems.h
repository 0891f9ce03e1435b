#pragma once
// The items of a pedigree chart drawn as one picture: animal boxes, the
// brackets that join each box to its parents, generation headings, the
// certificate's texts, the picture and logo frames and a line. A chart is a
// list of items in a fixed order (its control order); stored certificate
// layouts are lists of positions in that order, so the order is a file
// format. The design values of a chart live in a constant table; the live
// values, which fills, layouts and the text size change, in ChartItem.

#include <QColor>
#include <QRect>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace charts {

// What an item is drawn as: a text, a drawing surface or a line.
enum class ItemKind : std::uint8_t { Label, Canvas, Line };

// The families of a chart's items. Boxes, brackets, headings and custom
// texts are numbered within their family; the others stand alone.
enum class Family : std::uint8_t {
    Box,           // "lblCavy": box i shows position i of the ancestor array
    Bracket,       // "bracket": bracket i joins the parents of box i
    Heading,       // "lblAnimal": heading g names the column of generation g + 1
    CustomDetails, // "lblCustomDetails"
    PlainText,     // "lblPlainText"
    Association,   // "lblAssociation"
    Signed,        // "lblSigned"
    Details,       // "lblDetails"
    Name,          // "lblName"
    BoldTitle,     // "lblBoldTitle"
    Picture,       // "cvsPicture"
    Logo,          // "cvsLogo"
    Line,          // "LineTree"
};

// The control name of a family ("lblCavy", "bracket", ...).
const char* familyName(Family family);
// Whether the family is one of the certificate's eight labels.
bool isCertificateLabel(Family family);

// Box numbering in heap order: box 0 the subject, the parents of box i the
// boxes 2i + 1 (upper) and 2i + 2 (lower).
// The generation of a box: 0 the subject, 1 the parents, 2 for boxes 3-6 ...
constexpr int generationOf(int box)
{
    int generation = 0;
    for (int first = 1; box >= first; first = 2 * first + 1) ++generation;
    return generation;
}
// The bracket that leads to a box from its child: -1 for box 0.
constexpr int findBracket(int box) { return box <= 0 ? -1 : (box - 1) / 2; }
// The heading of the box's column: -1 for box 0, else its generation less one.
constexpr int findTitle(int box) { return box <= 0 ? -1 : generationOf(box) - 1; }

// The index of an item that stands alone in its family.
constexpr int singleIndex = -1;

enum class TextAlign : std::uint8_t { Left, Centre };

struct ItemFont {
    // Null: the program's standard font, whose size follows the user's text
    // size; otherwise a family of its own that keeps its design size.
    const char* family = nullptr;
    int size = 8; // points; 0: the toolkit's default size
    // The standard font's points under the user's text size: the narrow rows
    // of the deepest columns.
    int smallerBy = 0;
    bool bold = false;
    bool italic = false;
    TextAlign align = TextAlign::Left;
    bool multiline = true;
};

struct ItemRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A live item's place in the chart's coordinates. Stored layouts park items
// far off the page (one built-in layout holds -2147482645), and the
// certificate page reads places as 64-bit numbers: they pass through
// reading, moving and writing unchanged.
struct ItemPlace {
    qint64 left = 0;
    qint64 top = 0;
    qint64 width = 0;
    qint64 height = 0;

    bool contains(const QPoint& point) const;
    QRectF toRectF() const;
    // The toolkit's integer rectangle (hints, widget geometry): held within
    // its range, which no place on screen leaves.
    QRect toRect() const;
    friend bool operator==(const ItemPlace&, const ItemPlace&) = default;
};

// value + step, held at the ends of the 64-bit range rather than wrapping.
qint64 addPixels(qint64 value, qint64 step);

// One item's design values. Texts are UTF-8; colours 0xRRGGBB.
struct ItemSpec {
    Family family = Family::Box;
    int index = singleIndex;
    ItemKind kind = ItemKind::Label;
    ItemRect rect;
    ItemFont font;
    const char* text = "";
    const char* tooltip = "";
    std::uint32_t colour = 0x000000;
    bool visible = true;
    // A canvas's built-in picture, drawn at its top left and clipped to it
    // (the picture list's name); null: the canvas draws nothing of its own.
    const char* backdrop = nullptr;
};

// A run of one family's members in the control order, from `first` to
// `last`, counting up or down; a single item is the run from singleIndex to
// singleIndex.
struct OrderSpan {
    Family family;
    int first;
    int last;
};

// The member of each position of a control order given as runs.
std::vector<std::pair<Family, int>> expandOrder(std::span<const OrderSpan> order);

// Where an item's text colour comes from; colours are worked out when a
// fill or a change of the desktop's look sets them, never while painting.
enum class ColourRole : std::uint8_t {
    Design, // the design colour (black shows white on a dark screen chart)
    Plain,  // the chart's plain text colour
    Fixed,  // a colour set by a fill (prefixed red, suffixed blue)
    Name,   // the colour of the animal's name (common ancestors)
    // A connector drawn white on a dark desktop, else near-black (15, 15,
    // 15), printing or not.
    Connector,
};

// One item as it stands now.
struct ChartItem {
    const ItemSpec* design = nullptr;
    Family family = Family::Box;
    int index = singleIndex;
    ItemKind kind = ItemKind::Label;
    ItemPlace place;
    QString text;
    QString tooltip;
    QColor colour;
    ColourRole colourRole = ColourRole::Design;
    int fontSize = 8;
    bool bold = false;
    bool visible = true;

    // A label or canvas: its place belongs to a stored layout.
    bool hasPosition() const { return kind == ItemKind::Label || kind == ItemKind::Canvas; }
    bool usesStandardFont() const { return kind == ItemKind::Label && design && !design->font.family; }
};

// The item a design entry starts as.
ChartItem fromDesign(const ItemSpec& spec);

} // namespace charts
