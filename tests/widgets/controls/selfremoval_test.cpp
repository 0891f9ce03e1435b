// Our controls whose own event's handler removes them at once: a list that
// rebuilds itself from a press on one of its rows, or from a command of a
// row's menu. Neither the control nor its menu is touched once it is gone.
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Chooses the first item of the menu that is running, once it runs.
void chooseFirstItemOfTheNextMenu(QObject* context)
{
    QTimer::singleShot(0, context, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || menu->actions().isEmpty()) return;
        menu->setActiveAction(menu->actions().first());
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

void rightClick(QWidget* control)
{
    chooseFirstItemOfTheNextMenu(control->parent());
    const QPoint at(2, 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
    QCoreApplication::sendEvent(control, &event);
}

// A control with a one-item menu whose command removes the control.
template <typename Control>
QWidget* removedByItsMenu(QWidget* parent)
{
    auto* control = new Control(parent);
    QObject::connect(control, &Control::constructContextualMenu, control,
                     [](QMenu* menu, int, int) { menu->addAction(QStringLiteral("Remove")); });
    QObject::connect(control, &Control::contextualMenuAction, parent, [control](QAction*) { delete control; });
    return control;
}

TEST(SelfRemoval, AControlRemovedByTheHandlerOfItsOwnEventIsLeftAlone)
{
    struct Case {
        const char* name;
        std::function<QWidget*(QWidget* parent)> make;
        std::function<void(QWidget* control)> act;
    };
    const std::vector<Case> cases{
        {"a label removed by its press",
         [](QWidget* parent) {
             auto* label = new Label(parent);
             QObject::connect(label, &Label::mouseDown, parent, [label](int, int) { delete label; });
             return label;
         },
         [](QWidget* control) { QTest::mousePress(control, Qt::LeftButton, {}, QPoint(2, 2)); }},
        {"a label removed by its release",
         [](QWidget* parent) {
             auto* label = new Label(parent);
             QObject::connect(label, &Label::mouseUp, parent, [label](int, int) { delete label; });
             return label;
         },
         [](QWidget* control) {
             QTest::mousePress(control, Qt::LeftButton, {}, QPoint(2, 2));
             QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(2, 2));
         }},
        {"a text field removed by its press",
         [](QWidget* parent) {
             auto* field = new TextField(parent);
             QObject::connect(field, &TextField::mouseDown, parent, [field](int, int) { delete field; });
             return field;
         },
         [](QWidget* control) { QTest::mousePress(control, Qt::LeftButton, {}, QPoint(2, 2)); }},
        {"a label removed by its menu", removedByItsMenu<Label>, rightClick},
        {"a group removed by its menu", removedByItsMenu<GroupBox>, rightClick},
        {"a picture button removed by its menu", removedByItsMenu<PictureButton>, rightClick},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(200, 100);
        const QPointer<QWidget> control = c.make(&window);
        control->setGeometry(10, 10, 100, 30);
        window.show();
        c.act(control);
        EXPECT_TRUE(control.isNull());
        EXPECT_TRUE(window.findChildren<QMenu*>().isEmpty());
    }
}

} // namespace
