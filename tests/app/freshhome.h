#pragma once
// A fresh temporary HOME with its own Documents, data and configuration
// folders for one test, and a clean program-wide state; everything comes back
// when the fixture goes. The main window of the test is closed first.

#include "widgets/publicvar.h"
#include "windows/mainwindow/frmtree.h"
#include "support/publicvarguard.h"
#include "support/testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

class FreshHome {
public:
    FreshHome()
    {
        EXPECT_TRUE(dir_.isValid());
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            const char* old = std::getenv(name);
            saved_.push_back({name, old ? std::optional<QByteArray>(old) : std::nullopt});
        }
        const QByteArray home = QFile::encodeName(dir_.path());
        setenv("HOME", home.constData(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/.config").constData(), 1);
        setenv("XDG_DATA_HOME", (home + "/.local/share").constData(), 1);
        publicVar = PublicVar();
    }
    ~FreshHome()
    {
        closeMainWindow();
        for (const auto& [name, value] : saved_) {
            if (value) setenv(name, value->constData(), 1);
            else unsetenv(name);
        }
    }
    FreshHome(const FreshHome&) = delete;
    FreshHome& operator=(const FreshHome&) = delete;

    static void closeMainWindow()
    {
        if (frmTree* w = frmTree::existing()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString home() const { return dir_.path(); }
    QString documents() const { return dir_.filePath(QStringLiteral("Documents")); }
    QString dataFolder() const { return QDir(documents()).filePath(QStringLiteral("Velmoran")); }
    QString appData() const { return dir_.filePath(QStringLiteral(".local/share/Velmoran")); }
    QString configPath() const { return QDir(appData()).filePath(QStringLiteral("config")); }

private:
    PublicVarGuard guard_;
    QTemporaryDir dir_;
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

// Lines of a text file without the final empty one.
inline QStringList fileLines(const QString& path)
{
    QString text = QString::fromUtf8(testfiles::readFile(path));
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}
