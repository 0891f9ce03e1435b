#include "windows/layout/layoutbuilder.h"

#include "base/pictures.h"
#include "widgets/toolbar1.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/controls/recordlist.h"
#include "widgets/controls/rectanglecontrol.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/controls/uxsplitter.h"
#include "widgets/lplistboxprinter.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"
#include "windows/layout/anchors.h"
#include "widgets/animalselectionlist.h"
#include "widgets/ccpedigree.h"
#include "widgets/contactchooser.h"
#include "widgets/lineageviews.h"
#include "widgets/logochooser.h"
#include "widgets/namechooser.h"
#include "widgets/picturechooser.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>
#include <utility>

namespace layout {
namespace {

QString str(const char* text)
{
    return QString::fromUtf8(text ? text : "");
}

// A parent's name as the tab order knows it: a set member by name and index.
QString parentKey(const QString& name, int index)
{
    return index < 0 ? name : name + QLatin1Char('#') + QString::number(index);
}

QRect designRectOf(const ControlSpec& spec)
{
    return QRect(spec.left, spec.top, spec.width, spec.height);
}

[[noreturn]] void fail(const ControlSpec& spec, const QString& why)
{
    throw std::runtime_error(QStringLiteral("control %1 (%2): %3")
                                 .arg(str(spec.name))
                                 .arg(spec.order)
                                 .arg(why)
                                 .toStdString());
}

// The shared containers that read the herd: made with the window's source of it.
QWidget* makeChooser(const QString& className, QWidget* parent, const HerdSource& herd)
{
    if (className == QLatin1String("pictureChooser")) return new pictureChooser(herd, parent);
    if (className == QLatin1String("nameChooser")) return new nameChooser(herd, parent);
    if (className == QLatin1String("contactChooser")) return new contactChooser(herd, parent);
    if (className == QLatin1String("AnimalSelectionList")) return new AnimalSelectionList(herd, parent);
    if (className == QLatin1String("logoChooser")) return new logoChooser(herd, parent);
    return nullptr;
}

QWidget* makeShared(const QString& className, QWidget* parent)
{
    using Factory = std::function<QWidget*(QWidget*)>;
    static const QHash<QString, Factory> factories = {
        {QStringLiteral("ccPedigree"), [](QWidget* p) -> QWidget* { return new ccPedigree(p); }},
        {QStringLiteral("ccPedigreeSeven"), [](QWidget* p) -> QWidget* { return new ccPedigreeSeven(p); }},
        {QStringLiteral("familyTreeview"), [](QWidget* p) -> QWidget* { return new familyTreeview(p); }},
        {QStringLiteral("DescendantsTreeview"), [](QWidget* p) -> QWidget* { return new DescendantsTreeview(p); }},
        {QStringLiteral("DescendantsTable"), [](QWidget* p) -> QWidget* { return new DescendantsTable(p); }},
    };
    const auto found = factories.constFind(className);
    return found == factories.constEnd() ? nullptr : (*found)(parent);
}

QColor colourOf(const std::optional<Rgb>& rgb)
{
    return rgb ? QColor(rgb->red, rgb->green, rgb->blue) : QColor();
}

Qt::Alignment alignmentOf(Align align)
{
    switch (align) {
    case Align::Centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void applyFont(QWidget* control, const Props& props)
{
    const bool custom = props.font || props.fontSize > 0 || props.bold || props.italic || props.underline;
    if (!custom) return;
    // Only what the row sets: the rest stays inherited, so a container's
    // family does not become a family of the control's own.
    QFont font;
    font.setResolveMask(0);
    if (props.font) {
        const QString family = str(props.font);
        font.setFamily(family);
        // A fixed-width design font missing here still shows fixed-width.
        if (family == QLatin1String("Consolas")) {
            font.setFamilies({family, QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")});
            font.setStyleHint(QFont::TypeWriter);
        }
    }
    if (props.fontSize > 0) font.setPointSize(props.fontSize);
    if (props.bold) font.setBold(true);
    if (props.italic) font.setItalic(true);
    if (props.underline) font.setUnderline(true);
    control->setFont(font);
}

void applyTextColour(QWidget* control, const Props& props)
{
    if (!props.textColor) return;
    const QColor colour = colourOf(props.textColor);
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    control->setPalette(palette);
}

QStringList lines(const QString& text)
{
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QStringList texts(const std::vector<const char*>& items)
{
    QStringList result;
    for (const char* item : items) result << str(item);
    return result;
}

void applyLabel(QLabel* label, const QString& text, const Props& props)
{
    // Labels show names and notes from the database: never rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    const Qt::Alignment align = alignmentOf(props.align);
    label->setAlignment(props.multiline || props.fromTop ? (align & ~Qt::AlignVCenter) | Qt::AlignTop : align);
    label->setWordWrap(props.multiline);
    if (props.selectable) label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (props.picture) {
        label->setPixmap(props.picture());
        label->setScaledContents(props.stretched);
    }
}

void applyComboBox(ComboBox* combo, const QString& text, const Props& props)
{
    combo->setEditable(props.editable);
    // Typed text is completed from the list only where the design asks.
    if (combo->isEditable() && !props.autoComplete) combo->setCompleter(nullptr);
    combo->addItems(texts(props.items));
    combo->setCurrentIndex(props.listIndex.value_or(combo->count() > 0 ? 0 : -1));
    if (combo->isEditable() && !text.isEmpty()) combo->setEditText(text);
}

void applyRectangle(RectangleControl* rectangle, Kind kind, const Props& props)
{
    QColor fill = colourOf(props.fill);
    if (fill.isValid() && props.fillAlpha) fill.setAlpha(*props.fillAlpha);
    rectangle->setFillColor(fill);
    rectangle->setBorder(props.border.value_or(kind == Kind::Rectangle ? 1 : 0), colourOf(props.borderColor),
                         colourOf(props.borderColorBottomRight));
    rectangle->setCornerRadius(props.cornerRadius.value_or(kind == Kind::RoundRectangle ? 8 : 0));
    rectangle->setTransparentFill(props.transparent);
}

void applyRange(QAbstractSlider* range, Kind kind, const RangeProps& props)
{
    range->setOrientation(props.vertical ? Qt::Vertical : Qt::Horizontal);
    range->setRange(props.minimum, props.maximum);
    range->setSingleStep(props.lineStep);
    range->setPageStep(props.pageStep);
    range->setValue(props.value);
    range->setTracking(kind == Kind::ScrollBar || props.live);
    if (auto* slider = qobject_cast<QSlider*>(range))
        slider->setTickPosition(props.ticks ? QSlider::TicksBelow : QSlider::NoTicks);
}

void applySplitter(uxSplitter* bar, const Props& props)
{
    bar->MinBeforeArea = props.splitter.minBefore;
    bar->MinAfterArea = props.splitter.minAfter;
    bar->DockBefore = props.splitter.dockBefore.has_value();
    bar->DockBeforeSize = props.splitter.dockBefore.value_or(0);
    bar->DockAfter = props.splitter.dockAfter.has_value();
    bar->DockAfterSize = props.splitter.dockAfter.value_or(0);
    bar->BackColor = colourOf(props.fill);
    bar->HasBackColor = bar->BackColor.isValid();
}

void applyKind(QWidget* control, const ControlSpec& spec)
{
    const QString text = str(spec.text);
    const Props& props = spec.props;
    switch (spec.kind) {
    case Kind::TabPanel: {
        auto* panel = static_cast<TabPanel*>(control);
        panel->setCaptions(lines(text));
        const QSignalBlocker blocker(panel);
        if (props.selectedPage) panel->setValue(*props.selectedPage);
        break;
    }
    case Kind::GroupBox:
        static_cast<QGroupBox*>(control)->setTitle(text);
        break;
    case Kind::Label:
        applyLabel(static_cast<QLabel*>(control), text, props);
        break;
    case Kind::TextField: {
        auto* field = static_cast<QLineEdit*>(control);
        field->setText(text);
        field->setPlaceholderText(str(props.hint));
        field->setReadOnly(props.readOnly);
        if (props.password) field->setEchoMode(QLineEdit::Password);
        field->setAlignment(alignmentOf(props.align));
        break;
    }
    case Kind::TextArea: {
        auto* area = static_cast<QTextEdit*>(control);
        area->setAcceptRichText(false);
        area->setPlainText(text);
        area->setReadOnly(props.readOnly);
        area->setPlaceholderText(str(props.hint));
        break;
    }
    case Kind::PushButton:
        static_cast<QPushButton*>(control)->setText(text);
        break;
    case Kind::CheckBox:
    case Kind::RadioButton: {
        auto* button = static_cast<QAbstractButton*>(control);
        button->setText(text);
        button->setChecked(props.checked);
        break;
    }
    case Kind::ComboBox:
        applyComboBox(static_cast<ComboBox*>(control), text, props);
        break;
    case Kind::Canvas: {
        auto* canvas = static_cast<PictureButton*>(control);
        if (props.picture) canvas->setPicture(props.picture());
        canvas->setPressedLook(props.pressedLook);
        canvas->setFingerCursor(props.fingerCursor);
        if (props.fill) canvas->setFill(colourOf(props.fill));
        break;
    }
    case Kind::Rectangle:
    case Kind::RoundRectangle:
        applyRectangle(static_cast<RectangleControl*>(control), spec.kind, props);
        break;
    case Kind::Slider:
    case Kind::ScrollBar:
        applyRange(static_cast<QAbstractSlider*>(control), spec.kind, props.range);
        break;
    case Kind::HtmlViewer:
        static_cast<QTextBrowser*>(control)->setOpenLinks(false);
        break;
    case Kind::Splitter:
        applySplitter(static_cast<uxSplitter*>(control), props);
        break;
    default:
        break;
    }
}

} // namespace

QObject* ControlRegistry::find(const QString& name) const
{
    return singles_.value(name, nullptr);
}

QObject* ControlRegistry::find(const QString& name, int index) const
{
    const auto set = sets_.constFind(name);
    if (set == sets_.constEnd()) return nullptr;
    const auto member = set->find(index);
    return member == set->end() ? nullptr : member->second;
}

std::vector<QObject*> ControlRegistry::members(const QString& name) const
{
    std::vector<QObject*> result;
    const auto set = sets_.constFind(name);
    if (set == sets_.constEnd()) return result;
    for (const auto& [index, member] : *set) {
        if (index >= static_cast<int>(result.size())) result.resize(static_cast<size_t>(index) + 1, nullptr);
        result[static_cast<size_t>(index)] = member;
    }
    return result;
}

QButtonGroup* ControlRegistry::buttonGroup(const QString& setName) const
{
    return groups_.value(setName, nullptr);
}

QButtonGroup* ControlRegistry::buttonGroupOf(const QString& setName, int index) const
{
    auto* radio = qobject_cast<QRadioButton*>(find(setName, index));
    return radio ? radio->group() : nullptr;
}

QRect ControlRegistry::designRect(const QString& name) const
{
    const auto found = specs_.constFind(name);
    return found == specs_.constEnd() ? QRect() : designRectOf(*found);
}

QRect ControlRegistry::designRect(const QString& name, int index) const
{
    if (index < 0) return designRect(name);
    return memberRects_.value(parentKey(name, index));
}

const ControlSpec* ControlRegistry::spec(const QString& name) const
{
    const auto found = specs_.constFind(name);
    return found == specs_.constEnd() ? nullptr : &*found;
}

Builder::Builder(QWidget* window, QWidget* content, HerdSource herd)
    : window_(window), herd_(std::move(herd)), content_(content)
{
}

void Builder::addCustomClass(const QString& className, Factory factory)
{
    customClasses_.insert(className, std::move(factory));
}

std::vector<ControlSpec> compactRows(const std::vector<ControlSpec>& rows, const CompactArrangement& compact)
{
    QHash<QString, const Move*> moves;
    for (const Move& move : compact.moves) moves.insert(parentKey(str(move.name), move.index), &move);
    // How far each control went that takes its contents along; parents
    // come before their contents.
    QHash<QString, QPoint> shifts;
    std::vector<ControlSpec> placed = rows;
    for (ControlSpec& row : placed) {
        const QString key = parentKey(str(row.name), row.index);
        QPoint shift = *row.parent ? shifts.value(parentKey(str(row.parent), row.parentIndex)) : QPoint();
        if (const Move* move = moves.take(key)) {
            shift = QPoint(move->left - row.left, move->top - row.top);
            row.left = move->left;
            row.top = move->top;
            row.width = move->width;
            row.height = move->height;
        } else {
            row.left += shift.x();
            row.top += shift.y();
        }
        if (!shift.isNull()) shifts.insert(key, shift);
    }
    if (!moves.isEmpty()) {
        const QString unknown = moves.keys().join(QStringLiteral(", "));
        throw std::runtime_error(
            QStringLiteral("the compact arrangement moves %1, which is no control").arg(unknown).toStdString());
    }
    return placed;
}

int contentRoom(const QWidget* window)
{
    const QWidget* main = mysystem::mainWindow();
    const QRect available = mysystem::availableArea(main ? main : window);
    const QMargins frame = mysystem::frameMarginsOf(window, main);
    const QWidget* menuBar = nullptr;
    if (const auto* mainWindow = qobject_cast<const QMainWindow*>(window)) menuBar = mainWindow->menuWidget();
    else if (const QLayout* layout = window->layout()) menuBar = layout->menuBar();
    const int menuHeight = menuBar ? menuBar->sizeHint().height() : 0;
    return available.height() - frame.top() - frame.bottom() - menuHeight;
}

void Builder::fitToScreen(const QSize& design, const CompactArrangement& compact)
{
    if (design.height() <= contentRoom(window_)) {
        compact_.reset();
        content_->setFixedSize(design);
        return;
    }
    compact_ = compact;
    content_->setFixedSize(compact.width, compact.height);
}

void Builder::build(const std::vector<ControlSpec>& controls, const std::vector<ListSpec>& lists)
{
    for (const ListSpec& list : lists) listSpecs_.insert(str(list.name), list);
    const std::vector<ControlSpec> placed = compact_ ? compactRows(controls, *compact_) : controls;
    for (const ControlSpec& spec : placed) remember(make(spec), spec);
}

QWidget* Builder::parentFor(const ControlSpec& spec) const
{
    const QString parentName = str(spec.parent);
    if (parentName.isEmpty()) return content_;
    auto* parent = qobject_cast<QWidget*>(spec.parentIndex < 0 ? registry_.find(parentName)
                                                                : registry_.find(parentName, spec.parentIndex));
    if (!parent) fail(spec, QStringLiteral("parent %1 is not made yet").arg(parentKey(parentName, spec.parentIndex)));
    if (auto* panel = qobject_cast<TabPanel*>(parent); panel && spec.page > 0) {
        QWidget* page = panel->page(spec.page - 1);
        if (!page) fail(spec, QStringLiteral("page %1 of %2 does not exist").arg(spec.page).arg(parentName));
        return page;
    }
    return parent;
}

QPoint Builder::originOf(const ControlSpec& spec) const
{
    const QString parentName = str(spec.parent);
    return parentName.isEmpty() ? QPoint(0, 0) : registry_.designRect(parentName, spec.parentIndex).topLeft();
}

QObject* Builder::make(const ControlSpec& spec)
{
    const QString className = str(spec.className);
    switch (spec.kind) {
    case Kind::Timer:
        return new QTimer(window_);
    case Kind::NonVisual:
        // The list printer is the one helper with a class of its own.
        if (className == QLatin1String("lpListboxPrinter")) return new lpListboxPrinter(window_);
        return new QObject(window_);
    case Kind::Toolbar: {
        auto* mainWindow = qobject_cast<QMainWindow*>(window_);
        if (!mainWindow) fail(spec, QStringLiteral("a toolbar needs a main window"));
        auto* toolbar = new Toolbar1(mainWindow);
        mainWindow->addToolBar(Qt::TopToolBarArea, toolbar);
        return toolbar;
    }
    default:
        break;
    }
    QWidget* parent = parentFor(spec);
    QWidget* control = nullptr;
    switch (spec.kind) {
    case Kind::TabPanel: control = new TabPanel(parent); break;
    case Kind::GroupBox: control = new GroupBox(parent); break;
    case Kind::Label: control = new Label(parent); break;
    case Kind::TextField: control = new TextField(parent); break;
    case Kind::TextArea: control = new QTextEdit(parent); break;
    case Kind::PushButton: control = new QPushButton(parent); break;
    case Kind::CheckBox: control = new QCheckBox(parent); break;
    case Kind::RadioButton: control = new QRadioButton(parent); break;
    case Kind::ComboBox: control = new ComboBox(parent); break;
    case Kind::ListBox: control = new RecordList(parent); break;
    case Kind::Canvas: control = new PictureButton(parent); break;
    case Kind::Rectangle:
    case Kind::RoundRectangle: control = new RectangleControl(parent); break;
    case Kind::Slider: control = new Slider(parent); break;
    case Kind::ScrollBar: control = new QScrollBar(parent); break;
    case Kind::HtmlViewer: control = new QTextBrowser(parent); break;
    case Kind::Splitter: control = new uxSplitter(parent); break;
    case Kind::Custom: {
        const auto own = customClasses_.constFind(className);
        if (own != customClasses_.constEnd()) control = (*own)(parent);
        else if (!(control = makeChooser(className, parent, herd_))) control = makeShared(className, parent);
        if (!control) fail(spec, QStringLiteral("no control class %1").arg(className));
        break;
    }
    default:
        fail(spec, QStringLiteral("unknown kind"));
    }
    apply(control, spec);
    return control;
}

void Builder::apply(QWidget* control, const ControlSpec& spec)
{
    control->setGeometry(designRectOf(spec).translated(-originOf(spec)));
    control->setToolTip(str(spec.tooltip));
    control->setEnabled(spec.enabled);
    if (spec.props.noFocus) control->setFocusPolicy(Qt::NoFocus);
    if (spec.props.takesFocus) control->setFocusPolicy(Qt::StrongFocus);
    if (spec.props.clickFocus) control->setFocusPolicy(Qt::ClickFocus);
    if (spec.props.passesPointer) control->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (spec.props.opaque) control->setAutoFillBackground(true);
    if (spec.index >= 0) language::setControlIndex(control, spec.index);
    applyFont(control, spec.props);
    applyTextColour(control, spec.props);
    applyKind(control, spec);
    if (spec.kind == Kind::ListBox) {
        const auto columns = listSpecs_.constFind(str(spec.name));
        if (columns == listSpecs_.constEnd()) fail(spec, QStringLiteral("no columns for the list"));
        applyList(static_cast<RecordList*>(control), *columns);
    }
    AnchorKeeper::attach(control, spec.anchors);
    control->setVisible(spec.visible);
}

namespace {

// A list box whose widths are not set shares its width among its columns
// rather than giving each a default width that cuts its texts.
QString widthsOrShares(const ListSpec& columns)
{
    if (*columns.widths || columns.columns < 1) return QString::fromUtf8(columns.widths);
    QStringList shares;
    for (int column = 0; column < columns.columns; ++column) shares << QStringLiteral("*");
    return shares.join(QLatin1Char(','));
}

} // namespace

void Builder::applyList(RecordList* list, const ListSpec& columns)
{
    list->setColumnCount(columns.columns);
    if (!columns.headings.empty()) list->setHeadings(texts(columns.headings));
    list->setHeadingVisible(columns.headingVisible);
    list->setColumnWidthsText(widthsOrShares(columns));
    list->setMultiSelect(columns.multiSelect);
    list->setAlternateRows(columns.alternateRows);
    list->setGridLines(static_cast<int>(columns.gridLines));
    registry_.lists_.push_back(list);
}

void Builder::remember(QObject* control, const ControlSpec& spec)
{
    const QString name = str(spec.name);
    control->setObjectName(name);
    if (auto* timer = qobject_cast<QTimer*>(control)) {
        timer->setInterval(spec.props.timer.period);
        timer->setSingleShot(spec.props.timer.mode == TimerMode::Single);
        if (spec.props.timer.mode == TimerMode::Repeat) timer->start();
    }
    registry_.order_.push_back(control);
    if (auto* widget = qobject_cast<QWidget*>(control); widget && spec.kind != Kind::Toolbar) {
        tabStops_.push_back({widget, name, spec.index >= 0, parentKey(name, spec.index),
                             parentKey(str(spec.parent), spec.parentIndex), spec.page, spec.props.tabIndex,
                             spec.order});
    }
    if (spec.index < 0) {
        if (registry_.singles_.contains(name)) fail(spec, QStringLiteral("the name is taken"));
        registry_.singles_.insert(name, control);
        registry_.specs_.insert(name, spec);
        return;
    }
    auto& set = registry_.sets_[name];
    if (set.count(spec.index)) fail(spec, QStringLiteral("index %1 is taken").arg(spec.index));
    set[spec.index] = control;
    if (!registry_.specs_.contains(name)) registry_.specs_.insert(name, spec);
    registry_.memberRects_.insert(parentKey(name, spec.index), designRectOf(spec));
    if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        // Members under one parent (and page) form one group; a member placed
        // elsewhere forms a group of its own, as buttons on different
        // parents exclude each other nowhere else either.
        const QString where = parentKey(str(spec.parent), spec.parentIndex) + QLatin1Char('/') +
                              QString::number(spec.page);
        const QString key = name + QLatin1Char('\n') + where;
        QButtonGroup* group = registry_.groups_.value(key, nullptr);
        if (!group) {
            group = new QButtonGroup(window_);
            group->setObjectName(name + QStringLiteral("Group"));
            registry_.groups_.insert(key, group);
            if (!registry_.groups_.contains(name)) registry_.groups_.insert(name, group);
        }
        group->addButton(radio, spec.index);
    }
}

QWidget* Builder::addSetMember(const QString& setName)
{
    const ControlSpec* first = registry_.spec(setName);
    if (!first || first->index < 0) return nullptr;
    ControlSpec spec = *first;
    const auto& set = registry_.sets_[setName];
    spec.index = set.empty() ? 0 : set.rbegin()->first + 1;
    auto* control = qobject_cast<QWidget*>(make(spec));
    remember(control, spec);
    return control;
}

void Builder::forgetSetMembers(const QString& setName, int firstIndex)
{
    auto& set = registry_.sets_[setName];
    for (auto member = set.lower_bound(firstIndex); member != set.end();) {
        auto& order = registry_.order_;
        order.erase(std::remove(order.begin(), order.end(), member->second), order.end());
        QObject* forgotten = member->second;
        tabStops_.erase(std::remove_if(tabStops_.begin(), tabStops_.end(),
                                       [forgotten](const TabStop& stop) { return stop.control == forgotten; }),
                        tabStops_.end());
        member = set.erase(member);
    }
}

void Builder::applyTabOrder()
{
    std::vector<QWidget*> chain;
    appendTabChain(QString(), 0, chain);
    for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void Builder::appendTabChain(const QString& parent, int page, std::vector<QWidget*>& chain) const
{
    std::vector<const TabStop*> stops;
    for (const TabStop& stop : tabStops_) {
        if (stop.control && stop.parent == parent && stop.page == page) stops.push_back(&stop);
    }
    // Rows without a tab number follow the numbered ones in creation order.
    const auto key = [](const TabStop* stop) {
        return std::pair(stop->tabIndex.value_or(std::numeric_limits<int>::max()), stop->order);
    };
    std::stable_sort(stops.begin(), stops.end(),
                     [&key](const TabStop* a, const TabStop* b) { return key(a) < key(b); });
    for (const TabStop* stop : stops) {
        appendFocusTargets(stop->control, chain);
        appendTabChain(stop->key, 0, chain);
        if (stop->inSet) continue; // no tab panel is a set member
        if (const auto* panel = qobject_cast<const TabPanel*>(stop->control.data())) {
            for (int pageNumber = 1; pageNumber <= panel->pageCount(); ++pageNumber)
                appendTabChain(stop->key, pageNumber, chain);
        }
    }
}

// The control itself when it takes focus by Tab; otherwise the parts of a
// composite control that do (a chooser's fields and buttons, a tab panel's
// tab row), leaving the controls of the tables to their own rows.
void Builder::appendFocusTargets(QWidget* control, std::vector<QWidget*>& chain) const
{
    if (control->focusPolicy() & Qt::TabFocus) {
        chain.push_back(control);
        return;
    }
    for (QObject* child : control->children()) {
        auto* part = qobject_cast<QWidget*>(child);
        if (!part || part->isWindow()) continue;
        const bool madeByRow = std::any_of(tabStops_.begin(), tabStops_.end(),
                                           [part](const TabStop& stop) { return stop.control == part; });
        if (!madeByRow) appendFocusTargets(part, chain);
    }
}

} // namespace layout
