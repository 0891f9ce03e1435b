#pragma once
// A folder tree for the search for lost database files, and a wait for the
// search's result.

#include "base/lostfilesearch.h"
#include "support/testfiles.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

namespace lostFileTree {

// Runs the event loop until the search reports, with a generous bound so a
// broken search fails the test instead of hanging it.
inline std::optional<LostFileSearch::Result> waitForResult(LostFileSearch* search)
{
    std::optional<LostFileSearch::Result> result;
    QEventLoop loop;
    QObject::connect(search, &LostFileSearch::finished, &loop, [&](const LostFileSearch::Result& r) {
        result = r;
        loop.quit();
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

inline QStringList paths(const LostFileSearch::Result& result)
{
    QStringList list;
    for (const auto& file : result.files) list << file.path;
    return list;
}

// A tree with database files at several depths, files that only look like
// them, and a link to a folder outside that must not be followed.
struct Tree {
    QTemporaryDir dir;
    QString root = dir.filePath("root");
    Tree()
    {
        testfiles::writeFile(root + "/a.qbx", "12345");
        testfiles::writeFile(root + "/sub/B.QBX", "x");
        testfiles::writeFile(root + "/sub/deep/c.Qbx", "x");
        testfiles::writeFile(root + "/.hidden/d.qbx", "x");
        testfiles::writeFile(root + "/sub/notes.txt", "x");
        testfiles::writeFile(root + "/x.qbx.bak", "x");
        QDir().mkpath(root + "/folder.qbx");
        testfiles::writeFile(dir.filePath("outside/e.qbx"), "x");
        QFile::link(dir.filePath("outside"), root + "/link");
        QFile::link(dir.filePath("outside/e.qbx"), root + "/linked.qbx");
    }
    QStringList expected() const
    {
        return {root + "/.hidden/d.qbx", root + "/a.qbx", root + "/sub/B.QBX", root + "/sub/deep/c.Qbx"};
    }
};

} // namespace lostFileTree
