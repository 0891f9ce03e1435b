#include "windows/toolwindow/toolwindow.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/herd/herd.h"
#include "widgets/menuaddedit.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"
#include "windows/layout/layoutbuilder.h"

#include <QLayout>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace toolwindow {

namespace {

QString text(const char* value)
{
    return QString::fromUtf8(value);
}

// A plain window holds its menu bar and fixed area in a column that keeps
// their size.
QVBoxLayout* makeColumn(QWidget& window, const Spec& spec)
{
    if (qobject_cast<QMainWindow*>(&window) || spec.content != Content::Fixed) return nullptr;
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSizeConstraint(QLayout::SetFixedSize);
    return column;
}

// The area the layout's coordinates start from: the central widget of a
// main window, the column's area, or the window itself.
QWidget* makeContent(QWidget& window, const Spec& spec, QVBoxLayout* column)
{
    if (spec.content == Content::OnWindow) {
        window.setFixedSize(spec.designWidth, spec.designHeight);
        return &window;
    }
    auto* content = new QWidget(&window);
    content->setObjectName(QStringLiteral("content"));
    if (auto* main = qobject_cast<QMainWindow*>(&window)) main->setCentralWidget(content);
    if (spec.content == Content::Fixed) {
        content->setFixedSize(spec.designWidth, spec.designHeight);
        if (QLayout* frame = window.layout(); frame && spec.fixedFrame) frame->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        // Placed at the design size; the lists follow the window from there,
        // so a smaller screen takes shorter lists rather than a scrolled window.
        content->resize(spec.designWidth, spec.designHeight);
        if (spec.leastContent.isValid()) content->setMinimumSize(spec.leastContent);
    }
    if (column) column->addWidget(content);
    return content;
}

} // namespace

Frame::Frame(QWidget& window, const Spec& spec, HerdSource herd) : window_(window), spec_(spec)
{
    window.setObjectName(text(spec.name));
    if (spec.deleteOnClose) window.setAttribute(Qt::WA_DeleteOnClose);
    window.setWindowFlags(spec.flags);
    QVBoxLayout* column = makeColumn(window, spec);
    if (spec.menuBar) menu_ = MenuAddEdit::attachTo(&window);
    window.setWindowTitle(text(spec.title));
    content_ = makeContent(window, spec, column);
    builder_ = std::make_unique<layout::Builder>(&window, content_, std::move(herd));
    for (const CustomClass& custom : spec.customClasses) builder_->addCustomClass(text(custom.name), custom.make);
    static const std::vector<layout::ListSpec> noLists;
    builder_->build(spec.layout(), spec.lists ? spec.lists() : noLists);
    if (spec.tabOrder) builder_->applyTabOrder();
}

Frame::~Frame() = default;

const layout::ControlRegistry& Frame::registry() const
{
    return builder_->registry();
}

void Frame::finish()
{
    applyTexts();
    sizeToDesign();
}

void Frame::applyTexts()
{
    if (spec_.texts == Texts::AsLaidOut) return;
    language::setLanguageAndFontSize(&window_);
    if (spec_.texts == Texts::LanguageOnly) return;
    for (QObject* object : registry().inCreationOrder())
        if (auto* control = qobject_cast<QWidget*>(object)) textFit::fitText(control, textFit::smallestTextSize);
}

// A growing area starts at the design size, below the window's own bars.
void Frame::sizeToDesign()
{
    if (spec_.content != Content::Growing) return;
    int bars = 0;
    if (auto* main = qobject_cast<QMainWindow*>(&window_); main && spec_.menuBar) bars += main->menuBar()->sizeHint().height();
    for (QObject* object : registry().inCreationOrder())
        if (auto* toolbar = qobject_cast<QToolBar*>(object)) bars += toolbar->sizeHint().height();
    window_.resize(spec_.designWidth, spec_.designHeight + bars);
}

void Frame::showCentred(QWidget& window)
{
    mysystem::centreMe(&window, false);
    window.raise();
    window.activateWindow();
}

bool herdOpen(const std::shared_ptr<Herd>& herd)
{
    return herd && herd->connection().isOpen();
}

const User* herdSettings(const std::shared_ptr<Herd>& herd)
{
    return herd ? herd->sharedUser().get() : nullptr;
}

bool databaseOpenOrSay(const std::shared_ptr<Herd>& herd)
{
    if (herdOpen(herd)) return true;
    messages::msgBox(language::gl(QStringLiteral("Please open a database first")));
    return false;
}

} // namespace toolwindow
