#include "data/herd/herd.h"

#include "data/db/user.h"

#include "data/lineage/herdcaches.h"
#include <QDir>

#include <utility>

HerdFolders HerdFolders::under(const QString& dataFolder)
{
    const QDir dir(dataFolder);
    const auto child = [&dir](const char* name) { return QDir::toNativeSeparators(dir.filePath(QLatin1String(name))); };
    return HerdFolders{QDir::toNativeSeparators(dataFolder), child("Pictures"), child("HTML"),
                       child("Import"), child("Export"), child("Backups"), child("Backgrounds"), child("Docfiles")};
}

Herd::Herd(std::shared_ptr<db::Connection> connection, std::shared_ptr<User> user, HerdFolders folders)
    : connection_(std::move(connection)), user_(std::move(user)), folders_(std::move(folders))
{
}

QString Herd::path() const
{
    return connection_->isOpen() ? QDir::toNativeSeparators(connection_->path()) : QString();
}

HerdCaches& Herd::caches() const { return HerdCaches::of(*connection_); }

PedigreeService& Herd::pedigree() const { return caches().pedigree(); }

HerdAnimals& Herd::animals() const { return caches().animals(); }

displayGraphics::DictionaryHolder& Herd::pictures() const { return caches().pictures(); }

void Herd::buildPictures() const { pictures() = displayGraphics::buildPictureDictionary(folders_.pictures); }
