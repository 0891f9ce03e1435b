// What the open page does with its database list: the row commands
// (duplicate, delete, rename, save as, upload) and files dropped on the list.
#include "windows/mainwindow/openpage.h"
#include "base/childpath.h"
#include "base/atomicfile.h"
#include "data/db/guarded.h"
#include "data/db/replacedfile.h"
#include "data/db/wholecopy.h"

#include "base/pictures.h"
#include "base/programsettings.h"
#include "widgets/publicvar.h"
#include "data/herd/programfolders.h"
#include "engine/updatecheck.h"
#include "widgets/inputbox.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_files.h"
#include "widgets/lostfiles.h"
#include "base/textnumbers.h"
#include "widgets/windowplacement.h"
#include "data/herd/backup.h"
#include "data/herd/connectdata.h"
#include "data/herd/herd.h"
#include "windows/frmemail.h"
#include "windows/archive/frmftp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>

#include <exception>
#include <optional>

namespace {

using language::gl;

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// ---- Database files of the list ----

QString dataFolderChild(const QString& name)
{
    return QDir(publicVar.VelmoranFolder).filePath(name);
}

bool sameFile(const QString& a, const QString& b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

// True when an entry of that name stands there, a dangling link included.
bool entryExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Delete and rename work on the file itself: the open database is closed
// first; false when it stays open (a window keeps the user's typing).
bool closeOpenDatabase(mainwindow::OpenPageHost& window)
{
    return window.closeHeldHerd();
}

// The path of the file open; "" while none is.
QString openPath(const mainwindow::OpenHerd& window)
{
    const std::shared_ptr<Herd> herd = window.openHerd();
    return herd ? herd->path() : QString();
}

// A typed name becomes "<name>.qbx" in the data folder: a name that would
// lead out of it or hide the file is refused with a message.
bool refusedName(const QString& name)
{
    const QString target = dataFolderChild(name + QStringLiteral(".qbx"));
    const bool inside =
        dataConnect::isPlainFileName(name) && liesDirectlyInside(publicVar.VelmoranFolder, target);
    if (inside) return false;
    messages::msgBox(gl("Sorry, this name cannot be used as a file name.") + QLatin1Char('\n')
                     + gl("Please choose a name without slashes, without a dot at the start and without control "
                          "characters."));
    return true;
}

void refuseTakenName()
{
    messages::msgBox(gl("This file already exists. Please choose another name"));
}

// A database file is copied as one whole state of it: its bytes while a read
// snapshot keeps every writer out. Held by another program past the wait,
// it is not copied, and the user is told why.
void copyWholeDatabase(const QString& file, const QString& target)
{
    const QString into = mysystem::FileCopyTarget(file, target, false);
    if (into.isEmpty()) return;
    // The file copied over is settled first: a journal left beside it would
    // be played into the copy.
    std::optional<db::ReplacedFile> replaced;
    if (!sameFile(file, into)) replaced.emplace(into, programSettings::databaseKey());
    if (replaced && !replaced->error().isEmpty()) {
        messages::msgBox(replaced->error());
        return;
    }
    // On a worker, the bytes read through the snapshot's own handle; the
    // existing file is replaced only by the finished copy.
    const db::WholeStateCopy copy =
        db::copyWholeStateWaited(file, programSettings::databaseKey(), into, false, atomicFile::Access::AsSource,
                                 gl("Copying the database"), QStringLiteral("Copying the database"));
    if (copy.stopped)
        messages::msgBox(db::copyStoppedText());
    else if (!copy.written)
        messages::msgBox(copy.written.error);
}

void saveDatabaseAs(const QString& file)
{
    const QString answer = Inputbox::getInputbox(gl("Please give your new database a name"), QString());
    if (answer.isEmpty()) {
        messages::msgBox(gl("You must give the new database a name"));
        return;
    }
    if (refusedName(answer)) return;
    const QString target = dataFolderChild(answer + QStringLiteral(".qbx"));
    if (entryExists(target)) {
        refuseTakenName();
        return;
    }
    copyWholeDatabase(file, target);
}

// The files go to the online archive in one job of its window.
void uploadToArchive(const QStringList& files)
{
    frmFtp::uploadFiles(files);
}

// The files named by the rows 0 to 30, in list order (row 0, the template,
// names none). False when the list ended before row 30.
bool filesOfFirstRows(const std::vector<Label*>& names, QStringList* files)
{
    for (size_t i = 0; i <= 30; ++i) {
        if (i >= names.size()) return false;
        const QString name = names[i]->text();
        if (name.isEmpty()) continue;
        const QString path = dataFolderChild(name);
        if (path.contains(QLatin1String(".qbx"), Qt::CaseInsensitive)) files->append(path);
    }
    return true;
}

const char* const nameMenu[] = {
    "Duplicate", "Delete", "Rename", "Save As", "Upload to private archive", "Upload ALL to private archive",
};

// ---- Drops ----

// The kinds the drop zone takes: database files, files of the older
// edition, CSV and text files. Others are not offered to the handler.
bool acceptedDrop(const QString& path)
{
    static const QStringList suffixes = {
        QStringLiteral("qbx"), QStringLiteral("wbv"), QStringLiteral("csv"), QStringLiteral("txt"),
    };
    const QFileInfo info(path);
    return info.isFile() && suffixes.contains(info.suffix(), Qt::CaseInsensitive);
}

const QLatin1String languageFileName("language.csv");

// Installs a dropped language file for the next start: the one in use moves
// aside under its dated name, and so does the dropped one in its folder.
void installLanguageFile(const QString& path)
{
    const QFileInfo dropped(path);
    if (dropped.fileName() == languageFileName) {
        startup::copyLanguageFile(dropped.absolutePath(), publicVar.appDataFolder);
        return;
    }
    // Spelt otherwise (Language.CSV): installed through a folder where it
    // bears the program's name.
    QTemporaryDir staging;
    if (!staging.isValid()) return;
    const QString staged = QDir(staging.path()).filePath(languageFileName);
    if (!QFile::copy(path, staged)) return;
    startup::copyLanguageFile(staging.path(), publicVar.appDataFolder);
    if (QFileInfo::exists(QDir(publicVar.appDataFolder).filePath(languageFileName))) {
        files::rename(path, QDir(dropped.absolutePath()).filePath(startup::datedLanguageName(path)));
    }
}

// The entry of that name in the folder, letter case ignored; empty for none.
QString entryNamed(const QString& folder, const QString& name)
{
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (sameText(entry, name)) return QDir(folder).filePath(entry);
    }
    return QString();
}

bool sameContent(const QString& a, const QString& b)
{
    QFile first(a);
    QFile second(b);
    if (first.size() != second.size()) return false;
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly)) return false;
    constexpr qint64 block = 1 << 16;
    while (!first.atEnd()) {
        if (first.read(block) != second.read(block)) return false;
    }
    return true;
}

// What a dropped database brings along from its folder (its language file,
// pictures and documents) joins the user's own files without replacing any
// of them: a file whose name is taken by a different file stays behind and
// is reported; the language file replaces the one in use only after that one
// has moved aside under its dated name, as at start-up.
class Companions {
public:
    explicit Companions(const QString& folder) : folder_(folder) {}

    // The folder to bring the companions from: the dropped folder's pictures
    // and documents that take no user's file's place.
    QString stage()
    {
        if (!staging_.isValid()) return QString();
        const QString pictures = entryNamed(folder_, QStringLiteral("Pictures"));
        if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) {
            stageFiles(pictures, QDir(staging_.path()).filePath(QStringLiteral("Pictures")), publicVar.imageFolder,
                       QStringLiteral("Pictures"));
        }
        const QString documents = entryNamed(folder_, QStringLiteral("DocFiles"));
        if (!documents.isEmpty() && QFileInfo(documents).isDir()) {
            const QFileInfoList animals =
                QDir(documents).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
            for (const QFileInfo& animal : animals) {
                const QString shown = QStringLiteral("DocFiles/") + animal.fileName();
                stageFiles(animal.filePath(),
                           QDir(staging_.path()).filePath(QStringLiteral("DocFiles/") + animal.fileName()),
                           QDir(publicVar.herdFolders().documents).filePath(animal.fileName()), shown);
            }
        }
        return staging_.path();
    }

    void installLanguageFile()
    {
        const QString dropped = entryNamed(folder_, languageFileName);
        if (dropped.isEmpty() || !QFileInfo(dropped).isFile() || publicVar.appDataFolder.isEmpty()) return;
        const QString inUse = QDir(publicVar.appDataFolder).filePath(languageFileName);
        if (sameFile(dropped, inUse) || (QFileInfo::exists(inUse) && sameContent(dropped, inUse))) return;
        QTemporaryDir languageStaging;
        if (!languageStaging.isValid()) return;
        if (!QFile::copy(dropped, QDir(languageStaging.path()).filePath(languageFileName))) return;
        const QString aside = QFileInfo::exists(inUse) ? startup::datedLanguageName(inUse) : QString();
        startup::copyLanguageFile(languageStaging.path(), publicVar.appDataFolder);
        languageInstalled_ = true;
        languageAside_ = aside;
    }

    // What the user is told: the files that stayed behind, and the language
    // file installed.
    void report() const
    {
        QStringList lines;
        if (!skipped_.isEmpty()) {
            lines << gl("These files were not copied because you already have different files of the same name:");
            constexpr qsizetype shownAtMost = 15;
            for (qsizetype i = 0; i < skipped_.size() && i < shownAtMost; ++i) lines << skipped_.at(i);
            if (skipped_.size() > shownAtMost) lines << QStringLiteral("...");
        }
        if (languageInstalled_) {
            if (!lines.isEmpty()) lines << QString();
            lines << gl("Language file installed.") << gl("Please restart the program to view changes.");
            if (!languageAside_.isEmpty())
                lines << gl("Your previous language file is kept as") + QLatin1Char(' ') + languageAside_;
        }
        if (!lines.isEmpty()) messages::msgBox(lines.join(QLatin1Char('\n')));
    }

private:
    // Puts into `into` a link to (or else a copy of) each file of `from` that
    // can join `target` without taking a different file's place.
    void stageFiles(const QString& from, const QString& into, const QString& target, const QString& shown)
    {
        const QFileInfoList entries =
            QDir(from).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& entry : entries) {
            const QString existing = QDir(target).filePath(entry.fileName());
            const QString name = shown + QLatin1Char('/') + entry.fileName();
            if (!target.isEmpty() && entryExists(existing)) {
                if (!sameFile(entry.filePath(), existing) && !sameContent(entry.filePath(), existing)) skipped_ << name;
                continue;
            }
            const QString staged = QDir(into).filePath(entry.fileName());
            const bool ready =
                QDir().mkpath(into)
                && (QFile::link(entry.absoluteFilePath(), staged) || QFile::copy(entry.filePath(), staged));
            if (!ready) skipped_ << name;
        }
    }

    QString folder_;
    QTemporaryDir staging_;
    QStringList skipped_;
    bool languageInstalled_ = false;
    QString languageAside_;
};

} // namespace

// ---- The name and icon menus ----

bool OpenPage::link_ConstructContextualMenu(int, QMenu* base, int, int)
{
    if (!base) return true;
    for (const char* caption : nameMenu) base->addAction(gl(caption));
    return true;
}

bool OpenPage::link_ContextualMenuAction(int index, QAction* hitItem)
{
    return guarded::valueOr("OpenPage.link_ContextualMenuAction", false, [&] {
        if (!hitItem) return false;
        const QString chosen = hitItem->text();
        const QString name = link.at(static_cast<size_t>(index))->text();
        const QString file = dataFolderChild(name);
        const auto is = [&chosen](const char* caption) { return sameText(chosen, gl(caption)); };
        if (is("Duplicate")) {
            duplicateDatabase(file);
        } else if (is("Delete")) {
            DeleteDatabase(file);
        } else if (is("Rename")) {
            renameDatabase(file, name.chopped(4));
        } else if (is("Save As")) {
            saveDatabaseAs(file);
        } else if (is("Upload to private archive")) {
            uploadToArchive({file});
        } else if (is("Upload ALL to private archive")) {
            QStringList files;
            const bool throughRow30 = filesOfFirstRows(link, &files);
            uploadToArchive(files);
            if (!throughRow30) return false;
        }
        removeDatabaseList();
        listDatabases();
        return true;
    });
}

bool OpenPage::linkIcon_ConstructContextualMenu(int, QMenu* base, int, int)
{
    if (!base) return true;
    base->addAction(QStringLiteral("Delete"));
    base->addAction(QStringLiteral("Rename"));
    return true;
}

bool OpenPage::linkIcon_ContextualMenuAction(int index, QAction* hitItem)
{
    return guarded::valueOr("OpenPage.linkIcon_ContextualMenuAction", false, [&] {
        if (!hitItem) return false;
        const QString chosen = hitItem->text();
        const QString name = link.at(static_cast<size_t>(index))->text();
        const QString file = dataFolderChild(name);
        if (sameText(chosen, QStringLiteral("Delete"))) {
            DeleteDatabase(file);
        } else if (sameText(chosen, QStringLiteral("Rename"))) {
            renameDatabase(file, name.chopped(4));
        }
        removeDatabaseList();
        listDatabases();
        return true;
    });
}

// ---- The file commands ----

void OpenPage::duplicateDatabase(const QString& file)
{
    const QString displayName = QFileInfo(file).fileName().chopped(4);
    QString candidate;
    for (int n = 1;; ++n) {
        candidate = dataFolderChild(displayName + QStringLiteral("(%1).qbx").arg(n));
        if (!entryExists(candidate)) break;
    }
    copyWholeDatabase(file, candidate);
}

void OpenPage::DeleteDatabase(const QString& file)
{
    guarded::run("OpenPage.DeleteDatabase", [&] {
        if (!closeOpenDatabase(host_)) return;
        const QString question = gl("Are you sure you want to permanently delete ") + QLatin1Char('\n')
                                 + QFileInfo(file).fileName() + QLatin1Char('?');
        if (messages::askYesNo(question, QString(), messages::Icon::Question) != messages::Answer::Yes) return;
        QFile doomed(file);
        if (!doomed.remove()) {
            messages::msgBox(gl("The database could not be deleted") + QLatin1Char('\n') + QFileInfo(file).fileName()
                                 + QLatin1Char('\n') + doomed.errorString(),
                             QString(), messages::Icon::Warning);
        }
    });
}

void OpenPage::renameDatabase(const QString& file, const QString& newName)
{
    guarded::run("OpenPage.renameDatabase", [&] {
        if (!closeOpenDatabase(host_)) return;
        const QString answer =
            Inputbox::getInputbox(gl("Please enter a new name for your database") + QLatin1Char('?'), newName);
        if (answer.isEmpty() || refusedName(answer)) return;
        const QString target = dataFolderChild(answer + QStringLiteral(".qbx"));
        // The name left as it was names the file itself: nothing to do.
        if (QFileInfo(target).absoluteFilePath() == QFileInfo(file).absoluteFilePath()) return;
        // Renaming over another file would lose that database.
        if (entryExists(target)) {
            refuseTakenName();
            return;
        }
        if (const atomicFile::WriteResult renamed = atomicFile::renameFile(file, target); !renamed) {
            messages::msgBox(gl("The database could not be renamed") + QLatin1Char('\n') + renamed.error, QString(),
                             messages::Icon::Warning);
        }
    });
}

void OpenPage::backupOnlineSingle()
{
    guarded::run("OpenPage.backupOnlineSingle", [&] {
        if (const QString open = openPath(host_); open.contains(QLatin1String(".qbx"), Qt::CaseInsensitive)) {
            uploadToArchive({open});
            return;
        }
        messages::msgBox(gl("Please open a database first"));
    });
}

void OpenPage::backupOnlineAll()
{
    guarded::run("OpenPage.backupOnlineAll", [&] {
        QStringList files;
        filesOfFirstRows(link, &files);
        uploadToArchive(files);
    });
}

// ---- The drop zone ----

void OpenPage::fmeLinks_DropObject(const QStringList& paths)
{
    guarded::run("OpenPage.fmeLinks_DropObject", [&] {
        QString path;
        for (const QString& candidate : paths) {
            if (!acceptedDrop(candidate)) continue;
            path = candidate;
            break;
        }
        if (path.isEmpty()) return;
        const QFileInfo dropped(path);
        const QString name = dropped.fileName();
        if (name.endsWith(QLatin1String(".qbx"), Qt::CaseInsensitive)) {
            const QString target = dataFolderChild(name);
            const bool fromDataFolder = sameFile(path, target);
            // The open database's file is replaced only once it is closed.
            if (!fromDataFolder && entryExists(target) && sameFile(target, openPath(host_))
                && !closeOpenDatabase(host_))
                return;
            // The same file spelt another way still counts as the same.
            copyWholeDatabase(fromDataFolder ? target : path, target);
            Companions companions(dropped.absolutePath());
            companions.installLanguageFile();
            if (const QString from = companions.stage(); !from.isEmpty()) host_.bringDatabaseFolders(from);
            companions.report();
        } else if (name.toLower() == languageFileName) {
            installLanguageFile(path);
            messages::msgBox(gl("Language file installed.") + QLatin1Char('\n')
                             + gl("Please restart the program to view changes."));
        }
        removeDatabaseList();
        listDatabases();
    });
}

bool OpenPage::fmeLinks_ConstructContextualMenu(QMenu* base, int, int)
{
    if (base) base->addAction(QStringLiteral("Watch Getting Started video"));
    return true;
}

bool OpenPage::fmeLinks_ContextualMenuAction(QAction* hitItem)
{
    if (hitItem && sameText(hitItem->text(), QStringLiteral("Watch Getting Started video"))) showGettingStarted();
    return false;
}

