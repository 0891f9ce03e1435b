// Test entry point: a headless application whose HOME, data and configuration
// folders are a fresh temporary folder, so no test touches the real home.

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include "base/messages.h"
#include "widgets/frmwait.h"
#include "widgets/inputbox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

class UnscriptedMessages final : public messages::Handler {
public:
    void show(const QString& text, const QString&, messages::Icon) override
    {
        std::fprintf(stderr, "message shown: %s\n", qPrintable(text));
    }
    messages::Answer askYesNo(const QString& text, const QString&, messages::Icon) override
    {
        std::fprintf(stderr, "question answered No: %s\n", qPrintable(text));
        return messages::Answer::No;
    }
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);

    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/ostrevane-test-XXXXXX"));
    if (!home.isValid()) return 2;
    const QByteArray homePath = QFile::encodeName(home.path());
    setenv("HOME", homePath.constData(), 1);
    setenv("XDG_CONFIG_HOME", (homePath + "/.config").constData(), 1);
    setenv("XDG_DATA_HOME", (homePath + "/.local/share").constData(), 1);
    setenv("XDG_CACHE_HOME", (homePath + "/.cache").constData(), 1);
    setenv("XDG_RUNTIME_DIR", home.path().toUtf8().constData(), 1);
    setenv("XDG_DOCUMENTS_DIR", (homePath + "/Documents").constData(), 1);
    if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);

    QApplication app(argc, argv);
    // A message a test did not script must never wait for a click that no one
    // makes: it is answered No (tests that expect messages install their own).
    messages::setHandler(std::make_unique<UnscriptedMessages>());
    messages::setTextAsker(&Inputbox::showBox);
    frmWaitReporter::install();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    return RUN_ALL_TESTS();
}
