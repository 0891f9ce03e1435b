#include "widgets/ccpedigree.h"
#include "data/errorlog.h"

#include "base/darkmode.h"
#include "base/language.h"
#include "base/mysystem_numbers.h"
#include "data/animal.h"
#include "data/printsettings.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "engine/charts/chartfill.h"
#include "engine/charts/chartpainter.h"
#include "engine/charts/fivegenerationchart.h"
#include "engine/charts/positionlist.h"
#include "engine/describe/animaltexts.h"
#include "widgets/frmpopup.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <exception>

namespace {

constexpr int margin = 4;
constexpr int columnGap = 8;
constexpr int rowGap = 4;
// Below this height a box would be a smear of lines: only the frame is drawn.
constexpr int smallestBoxHeight = 4;

bool printDesignerOpen()
{
    return publicVar.frmPrintIsOpen;
}

// The boxes' print templates: the designer's current settings, or the
// defaults before it has any.
QStringList generationTemplates()
{
    if (publicVar.P) return publicVar.P->generationTemplates();
    PrintSettings defaults;
    defaults.setDefaultProperties();
    return defaults.generationTemplates();
}

} // namespace

// ------------------------------------------------------------ the shared base

pedigreeChartBase::pedigreeChartBase(int shownGenerations, QWidget* parent)
    : QWidget(parent), shownGenerations_(shownGenerations)
{
    setFocusPolicy(Qt::NoFocus);
}

QRect pedigreeChartBase::boxRect(int generation, int row, int shownGenerations, const QSize& area)
{
    if (shownGenerations < 1 || generation < 0 || generation >= shownGenerations) return {};
    const int rows = 1 << generation;
    if (row < 0 || row >= rows) return {};

    const int usableWidth = area.width() - 2 * margin - (shownGenerations - 1) * columnGap;
    const int usableHeight = area.height() - 2 * margin;
    const int columnWidth = usableWidth / shownGenerations;
    if (columnWidth <= 0 || usableHeight <= 0) return {};

    // Every box is as tall as the slots of the last generation allow, so the
    // chart reads as one grid; earlier generations centre theirs in a taller slot.
    const int lastRows = 1 << (shownGenerations - 1);
    const int boxHeight = usableHeight / lastRows - rowGap;
    if (boxHeight <= 0) return {};

    const double slotHeight = double(usableHeight) / rows;
    const int left = margin + generation * (columnWidth + columnGap);
    const int top = margin + int(slotHeight * row + (slotHeight - boxHeight) / 2);
    return {left, top, columnWidth, boxHeight};
}

// ------------------------------------------------------------ five generations

ccPedigree::ccPedigree(QWidget* parent) : ccPedigree(Surface::MainWindow, parent) {}

ccPedigree::ccPedigree(Surface surface, QWidget* parent)
    : pedigreeChartBase(charts::fiveGeneration::generations + 1, parent),
      surface_(surface),
      model_(charts::fiveGeneration::items())
{
    // No background of its own: the tree background canvas beneath shows through.
    setAutoFillBackground(false);
    setMouseTracking(true);
    Event_Open();
}

// The design texts pass the language lookup once; animal names never do.
void ccPedigree::Event_Open()
{
    model_.translateDesignTexts([](const QString& text) { return language::gl(text); });
    model_.setFontSize(publicVar.gIntFontSize);
    for (charts::ChartItem& item : model_.items())
        if (item.family == charts::Family::Bracket || item.family == charts::Family::Heading)
            model_.setColour(item, charts::ColourRole::Plain);
    applyLook();
}

// Colours follow the desktop's look here and at each fill, never in painting.
void ccPedigree::applyLook()
{
    const bool dark = darkmode::isDark(palette());
    const bool print = printDesignerOpen();
    model_.recolour(dark, print);
    background_ = dark ? QColor(Qt::black) : QColor();
    update();
}

int ccPedigree::view() const
{
    return viewSource_ ? viewSource_() : charts::CommonAncestors;
}

bool ccPedigree::detailsMode() const
{
    return !printDesignerOpen() && view() == charts::DetailsOnMouseOver;
}

void ccPedigree::setViewSource(std::function<int()> view) { viewSource_ = std::move(view); }

void ccPedigree::setPopupArea(std::function<QRect()> searchPane) { popupArea_ = std::move(searchPane); }

void ccPedigree::processTree(const QString& id)
{
    // The box under the pointer may show another animal after the fill.
    leaveBox();
    charts::FillOptions options;
    options.view = view();
    options.damOnTop = publicVar.U && mysystem::CBool(publicVar.U->swapMF);
    options.darkDesktop = darkmode::isDark(palette());
    options.printMode = printDesignerOpen();
    if (options.printMode) options.generationTemplates = generationTemplates();
    charts::processTree(model_, id, options);
    update();
}

void ccPedigree::hidedetails()
{
    model_.hidedetails();
    update();
}

QString ccPedigree::getObjectPositions() const
{
    return charts::getObjectPositions(model_.items());
}

void ccPedigree::AssignObjectPosition()
{
    charts::AssignObjectPosition(model_.items(), strPosition);
    update();
}

void ccPedigree::setFontSize(int size)
{
    model_.setFontSize(size);
    update();
}

QRect ccPedigree::boxGeometry(int box) const
{
    const charts::ChartItem* item = model_.item(charts::Family::Box, box);
    return item ? item->place.toRect() : QRect();
}

// ------------------------------------------------------------ painting

// The one paint of the chart: its dark background, the backdrop, the items.
// Each paint records the items' places for resizePedigree.
void ccPedigree::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (background_.isValid()) painter.fillRect(rect(), background_);
    if (!backdrop_.isNull()) painter.drawImage(QPoint(0, 0), backdrop_);
    charts::paintChart(painter, model_.items(), QApplication::font());
    originalWidth = width();
    originalHeight = height();
    lastPaint_ = charts::snapshotOf(model_, size());
}

void ccPedigree::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) applyLook();
    pedigreeChartBase::changeEvent(event);
}

// ------------------------------------------------------------ pointer

bool ccPedigree::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        showToolTip(*static_cast<QHelpEvent*>(event));
        return true;
    }
    return pedigreeChartBase::event(event);
}

QString ccPedigree::toolTipAt(const QPoint& point) const
{
    const int position = model_.itemAt(point);
    if (position < 0) return {};
    const charts::ChartItem& item = model_.items()[std::size_t(position)];
    if (item.family != charts::Family::Box) return item.tooltip;
    return detailsMode() ? QString() : model_.boxTitle(item.index);
}

void ccPedigree::showToolTip(const QHelpEvent& help)
{
    const QString text = toolTipAt(help.pos());
    if (text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    const int position = model_.itemAt(help.pos());
    QToolTip::showText(help.globalPos(), text, this, model_.items()[std::size_t(position)].place.toRect());
}

void ccPedigree::mousePressEvent(QMouseEvent* event)
{
    // Nothing on the chart is dragged outside the certificate layout.
    pedigreeChartBase::mousePressEvent(event);
    const QPoint point = event->position().toPoint();
    if (surface_ == Surface::CertificateLayout && pressForLayout(point, event->button())) return;
    if (printDesignerOpen() || event->button() != Qt::LeftButton) return;
    const int box = model_.boxAt(point);
    if (box < 0) return;
    Q_EMIT animalClicked(model_.boxId(box));
}

void ccPedigree::mouseMoveEvent(QMouseEvent* event)
{
    const bool dragged = event->buttons() != Qt::NoButton && dragStep(event->position().toPoint());
    if (!dragged) updateHover(event->position().toPoint());
    pedigreeChartBase::mouseMoveEvent(event);
}

void ccPedigree::mouseReleaseEvent(QMouseEvent* event)
{
    releaseDrag();
    pedigreeChartBase::mouseReleaseEvent(event);
}

void ccPedigree::leaveEvent(QEvent* event)
{
    leaveBox();
    pedigreeChartBase::leaveEvent(event);
}

void ccPedigree::hideEvent(QHideEvent* event)
{
    leaveBox();
    pedigreeChartBase::hideEvent(event);
}

void ccPedigree::updateHover(const QPoint& point)
{
    const int box = model_.boxAt(point);
    if (box == hoveredBox_) return;
    leaveBox();
    if (box >= 0) enterBox(box);
}

void ccPedigree::enterBox(int box)
{
    hoveredBox_ = box;
    if (detailsMode()) showDetails(model_.boxId(box));
}

void ccPedigree::leaveBox()
{
    if (hoveredBox_ < 0) return;
    hoveredBox_ = -1;
    frmPopUp::closeIfOpen();
}

// The pop-up over the search pane: the animal's name, details and first
// photo, read afresh on each entry. A failure leaves it as far as it came.
void ccPedigree::showDetails(const QString& id) const
{
    try {
        Animal animal;
        animal.setAnimal(id, true);
        frmPopUp::Details details;
        details.titleName = animal.titleName;
        details.notes = animalText::getNotes(animal, false);
        details.storePhotos = publicVar.U ? publicVar.U->storePhotos : QString();
        details.storedPicture = animal.dbPic0;
        details.pictureFile = animal.picture;
        const QWidget* host = window();
        frmPopUp::showAnimal(details, host->geometry(), popupArea_ ? popupArea_() : QRect());
    } catch (const std::exception& error) {
        // The pop-up keeps what it shows.
        Error::writeErrorLog(QStringLiteral("ccPedigree.showDetails"), QString::fromUtf8(error.what()));
    }
}

// ------------------------------------------------------------ the box menu

void ccPedigree::contextMenuEvent(QContextMenuEvent* event)
{
    // A press that was taken drags its control: no menu comes with it.
    if (drag_.taken) return;
    QMenu menu(this);
    if (buildContextMenu(menu, event->pos())) menu.exec(event->globalPos());
}

bool ccPedigree::buildBoxMenu(QMenu& menu, const QPoint& point)
{
    const int box = model_.boxAt(point);
    if (box < 0) return false;
    const QString id = model_.boxId(box);
    const QString father = publicVar.U ? publicVar.U->father : QString();
    const QString mother = publicVar.U ? publicVar.U->mother : QString();
    const QString createNew = language::gl(QStringLiteral("Create new")) + QLatin1Char(' ');
    const QString choose = language::gl(QStringLiteral("Choose")) + QLatin1Char(' ');
    // The translated text begins with its own blank.
    const QString fromRecords = QLatin1Char(' ') + language::gl(QStringLiteral(" from my records"));

    // Each item runs its own action, so equal words for father and mother
    // still reach the mother's.
    connect(menu.addAction(language::gl(QStringLiteral("Edit"))), &QAction::triggered, this,
            [this, id] { Q_EMIT editRequested(id); });
    connect(menu.addAction(language::gl(QStringLiteral("Add photos"))), &QAction::triggered, this,
            [this, id] { Q_EMIT addPhotosRequested(id); });
    connect(menu.addAction(language::gl(QStringLiteral("Delete"))), &QAction::triggered, this,
            [this, id] { Q_EMIT deleteRequested(id); });
    connect(menu.addAction(createNew + father), &QAction::triggered, this,
            [this, id] { Q_EMIT createParentRequested(QStringLiteral("father"), id); });
    connect(menu.addAction(createNew + mother), &QAction::triggered, this,
            [this, id] { Q_EMIT createParentRequested(QStringLiteral("mother"), id); });
    connect(menu.addAction(choose + father + fromRecords), &QAction::triggered, this,
            [this, id] { Q_EMIT chooseParentRequested(QStringLiteral("father"), id); });
    connect(menu.addAction(choose + mother + fromRecords), &QAction::triggered, this,
            [this, id] { Q_EMIT chooseParentRequested(QStringLiteral("mother"), id); });
    return true;
}

// ------------------------------------------------------------ six generations

ccPedigreeSeven::ccPedigreeSeven(QWidget* parent) : pedigreeChartBase(6, parent)
{
    // No background of its own: the tree background canvas beneath shows through.
    setAutoFillBackground(false);
}

void ccPedigreeSeven::processTree(const QString& id)
{
    // Filling the boxes comes with the chart drawing; nothing to show yet.
    Q_UNUSED(id)
}

void ccPedigreeSeven::hidedetails()
{
    // The certificate labels come with the chart drawing; none exist yet.
}

void ccPedigreeSeven::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    const int generationsShown = shownGenerations();
    if (boxRect(generationsShown - 1, 0, generationsShown, size()).height() < smallestBoxHeight) return;
    for (int generation = 0; generation < generationsShown; ++generation) {
        for (int row = 0; row < (1 << generation); ++row)
            painter.drawRect(boxRect(generation, row, generationsShown, size()));
    }
}
