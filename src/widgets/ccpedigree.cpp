#include "widgets/ccpedigree.h"
#include "data/db/errorlog.h"

#include "base/darkmode.h"
#include "base/guiwait.h"
#include "base/language.h"
#include "base/mysystem_numbers.h"
#include "data/animals/animal.h"
#include "data/certificate/printsettings.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "engine/charts/chartfill.h"
#include "engine/charts/chartpainter.h"
#include "engine/charts/fivegenerationchart.h"
#include "engine/charts/positionlist.h"
#include "engine/charts/sixgenerationchart.h"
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

bool printDesignerOpen()
{
    return publicVar.frmPrintIsOpen;
}

constexpr PedigreeRules fiveGenerationRules{};
constexpr PedigreeRules sixGenerationRules{.dragsOnMainWindow = true,
                                           .printMenuOnBoxesOnly = true,
                                           .resizeAcross = 1.0,
                                           .bracketColour = charts::ColourRole::Connector,
                                           .certificateOnBackdrop = false};

} // namespace

// ------------------------------------------------------------ making a chart

ccPedigree::ccPedigree(QWidget* parent) : ccPedigree(Surface::MainWindow, parent) {}

ccPedigree::ccPedigree(Surface surface, QWidget* parent)
    : ccPedigree(surface, charts::fiveGeneration::items(), fiveGenerationRules, parent)
{
}

ccPedigree::ccPedigree(Surface surface, std::span<const charts::ItemSpec> items, const PedigreeRules& rules,
                       QWidget* parent)
    : QWidget(parent), surface_(surface), rules_(rules), model_(items)
{
    setFocusPolicy(Qt::NoFocus);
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
        if (item.family == charts::Family::Bracket) model_.setColour(item, rules_.bracketColour);
        else if (item.family == charts::Family::Heading) model_.setColour(item, charts::ColourRole::Plain);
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

void ccPedigree::setHerdSource(std::function<std::shared_ptr<Herd>()> herd) { herdSource_ = std::move(herd); }

std::shared_ptr<Herd> ccPedigree::herd() const
{
    return herdSource_ ? herdSource_() : nullptr;
}

const User* ccPedigree::settings() const
{
    const std::shared_ptr<Herd> open = herd();
    return open ? &open->user() : nullptr;
}

void ccPedigree::processTree(const QString& id)
{
    // The box under the pointer may show another animal after the fill.
    leaveBox();
    const std::shared_ptr<Herd> open = herd();
    charts::FillOptions options;
    options.view = view();
    options.damOnTop = open && mysystem::CBool(open->user().swapMF);
    options.darkDesktop = darkmode::isDark(palette());
    options.printMode = printDesignerOpen();
    if (options.printMode) {
        options.generationTemplates = generationTemplates();
        if (open) options.herd = *open;
        options.designerOpen = publicVar.frmPrintIsOpen;
    }
    // Before any herd is open there is no connection: a closed one reads no names.
    db::Connection closed;
    // Filled aside: a fill whose wait for another program's hold the user
    // stopped read nothing whole, and the chart shows what it showed.
    charts::ChartModel filled = model_;
    charts::processTree(filled, open ? open->connection() : closed, id, options);
    if (guiWait::actionStopped())
        charts::showKeptOut(model_, id);
    else
        model_ = std::move(filled);
    update();
}

// The designer's current settings, or the defaults before it has any. A
// generation past the settings' templates (the sixth) reads the last one.
QStringList ccPedigree::generationTemplates() const
{
    QStringList templates;
    if (publicVar.P) {
        templates = publicVar.P->generationTemplates();
    } else {
        PrintSettings defaults;
        defaults.setDefaultProperties();
        templates = defaults.generationTemplates();
    }
    while (!templates.isEmpty() && templates.size() <= model_.generations()) templates << templates.last();
    return templates;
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
    QWidget::changeEvent(event);
}

// ------------------------------------------------------------ pointer

bool ccPedigree::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        showToolTip(*static_cast<QHelpEvent*>(event));
        return true;
    }
    return QWidget::event(event);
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
    QWidget::mousePressEvent(event);
    const QPoint point = event->position().toPoint();
    if (surface_ == Surface::CertificateLayout && pressForLayout(point, event->button())) return;
    if (rules_.dragsOnMainWindow && pressToDrag(point)) return;
    if (printDesignerOpen() || event->button() != Qt::LeftButton) return;
    const int box = model_.boxAt(point);
    if (box < 0) return;
    Q_EMIT animalClicked(model_.boxId(box));
}

void ccPedigree::mouseMoveEvent(QMouseEvent* event)
{
    const bool dragged = event->buttons() != Qt::NoButton && dragStep(event->position().toPoint());
    if (!dragged) updateHover(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void ccPedigree::mouseReleaseEvent(QMouseEvent* event)
{
    releaseDrag();
    QWidget::mouseReleaseEvent(event);
}

void ccPedigree::leaveEvent(QEvent* event)
{
    leaveBox();
    QWidget::leaveEvent(event);
}

void ccPedigree::hideEvent(QHideEvent* event)
{
    leaveBox();
    QWidget::hideEvent(event);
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
    const std::shared_ptr<Herd> open = herd();
    if (!open) return;
    try {
        Animal animal;
        animal.setAnimal(open->connection(), open->user(), id, true, open->pictures().get());
        frmPopUp::Details details;
        details.titleName = animal.titleName;
        details.notes = animalText::getNotes(*open, publicVar.frmPrintIsOpen, animal, false);
        details.storePhotos = open->user().storePhotos;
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
    // On the layout surface a press that was taken drags its control: no
    // menu comes with it. On the main window a menu comes all the same, and
    // ends the drag, for the menu takes the button's release; where none
    // comes, the drag goes on.
    if (drag_.taken && surface_ == Surface::CertificateLayout) return;
    QMenu menu(this);
    if (!buildContextMenu(menu, event->pos())) return;
    drag_ = {};
    menu.exec(event->globalPos());
}

bool ccPedigree::buildBoxMenu(QMenu& menu, const QPoint& point)
{
    const int box = model_.boxAt(point);
    if (box < 0) return false;
    const QString id = model_.boxId(box);
    const User* words = settings();
    const QString father = words ? words->father : QString();
    const QString mother = words ? words->mother : QString();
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

ccPedigreeSeven::ccPedigreeSeven(QWidget* parent)
    : ccPedigree(Surface::MainWindow, charts::sixGeneration::items(), sixGenerationRules, parent)
{
}
