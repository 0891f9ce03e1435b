// The charts' certificate side: the certificate's parts, dragging (on the
// five-generation certificate layout surface, and the six-generation chart's
// loose items on the main window), the "Change text" and "Show hidden
// controls" menus and the operations that lay the whole page out.

#include "widgets/ccpedigree.h"

#include "base/darkmode.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/animals/animal.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "engine/charts/certificatelabels.h"
#include "widgets/frmchangetext.h"
#include "widgets/printdesigner.h"

#include <QMenu>

using charts::ChartItem;
using charts::Family;
using charts::ItemKind;

namespace {

bool printDesignerOpen()
{
    return publicVar.frmPrintIsOpen;
}

// The position read-out: not translated, seven blanks either side of the bar.
QString readout(const charts::ItemPlace& place)
{
    return QStringLiteral(" LEFT:") + QString::number(place.left) + QStringLiteral("       |       TOP:") +
           QString::number(place.top);
}

} // namespace

// ------------------------------------------------------------ the certificate's parts

void ccPedigree::Filldetails()
{
    if (rules_.certificateOnBackdrop) FillBackground(printDesigner::getbackgroundPic());
    model_.recolour(darkmode::isDark(palette()), printDesignerOpen());
    charts::CertificateTexts texts;
    if (const User* user = settings()) {
        texts.boldTitle = user->stud;
        texts.details = user->customDetails;
        if (rules_.certificateOnBackdrop) texts.association = user->organisation;
    }
    if (!rules_.certificateOnBackdrop) texts.association = QString();
    if (publicVar.A) texts.name = publicVar.A->titleName;
    // The designer's texts stand as typed: their [variables] are not replaced here.
    using printDesigner::TextArea;
    texts.customDetails[0] = printDesigner::textArea(TextArea::FirstCustomDetail);
    texts.customDetails[1] = printDesigner::textArea(TextArea::SecondCustomDetail);
    texts.certification = printDesigner::textArea(TextArea::Certification);
    texts.plainText = printDesigner::textArea(TextArea::PlainText);
    charts::fillDetails(model_, texts);
    update();
}

void ccPedigree::FillBackground(const QImage& background)
{
    backdrop_ = charts::makeBackdrop(size(), background, printDesigner::getOverlayPic());
    update();
}

void ccPedigree::showPictures()
{
    for (const Family frame : {Family::Logo, Family::Picture})
        if (ChartItem* item = model_.item(frame)) item->visible = true;
    update();
}

// ------------------------------------------------------------ laying the page out

void ccPedigree::showHiddenControls()
{
    charts::showHiddenControls(model_, height());
    update();
    messages::msgBox(
        language::gl(QStringLiteral("Drag the bottom corner of this form to the right to see hidden controls.")));
}

void ccPedigree::resetControls()
{
    printDesigner::makePreset(QStringLiteral("reset"));
    printDesigner::hidePreview();
}

void ccPedigree::moveBracket(int bracket, qint64 left)
{
    charts::moveBracket(model_, bracket, left);
    update();
}

void ccPedigree::moveHeading(int heading, qint64 left)
{
    charts::moveHeading(model_, heading, left);
    update();
}

void ccPedigree::moveLabel(int firstBox, int lastBox, qint64 left)
{
    charts::moveLabel(model_, firstBox, lastBox, left);
    update();
}

void ccPedigree::moveLabelsAndBrackets(int generations)
{
    charts::moveLabelsAndBrackets(model_, generations);
    update();
}

void ccPedigree::compressVertical(qint64 step)
{
    charts::compressVertical(model_, step, height());
    update();
}

void ccPedigree::compressHorizontal(qint64 step)
{
    charts::compressHorizontal(model_, step, width());
    update();
}

void ccPedigree::moveLeft(qint64 step)
{
    charts::moveLeft(model_, step);
    update();
}

void ccPedigree::moveDown(qint64 step)
{
    charts::moveDown(model_, step);
    update();
}

void ccPedigree::resizePedigree()
{
    charts::resizePedigree(model_, lastPaint_, size(), rules_.resizeAcross);
    update();
}

// ------------------------------------------------------------ dragging

// A press on an item of the layout surface records it for dragging and shows
// its place. Labels take the press when the chart is visible and the click
// is no context click (that one opens their menu); brackets and frames take
// every press. Boxes are laid out only in print mode: otherwise a press
// selects their animal.
bool ccPedigree::pressForLayout(const QPoint& point, Qt::MouseButton button)
{
    const int position = model_.itemAt(point);
    if (position < 0) return false;
    const ChartItem& item = model_.items()[std::size_t(position)];
    if (item.family == Family::Box && !printDesignerOpen()) return false;
    drag_.position = position;
    drag_.gripX = point.x() - item.place.left;
    drag_.gripY = point.y() - item.place.top;
    showReadout(item);
    const bool contextual = button == Qt::RightButton;
    drag_.taken = item.kind != ItemKind::Label || (isVisible() && !contextual);
    return true;
}

// On the main window a press with any button takes a loose item for
// dragging; a box only while the print designer is open, for otherwise a
// click on it walks the pedigree.
bool ccPedigree::pressToDrag(const QPoint& point)
{
    const int position = model_.itemAt(point);
    if (position < 0) return false;
    const ChartItem& item = model_.items()[std::size_t(position)];
    if (!followsTheMouse(item)) return false;
    drag_ = {.position = position,
             .gripX = point.x() - item.place.left,
             .gripY = point.y() - item.place.top,
             .taken = true};
    return true;
}

bool ccPedigree::followsTheMouse(const ChartItem& item) const
{
    switch (item.family) {
    case Family::Box: return printDesignerOpen();
    case Family::PlainText:
    case Family::Line: return false;
    default: return true;
    }
}

// The item moves by the pointer's movement, so the grip point stays under
// the pointer; nothing bounds or snaps it and nothing else moves.
bool ccPedigree::dragStep(const QPoint& point)
{
    if (!drag_.taken || drag_.position < 0) return false;
    ChartItem& item = model_.items()[std::size_t(drag_.position)];
    const qint64 x = point.x() - item.place.left;
    const qint64 y = point.y() - item.place.top;
    if (x == drag_.gripX && y == drag_.gripY) return true;
    item.place.top = charts::addPixels(item.place.top, y - drag_.gripY);
    item.place.left = charts::addPixels(item.place.left, x - drag_.gripX);
    if (surface_ == Surface::CertificateLayout) showReadout(item);
    update();
    return true;
}

// The designer takes the new layout once, when the control is let go (also
// after a click that moved nothing); on the main window nothing reads it.
bool ccPedigree::releaseDrag()
{
    if (!drag_.taken) return false;
    drag_ = {};
    if (surface_ == Surface::CertificateLayout) printDesigner::Update(true);
    return true;
}

void ccPedigree::showReadout(const ChartItem& item)
{
    window()->setWindowTitle(readout(item.place));
}

// ------------------------------------------------------------ menus

bool ccPedigree::buildContextMenu(QMenu& menu, const QPoint& point)
{
    if (!printDesignerOpen()) return buildBoxMenu(menu, point);
    if (rules_.printMenuOnBoxesOnly) {
        const int box = model_.boxAt(point);
        if (box < 0) return false;
        addChangeText(menu, model_.positionOf(Family::Box, box));
        return true;
    }
    const int position = model_.itemAt(point);
    if (position < 0) {
        connect(menu.addAction(language::gl(QStringLiteral("Show hidden controls"))), &QAction::triggered, this,
                [this] { showHiddenControls(); });
        return true;
    }
    // Brackets and frames offer no entry.
    if (model_.items()[std::size_t(position)].kind != ItemKind::Label) return false;
    addChangeText(menu, position);
    return true;
}

void ccPedigree::addChangeText(QMenu& menu, int position)
{
    connect(menu.addAction(language::gl(QStringLiteral("Change text"))), &QAction::triggered, this,
            [this, position] { changeText(position); });
}

// The text of one item for the label editor, found again by its family and
// index each time it is read or written.
void ccPedigree::changeText(int position)
{
    const ChartItem& chosen = model_.items()[std::size_t(position)];
    const Family family = chosen.family;
    const int index = chosen.index;
    if (family == Family::Box) publicVar.editmode = false;
    frmChangeText::editText(TextTarget(
        this,
        [this, family, index] {
            const ChartItem* item = model_.item(family, index);
            return item ? item->text : QString();
        },
        [this, family, index](const QString& text) {
            if (ChartItem* item = model_.item(family, index)) item->text = text;
            update();
        }));
    const QString title =
        language::gl(QStringLiteral("Drag objects to reposition. Right-click to change text (temporary)"));
    if (!rules_.printMenuOnBoxesOnly) {
        window()->setWindowTitle(title);
    } else if (QWidget* arrange = printDesigner::arrangeWindow()) {
        arrange->setWindowTitle(title);
    }
}
