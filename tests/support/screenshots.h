#pragma once
// Pictures of the whole screen for a person to look at: taken only when
// OSTREVANE_SHOTS names a folder and the tests run on a real display (Xvfb),
// where the screen holds the windows as the desktop shows them. They check
// nothing.

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace screenshots {

inline void saveScreen(const QString& name)
{
    const QString folder = qEnvironmentVariable("OSTREVANE_SHOTS");
    if (folder.isEmpty() || QGuiApplication::platformName() == QLatin1String("offscreen")) return;
    // A closed window waiting for its deletion may go while another is awaited.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) windows << window;
    for (const QPointer<QWidget>& window : windows) {
        if (window && window->isVisible() && window->windowHandle())
            (void)QTest::qWaitForWindowExposed(window->windowHandle());
    }
    // Let the windows paint what they were asked to before the picture.
    QApplication::processEvents();
    QTest::qWait(300);
    QApplication::processEvents();
    QDir().mkpath(folder);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(shot.save(QDir(folder).filePath(name + QStringLiteral(".png")))) << name.toStdString();
}

} // namespace screenshots
