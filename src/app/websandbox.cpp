/*
 * Decides whether the browser engine's sandbox can run and, where it cannot, sets the environment
 * variable that turns it off. A choice already made through the environment or the command line
 * ends the matter first. Otherwise the root user is ruled out, then a forked child tries out a
 * user namespace and answers through its exit status alone.
 */
#include "app/websandbox.h"

#include <QByteArray>
#include <QList>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace webSandbox {
namespace {

constexpr char disableVariable[] = "QTWEBENGINE_DISABLE_SANDBOX";
constexpr char flagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
constexpr char noSandbox[] = "--no-sandbox";

bool alreadyTurnedOff(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(disableVariable)) return true;
    // Only a whole entry between spaces matches: "--no-sandbox-x" does not count.
    if (qgetenv(flagsVariable).split(' ').contains(QByteArray(noSandbox))) return true;
    for (int i = 1; i < argc; ++i) {
        if (argv[i] && std::strcmp(argv[i], noSandbox) == 0) return true;
    }
    return false;
}

// Only what may run in a forked child: open, write, close.
bool writeWhole(const char* path, const QByteArray& text, bool mayBeMissing)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return mayBeMissing && errno == ENOENT;
    // The kernel takes an id map in a single write, so a short one is a failure and not continued.
    const bool written = ::write(fd, text.constData(), static_cast<size_t>(text.size())) == text.size();
    return ::close(fd) == 0 && written;
}

// What the engine's sandbox does first: a child in a user namespace of its
// own that maps its ids there.
bool userNamespacesWork()
{
    // Built before the fork: allocating in the child could hang on a heap lock another thread
    // held, and after unshare the ids read differently. User 1000 gives "1000 1000 1": id inside,
    // id outside, one id.
    const QByteArray uidMap = QByteArray::number(geteuid()) + ' ' + QByteArray::number(geteuid()) + " 1";
    const QByteArray gidMap = QByteArray::number(getegid()) + ' ' + QByteArray::number(getegid()) + " 1";
    const pid_t child = ::fork();
    if (child < 0) return false;
    // Without privileges the kernel refuses gid_map until setgroups says "deny", hence the order.
    if (child == 0) {
        // Kernels before 3.19 have no setgroups file.
        const bool mapped = ::unshare(CLONE_NEWUSER) == 0
                            && writeWhole("/proc/self/setgroups", QByteArrayLiteral("deny"), true)
                            && writeWhole("/proc/self/uid_map", uidMap, false)
                            && writeWhole("/proc/self/gid_map", gidMap, false);
        ::_exit(mapped ? 0 : 1);
    }
    int status = 0;
    // A signal may interrupt the wait, which then starts again.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

QString reasonItCannotRun()
{
    if (geteuid() == 0) return QStringLiteral("it cannot run for the root user");
    if (!userNamespacesWork()) return QStringLiteral("this system refuses the user namespaces it needs");
    return {};
}

} // namespace

QString turnOffWhereItCannotRun(int argc, char** argv)
{
    if (alreadyTurnedOff(argc, argv)) return {};
    const QString reason = reasonItCannotRun();
    if (reason.isEmpty()) return {};
    qputenv(disableVariable, "1");
    return QStringLiteral("Web pages are shown without the browser's sandbox: ") + reason + QLatin1Char('.');
}

} // namespace webSandbox
