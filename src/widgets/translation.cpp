#include "widgets/translation.h"

#include "widgets/publicvar.h"
#include "widgets/controls/rectanglecontrol.h"
#include "widgets/controls/tabpanel.h"
#include "base/language.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QVariant>

#include <algorithm>

namespace language {
namespace {

const char* const controlIndexProperty = "controlIndex";

// One pass over a window: the size its controls take, and whether their texts
// go through gl (a later size change leaves them as they stand).
struct Pass {
    int size = 0;
    bool translate = true;
};

constexpr QFont::ResolveProperties familyBits =
    QFont::ResolveProperties(QFont::FamilyResolved | QFont::FamiliesResolved);

int pointSize(int size)
{
    return std::max(1, size);
}

// The control's own font at the given size, keeping its family if it has one.
void setSize(QWidget* control, int size)
{
    QFont font = control->font();
    font.setPointSize(pointSize(size));
    control->setFont(font);
}

// The standard font at the given size: an explicit family is dropped, so the
// inherited one shows again.
void setStandardFont(QWidget* control, int size)
{
    QFont font = control->font();
    font.setPointSize(pointSize(size));
    font.setResolveMask(font.resolveMask() & ~familyBits);
    control->setFont(font);
}

bool holdsNoTranslation(const QString& text)
{
    return text.contains(QLatin1String("_nl"), Qt::CaseInsensitive);
}

// The program's text behind what a control shows under `key` (its text, a
// tab's caption): what it showed before it was first translated, while it
// still shows that translation; a text set since by code is the program's
// anew. So a second pass follows a changed or cleared language file instead
// of looking up a substitute as if it were the program's text.
QString programText(QObject* control, const QByteArray& key, const QString& shown)
{
    const QVariant lastShown = control->property(("shownText:" + key).constData());
    if (lastShown.isValid() && lastShown.toString() == shown)
        return control->property(("programText:" + key).constData()).toString();
    return shown;
}

QString retranslated(QObject* control, const QByteArray& key, const QString& shown)
{
    const QString program = programText(control, key, shown);
    const QString text = gl(program);
    control->setProperty(("programText:" + key).constData(), program);
    control->setProperty(("shownText:" + key).constData(), text);
    return text;
}

// The text through gl, unless the control's name marks it as kept or the
// pass sets sizes only.
QString translated(const Pass& pass, QWidget* control, const QString& text, const QByteArray& key = "text")
{
    return !pass.translate || holdsNoTranslation(control->objectName()) ? text : retranslated(control, key, text);
}

QByteArray tabKey(int index)
{
    return "tab" + QByteArray::number(index);
}

bool isTitleKept(const QWidget* window)
{
    const QString title = window->windowTitle();
    if (holdsNoTranslation(title) || holdsNoTranslation(window->objectName())) return true;
    bool isNumber = false;
    title.trimmed().toDouble(&isNumber);
    return isNumber;
}

void handleLabel(QLabel* label, const Pass& pass)
{
    const int size = pass.size;
    if (!usesStandardFont(label)) return;
    const int index = controlIndex(label);
    if (index > 30 && index < 63) {
        setStandardFont(label, size - 1);
        return;
    }
    setStandardFont(label, size);
    if (pass.translate) label->setText(translated(pass, label, label->text()));
}

void handleTabs(QTabWidget* tabs, const Pass& pass)
{
    const int size = pass.size;
    setSize(tabs, size);
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setTabText(i, translated(pass, tabs, tabs->tabText(i), tabKey(i)));
        setStandardFont(tabs, size);
    }
}

void visitChildren(QWidget* parent, const Pass& pass);

// Handles one control; returns whether its children are controls of the window too.
bool handleControl(QWidget* control, const Pass& pass)
{
    const int size = pass.size;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        handleLabel(label, pass);
        return false;
    }
    if (qobject_cast<QLineEdit*>(control)) {
        setSize(control, size);
        return false;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        setSize(button, size);
        button->setText(translated(pass, button, button->text()));
        setStandardFont(button, size);
        return false;
    }
    if (auto* group = qobject_cast<QGroupBox*>(control)) {
        setSize(group, size);
        group->setTitle(translated(pass, group, group->title()));
        setStandardFont(group, size);
        return true;
    }
    if (auto* panel = qobject_cast<TabPanel*>(control)) {
        setStandardFont(panel, size);
        for (int i = 0; i < panel->pageCount(); ++i) {
            panel->setCaption(i, translated(pass, panel, panel->caption(i), tabKey(i)));
            visitChildren(panel->page(i), pass);
        }
        return false;
    }
    if (qobject_cast<RectangleControl*>(control)) return true;
    if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
        handleTabs(tabs, pass);
        for (int i = 0; i < tabs->count(); ++i) visitChildren(tabs->widget(i), pass);
        return false;
    }
    if (auto* scroll = qobject_cast<QScrollArea*>(control)) {
        if (scroll->widget()) visitChildren(scroll->widget(), pass);
        return false;
    }
    if (qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractItemView*>(control)
        || qobject_cast<QTextEdit*>(control) || qobject_cast<QPlainTextEdit*>(control)) {
        setSize(control, size);
        setStandardFont(control, size);
        return false;
    }
    // Containers are walked into; any other widget with children of its own
    // (a composite control such as a date edit or a slider) is left whole.
    const bool isContainer = qobject_cast<QStackedWidget*>(control) || qobject_cast<QSplitter*>(control)
                             || control->metaObject() == &QWidget::staticMetaObject
                             || control->metaObject() == &QFrame::staticMetaObject;
    return isContainer;
}

void visitChildren(QWidget* parent, const Pass& pass)
{
    const QObjectList children = parent->children();
    for (QObject* child : children) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow()) continue;
        if (handleControl(control, pass)) visitChildren(control, pass);
    }
}

} // namespace

void setControlIndex(QWidget* control, int index)
{
    if (control) control->setProperty(controlIndexProperty, index);
}

int controlIndex(const QWidget* control)
{
    if (!control) return -1;
    const QVariant value = control->property(controlIndexProperty);
    return value.isValid() ? value.toInt() : -1;
}

bool usesStandardFont(const QWidget* control)
{
    return control && (control->font().resolveMask() & familyBits) == 0;
}

void setLanguageAndFontSize(QWidget* window)
{
    if (!window) return;
    if (!isTitleKept(window)) window->setWindowTitle(retranslated(window, "title", window->windowTitle()));
    visitChildren(window, {.size = publicVar.gIntFontSize});
}

void setFontSize(QWidget* window)
{
    if (window) visitChildren(window, {.size = publicVar.gIntFontSize, .translate = false});
}

} // namespace language
