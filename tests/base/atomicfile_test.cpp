#include "base/atomicfile.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Everything below a folder: a file by its content, a folder or link by a
// marker. Comparing two of these shows a changed file and a leftover
// temporary file alike.
using Snapshot = std::map<QString, QByteArray>;

Snapshot snapshot(const QString& folder)
{
    Snapshot entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString name = QDir(folder).relativeFilePath(path);
        if (info.isSymLink()) {
            entries[name] = "<link to " + QDir(folder).relativeFilePath(info.symLinkTarget()).toUtf8() + ">";
        } else if (info.isDir()) {
            entries[name] = "<folder>";
        } else {
            QFile file(path);
            entries[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        }
    }
    return entries;
}

void put(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(content), content.size());
}

// Makes every write past `bytes` fail, as a full disk does; works for root
// too, whom permissions do not stop. The old limit comes back at the end.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

// The owner, group and others bits; the "user" bits of Qt depend on who runs the test.
int modeBits(QFile::Permissions permissions) { return int(permissions) & 0x7077; }

constexpr rlim_t smallLimit = 1024;
const QByteArray oldContent = "old content, kept whole";
const QByteArray bigContent(4 * smallLimit, 'x');

// A file bigger than the copy's chunk, not a whole number of chunks.
QByteArray multiChunkContent()
{
    QByteArray content;
    for (int i = 0; content.size() < 3 * (1 << 20) + 17; ++i) content += QByteArray::number(i) + ',';
    return content;
}

// ------------------------------------------------------------- writeFile

struct WriteCase {
    const char* name;
    std::function<void(const QString& folder)> setUp;
    const char* target;
    QByteArray content;
    bool limitFileSize;
    bool succeeds;
    Snapshot expected;
};

TEST(AtomicFileTest, WriteFileReplacesWholeOrNotAtAll)
{
    const std::vector<WriteCase> cases{
        {"a new file", [](const QString&) {}, "new.txt", "fresh", false, true, {{"new.txt", "fresh"}}},
        {"over an old file", [](const QString& f) { put(f + "/old.txt", oldContent); }, "old.txt", "fresh", false,
         true, {{"old.txt", "fresh"}}},
        {"empty content over an old file", [](const QString& f) { put(f + "/old.txt", oldContent); }, "old.txt", "",
         false, true, {{"old.txt", ""}}},
        {"a parent that is a file", [](const QString& f) { put(f + "/plain", oldContent); }, "plain/new.txt",
         "fresh", false, false, {{"plain", oldContent}}},
        {"a missing folder", [](const QString&) {}, "missing/new.txt", "fresh", false, false, {}},
        {"a target that is a folder", [](const QString& f) { QDir(f).mkdir("sub"); }, "sub", "fresh", false, false,
         {{"sub", "<folder>"}}},
        {"a disk that fills up midway", [](const QString& f) { put(f + "/old.txt", oldContent); }, "old.txt",
         bigContent, true, false, {{"old.txt", oldContent}}},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        c.setUp(dir.path());
        atomicFile::WriteResult result;
        {
            std::optional<FileSizeLimit> limit;
            if (c.limitFileSize) limit.emplace(smallLimit);
            result = atomicFile::writeFile(dir.filePath(c.target), c.content);
        }
        EXPECT_EQ(bool(result), c.succeeds) << result.error.toStdString();
        EXPECT_EQ(result.error.isEmpty(), c.succeeds);
        EXPECT_EQ(snapshot(dir.path()), c.expected);
    }
}

TEST(AtomicFileTest, WriteFileKeepsThePermissionsOfTheFileItReplaces)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("private.txt");
    put(path, oldContent);
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(path, ownerOnly));

    ASSERT_TRUE(atomicFile::writeFile(path, "fresh"));

    EXPECT_EQ(modeBits(QFileInfo(path).permissions()), modeBits(ownerOnly));
}

// -------------------------------------------------------------- copyFile

struct CopyCase {
    const char* name;
    std::function<void(const QString& folder)> setUp;
    const char* source;
    const char* destination;
    bool overwrite;
    bool limitFileSize;
    bool succeeds;
    Snapshot expected;
};

void putSource(const QString& folder) { put(folder + "/source.bin", "source bytes"); }

void putSourceAndOld(const QString& folder)
{
    putSource(folder);
    put(folder + "/old.bin", oldContent);
}

TEST(AtomicFileTest, CopyFileNeverLosesTheDestinationOrTheSource)
{
    const QByteArray big = multiChunkContent();
    const std::vector<CopyCase> cases{
        {"to a new name", putSource, "source.bin", "copy.bin", false, false, true,
         {{"source.bin", "source bytes"}, {"copy.bin", "source bytes"}}},
        {"a file of several chunks", [&big](const QString& f) { put(f + "/source.bin", big); }, "source.bin",
         "copy.bin", false, false, true, {{"source.bin", big}, {"copy.bin", big}}},
        {"an empty file", [](const QString& f) { put(f + "/source.bin", ""); }, "source.bin", "copy.bin", false,
         false, true, {{"source.bin", ""}, {"copy.bin", ""}}},
        {"onto a file, not allowed to overwrite", putSourceAndOld, "source.bin", "old.bin", false, false, false,
         {{"source.bin", "source bytes"}, {"old.bin", oldContent}}},
        {"onto a file, allowed to overwrite", putSourceAndOld, "source.bin", "old.bin", true, false, true,
         {{"source.bin", "source bytes"}, {"old.bin", "source bytes"}}},
        {"onto itself", putSource, "source.bin", "source.bin", true, false, false, {{"source.bin", "source bytes"}}},
        {"onto itself by another path",
         [](const QString& f) {
             putSource(f);
             QDir(f).mkdir("sub");
         },
         "source.bin", "sub/../source.bin", true, false, false,
         {{"source.bin", "source bytes"}, {"sub", "<folder>"}}},
        {"onto a link to itself",
         [](const QString& f) {
             putSource(f);
             QFile::link(f + "/source.bin", f + "/link.bin");
         },
         "source.bin", "link.bin", true, false, false,
         {{"source.bin", "source bytes"}, {"link.bin", "<link to source.bin>"}}},
        {"onto a hard link of itself",
         [](const QString& f) {
             putSource(f);
             ::link(QFile::encodeName(f + "/source.bin").constData(), QFile::encodeName(f + "/twin.bin").constData());
         },
         "source.bin", "twin.bin", true, false, false, {{"source.bin", "source bytes"}, {"twin.bin", "source bytes"}}},
        {"from a missing file", [](const QString&) {}, "missing.bin", "copy.bin", true, false, false, {}},
        {"from a folder", [](const QString& f) { QDir(f).mkdir("sub"); }, "sub", "copy.bin", true, false, false,
         {{"sub", "<folder>"}}},
        {"onto a folder", [](const QString& f) {
             putSource(f);
             QDir(f).mkdir("sub");
         },
         "source.bin", "sub", true, false, false, {{"source.bin", "source bytes"}, {"sub", "<folder>"}}},
        {"into a parent that is a file", [](const QString& f) {
             putSource(f);
             put(f + "/plain", oldContent);
         },
         "source.bin", "plain/copy.bin", true, false, false, {{"source.bin", "source bytes"}, {"plain", oldContent}}},
        {"onto a file while the disk fills up", [](const QString& f) {
             put(f + "/source.bin", bigContent);
             put(f + "/old.bin", oldContent);
         },
         "source.bin", "old.bin", true, true, false, {{"source.bin", bigContent}, {"old.bin", oldContent}}},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        c.setUp(dir.path());
        atomicFile::WriteResult result;
        {
            std::optional<FileSizeLimit> limit;
            if (c.limitFileSize) limit.emplace(smallLimit);
            result = atomicFile::copyFile(dir.filePath(c.source), dir.filePath(c.destination), c.overwrite, false);
        }
        EXPECT_EQ(bool(result), c.succeeds) << result.error.toStdString();
        EXPECT_EQ(result.error.isEmpty(), c.succeeds);
        EXPECT_EQ(snapshot(dir.path()), c.expected);
    }
}

TEST(AtomicFileTest, CopyFileCarriesPermissionsAndOnRequestTheModificationTime)
{
    const QDateTime sourceTime(QDate(2001, 2, 3), QTime(4, 5, 6, 789));
    struct Case {
        bool keepModificationTime;
        bool expectSourceTime;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.keepModificationTime ? "keeping the time" : "not keeping the time");
        QTemporaryDir dir;
        const QString source = dir.filePath("source.bin");
        put(source, "bytes");
        {
            QFile file(source);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(sourceTime, QFileDevice::FileModificationTime));
        }
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup;
        ASSERT_TRUE(QFile::setPermissions(source, readOnly));
        const QString copy = dir.filePath("copy.bin");

        ASSERT_TRUE(atomicFile::copyFile(source, copy, false, c.keepModificationTime));

        EXPECT_EQ(QFileInfo(copy).lastModified() == sourceTime, c.expectSourceTime);
        EXPECT_EQ(modeBits(QFileInfo(copy).permissions()), modeBits(readOnly));
    }
}

// ------------------------------------------------------------ renameFile

struct RenameCase {
    const char* name;
    std::function<void(const QString& folder)> setUp;
    const char* source;
    const char* target;
    bool succeeds;
    Snapshot expected;
};

TEST(AtomicFileTest, RenameFileMovesInOneStepOrLeavesBoth)
{
    const std::vector<RenameCase> cases{
        {"to a free name", putSource, "source.bin", "renamed.bin", true, {{"renamed.bin", "source bytes"}}},
        {"over a file", putSourceAndOld, "source.bin", "old.bin", true, {{"old.bin", "source bytes"}}},
        {"into a subfolder",
         [](const QString& f) {
             putSource(f);
             QDir(f).mkdir("sub");
         },
         "source.bin", "sub/moved.bin", true, {{"sub", "<folder>"}, {"sub/moved.bin", "source bytes"}}},
        {"onto its own name", putSource, "source.bin", "source.bin", true, {{"source.bin", "source bytes"}}},
        {"onto its own name by another path",
         [](const QString& f) {
             putSource(f);
             QDir(f).mkdir("sub");
         },
         "source.bin", "sub/../source.bin", true, {{"source.bin", "source bytes"}, {"sub", "<folder>"}}},
        {"onto another name of the same file",
         [](const QString& f) {
             putSource(f);
             ::link(QFile::encodeName(f + "/source.bin").constData(), QFile::encodeName(f + "/twin.bin").constData());
         },
         "source.bin", "twin.bin", true, {{"twin.bin", "source bytes"}}},
        {"a link over the file it points to",
         [](const QString& f) {
             putSource(f);
             QFile::link(f + "/source.bin", f + "/link.bin");
         },
         "link.bin", "source.bin", false, {{"source.bin", "source bytes"}, {"link.bin", "<link to source.bin>"}}},
        {"from a missing file", putSourceAndOld, "missing.bin", "old.bin", false,
         {{"source.bin", "source bytes"}, {"old.bin", oldContent}}},
        {"into a missing folder", putSource, "source.bin", "missing/renamed.bin", false,
         {{"source.bin", "source bytes"}}},
        {"into a parent that is a file", putSourceAndOld, "source.bin", "old.bin/renamed.bin", false,
         {{"source.bin", "source bytes"}, {"old.bin", oldContent}}},
        {"over a folder that holds files",
         [](const QString& f) {
             putSource(f);
             put(f + "/sub/inside.bin", oldContent);
         },
         "source.bin", "sub", false,
         {{"source.bin", "source bytes"}, {"sub", "<folder>"}, {"sub/inside.bin", oldContent}}},
    };
    for (const RenameCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        c.setUp(dir.path());

        const atomicFile::WriteResult result = atomicFile::renameFile(dir.filePath(c.source), dir.filePath(c.target));

        EXPECT_EQ(bool(result), c.succeeds) << result.error.toStdString();
        EXPECT_EQ(result.error.isEmpty(), c.succeeds);
        EXPECT_EQ(snapshot(dir.path()), c.expected);
    }
}

TEST(AtomicFileTest, ErrorsNameTheFileForTheUser)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("missing/report.txt");
    const atomicFile::WriteResult result = atomicFile::writeFile(target, "x");
    ASSERT_FALSE(result);
    EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(target))) << result.error.toStdString();
}

// ------------------------------------------------------------- a full disk

// The child's half of the full-disk test below: run inside a disk of its own
// that holds 64 KB, it writes and copies a file bigger than that and prints
// what each told, then what the disk holds.
constexpr const char* fullDiskVariable = "OSTREVANE_TEST_FULL_DISK";
constexpr const char* copySourceVariable = "OSTREVANE_TEST_COPY_SOURCE";

TEST(AtomicFileFullDisk, ChildWritesOnTheFullDisk)
{
    const QString disk = qEnvironmentVariable(fullDiskVariable);
    if (disk.isEmpty()) GTEST_SKIP() << "run by AtomicFileTest.AFullDiskIsToldAsAFullDisk on a disk of its own";
    const QByteArray big(256 * 1024, 'x');
    const atomicFile::WriteResult written = atomicFile::writeFile(disk + "/picture.jpg", big);
    const atomicFile::WriteResult copied =
        atomicFile::copyFile(qEnvironmentVariable(copySourceVariable), disk + "/copy.qbx", false, false);
    std::printf("written:%s\ncopied:%s\nleft:%s\n", qPrintable(written.error), qPrintable(copied.error),
                qPrintable(QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(',')));
}

// A disk that fills up during a write or a copy is told as full, naming the
// file the user knows; nothing of either stays on it. The disk is a small
// tmpfs mounted in a namespace of the test's own (no root needed).
TEST(AtomicFileTest, AFullDiskIsToldAsAFullDisk)
{
    QTemporaryDir disk;
    QTemporaryDir sources;
    ASSERT_TRUE(disk.isValid() && sources.isValid());
    const QString source = sources.filePath("herd.qbx");
    put(source, QByteArray(256 * 1024, 'h'));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(fullDiskVariable, disk.path());
    environment.insert(copySourceVariable, source);
    child.setProcessEnvironment(environment);
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    child.start(QStringLiteral("unshare"),
                {"--user", "--map-root-user", "--mount", "sh", "-c",
                 "mount -t tmpfs -o size=64k tmpfs \"$0\" || exit 77; exec \"$1\" "
                 "--gtest_filter=AtomicFileFullDisk.ChildWritesOnTheFullDisk",
                 disk.path(), self});
    if (!child.waitForStarted(-1)) GTEST_SKIP() << "no unshare program here";
    ASSERT_TRUE(child.waitForFinished(-1));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    if (child.exitCode() == 77 || (child.exitCode() != 0 && !output.contains("written:")))
        GTEST_SKIP() << "no disk of the test's own can be mounted here: "
                     << QString::fromLocal8Bit(child.readAllStandardError()).toStdString();
    ASSERT_EQ(child.exitCode(), 0) << output.toStdString();
    QStringList lines = output.split('\n');
    const auto line = [&](const QString& key) {
        for (const QString& l : lines)
            if (l.startsWith(key + ':')) return l.mid(key.size() + 1);
        return QStringLiteral("<missing>");
    };
    EXPECT_EQ(line("written"), QStringLiteral("Cannot write \"%1\": the disk is full")
                                   .arg(QDir::toNativeSeparators(disk.filePath("picture.jpg"))));
    EXPECT_EQ(line("copied"), QStringLiteral("Cannot copy \"%1\" to \"%2\": the disk is full")
                                  .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(disk.filePath("copy.qbx"))));
    EXPECT_EQ(line("left"), QString());
}

} // namespace
