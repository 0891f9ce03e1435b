#include "widgets/descendantstable.h"

#include "data/herd/herd.h"
#include "data/lineage/herdcaches.h"
#include "base/contrast.h"
#include "base/darkmode.h"
#include "base/guiwait.h"
#include "base/language.h"
#include "base/namecolours.h"
#include "base/validate.h"
#include "data/animals/animal.h"
#include "data/db/lockwait.h"
#include "data/animals/animalnames.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/lineage/descendanttable.h"
#include "data/lineage/generationlistmodel.h"
#include "data/animals/lookups.h"
#include "data/lineage/pedigreegraph.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/controls/recordlist.h"
#include "widgets/controls/recordrowsource.h"
#include "widgets/controls/uxsplitter.h"
#include "widgets/textfit.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

using language::gl;

namespace {

// The view's design size; the check box keeps its distance to the right edge.
constexpr QSize designSize(728, 520);

constexpr QRect helpPlace(9, 3, 594, 31);
constexpr QRect uniquePlace(526, 3, 57, 20);
constexpr QRect siblingsPlace(601, 8, 119, 20);
constexpr QRect barPlace(0, 192, 727, 5);

struct ListPlace {
    int index;
    QRect rect;
};

// In tab order: list 2 after list 3, and list 4 after list 9.
constexpr std::array<ListPlace, DescendantsTable::listCount> listPlaces{{
    {0, {0, 35, 144, 162}},
    {1, {146, 35, 144, 162}},
    {3, {438, 35, 144, 162}},
    {2, {292, 35, 144, 162}},
    {5, {0, 198, 144, 322}},
    {6, {146, 198, 144, 322}},
    {7, {292, 198, 144, 322}},
    {8, {438, 198, 144, 322}},
    {9, {583, 198, 144, 322}},
    {4, {583, 35, 144, 162}},
}};

// The lists of the upper row (the bar's before side); the others lie below it.
constexpr int upperRow = 5;
constexpr int designedUpperHeight = listPlaces[0].rect.height();

// What resizeDescendants takes off the parent's size.
constexpr int widthMargin = 22;
constexpr int heightMargin = 70;

constexpr QColor lightMale(0, 0, 255);
constexpr QColor lightFemale(128, 0, 128);

// The descendants' title names, written as the hidden list first needs them.
class UniqueNames final : public RecordRowSource {
public:
    explicit UniqueNames(std::shared_ptr<const lineage::DescendantTable> table) : table_(std::move(table)) {}
    int rowCount() const override { return table_->uniqueCount(); }
    QStringList cells(int row) const override { return {table_->uniqueName(row)}; }

private:
    std::shared_ptr<const lineage::DescendantTable> table_;
};

QString bloodlineHelp()
{
    return gl(QStringLiteral(">>  Bloodline continues")) + QLatin1Char('\n')
           + gl(QStringLiteral(">|   End of bloodline"));
}

} // namespace

DescendantsTable::DescendantsTable(QWidget* parent) : QWidget(parent)
{
    // The view itself takes no focus; Tab reaches its lists.
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    resize(designSize);
    createControls();
    connectHandlers();
    applyLook();
    // The bar is made last: every list it moves is there.
    Q_EMIT uxSplitDescendants_->open();
}

DescendantsTable::~DescendantsTable() = default;

void DescendantsTable::createControls()
{
    lblDescendantHelp_ = new QLabel(QStringLiteral("#"), this);
    lblDescendantHelp_->setObjectName(QStringLiteral("lblDescendantHelp"));
    lblDescendantHelp_->setGeometry(helpPlace);
    lblDescendantHelp_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDescendantHelp_->setTextInteractionFlags(Qt::NoTextInteraction);
    lblDescendantHelp_->setFocusPolicy(Qt::NoFocus);

    lstUnique_ = new RecordList(this);
    lstUnique_->setObjectName(QStringLiteral("lstUnique"));
    lstUnique_->setGeometry(uniquePlace);
    lstUnique_->setColumnCount(1);
    lstUnique_->setHeadingVisible(false);
    // A set width: the list printer leaves out columns of 20 pixels or less,
    // whatever a scroll bar would take from the list.
    lstUnique_->setColumnWidthsText(QString::number(uniquePlace.width()));
    lstUnique_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstUnique_->setFocusPolicy(Qt::NoFocus);
    lstUnique_->hide();

    for (const ListPlace& place : listPlaces) createList(place.index, place.rect);

    chkViewSiblings_ = new QCheckBox(gl(QStringLiteral("View siblings")), this);
    chkViewSiblings_->setObjectName(QStringLiteral("chkViewSiblings"));
    chkViewSiblings_->setGeometry(siblingsPlace);

    uxSplitDescendants_ = new uxSplitter(this);
    uxSplitDescendants_->setObjectName(QStringLiteral("uxSplitDescendants"));
    uxSplitDescendants_->setGeometry(barPlace);
    uxSplitDescendants_->BackColor = QColor(169, 169, 169);
    uxSplitDescendants_->HasBackColor = true;
    uxSplitDescendants_->MinBeforeArea = 40;
    uxSplitDescendants_->MinAfterArea = 20;
    uxSplitDescendants_->DockBeforeSize = 40;
    uxSplitDescendants_->DockAfterSize = 0;
    uxSplitDescendants_->DoubleClickAction = 0;
    uxSplitDescendants_->setFocusPolicy(Qt::NoFocus);
    uxSplitDescendants_->setToolTip(gl(QStringLiteral("Drag me to resize Descendant lists")));

    QWidget* previous = nullptr;
    for (const ListPlace& place : listPlaces) {
        QWidget* list = lists_[static_cast<std::size_t>(place.index)];
        if (previous) setTabOrder(previous, list);
        previous = list;
    }
    setTabOrder(previous, chkViewSiblings_);
}

void DescendantsTable::createList(int index, const QRect& place)
{
    auto* list = new RecordList(this);
    auto* model = new lineage::GenerationListModel(index, this);
    list->setObjectName(QStringLiteral("lstDescendants%1").arg(index));
    list->setGeometry(place);
    list->setExternalModel(model, lineage::GenerationListModel::TagRole);
    list->setHeadingVisible(true);
    list->setHeadingSorts(false);
    list->setColumnWidthsText(QStringLiteral("*"));
    list->setToolTip(bloodlineHelp());
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->header()->installEventFilter(this);
    // A heading fitted once keeps its own font: a new size of the list's reaches it from here.
    list->installEventFilter(this);
    lists_[static_cast<std::size_t>(index)] = list;
    models_[static_cast<std::size_t>(index)] = model;
}

void DescendantsTable::connectHandlers()
{
    for (int index = 0; index < listCount; ++index) {
        RecordList* list = lists_[static_cast<std::size_t>(index)];
        connect(list, &RecordList::change, this, [this, index] { lstDescendants_Change(index); });
        connect(list, &RecordList::mouseDown, this,
                [this, index](int x, int y) { lstDescendants_CellClick(index, x, y); });
    }
    connect(chkViewSiblings_, &QCheckBox::toggled, this, &DescendantsTable::chkViewSiblings_Action);
    connect(uxSplitDescendants_, &uxSplitter::open, this, &DescendantsTable::uxSplitDescendants_Open);
}

RecordList* DescendantsTable::lstDescendants(int index) const
{
    if (index < 0 || index >= listCount) return nullptr;
    return lists_[static_cast<std::size_t>(index)];
}

QStringList DescendantsTable::arrDescendants() const
{
    QStringList ids;
    if (!table_) return ids;
    ids.reserve(table_->uniqueCount());
    for (int i = 0; i < table_->uniqueCount(); ++i) ids << table_->uniqueId(i);
    return ids;
}

// ---- Loading ----

void DescendantsTable::setHerdSource(std::function<std::shared_ptr<Herd>()> herd) { herdSource_ = std::move(herd); }

std::shared_ptr<Herd> DescendantsTable::herd() const
{
    return herdSource_ ? herdSource_() : nullptr;
}

void DescendantsTable::loadDescendantsTable()
{
    lstUnique_->clearRows();
    table_.reset();
    ClearDescendantLists();
    refreshDescendantTitles();
    for (int index = 0; index < listCount; ++index) showDescendantsLists(false, index);
    const Animal* subject = publicVar.A.get();
    const std::shared_ptr<Herd> open = herd();
    if (!subject || subject->name.isEmpty() || !open || !open->connection().isOpen()) return;

    const bool dark = darkmode::isDark(palette());
    lineage::DescendantTable::Options options;
    options.viewSiblings = chkViewSiblings_->isChecked();
    options.familyColour = [dark] { return displayGraphics::getNameColor(QString(), true, dark); };
    table_ = lineage::DescendantTable::build(currentPedigree(&open->connection()),
                                             {subject->id,
                                              animalNames::nameFirst(subject->prefix, subject->name, subject->suffix),
                                              subject->sex},
                                             options, open->connection());
    // Another program held the file and the user stopped the wait: no count
    // of what was not read, but why none is shown.
    if (guiWait::actionStopped()) {
        table_.reset();
        setHelpText(db::lockWait::stoppedWords());
        return;
    }
    if (!table_->namesError().isEmpty())
        (void)Error::writeErrorLog(QStringLiteral("DescendantsTable.loadDescendantsTable"), table_->namesError());

    for (lineage::GenerationListModel* model : models_) model->setTable(table_);
    for (int index = 0; index < listCount; ++index) showDescendantsLists(true, index);
    lstUnique_->setRows(std::make_shared<UniqueNames>(table_));

    const QString count = QString::number(table_->uniqueCount());
    setHelpText(count + QLatin1Char(' ') + gl(QStringLiteral("unique descendants found")) + ". \n"
                + gl(QStringLiteral("Select generation rows to highlight ancestral line")));
    lstUnique_->setHeadings({count + QLatin1Char(' ') + gl(QStringLiteral("descendants found  in 10 generations"))
                             + QStringLiteral(". ")});
}

void DescendantsTable::ClearDescendantLists()
{
    for (int index = 0; index < listCount; ++index) {
        models_[static_cast<std::size_t>(index)]->setTable(nullptr);
        RecordList* list = lists_[static_cast<std::size_t>(index)];
        list->hide();
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    uxSplitDescendants_->hide();
    lblDescendantHelp_->clear();
}

void DescendantsTable::refreshDescendantTitles()
{
    lists_[0]->setHeadings({QLatin1Char(' ') + gl(QStringLiteral("Subject"))});
    for (int index = 1; index < listCount; ++index)
        lists_[static_cast<std::size_t>(index)]->setHeadings(
            {QLatin1Char(' ') + gl(QStringLiteral("Generation")) + QLatin1Char(' ') + QString::number(index)});
    for (RecordList* list : lists_) fitHeading(list);
}

void DescendantsTable::showDescendantsLists(bool show, int index)
{
    RecordList* list = lstDescendants(index);
    if (!list) return;
    // Visibility is set only: a list inside a hidden view never reports
    // itself visible, so nothing waits for it.
    list->setVisible(show);
    const Qt::ScrollBarPolicy bars = show ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    list->setVerticalScrollBarPolicy(bars);
    list->setHorizontalScrollBarPolicy(bars);
    uxSplitDescendants_->setVisible(show);
}

// ---- Colours ----

void DescendantsTable::applyLook()
{
    const bool dark = darkmode::isDark(palette());
    const lineage::GenerationLook look{dark ? publicVar.FontM : lightMale, dark ? publicVar.FontF : lightFemale,
                                       palette().color(QPalette::Base)};
    for (lineage::GenerationListModel* model : models_) model->setLook(look);
    const QPalette selection = contrast::readableSelection(palette());
    for (RecordList* list : lists_) list->setPalette(selection);
}

void DescendantsTable::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Colours follow the desktop: set here, never while painting.
    if (event->type() == QEvent::PaletteChange && models_[0]) applyLook();
}

// ---- The line of a selected row ----

void DescendantsTable::setHelpText(const QString& text)
{
    lblDescendantHelp_->setText(text);
    // Both lines show above the lists, at a smaller size if need be.
    textFit::fitText(lblDescendantHelp_, textFit::smallestTextSize);
}

QString DescendantsTable::tagOf(int list, int row) const
{
    if (!table_ || row < 0 || row >= table_->rowCount(list)) return {};
    return table_->tag(list, row);
}

DescendantsTable::Parents DescendantsTable::parentsOf(const QString& id) const
{
    if (id.isEmpty()) return {};
    const std::shared_ptr<Herd> open = herd();
    if (!open) return {};
    const dataConnect::AnimalSummary animal = dataConnect::readAnimal(open->connection(), id);
    return {validate::rpa(animal.fatherId, false), validate::rpa(animal.motherId, false)};
}

void DescendantsTable::showLineInfo(const QString& id, const Parents& parents)
{
    const std::shared_ptr<Herd> open = herd();
    const auto titleName = [&open](const QString& animal) {
        return open ? dataConnect::readAnimal(open->connection(), animal).titleName() : QString();
    };
    const QString father = open ? open->user().father : QString();
    const QString mother = open ? open->user().mother : QString();
    setHelpText(titleName(id) + QLatin1Char('\n') + father + QStringLiteral(": ") + titleName(parents.father)
                + QStringLiteral("   x   ") + mother + QStringLiteral(": ") + titleName(parents.mother));
    ranDescendantInfo = true;
}

void DescendantsTable::highlightLineBelow(int list, Parents parents)
{
    // List 0 holds the subject, where every line ends. Where both parents
    // stand in the list before, the line follows the one listed first.
    for (int earlier = list - 1; earlier >= 0; --earlier) {
        const int row = table_->firstRowOf(earlier, parents.father, parents.mother);
        if (row < 0) return;
        RecordList* shown = lists_[static_cast<std::size_t>(earlier)];
        {
            const QSignalBlocker quiet(shown);
            shown->setListIndex(row);
        }
        if (earlier > 0) parents = parentsOf(tagOf(earlier, row));
    }
}

void DescendantsTable::lstDescendants_Change(int index)
{
    const int row = lists_[static_cast<std::size_t>(index)]->listIndex();
    if (row < 0 || !table_) return;
    const QString id = tagOf(index, row);
    const Parents parents = parentsOf(id);
    // Every selection the user makes names its animal; the walk's own
    // selections are made with the signals blocked.
    showLineInfo(id, parents);
    highlightLineBelow(index, parents);
}

void DescendantsTable::lstDescendants_CellClick(int index, int x, int y)
{
    RecordList* list = lists_[static_cast<std::size_t>(index)];
    const QModelIndex pressed = list->indexAt(QPoint(x, y));
    if (!pressed.isValid()) return;
    clearDescendantSelected(index);
    // A row pressed while selected raises no change: its line is shown again here.
    if (list->isRowSelected(pressed.row())) lstDescendants_Change(index);
}

void DescendantsTable::clearDescendantSelected(int index)
{
    ranDescendantInfo = false;
    // A click in the subject's list leaves the other lists as they are.
    if (index <= 0) return;
    for (int list = index - 1; list < listCount; ++list) {
        RecordList* cleared = lists_[static_cast<std::size_t>(list)];
        const QSignalBlocker quiet(cleared);
        cleared->setListIndex(-1);
    }
}

void DescendantsTable::chkViewSiblings_Action() { loadDescendantsTable(); }

void DescendantsTable::uxSplitDescendants_Open()
{
    // The window opens every bar once more: register afresh, never twice.
    uxSplitDescendants_->clearControls();
    for (int index = 0; index < listCount; ++index)
        uxSplitDescendants_->AddControl(lists_[static_cast<std::size_t>(index)], index < upperRow);
}

// ---- Layout ----

void DescendantsTable::fitHeading(RecordList* list)
{
    // The lists are narrow: at large text sizes a heading takes a smaller
    // size rather than lose its generation's number.
    constexpr int padding = 12;
    const QString heading = list->headings().value(0);
    QFont font = list->font();
    while (font.pointSizeF() > textFit::smallestTextSize
           && QFontMetrics(font).horizontalAdvance(heading) + padding > list->width())
        font.setPointSizeF(font.pointSizeF() - 0.5);
    fittingHeading_ = true;
    list->header()->setFont(font);
    fittingHeading_ = false;
}

bool DescendantsTable::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FontChange && !fittingHeading_) {
        for (RecordList* list : lists_)
            if (list && (watched == list->header() || watched == list)) fitHeading(list);
    }
    return QWidget::eventFilter(watched, event);
}

void DescendantsTable::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (chkViewSiblings_) chkViewSiblings_->move(width() - (designSize.width() - siblingsPlace.left()), siblingsPlace.top());
    resizeDescendants();
}

void DescendantsTable::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    resizeDescendants();
}

void DescendantsTable::resizeDescendants()
{
    const QWidget* holder = parentWidget();
    if (!holder) return;
    // The view starts below the page's top: the lists share the height the
    // page has below it, so the lower row ends inside the page.
    const double across = holder->width() - widthMargin;
    const double down = holder->height() - std::max(y(), 0) - heightMargin;
    const int width = std::max(static_cast<int>(std::trunc(across * 0.2)), 0);
    // A quarter for the children and grandchildren, three for the later
    // generations; on a low page a quarter would leave the upper row a row or
    // two, so it keeps its designed height there while that is at most half.
    const int quarter = std::max(static_cast<int>(std::trunc(down * 0.25)), 0);
    const int half = std::max(static_cast<int>(std::trunc(down * 0.5)), 0);
    const int upper = std::max(quarter, std::min(designedUpperHeight, half));
    const int lower = upper == quarter ? std::max(static_cast<int>(std::trunc(down * 0.75)), 0)
                                       : std::max(static_cast<int>(std::trunc(down)) - upper, 0);
    if (lists_[0]->width() == width && lists_[0]->height() == upper) return;

    for (int index = 0; index < listCount; ++index) {
        RecordList* list = lists_[static_cast<std::size_t>(index)];
        const bool first = index == 0 || index == upperRow;
        const QRect before = first ? list->geometry() : lists_[static_cast<std::size_t>(index - 1)]->geometry();
        const int left = first ? list->x() : before.x() + before.width();
        int top = list->y();
        if (index >= upperRow) {
            const QRect above = lists_[static_cast<std::size_t>(index - upperRow)]->geometry();
            top = above.y() + above.height();
        }
        list->setGeometry(left, top, width, index < upperRow ? upper : lower);
        fitHeading(list);
    }
    uxSplitDescendants_->setGeometry(uxSplitDescendants_->x(), lists_[upperRow]->y() - 5,
                                     std::max(static_cast<int>(across), 0), uxSplitDescendants_->height());
}
