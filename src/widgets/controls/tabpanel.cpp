/*
 * Keeps a tab bar and a list of page widgets in step, the tab at an index belonging to the page at
 * that index. A change of tab reaches showPage through the bar's currentChanged signal, and
 * change() follows. Code that rebuilds or removes tabs blocks that signal and calls showPage
 * itself once both lists agree again. After changes to captions, font or size, fitBarFont runs
 * before placeChildren, because the bar's height depends on the font chosen.
 */
#include "widgets/controls/tabpanel.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

namespace {

// A caption is shown as given: a "&" in it (a user's substitute, say) is a
// letter, not the mark of a keyboard shortcut.
QString barText(const QString& caption)
{
    // QTabBar reads a single "&" as a shortcut mark and "&&" as a plain "&", so "A&B" is stored as
    // "A&&B" and captionOf turns it back.
    QString text = caption;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString captionOf(const QString& barText)
{
    QString caption = barText;
    return caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

} // namespace

TabPanel::TabPanel(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this))
{
    bar_->setObjectName(QStringLiteral("tabBar"));
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(true);
    connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
        showPage(index);
        Q_EMIT change();
    });
}

void TabPanel::setCaptions(const QStringList& captions)
{
    // With the bar's signals blocked, replacing the tabs raises no change(), and showPage has to
    // be called by hand below.
    const QSignalBlocker blocker(bar_);
    while (bar_->count() > 0) bar_->removeTab(0);
    // Deleted on return to the event loop, so a handler running inside one of these pages can
    // finish first. Pointers to old pages must not be kept after this.
    for (QWidget* page : pages_) page->deleteLater();
    for (QWidget* page : removedPages_) page->deleteLater();
    pages_.clear();
    removedPages_.clear();
    for (int i = 0; i < captions.size(); ++i) {
        bar_->addTab(barText(captions.at(i)));
        auto* page = new QWidget(this);
        page->setObjectName(QStringLiteral("page%1").arg(i + 1));
        pages_.push_back(page);
    }
    bar_->setCurrentIndex(captions.isEmpty() ? -1 : 0);
    showPage(bar_->currentIndex());
    fitBarFont();
    placeChildren();
}

QStringList TabPanel::captions() const
{
    QStringList list;
    for (int i = 0; i < bar_->count(); ++i) list << captionOf(bar_->tabText(i));
    return list;
}

QWidget* TabPanel::page(int index) const
{
    if (index < 0 || index >= pageCount()) return nullptr;
    return pages_[static_cast<size_t>(index)];
}

QString TabPanel::caption(int index) const
{
    return captionOf(bar_->tabText(index));
}

void TabPanel::setCaption(int index, const QString& caption)
{
    bar_->setTabText(index, barText(caption));
    fitBarFont();
    placeChildren();
}

void TabPanel::removePage(int index)
{
    if (index < 0 || index >= pageCount()) return;
    const bool wasShown = index == bar_->currentIndex();
    {
        // Unblocked, the bar could report its new index while pages_ still holds the removed page,
        // and the wrong page would be shown.
        const QSignalBlocker blocker(bar_);
        bar_->removeTab(index);
    }
    QWidget* removed = pages_[static_cast<size_t>(index)];
    pages_.erase(pages_.begin() + index);
    removed->hide();
    removedPages_.push_back(removed);
    // Called even when another page was removed, as indexes shift: with page 1 shown, removing
    // page 0 makes it page 0, and it stays visible without change().
    showPage(bar_->currentIndex());
    fitBarFont();
    placeChildren();
    if (wasShown) Q_EMIT change();
}

int TabPanel::value() const
{
    return bar_->currentIndex();
}

void TabPanel::setValue(int index)
{
    if (index < 0 || index >= pageCount()) return;
    if (index == bar_->currentIndex()) {
        // The program's panels report a change even when the page stays.
        Q_EMIT change();
        return;
    }
    // The bar's currentChanged signal shows the page and raises change().
    bar_->setCurrentIndex(index);
}

int TabPanel::barHeight() const
{
    return bar_->sizeHint().height();
}

void TabPanel::setMaximumBarHeight(int height)
{
    maximumBarHeight_ = height;
    fitBarFont();
    placeChildren();
}

void TabPanel::fitBarFont()
{
    // Starts from the panel's own font, not the bar's reduced one, so the text can grow back when
    // there is room. From 9 points it tries 9, 8 and 7, and keeps 7 even if the tabs still do not
    // fit.
    QFont font = this->font();
    bar_->setFont(font);
    while (font.pointSize() > smallestBarTextSize && !barFits()) {
        font.setPointSize(font.pointSize() - 1);
        bar_->setFont(font);
    }
}

// Every tab shows within the panel's width, and the row is no taller than
// its maximum.
bool TabPanel::barFits() const
{
    const QSize wanted = bar_->sizeHint();
    if (maximumBarHeight_ > 0 && wanted.height() > maximumBarHeight_) return false;
    // A panel without width or tabs counts as fitting, so the text is not shrunk for nothing.
    return width() <= 0 || bar_->count() == 0 || wanted.width() <= width();
}

void TabPanel::showPage(int index)
{
    for (int i = 0; i < pageCount(); ++i) pages_[static_cast<size_t>(i)]->setVisible(i == index);
    // Pages are created after the bar and would otherwise lie over it.
    bar_->raise();
}

void TabPanel::placeChildren()
{
    for (QWidget* page : pages_) page->setGeometry(rect());
    bar_->setGeometry(0, 0, width(), barHeight());
    bar_->raise();
}

void TabPanel::resizeEvent(QResizeEvent*)
{
    fitBarFont();
    placeChildren();
}

void TabPanel::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame starts one pixel above the bar's lower edge, so the two join: a bar 24 high puts
    // its top at 23.
    frame.rect = rect().adjusted(0, barHeight() - 1, 0, 0);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = bar_->sizeHint();
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

void TabPanel::changeEvent(QEvent* event)
{
    // The bar's font is derived from the panel's, so it is fitted again. Setting the bar's font
    // sends this event to the bar, not here, so it does not loop.
    if (event->type() == QEvent::FontChange) {
        fitBarFont();
        placeChildren();
    }
    QWidget::changeEvent(event);
}
