#include "widgets/descendantstreeview.h"

#include "data/herd/herd.h"
#include "data/lineage/herdcaches.h"
#include "base/contrast.h"
#include "base/darkmode.h"
#include "base/guiwait.h"
#include "base/language.h"
#include "base/pictures.h"
#include "data/animals/animal.h"
#include "data/db/lockwait.h"
#include "data/lineage/descendantsmodel.h"
#include "data/lineage/pedigreegraph.h"
#include "widgets/publicvar.h"
#include "widgets/choiceboxes.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/recordlist.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <array>
#include <utility>

using language::gl;

namespace {

// The view's design size, which the list's edges keep their distance to.
constexpr QSize designSize(728, 508);

struct ControlPlace {
    const char* name;
    QRect rect; // at the design size
    const char* text;
    const char* tooltip;
};

// In tab order; the list follows the view's size on all sides, the others
// stay where they are.
constexpr std::array<ControlPlace, 9> controlPlaces{{
    {"lstDescendantsTree", {8, 38, 711, 462}, nullptr, nullptr},
    {"cboDescendantsOptions", {116, 8, 177, 22}, nullptr, "View options"},
    {"Label8", {537, 9, 41, 20}, "Gen", nullptr},
    {"sldDescendantGen", {582, 9, 97, 28}, nullptr, "Slide to change generations displayed"},
    {"btnExpand", {8, 9, 45, 20}, nullptr, "Expand / Collapse tree"},
    {"Label7", {65, 9, 46, 20}, "View", nullptr},
    {"Label9", {294, 9, 46, 20}, "Flag", nullptr},
    {"cboDescendantsFlag", {344, 8, 197, 22}, nullptr, "View options"},
    {"lblDescendantGenNumber", {683, 12, 26, 20}, "20", nullptr},
}};
constexpr QRect listPlace = controlPlaces[0].rect;
constexpr QRect genLabelPlace = controlPlaces[2].rect;
constexpr QRect sliderPlace = controlPlaces[3].rect;
constexpr QRect flagPlace = controlPlaces[7].rect;
constexpr QRect genNumberPlace = controlPlaces[8].rect;
// The flag box never narrows below this to make room at the right.
constexpr int narrowestFlagBox = 100;

constexpr std::array viewOptions{"Date Of Birth", "Name", "COI", "Date Of Birth + COI", "Parent", "Color", "Sex"};
constexpr int nameOption = 1;

constexpr int fewestGenerations = 1;
constexpr int mostGenerations = 50;
constexpr int startGenerations = 20;

QLabel* makeLabel(QWidget* parent, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

} // namespace

DescendantsTreeview::DescendantsTreeview(QWidget* parent) : QWidget(parent)
{
    // The view itself takes no focus; Tab reaches its controls.
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    createControls();
    placeControls();
    connectHandlers();
    SetExpandButton();
}

DescendantsTreeview::~DescendantsTreeview() = default;

void DescendantsTreeview::createControls()
{
    lstDescendantsTree = new RecordList(this);
    // Made after the list, so the list goes first and never shows a model that is gone.
    model_ = new lineage::DescendantsModel(this);
    cboDescendantsOptions = new ComboBox(this);
    Label8 = makeLabel(this, Qt::AlignRight);
    sldDescendantGen = new QSlider(Qt::Horizontal, this);
    btnExpand = new QPushButton(this);
    Label7 = makeLabel(this, Qt::AlignRight);
    Label9 = makeLabel(this, Qt::AlignRight);
    cboDescendantsFlag = new ComboBox(this);
    lblDescendantGenNumber = makeLabel(this, Qt::AlignLeft);

    model_->setHeading(gl(QStringLiteral("Descendants")));
    lstDescendantsTree->setExternalModel(model_, lineage::DescendantsModel::TagRole);
    lstDescendantsTree->setHeadingVisible(true);
    lstDescendantsTree->setHeadingSorts(false);
    lstDescendantsTree->setRootIsDecorated(true);
    lstDescendantsTree->setItemsExpandable(true);
    lstDescendantsTree->setColumnWidthsText(QStringLiteral("*"));
    lstDescendantsTree->setPictureAfterText(lineage::DescendantsModel::HeartRole, pictures::heart_8());
    lstDescendantsTree->setPalette(contrast::readableSelection(palette()));

    // Typed text leaves the seven options as they are.
    cboDescendantsOptions->setEditable(true);
    cboDescendantsOptions->setCompleter(nullptr);
    cboDescendantsOptions->setInsertPolicy(QComboBox::NoInsert);
    for (const char* option : viewOptions) cboDescendantsOptions->addItem(gl(QString::fromLatin1(option)));
    cboDescendantsOptions->setCurrentIndex(0);

    sldDescendantGen->setRange(fewestGenerations, mostGenerations);
    sldDescendantGen->setValue(startGenerations);
    sldDescendantGen->setSingleStep(1);
    sldDescendantGen->setPageStep(20);
    sldDescendantGen->setTickPosition(QSlider::TicksBelow);
    // The tree rebuilds once, when the thumb is let go.
    sldDescendantGen->setTracking(false);
}

void DescendantsTreeview::placeControls()
{
    const std::array<QWidget*, controlPlaces.size()> controls{
        lstDescendantsTree, cboDescendantsOptions, Label8,  sldDescendantGen,      btnExpand,
        Label7,             Label9,                cboDescendantsFlag, lblDescendantGenNumber};
    QWidget* previous = nullptr;
    for (size_t i = 0; i < controls.size(); ++i) {
        QWidget* control = controls[i];
        const ControlPlace& place = controlPlaces[i];
        control->setObjectName(QString::fromLatin1(place.name));
        control->setGeometry(place.rect);
        if (place.tooltip) control->setToolTip(gl(QString::fromLatin1(place.tooltip)));
        if (auto* label = qobject_cast<QLabel*>(control); label && place.text)
            label->setText(gl(QString::fromLatin1(place.text)));
        if (previous) setTabOrder(previous, control);
        previous = control;
    }
}

void DescendantsTreeview::connectHandlers()
{
    connect(lstDescendantsTree, &QTreeView::expanded, this, &DescendantsTreeview::lstDescendantsTree_ExpandRow);
    connect(lstDescendantsTree, &RecordList::mouseDown, this, &DescendantsTreeview::lstDescendantsTree_MouseDown);
    connect(cboDescendantsOptions, &QComboBox::currentIndexChanged, this, &DescendantsTreeview::LoadDescendants);
    connect(sldDescendantGen, &QSlider::valueChanged, this, &DescendantsTreeview::sldDescendantGen_ValueChanged);
    connect(btnExpand, &QPushButton::clicked, this, &DescendantsTreeview::btnExpand_Action);
    connect(cboDescendantsFlag, &QComboBox::currentIndexChanged, this, &DescendantsTreeview::cboDescendantsFlag_Change);
    connect(cboDescendantsFlag, &ComboBox::mouseDown, this, &DescendantsTreeview::cboDescendantsFlag_MouseDown);
}

void DescendantsTreeview::SetExpandButton()
{
    expandIcon = QStringLiteral("v");
    collapseIcon = QStringLiteral(">");
    opened_ = true;
    btnExpand->setText(expandIcon);
}

lineage::DescendantsLook DescendantsTreeview::look() const
{
    lineage::DescendantsLook look;
    look.option = cboDescendantsOptions->currentIndex();
    look.flagField = std::max(cboDescendantsFlag->currentIndex(), 0);
    look.flagName = cboDescendantsFlag->currentText();
    look.maleColour = publicVar.FontM;
    look.femaleColour = publicVar.FontF;
    look.darkDesktop = darkmode::isDark(palette());
    look.background = palette().color(QPalette::Base);
    return look;
}

void DescendantsTreeview::setHerdSource(std::function<std::shared_ptr<Herd>()> herd) { herdSource_ = std::move(herd); }

std::shared_ptr<Herd> DescendantsTreeview::herd() const
{
    return herdSource_ ? herdSource_() : nullptr;
}

void DescendantsTreeview::LoadDescendants()
{
    if (!publicVar.A || publicVar.A->id.isEmpty()) return;
    genCount = 1;
    const std::shared_ptr<Herd> open = herd();
    const std::shared_ptr<db::Connection> connection = open ? open->sharedConnection() : nullptr;
    model_->load(connection, currentPedigree(connection.get()), publicVar.A->id, publicVar.A->titleName, look());
    // Another program held the file and the user stopped the wait: no rows
    // of what was not read, but why none are shown.
    if (guiWait::actionStopped()) {
        model_->load(nullptr, nullptr, QString(), QString(), look());
        showPrompt(db::lockWait::stoppedWords());
        return;
    }
    const QModelIndex root = model_->index(0, 0);
    if (root.isValid() && model_->hasChildren(root) && opened_ && genCount < sldDescendantGen->value())
        openBySelf(root);
}

void DescendantsTreeview::showPrompt(const QString& heading) { model_->setHeading(heading); }

void DescendantsTreeview::openBySelf(const QModelIndex& row)
{
    model_->listChildren(row);
    {
        const QSignalBlocker quiet(lstDescendantsTree);
        lstDescendantsTree->setExpanded(row, true);
    }
    openChildrenBySelf(row);
}

// Depth first, as the rows stand: a child's own subtree opens before the next
// child is counted. Every expandable child counts, opened or not.
void DescendantsTreeview::openChildrenBySelf(const QModelIndex& row)
{
    const int children = model_->rowCount(row);
    for (int i = 0; i < children; ++i) {
        const QModelIndex child = model_->index(i, 0, row);
        if (!model_->hasChildren(child)) continue;
        const bool opens = opened_ && genCount < sldDescendantGen->value();
        ++genCount;
        if (opens) openBySelf(child);
    }
}

void DescendantsTreeview::lstDescendantsTree_ExpandRow(const QModelIndex& row)
{
    // A row closed and opened again shows the rows it had.
    if (model_->isListed(row)) return;
    model_->listChildren(row);
    openChildrenBySelf(row);
}

void DescendantsTreeview::lstDescendantsTree_MouseDown(int x, int y)
{
    // Before the list acts on the press: a row opened by it opens its own
    // rows again up to the slider's bound.
    if (lstDescendantsTree->indexAt(QPoint(x, y)).isValid()) genCount = 0;
}

void DescendantsTreeview::btnExpand_Action()
{
    opened_ = !opened_;
    btnExpand->setText(opened_ ? expandIcon : collapseIcon);
    LoadDescendants();
}

void DescendantsTreeview::cboDescendantsFlag_Change()
{
    {
        const QSignalBlocker quiet(cboDescendantsOptions);
        cboDescendantsOptions->setCurrentIndex(nameOption);
    }
    LoadDescendants();
}

void DescendantsTreeview::cboDescendantsFlag_MouseDown()
{
    // The field names may have changed in the settings; the chosen field stays.
    const QSignalBlocker quiet(cboDescendantsFlag);
    const int chosen = cboDescendantsFlag->currentIndex();
    const std::shared_ptr<Herd> held = herd();
    lists::FillFlaggedList(held ? &held->user() : nullptr, cboDescendantsFlag);
    cboDescendantsFlag->setCurrentIndex(chosen);
}

void DescendantsTreeview::sldDescendantGen_ValueChanged(int value)
{
    lblDescendantGenNumber->setText(QString::number(value));
    LoadDescendants();
}

void DescendantsTreeview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeRightEndControls();
    const int rightGap = designSize.width() - listPlace.right() - 1;
    const int bottomGap = designSize.height() - listPlace.bottom() - 1;
    lstDescendantsTree->setGeometry(listPlace.left(), listPlace.top(),
                                    std::max(width() - listPlace.left() - rightGap, 0),
                                    std::max(height() - listPlace.top() - bottomGap, 0));
}

// On a view narrower than its design (a small screen) the generations slider
// and its number keep their distance to the right edge, so the number shows
// whole; the flag box gives up the width they move into.
void DescendantsTreeview::placeRightEndControls()
{
    const int shortfall = std::clamp(designSize.width() - width(), 0, flagPlace.width() - narrowestFlagBox);
    for (const auto& [control, place] : {std::pair{static_cast<QWidget*>(Label8), genLabelPlace},
                                         std::pair{static_cast<QWidget*>(sldDescendantGen), sliderPlace},
                                         std::pair{static_cast<QWidget*>(lblDescendantGenNumber), genNumberPlace}})
        control->move(place.x() - shortfall, place.y());
    // "Gen" stands at the right of its box, which reaches over the flag box's
    // end; at a large text size it needs that part too.
    constexpr int gap = 3;
    const int genStart = Label8->x() + Label8->contentsRect().right() + 1
                         - Label8->fontMetrics().horizontalAdvance(Label8->text());
    cboDescendantsFlag->resize(std::min(flagPlace.width() - shortfall, genStart - gap - flagPlace.x()), flagPlace.height());
}

void DescendantsTreeview::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) placeRightEndControls();
    // Colours follow the desktop: set here, never while painting.
    if (event->type() != QEvent::PaletteChange || !model_) return;
    model_->setColours(publicVar.FontM, publicVar.FontF, darkmode::isDark(palette()), palette().color(QPalette::Base));
    lstDescendantsTree->setPalette(contrast::readableSelection(palette()));
}

bool DescendantsTreeview::event(QEvent* event)
{
    // Qt passes the activation of a window on to its visible children.
    if (event->type() == QEvent::WindowActivate) Q_EMIT activate();
    return QWidget::event(event);
}
