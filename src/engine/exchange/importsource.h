#pragma once
// The source of a database import: another herd's file, never read where the
// user keeps it but through a copy in the Import folder (an encrypted copy of
// a plain file), opened for reading only.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Connection;
}

namespace exchange {

struct [[nodiscard]] SourceCopy {
    QString path;  // the file to read; empty when the copy failed
    QString error;
};

// Places the chosen file in `importFolder` under its own name, replacing an
// earlier copy: a file encrypted under `key` is copied byte for byte, a plain
// one is written encrypted. A file that already lies in the Import folder is
// read in place. The chosen file is only read.
SourceCopy copyIntoImportFolder(const QString& chosen, const QString& importFolder, const QByteArray& key);

// Opens the copy for reading only under the key (or plain, for a copy made
// before encryption); false when it opens neither way.
bool openSource(db::Connection& source, const QString& path, const QByteArray& key);

// The fifteen custom field names agree position by position, letter case
// ignored.
bool sameCustomfields(db::Connection& source, db::Connection& target);

// The list rows: source id as stored, prefix and name unescaped, by name.
struct [[nodiscard]] SourceListing {
    bool ok = false;
    QString error;
    std::vector<QStringList> rows;
};
SourceListing listAnimals(db::Connection& source);

} // namespace exchange
