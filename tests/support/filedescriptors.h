#pragma once
// How many descriptors of this process refer to a file, by its device and
// inode: also once its name is gone.

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>

inline int descriptorsOf(const struct stat& file)
{
    int count = 0;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& name : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat info {};
        if (::stat(QFile::encodeName(descriptors.filePath(name)).constData(), &info) == 0
            && info.st_dev == file.st_dev && info.st_ino == file.st_ino)
            ++count;
    }
    return count;
}

// The same for the file now at `path`; -1 when there is none.
inline int descriptorsOf(const QString& path)
{
    struct stat file {};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0) return -1;
    return descriptorsOf(file);
}
