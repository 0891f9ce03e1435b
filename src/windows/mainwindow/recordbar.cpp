// The record button bar under the sections.
#include "windows/mainwindow/recordbar.h"
#include "data/db/errorlog.h"
#include "data/db/guarded.h"

#include "base/darkmode.h"
#include "widgets/publicvar.h"
#include "base/language.h"
#include "data/db/user.h"
#include "windows/layout/layoutbuilder.h"

#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <exception>
#include <numeric>
#include <vector>

namespace {

constexpr int leftInset = 8;
constexpr int topInset = 2;
constexpr int buttonGap = 3;
// Kept free at the strip's right end, so its rounded corner stays clear.
constexpr int rightInset = 8;
constexpr int maxButtons = 8;
// The least a button keeps beyond its caption, so the caption stays whole.
constexpr int captionAllowance = 4;
constexpr int moreButtonWidth = 24;
// Above and below a caption's line inside its button, frame included.
constexpr int lineAllowance = 4;

// Lines the placed record buttons up in the strip and keeps them there when
// the strip changes width (window resized, search splitter dragged). A set
// that fits stands at its designed widths (wider only where a caption would
// not fit); a set wider than the strip shares the shortfall out among the
// buttons, none narrower than its caption; what still does not fit goes into
// the menu of a "»" button at the strip's end, so every placed button stays
// reachable.
class RecordBarFit : public QObject {
public:
    static RecordBarFit* of(RectangleControl* strip)
    {
        static const QString name = QStringLiteral("recordBarFit");
        if (auto* found = strip->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
            return static_cast<RecordBarFit*>(found);
        return new RecordBarFit(strip, name);
    }

    struct Slot {
        QPointer<QPushButton> button;
        int designWidth = 0;
        int designHeight = 0;
    };

    // The strip's designed height, which it has again whenever its buttons fit it.
    void setDesignHeight(int height) { designHeight_ = height; }

    void place(std::vector<Slot> slots)
    {
        slots_ = std::move(slots);
        arrange();
    }
    void clear()
    {
        slots_.clear();
        more_->hide();
        fitStripHeight(0);
    }

    void arrange()
    {
        more_->hide();
        more_->menu()->clear();
        const int count = static_cast<int>(slots_.size());
        if (count == 0) return;
        // The "»" reads at the size of the buttons beside it.
        if (const QPushButton* first = slots_.front().button) more_->setFont(first->font());
        const int height = buttonHeight();
        fitStripHeight(height);
        const int room = strip_->width() - leftInset - rightInset;
        std::vector<int> widths = fittedWidths(count, room);
        int shown = count;
        if (widths.empty()) {
            // Not even the captions fit: as many as fit beside the "»"
            // button, sharing its room; the rest in its menu.
            const std::vector<int> least = captionWidths();
            const int roomLeft = room - moreButtonWidth - buttonGap;
            int x = 0;
            for (shown = 0; shown < count; ++shown) {
                if (x + least[static_cast<size_t>(shown)] > roomLeft) break;
                x += least[static_cast<size_t>(shown)] + buttonGap;
            }
            widths = fittedWidths(shown, roomLeft);
        }
        int x = leftInset;
        for (int i = 0; i < count; ++i) {
            QPushButton* button = slots_[static_cast<size_t>(i)].button;
            if (!button) continue;
            if (i < shown) {
                button->setGeometry(x, topInset, widths[static_cast<size_t>(i)], height);
                button->show();
                x += widths[static_cast<size_t>(i)] + buttonGap;
            } else {
                button->hide();
                QAction* entry = more_->menu()->addAction(button->text());
                QObject::connect(entry, &QAction::triggered, button, [button] { button->click(); });
            }
        }
        if (shown < count) {
            more_->setGeometry(x, topInset, moreButtonWidth, height);
            more_->show();
            more_->raise();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == strip_ && event->type() == QEvent::Resize) arrange();
        return false;
    }

private:
    RecordBarFit(RectangleControl* strip, const QString& name) : QObject(strip), strip_(strip)
    {
        setObjectName(name);
        more_ = new QToolButton(strip);
        more_->setObjectName(QStringLiteral("recordBarMore"));
        more_->setText(QStringLiteral("»"));
        more_->setToolTip(language::gl(QStringLiteral("More")));
        more_->setPopupMode(QToolButton::InstantPopup);
        // The "»" says it all; the menu arrow would crowd it.
        more_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
        more_->setMenu(new QMenu(more_));
        more_->hide();
        strip->installEventFilter(this);
    }

    // The buttons' common height: as designed, or higher where a caption's
    // line would not fit inside the frame, so no caption is cut at its top
    // or bottom at a large text size.
    int buttonHeight() const
    {
        int height = 0;
        for (const Slot& slot : slots_)
            if (const QPushButton* button = slot.button)
                height = std::max({height, slot.designHeight, button->fontMetrics().height() + lineAllowance});
        return height;
    }
    // The strip holds its buttons: as designed, or as much higher as they are.
    void fitStripHeight(int buttons)
    {
        if (designHeight_ <= 0) return;
        const int height = std::max(designHeight_, buttons + 2 * topInset);
        if (strip_->height() != height) strip_->resize(strip_->width(), height);
    }

    // The least width of each button: what its caption needs.
    std::vector<int> captionWidths() const
    {
        std::vector<int> widths;
        for (const Slot& slot : slots_) {
            const QPushButton* button = slot.button;
            if (!button) {
                widths.push_back(0);
                continue;
            }
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            widths.push_back(button->fontMetrics().horizontalAdvance(button->text()) + 2 * margin + captionAllowance);
        }
        return widths;
    }

    // The widths of the first `count` buttons that fit `room`; empty when
    // even their captions do not.
    std::vector<int> fittedWidths(int count, int room) const
    {
        if (count <= 0) return {};
        const int gaps = buttonGap * (count - 1);
        std::vector<int> least = captionWidths();
        least.resize(static_cast<size_t>(count));
        std::vector<int> widths;
        for (size_t i = 0; i < least.size(); ++i) widths.push_back(std::max(slots_[i].designWidth, least[i]));
        const int total = std::accumulate(widths.begin(), widths.end(), 0) + gaps;
        if (total <= room) return widths;

        const int leastTotal = std::accumulate(least.begin(), least.end(), 0) + gaps;
        if (leastTotal > room) return {};
        // Each button gives up its share of the shortfall, in proportion to
        // what it can spare above its caption.
        const int shortfall = total - room;
        const int spare = total - leastTotal;
        int given = 0;
        for (size_t i = 0; i < widths.size(); ++i) {
            const int canSpare = widths[i] - least[i];
            const int share = static_cast<int>((static_cast<long long>(shortfall) * canSpare + spare - 1) / spare);
            const int cut = std::min({share, canSpare, shortfall - given});
            widths[i] -= cut;
            given += cut;
        }
        return widths;
    }

    RectangleControl* strip_;
    QToolButton* more_ = nullptr;
    std::vector<Slot> slots_;
    int designHeight_ = 0;
};

} // namespace

RecordBar::RecordBar(mainwindow::RecordBarHost& host, const layout::ControlRegistry& controls, QWidget* contentArea,
                     QObject* parent)
    : QObject(parent), host_(host), controls_(controls), contentArea_(contentArea),
      outputs_(RecordOutputs::program(host, contentArea->window()))
{
    OSTREVANE_RECORDBAR_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_RECORDBAR_SETS(OSTREVANE_BIND_SET)
    RecordBarFit::of(buttonContainer)->setDesignHeight(controls_.designRect(buttonContainer->objectName()).height());
}

void RecordBar::resetToolbar()
{
    guarded::run("RecordBar.resetToolbar", [this] {
        // Parked buttons are hidden; their Left, parent and width stay for
        // the next placement.
        for (QPushButton* button : {btnGenericAdd, btnGenericEdit, btnGenericDesignPedigree, btnGenericDelete,
                                    btnGenericCalendar, btnGenericSwapPics, btnGenericDone, btnGenericOpenFolder,
                                    btnGenericNotDone, btnGenericExport, btnGenericPdf, btnGenericPrint, btnGenericView,
                                    btnGenericPdfChart, btnGenericHtml, btnGenericWebsite, btnGenericAddBulk,
                                    btnGenericHtmlList, btnGenericImport})
        {
            button->hide();
            // A page that turned a button off (the Produce averages) has it back on for the next.
            button->setEnabled(true);
        }
        RecordBarFit::of(buttonContainer)->clear();
        btnGenericDelete->setText(language::gl(QStringLiteral("Delete")));
    });
}

const User& RecordBar::settings() const
{
    return mainwindow::settingsOf(host_.openHerd());
}

void RecordBar::setAddCaption()
{
    const QString tab = publicVar.activeTab;
    const bool eggLayer = settings().egglayer.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    if (eggLayer && tab.compare(QLatin1String("Mating"), Qt::CaseInsensitive) == 0)
        btnGenericAdd->setText(language::gl(QStringLiteral("Add Clutch")));
    else
        btnGenericAdd->setText(language::gl(QStringLiteral("Add ")) + language::gl(tab));
}

void RecordBar::sortToolbar(const std::vector<QPushButton*>& buttons)
{
    resetToolbar();
    const QString tab = publicVar.activeTab;
    setAddCaption();
    btnGenericCalendar->setText(language::gl(tab) + QLatin1Char(' ') + language::gl(QStringLiteral("Calendar")));

    std::vector<RecordBarFit::Slot> slots;
    for (QPushButton* button : buttons) {
        if (slots.size() == static_cast<size_t>(maxButtons)) break;
        if (!button) continue;
        if (button->parentWidget() != buttonContainer) button->setParent(buttonContainer);
        // Spaced by the designed width, whatever a narrow strip made of it.
        const QRect design = controls_.designRect(button->objectName());
        slots.push_back({button, design.isValid() ? design.width() : button->width(),
                         design.isValid() ? design.height() : button->height()});
    }
    RecordBarFit::of(buttonContainer)->place(std::move(slots));
}

void RecordBar::rearrange()
{
    RecordBarFit::of(buttonContainer)->arrange();
}

void RecordBar::sortToolbarright(const std::vector<QPushButton*>& buttons)
{
    try {
        resetToolbar();
        setAddCaption();
        // Window coordinates are those of the content area.
        QWidget* area = contentArea_;
        int x = area->width();
        const int y = buttonContainer->mapTo(area, QPoint(0, 0)).y() + 5;
        const size_t count = std::min(buttons.size(), static_cast<size_t>(maxButtons));
        for (size_t i = count; i-- > 0;) {
            QPushButton* button = buttons[i];
            if (!button) continue;
            const QRect design = controls_.designRect(button->objectName());
            if (design.isValid()) button->resize(design.width(), button->height());
            const int left = x - button->width() - buttonGap;
            button->move(button->parentWidget()->mapFrom(area, QPoint(left, y)));
            button->show();
            x = left;
        }
    } catch (const std::exception& error) {
        // The bar stays as far as it was arranged.
        Error::writeErrorLog(QStringLiteral("RecordBar.sortToolbarright"), QString::fromUtf8(error.what()));
    }
}

void RecordBar::buttonContainer_Open()
{
    const QColor fill = darkmode::isDark(contentArea_->window()->palette()) ? publicVar.darkFill : publicVar.lightFill;
    buttonContainer->setFillColor(fill);
    buttonContainer->setBorder(0, fill);
}

