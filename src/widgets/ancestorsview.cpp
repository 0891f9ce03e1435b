#include "widgets/ancestorsview.h"

#include "data/herd/herd.h"
#include "data/lineage/herdcaches.h"
#include "base/darkmode.h"
#include "base/guiwait.h"
#include "data/animals/animal.h"
#include "data/db/lockwait.h"
#include "data/lineage/ancestorsmodel.h"
#include "data/lineage/pedigreegraph.h"
#include "widgets/publicvar.h"
#include "widgets/controls/recordlist.h"

#include <QEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// The list overhangs its container by 2 pixels at the top and 6 at the bottom.
constexpr int overhangTop = 2;
constexpr int overhangHeight = 8;

// Each row in the look its model gives it, except that a selected row reads
// in plain white on the selection, and a missing parent's "nil" stands at
// its generation's depth.
class AncestorRowLook : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const int indent = index.data(lineage::AncestorsModel::IndentRole).toInt();
        if (indent > 0) option->text.prepend(QString(3 * indent, QLatin1Char(' ')));
        if (option->state & QStyle::State_Selected) {
            option->font.setBold(false);
            option->palette.setColor(QPalette::HighlightedText, Qt::white);
        }
    }
};

// An opened row has no rows under it (its parents stand beside it), and the
// tree view draws no mark for such a row; it still answers a click there.
// The mark is drawn here, so the user sees where to close the row.
class AncestorsList : public RecordList {
public:
    using RecordList::RecordList;

protected:
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override
    {
        RecordList::drawBranches(painter, rect, index);
        if (!isExpanded(index) || !model()->hasChildren(index) || model()->rowCount(index) > 0) return;
        QStyleOptionViewItem mark;
        initViewItemOption(&mark);
        mark.rect = QRect(rect.right() + 1 - indentation(), rect.top(), indentation(), rect.height());
        mark.state = QStyle::State_Item | QStyle::State_Children | QStyle::State_Open;
        if (isEnabled()) mark.state |= QStyle::State_Enabled;
        style()->drawPrimitive(QStyle::PE_IndicatorBranch, &mark, painter, this);
    }
};

} // namespace

familyTreeview::familyTreeview(QWidget* parent)
    : QWidget(parent), list_(new AncestorsList(this)), model_(new lineage::AncestorsModel(this))
{
    // The view itself takes no focus; Tab reaches its list.
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);

    list_->setObjectName(QStringLiteral("lstFamilyTree"));
    list_->setExternalModel(model_, lineage::AncestorsModel::TagRole);
    list_->setHeadingVisible(true);
    // The order of the rows is the pedigree's shape.
    list_->setHeadingSorts(false);
    list_->setColumnWidthsText(QStringLiteral("*"));
    list_->setRootIsDecorated(true);
    list_->setItemsExpandable(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setItemDelegateForColumn(0, new AncestorRowLook(list_));
    list_->setGeometry(0, -overhangTop, width(), height() + overhangHeight);
    model_->setDarkDesktop(darkmode::isDark(palette()));

    // The program opens rows through the model alone, so these hear the user only.
    connect(list_, &QTreeView::expanded, this, &familyTreeview::lstFamilyTree_ExpandRow);
    connect(list_, &QTreeView::collapsed, this, &familyTreeview::lstFamilyTree_CollapseRow);
}

void familyTreeview::setHerdSource(std::function<std::shared_ptr<Herd>()> herd) { herdSource_ = std::move(herd); }

void familyTreeview::LoadFamilyTree()
{
    genAncestorsCount = 0;
    indentLevel = 0;
    const auto subject = publicVar.A;
    if (!subject || subject->id.isEmpty()) return;
    model_->setDarkDesktop(darkmode::isDark(palette()));
    firstRun = true;
    const std::shared_ptr<Herd> open = herdSource_ ? herdSource_() : nullptr;
    const std::shared_ptr<db::Connection> connection = open ? open->sharedConnection() : nullptr;
    model_->load(connection, subject->id, subject->titleName, currentPedigree(connection.get()),
                 open ? open->sharedUser() : nullptr);
    // Another program held the file and the user stopped the wait: not the
    // animal without the parents that were not read, but why none are shown.
    if (guiWait::actionStopped()) {
        model_->showLineOnly(db::lockWait::stoppedWords());
        firstRun = false;
        return;
    }
    followGenerations();
    // The subject's own parents were listed unless it has none recorded.
    firstRun = genAncestorsCount == 1;
}

void familyTreeview::followGenerations()
{
    genAncestorsCount = model_->lastGeneration();
    indentLevel = genAncestorsCount > 1 ? genAncestorsCount : 0;
}

void familyTreeview::lstFamilyTree_ExpandRow(const QModelIndex& index)
{
    if (model_->expand(index.row())) followGenerations();
}

// Rows are not closed one by one: any closing lists the subject afresh.
void familyTreeview::lstFamilyTree_CollapseRow(const QModelIndex&) { LoadFamilyTree(); }

void familyTreeview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    list_->setGeometry(0, -overhangTop, width(), height() + overhangHeight);
}

void familyTreeview::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) model_->setDarkDesktop(darkmode::isDark(palette()));
}
