#include "data/animals/documentfolders.h"

#include "base/childpath.h"
#include "base/validate.h"
#include "data/db/errorlog.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace documentFolders {

namespace {

// The folder name as it was before leading dots were coded.
QString formerFolderName(const QString& prefix, const QString& name)
{
    QString base = validate::rma((prefix + QLatin1Char('_') + name).trimmed());
    if (base.startsWith(QLatin1Char('_'))) base.remove(0, 1);
    base.remove(QChar(0));
    return base;
}

bool isDotsOnly(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == QLatin1Char('.'); });
}

bool isEntry(const QString& path)
{
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

// A folder of the former hidden name, which childPath refuses on purpose:
// found only where it lies inside Docfiles. The stored-text form codes "/"
// already; the check also catches a link that leads out of Docfiles.
QString formerFolderInside(const QString& docfiles, const QString& former)
{
    const QString folder = QDir(docfiles).filePath(former);
    if (former.contains(QLatin1Char('/')) || !liesInside(docfiles, folder)) return {};
    return folder;
}

QString shownAnimal(const QString& prefix, const QString& name)
{
    return prefix.isEmpty() ? name : prefix + QLatin1Char(' ') + name;
}

} // namespace

QString visibleName(const QString& name)
{
    qsizetype dots = 0;
    while (dots < name.size() && name.at(dots) == QLatin1Char('.')) ++dots;
    return name.mid(dots).prepend(QStringLiteral("-chr46-").repeated(dots));
}

QString folderName(const QString& prefix, const QString& name, const QString& recordNumber)
{
    const QString stem = visibleName(formerFolderName(withoutControlCharacters(prefix), withoutControlCharacters(name)));
    if (fitsAsName(stem) || recordNumber.isEmpty()) return fittedName(stem);
    return fittedName(stem, QLatin1Char('_') + recordNumber);
}

QString animalFolder(const QString& docfiles, const QString& prefix, const QString& name, const QString& recordNumber)
{
    const QString base = folderName(prefix, name, recordNumber);
    if (base.isEmpty() || docfiles.isEmpty()) return {};
    // The name is cleaned already, by the folder names' own rules.
    const QString folder = childPath(docfiles, base, ChildName::AsItStands).value_or(QString());
    if (folder.isEmpty() || isEntry(folder)) return folder;
    // A long name's folder as it was cut before, without the record number.
    const QString cut = folderName(prefix, name, QString());
    if (cut != base) {
        const QString shared = childPath(docfiles, cut, ChildName::AsItStands).value_or(QString());
        if (shared.isEmpty() || !QFileInfo(shared).isDir() || QFileInfo(shared).isSymLink()) return folder;
        // Renamed, it is this animal's alone: another animal whose name
        // agrees as far as the cut no longer finds it.
        // The folder may hold the documents of another animal of the same
        // cut name too: the log says which folder went to whom.
        if (QDir().rename(shared, folder)) {
            Error::writeErrorLog(QStringLiteral("documentFolders.animalFolder"),
                                 QStringLiteral("Documents folder %1, shared by every animal whose name agrees with it as far "
                                                "as the cut, renamed to %2 with all it held for animal %3 (record %4)")
                                     .arg(QDir::toNativeSeparators(shared), QDir::toNativeSeparators(folder),
                                          shownAnimal(prefix, name), recordNumber));
        } else {
            Error::writeErrorLog(QStringLiteral("documentFolders.animalFolder"),
                                 QStringLiteral("Could not rename ") + shared + QStringLiteral(" to ") + folder);
        }
        return folder;
    }
    // Folders made under earlier rules: with control characters in the
    // name, and before that with its leading dots uncoded (names of dots
    // only were coded before too).
    const QString former = formerFolderName(prefix, name);
    for (const QString& earlier : {visibleName(former), former}) {
        if (earlier == base || isDotsOnly(earlier)) continue;
        const QString formerFolder = formerFolderInside(docfiles, earlier);
        if (!formerFolder.isEmpty() && QFileInfo(formerFolder).isDir()) return formerFolder;
    }
    return folder;
}

} // namespace documentFolders
