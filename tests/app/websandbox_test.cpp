// Run as root (a container, a rescue system), the browser engine behind the
// web views refuses its sandbox and ends the whole program as the first web
// view opens. The real program file is started, as root where the tests run
// so, with the calendar shown at start: that window holds a web view.
#include "data/settings/configfile.h"
#include "freshhome.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

constexpr int finishWithin = 60000;

// The configuration of a user who has the calendar shown at every start.
void showCalendarAtStart(const FreshHome& home)
{
    configFile::Values values;
    values.height = 768;
    values.width = 1024;
    values.fontSize = 11;
    values.calendarAtStart = true;
    ASSERT_TRUE(QDir().mkpath(home.appData()));
    testfiles::writeFile(home.configPath(), configFile::format(values));
}

} // namespace

TEST(WebSandboxTest, TheCalendarAtStartOpensAndTheLogSaysTheSandboxIsOffForRoot)
{
    FreshHome home;
    showCalendarAtStart(home);

    // As a user starts it: nothing in the environment turns the sandbox off.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    environment.remove(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(environment);
    // Ends once the main window is shown and the events queued by its
    // opening, the calendar's among them, have run; asks nothing.
    program.start(QStringLiteral(OSTREVANE_PROGRAM_FILE), {QStringLiteral("--startup-timing")});
    ASSERT_TRUE(program.waitForFinished(finishWithin)) << program.readAllStandardError().toStdString();

    const std::string errors = program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors;
    EXPECT_EQ(program.exitCode(), 0) << errors;
    const QStringList log = fileLines(QDir(home.dataFolder()).filePath(QStringLiteral("log.txt")));
    ASSERT_GE(log.size(), 2) << log.join('|').toStdString();
    EXPECT_TRUE(log.at(1).startsWith(QStringLiteral("Program start - "))) << log.join('|').toStdString();
    const QString sandboxOff = QStringLiteral(
        "startup.webEngine: Web pages are shown without the browser's sandbox: it cannot run for the root user.");
    if (geteuid() == 0) {
        EXPECT_TRUE(log.contains(sandboxOff)) << log.join('|').toStdString();
    } else {
        EXPECT_FALSE(log.contains(sandboxOff)) << log.join('|').toStdString();
    }
}
