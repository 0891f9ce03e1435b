#include "support/testscreen.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstdio>

namespace testSession {

QSize requestedScreenSize()
{
    static const QRegularExpression form(QStringLiteral(R"(^(\d+)x(\d+)$)"));
    const QRegularExpressionMatch match = form.match(qEnvironmentVariable("OSTREVANE_TEST_SCREEN"));
    if (!match.hasMatch()) return {1280, 800};
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

TestScreen::TestScreen() : configuration_(QDir::tempPath() + QStringLiteral("/ostrevane-screen-XXXXXX.json"))
{
    // Headless either way: asked for, or no display to run on.
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (platform != QLatin1String("offscreen") && !(platform.isEmpty() && noDisplay)) return;
    const QSize size = requestedScreenSize();
    const QJsonObject screen{{QStringLiteral("name"), QStringLiteral("test")},
                             {QStringLiteral("x"), 0},
                             {QStringLiteral("y"), 0},
                             {QStringLiteral("width"), size.width()},
                             {QStringLiteral("height"), size.height()},
                             {QStringLiteral("logicalDpi"), 96},
                             {QStringLiteral("logicalBaseDpi"), 96},
                             {QStringLiteral("dpr"), 1}};
    const QByteArray text = QJsonDocument(QJsonObject{{QStringLiteral("screens"), QJsonArray{screen}}}).toJson();
    if (!configuration_.open() || configuration_.write(text) != text.size() || !configuration_.flush()) {
        std::fprintf(stderr, "test screen: cannot write %s\n", qPrintable(configuration_.fileName()));
        return;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configuration_.fileName()));
}

} // namespace testSession
