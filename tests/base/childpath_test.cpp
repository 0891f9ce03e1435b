/*
 * Checks the functions that keep file names and paths within a given folder, against real files
 * and symbolic links. childPath turns a name into a path directly in the folder or refuses it with
 * an empty optional; liesInside and liesDirectlyInside judge a path that is already put together.
 * A Room supplies a fresh temporary tree, a case's setUp adds files or links to it, and the
 * function is then called on the result. Paths are compared in canonical form, so links and ".."
 * count by where they lead and not by how they are written.
 */
#include "base/childpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include <unistd.h>

namespace {

// Makes an empty file along with the folders above it. A failed ASSERT leaves only this helper,
// which is why it must return void; the calling test runs on with the failure recorded.
void put(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// The target need not exist, which the cases with links pointing to nothing rely on. A relative
// target is read from the folder that holds the link.
void link(const QString& target, const QString& linkPath) { ASSERT_TRUE(QFile::link(target, linkPath)); }

// The room the tests work in: a folder "pictures" to write into and a
// sibling "outside" that names must not reach.
class Room {
public:
    Room()
    {
        // EXPECT rather than ASSERT, because ASSERT returns from the function and a constructor
        // does not allow that.
        EXPECT_TRUE(dir_.isValid());
        // The temporary folder may itself be reached through a link. Without the canonical form
        // here, the expected paths would differ from the canonical ones childPath returns.
        root_ = QFileInfo(dir_.path()).canonicalFilePath();
        QDir(root_).mkpath(QStringLiteral("pictures/sub"));
        QDir(root_).mkpath(QStringLiteral("outside"));
        // Shares its first letters with "pictures", so a comparison by text prefix alone would
        // wrongly take it for a part of that folder.
        QDir(root_).mkpath(QStringLiteral("picturesque"));
    }
    QString root() const { return root_; }
    QString folder() const { return root_ + QStringLiteral("/pictures"); }
    QString outside() const { return root_ + QStringLiteral("/outside"); }

private:
    // Removes the whole tree when the Room goes, so a Room must outlive the use of its paths.
    QTemporaryDir dir_;
    QString root_;
};

// ------------------------------------------------------------ names

struct NameCase {
    QString name;
    std::optional<QString> expectedName;  // nothing: refused
    ChildName form = ChildName::Clean;
};

// A cleaned name is trimmed, loses one leading underscore and has its separators spelled out by
// character code: "a/b.jpg" becomes "a-chr47-b.jpg". The result is judged too: "_.hidden" turns
// into ".hidden" and is refused for its leading dot. The length limit is 255 bytes and not
// characters, so 255 times "a" passes while 128 two-byte letters fail.
TEST(ChildPathTest, NamesBecomeOneComponentInsideTheFolderOrAreRefused)
{
    const std::vector<NameCase> cases{
        {"Rex.jpg", "Rex.jpg"},
        {"  Rex.jpg  ", "Rex.jpg"},
        {"Rex of the Hill.jpg", "Rex of the Hill.jpg"},
        {"O'Brien.jpg", "O`Brien.jpg"},
        {"Élodie.jpg", "Élodie.jpg"},
        {"a/b.jpg", "a-chr47-b.jpg"},
        {"/etc/passwd", "-chr47-etc-chr47-passwd"},
        {"a/../../b", "a-chr47-..-chr47-..-chr47-b"},
        {"a\\..\\b", "a-chr92-..-chr92-b"},
        {QStringLiteral("x") + QChar(0) + QStringLiteral("y"), "xy"},
        {"_Rex.jpg", "Rex.jpg"},
        {"__Rex.jpg", "_Rex.jpg"},
        {"Rex.", "Rex."},
        {QString(255, u'a'), QString(255, u'a')},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {".", std::nullopt},
        {"..", std::nullopt},
        {"...", std::nullopt},
        {" . . ", std::nullopt},
        {"_", std::nullopt},
        {"_ . ", std::nullopt},
        {".hidden", std::nullopt},
        {"_.hidden", std::nullopt},
        {"../evil", std::nullopt},
        {"./Rex.jpg", std::nullopt},
        {QString(256, u'a'), std::nullopt},
        {QString(128, QChar(0x00E9)), std::nullopt},  // 256 bytes in UTF-8
        // A name in its final form is taken as it is, and refused alike.
        {"O'Brien & Co.jpg", "O'Brien & Co.jpg", ChildName::AsItStands},
        {"__Rex.jpg", "__Rex.jpg", ChildName::AsItStands},
        {"-chr46-Rex", "-chr46-Rex", ChildName::AsItStands},
        {"a/b.jpg", std::nullopt, ChildName::AsItStands},
        {".hidden", std::nullopt, ChildName::AsItStands},
        {"..", std::nullopt, ChildName::AsItStands},
        {"", std::nullopt, ChildName::AsItStands},
    };
    // One room serves all the names, since no case here puts anything on the disk.
    const Room room;
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const std::optional<QString> path = childPath(room.folder(), c.name, c.form);
        // Stops at a mismatch, so that past the next line both optionals hold a value and can be
        // dereferenced.
        ASSERT_EQ(path.has_value(), c.expectedName.has_value()) << path.value_or(QString()).toStdString();
        if (!path) continue;
        EXPECT_EQ(*path, room.folder() + QLatin1Char('/') + *c.expectedName);
        EXPECT_EQ(QFileInfo(*path).fileName(), *c.expectedName);
        EXPECT_TRUE(liesInside(room.folder(), *path));
    }
}

// ------------------------------------------------- what is already there

struct EntryCase {
    const char* name;
    std::function<void(const Room&)> setUp;
    bool accepted;
};

// Links pointing to nothing are followed as well, because writing through such a link would create
// the file at its target. The place reached must be directly in the folder: the folder itself and
// its subfolders are refused.
TEST(ChildPathTest, AnExistingLinkMustEndDirectlyInsideTheFolder)
{
    const std::vector<EntryCase> cases{
        {"nothing there yet", [](const Room&) {}, true},
        {"a file", [](const Room& r) { put(r.folder() + "/x"); }, true},
        {"a subfolder", [](const Room& r) { QDir(r.folder()).mkdir("x"); }, true},
        {"a link to a file beside it", [](const Room& r) {
             put(r.folder() + "/real");
             link(r.folder() + "/real", r.folder() + "/x");
         },
         true},
        {"a link pointing to nothing beside it", [](const Room& r) { link(r.folder() + "/missing", r.folder() + "/x"); },
         true},
        {"a link to a file outside", [](const Room& r) {
             put(r.outside() + "/secret");
             link(r.outside() + "/secret", r.folder() + "/x");
         },
         false},
        {"a link pointing to nothing outside", [](const Room& r) { link(r.outside() + "/new", r.folder() + "/x"); },
         false},
        {"a relative link climbing out", [](const Room& r) { link("../outside/new", r.folder() + "/x"); }, false},
        {"a link to the folder itself", [](const Room& r) { link(r.folder(), r.folder() + "/x"); }, false},
        {"a link into a subfolder", [](const Room& r) { link(r.folder() + "/sub/deeper", r.folder() + "/x"); },
         false},
        {"a chain of links ending outside", [](const Room& r) {
             // Here x leads to hop, which lies in the folder, and only hop leads outside. A check
             // of the first step alone would accept it.
             link(r.outside() + "/new", r.folder() + "/hop");
             link(r.folder() + "/hop", r.folder() + "/x");
         },
         false},
        {"a loop of links", [](const Room& r) {
             // Neither link ever reaches a file, so following them has to end in a refusal instead
             // of going round for good.
             link(r.folder() + "/y", r.folder() + "/x");
             link(r.folder() + "/x", r.folder() + "/y");
         },
         false},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own room, as most of them create the same entry "x" and a leftover
        // one would make the next link fail.
        const Room room;
        c.setUp(room);
        const std::optional<QString> path = childPath(room.folder(), QStringLiteral("x"));
        EXPECT_EQ(path.has_value(), c.accepted);
        if (path) {
            // The path handed back names the link itself, not the place it leads to.
            EXPECT_EQ(*path, room.folder() + QStringLiteral("/x"));
        }
    }
}

TEST(ChildPathTest, TheFolderMustExistAndIsTakenByItsCanonicalPath)
{
    const Room room;
    put(room.root() + "/plain");
    // A folder reached through a link is accepted, unlike an entry leading outside: the caller
    // chose the folder, and the result is given below its real path.
    link(room.folder(), room.root() + "/shortcut");

    // A missing folder, a plain file and an empty path are all refused, so a caller has to create
    // the folder before asking for a name in it.
    EXPECT_FALSE(childPath(room.root() + "/missing", "x"));
    EXPECT_FALSE(childPath(room.root() + "/plain", "x"));
    EXPECT_FALSE(childPath(QString(), "x"));
    EXPECT_EQ(childPath(room.root() + "/shortcut", "x"), room.folder() + "/x");
    EXPECT_EQ(childPath(room.folder() + "/sub/..", "x"), room.folder() + "/x");
}

// ------------------------------------------------------------ liesInside

struct InsideCase {
    const char* name;
    std::function<void(const Room&)> setUp;
    // Joined to the root as plain text, without cleaning, so that ".." and trailing slashes reach
    // the function as written.
    QString path;  // below the room's root
    bool inside;
};

// What is not there yet still gets an answer, even several levels deep, but the folder does not
// lie inside itself. "picturesque/a" begins with "pictures" and is refused because no separator
// follows at that point. A climb out and back is accepted, since only the place reached counts.
TEST(ChildPathTest, LiesInsideComparesCanonicalPathsAtASeparator)
{
    const std::vector<InsideCase> cases{
        {"a file directly inside", [](const Room& r) { put(r.folder() + "/a"); }, "pictures/a", true},
        {"a file deeper down", [](const Room& r) { put(r.folder() + "/sub/a"); }, "pictures/sub/a", true},
        {"a path not there yet", [](const Room&) {}, "pictures/new", true},
        {"a path below folders not there yet", [](const Room&) {}, "pictures/new/deeper/file", true},
        {"the folder itself", [](const Room&) {}, "pictures", false},
        {"the folder with a trailing slash", [](const Room&) {}, "pictures/", false},
        {"a sibling whose name starts alike", [](const Room&) {}, "picturesque/a", false},
        {"the parent", [](const Room&) {}, "pictures/..", false},
        {"a climb out", [](const Room&) {}, "pictures/../outside/a", false},
        {"a climb out and back", [](const Room&) {}, "pictures/../pictures/a", true},
        {"through a link to outside", [](const Room& r) { link(r.outside(), r.folder() + "/door"); },
         "pictures/door/a", false},
        // The ".." follows the link: it leads to the room's root, not back
        // into the folder as the text suggests.
        {"through a link to outside and up", [](const Room& r) { link(r.outside(), r.folder() + "/door"); },
         "pictures/door/../a", false},
        {"through a link to a subfolder", [](const Room& r) { link(r.folder() + "/sub", r.folder() + "/door"); },
         "pictures/door/a", true},
        {"a link pointing to nothing outside", [](const Room& r) { link(r.outside() + "/new", r.folder() + "/x"); },
         "pictures/x", false},
        {"a link pointing to nothing inside", [](const Room& r) { link(r.folder() + "/new", r.folder() + "/x"); },
         "pictures/x", true},
        {"below a file", [](const Room& r) { put(r.folder() + "/a"); }, "pictures/a/b", false},
    };
    for (const InsideCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Room room;
        c.setUp(room);
        EXPECT_EQ(liesInside(room.folder(), room.root() + QLatin1Char('/') + c.path), c.inside);
    }
}

TEST(ChildPathTest, NothingLiesInsideAFolderThatIsNotThere)
{
    const Room room;
    // By its text the path is below the folder; the answer is still no, because the folder does
    // not exist to be resolved.
    EXPECT_FALSE(liesInside(room.root() + "/missing", room.root() + "/missing/a"));
}

// Stricter than liesInside: "pictures/sub/a.qbx" is in the tree but one level too deep, while
// "pictures/sub" itself counts as a direct entry.
TEST(ChildPathTest, LiesDirectlyInsideTakesOnlyTheFolderItself)
{
    const Room room;
    QDir().mkpath(room.folder() + "/sub");
    const struct {
        const char* path;
        bool direct;
    } cases[] = {
        {"pictures/new.qbx", true},   // not there yet
        {"pictures/sub", true},
        {"pictures/sub/a.qbx", false},
        {"pictures/../a.qbx", false},
        {"picturesX/a.qbx", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(liesDirectlyInside(room.folder(), room.root() + QLatin1Char('/') + QLatin1String(c.path)), c.direct);
    }
    EXPECT_FALSE(liesDirectlyInside(room.root() + "/missing", room.root() + "/missing/a"));
}

} // namespace
