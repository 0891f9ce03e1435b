#include "windows/weightchart/weightchart.h"

#include "base/darkmode.h"
#include "base/guiwait.h"
#include "base/graphics.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/animals/animal.h"
#include "data/db/errorlog.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "engine/charts/chartdrawing.h"
#include "widgets/printdialogs.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"
#include "windows/layout/layoutbuilder.h"
#include "windows/weightchart/weightchartlayout.h"

#include <QButtonGroup>
#include <QEvent>
#include <QPainter>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int designWidth = 690;
constexpr int designHeight = 319;
constexpr int compareCount = 5;
// Captions too long for their boxes shrink down to this size.
constexpr int smallestCaptionSize = 8;

using language::gl;

// The font at that size in the standard family, whatever family it held.
QFont standardFont(QFont font, int size)
{
    constexpr auto familyBits = QFont::ResolveProperties(QFont::FamilyResolved | QFont::FamiliesResolved);
    font.setPointSize(std::max(1, size));
    font.setResolveMask(font.resolveMask() & ~familyBits);
    return font;
}

} // namespace

weightChart::weightChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("weightChart"));
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    resize(designWidth, designHeight);
    CreateControls();
    followPalette();
    // Opening: the captions in the user's language and the program's text size.
    language::setLanguageAndFontSize(this);
    fitCaptions();
}

weightChart::~weightChart() = default;

void weightChart::CreateControls()
{
    builder_ = std::make_unique<layout::Builder>(this, this);
    builder_->addCustomClass(QStringLiteral("ChartCanvas"),
                             [](QWidget* parent) -> QWidget* { return new ChartCanvas(parent); });
    builder_->addCustomClass(QStringLiteral("CompareButton"),
                             [](QWidget* parent) -> QWidget* { return new CompareButton(parent); });
    builder_->build(layout::weightChartControls(), {});
    const layout::ControlRegistry& controls = builder_->registry();
    OSTREVANE_WEIGHTCHART_CONTROLS(OSTREVANE_BIND_CONTROL)
    constexpr const char* compareSet = weightchartwindow::chartControls("optCompare");
    layout::bindSet(controls, compareButtons_, compareSet);
    builder_->applyTabOrder();
    compareGroup_ = controls.buttonGroup(QString::fromLatin1(compareSet));
    // The buttons are controls of the chart's own class: their captions come
    // from the table here.
    for (const layout::ControlSpec& row : layout::weightChartControls())
        if (row.index >= 0) compareButtons_.at(static_cast<size_t>(row.index))->setText(QString::fromUtf8(row.text));

    picChart->setDrawing([this](Graphics& g) { picChart_Paint(g); });
    connect(scrollChart, &QSlider::valueChanged, this, &weightChart::scrollChart_ValueChanged);
    connect(chkShowPregnant, &QCheckBox::toggled, this, &weightChart::chkShowPregnant_Action);
    // A click reports itself; a tick from code, also of a button that is
    // ticked already, through the button.
    connect(compareGroup_, &QButtonGroup::idClicked, this, &weightChart::optCompare_Action);
    for (size_t index = 0; index < compareButtons_.size(); ++index)
        connect(compareButtons_[index], &CompareButton::tickedFromCode, this,
                [this, index] { optCompare_Action(static_cast<int>(index)); });
    state_.span = scrollChart->value();
    state_.pregnantShown = chkShowPregnant->isChecked();
}

QRadioButton* weightChart::optCompare(int index) const
{
    if (index < 0 || index >= static_cast<int>(compareButtons_.size())) return nullptr;
    return compareButtons_[static_cast<size_t>(index)];
}

QString weightChart::criteriaOf(int index, charts::Mode mode)
{
    static const std::array<const char*, compareCount> criteria{"current", "compareLitter", "compareSiblings",
                                                                "compareAll", "compareSex"};
    if (index < 0 || index >= compareCount) return {};
    // Litter and sex compare weights only.
    if (mode != charts::Mode::Weight && (index == 1 || index == 4)) return {};
    return QLatin1String(criteria[static_cast<size_t>(index)]);
}

void weightChart::setMode(const QString& mode)
{
    mode_ = mode;
    state_.mode = charts::modeOf(mode);
    applyPresentation();
}

void weightChart::setSubjectAnimalId(const QString& id)
{
    state_.subject = charts::Subject::of(id, publicVar.A.get());
    applyPresentation();
}

void weightChart::setSearchCriteria(const QString& criteria)
{
    state_.criteria = criteria;
}

void weightChart::setProduct(const QString& product)
{
    state_.product = product;
}

void weightChart::setBackColor(const QColor& colour)
{
    backColor_ = colour;
    update();
}

void weightChart::refresh()
{
    // The animal may have been edited since it became the subject.
    state_.subject = charts::Subject::of(state_.subject.id, publicVar.A.get());
    applyPresentation();
    readRecords();
}

void weightChart::readRecords()
{
    // Asked again from inside the wait of a read under way: read once more
    // after it, unless that wait was stopped (the whole action ends).
    if (reading_) {
        readAgain_ = true;
        return;
    }
    {
        const QScopedValueRollback busy(reading_, true);
        do {
            readAgain_ = false;
            if (state_.mode != charts::Mode::None) cache_.points(connection(), state_);
        } while (readAgain_ && !guiWait::actionStopped());
    }
    picChart->update();
}

void weightChart::readAfterPaint()
{
    if (std::exchange(readAsked_, true)) return;
    // Tied to the chart: a chart gone meanwhile is not reached.
    QTimer::singleShot(0, this, [this] {
        guiWait::afterWaits(this, [this] {
            readAsked_ = false;
            readRecords();
        });
    });
}

void weightChart::optCompare_Action(int index)
{
    const QString criteria = criteriaOf(index, state_.mode);
    if (!criteria.isEmpty()) state_.criteria = criteria;
    readRecords();
}

void weightChart::scrollChart_ValueChanged(int value)
{
    state_.span = std::max(1, value);
    picChart->update();
}

void weightChart::chkShowPregnant_Action(bool checked)
{
    state_.pregnantShown = checked;
    readRecords();
}

void weightChart::applyPresentation()
{
    const User* user = settings();
    state_.weightMeasure = user ? user->weightMeasure : QStringLiteral("kilograms");
    // Without a mode the captions stand as designed, at the text size too.
    if (state_.mode != charts::Mode::None) presentMode();
    fitCaptions();
}

void weightChart::presentMode()
{
    // A life expectancy of 0 still leaves one day to show.
    const User* user = settings();
    const qint64 lifeYears = user ? user->lifeYears : 0;
    scrollChart->setMaximum(static_cast<int>(std::clamp<qint64>(lifeYears * 365, 1, 1'000'000)));
    const bool weight = state_.mode == charts::Mode::Weight;
    const auto present = [this](int index, bool visible, const QString& caption, const char* tooltip) {
        QRadioButton* button = optCompare(index);
        button->setVisible(visible);
        button->setText(caption);
        button->setToolTip(gl(tooltip));
    };
    const QString& name = state_.subject.titleName;
    if (weight) {
        present(0, true, name, "Subject animal only");
        present(1, true, gl("Litter"), "Same parents and birth date");
        present(2, true, gl("Siblings"), "Same parents but may have different birth dates");
        present(3, true, gl("All Records"), "All weight records");
        present(4, true, gl("All") + QLatin1Char(' ') + state_.subject.sex, "Same sex as subject animal");
    } else {
        present(0, true, name, "All records for this animal only");
        present(1, false, gl("Litter"), "");
        present(2, true, gl("Siblings"), "All records for animals with same mother and father");
        present(3, true, gl("All Records"), "All records for this product");
        present(4, false, gl("All") + QLatin1Char(' ') + state_.subject.sex, "");
    }
    chkShowPregnant->setVisible(weight);
}

void weightChart::fitCaptions()
{
    // The boxes keep their designed widths: a caption or label too long for
    // its box at the program's text size (a long name, a long translation,
    // the largest text size) is set smaller, and the next caption starts from the program's size again.
    // They are designed in the standard font: a font set here keeps to it,
    // not to a family the chart's container shows at the time (which a
    // control's font counts as its own once set), so a later change of the
    // container's family or of the text size leaves their family alone.
    std::vector<QWidget*> captions(compareButtons_.begin(), compareButtons_.end());
    captions.insert(captions.end(), {chkShowPregnant, lblCompare, Label1});
    for (QWidget* control : captions) {
        control->setFont(standardFont(control->font(), publicVar.gIntFontSize));
        textFit::fitText(control, smallestCaptionSize);
        control->setFont(standardFont(control->font(), control->font().pointSize()));
    }
}

void weightChart::followPalette()
{
    dark_ = darkmode::isDark(palette());
    state_.foreColor = dark_ ? QColor(255, 255, 255) : QColor(0, 0, 0);
    update();
}

void weightChart::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) followPalette();
    // The family around the chart changed (its tab takes the standard font
    // once the window opens): the captions are fitted in the font they show.
    if (event->type() == QEvent::FontChange && chkShowPregnant) fitCaptions();
    QWidget::changeEvent(event);
}

void weightChart::paintEvent(QPaintEvent*)
{
    const QColor background = dark_ ? QColor(0, 0, 0) : backColor_;
    if (!background.isValid()) return;
    QPainter painter(this);
    painter.fillRect(rect(), background);
}

void weightChart::setHerdSource(std::function<std::shared_ptr<Herd>()> herd) { herdSource_ = std::move(herd); }

std::shared_ptr<db::Connection> weightChart::connection() const
{
    const std::shared_ptr<Herd> open = herdSource_ ? herdSource_() : nullptr;
    return open ? open->sharedConnection() : nullptr;
}

const User* weightChart::settings() const
{
    const std::shared_ptr<Herd> open = herdSource_ ? herdSource_() : nullptr;
    return open ? &open->user() : nullptr;
}

bool weightChart::chartWeights(Graphics& g)
{
    return state_.mode == charts::Mode::Weight && charts::drawWeightChart(g, cache_.kept(), state_);
}

bool weightChart::chartProduce(Graphics& g)
{
    return state_.mode == charts::Mode::Produce && charts::drawProduceChart(g, cache_.kept(), state_);
}

bool weightChart::drawWith(Graphics& g, const charts::ChartState& state) const
{
    return charts::drawChart(g, cache_.kept(), state);
}

void weightChart::picChart_Paint(Graphics& g)
{
    // What was read is drawn; records written since (a state set without a
    // read) are read after the paint, which then draws them.
    drawWith(g, state_);
    if (state_.mode != charts::Mode::None && cache_.stale(connection(), state_)) readAfterPaint();
}

void weightChart::printChart()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    messages::msgBox(gl("To use the maximum space for your printout please set ALL MARGINS to 6mm or 1/4 inch in the "
                        "next dialog for paper output or 0mm for pdf output."));
    if (!printDialogs::pageSetup(printer, window())) return;
    if (!printDialogs::print(printer, window())) return;
    readRecords();
    QPainter painter;
    if (!painter.begin(&printer)) {
        Error::writeErrorLog(QStringLiteral("weightChart.printChart"), QStringLiteral("the printer did not start"));
        return;
    }
    // Paper is white whatever the desktop's look.
    charts::ChartState paper = state_;
    paper.foreColor = QColor(0, 0, 0);
    PainterGraphics graphics(painter);
    if (!drawWith(graphics, paper))
        Error::writeErrorLog(QStringLiteral("weightChart.printChart"), QStringLiteral("the chart was not drawn whole"));
    painter.end();
}
