/*
 * Holds the file type sets and turns filter texts into dialog filters and acceptance checks. Each
 * set is a function-local static built by makeFileType, and its All() joins the display names into
 * a filter text. typesOf takes such a text apart again and looks each name up in a combined list
 * of the sets; accepts and dialogFilter both work from its result. The display names are therefore
 * the keys that tie the two directions together.
 */
#include "base/filetypes.h"

namespace fileTypes {
namespace {


// The inverse of typesOf, which splits at ";" again: a display name must not hold a semicolon
// itself.
QString joinedNames(const QVector<FileType>& types)
{
    QStringList names;
    for (const FileType& type : types) names << type.displayName;
    return names.join(QLatin1Char(';'));
}

QStringList patterns(const FileType& type)
{
    QStringList result;
    for (const QString& extension : type.extensions) result << QStringLiteral("*.") + extension;
    return result;
}

// The sets are fetched through their functions, so each is built before it is copied here,
// whatever is asked for first. A new set must join this list, or typesOf will not find its names.
const QVector<FileType>& everyType()
{
    static const QVector<FileType> all = [] {
        QVector<FileType> list;
        for (const auto* set : {&DatabaseFiles::types(), &imageFiles::types(), &CSVFiles::types(),
                                &WBVFiles::types(), &HTMLFiles::types()}) {
            list += *set;
        }
        return list;
    }();
    return all;
}

} // namespace

bool FileType::matches(const QString& fileName) const
{
    for (const QString& extension : extensions) {
        // The dot is part of the comparison: "Photo.JPG" ends in ".jpg" and matches, while "myjpg"
        // does not.
        if (fileName.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive)) return true;
    }
    return false;
}

QString FileType::nameFilter() const
{
    return displayName + QStringLiteral(" (") + patterns(*this).join(QLatin1Char(' ')) + QLatin1Char(')');
}

FileType makeFileType(const QString& displayName, const QString& extensions, const QString& macType,
                      const QString& macCreator, const QString& conformsTo, const QString& typeIdentifier,
                      bool own)
{
    FileType type;
    type.displayName = displayName;
    // ".tif;.tiff" becomes "tif" and "tiff". The stored form has no dot because matches and
    // patterns each put one in front.
    for (QString extension : extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Trimmed before the dot is looked for, so that " .png" loses its dot too.
        extension = extension.trimmed();
        if (extension.startsWith(QLatin1Char('.'))) extension.remove(0, 1);
        // An entry of blanks or a lone "." leaves nothing here. Kept, it would match any file name
        // ending in a dot.
        if (!extension.isEmpty()) type.extensions << extension;
    }
    type.macType = macType;
    type.macCreator = macCreator;
    type.conformsTo = conformsTo;
    type.typeIdentifier = typeIdentifier;
    type.own = own;
    return type;
}

QVector<FileType> typesOf(const QString& filterText)
{
    QVector<FileType> result;
    for (const QString& name : filterText.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        for (const FileType& type : everyType()) {
            // The name must agree in letter case, though blanks around it are ignored: " CSV
            // Files" is found, "csv files" is not.
            if (type.displayName == name.trimmed()) {
                result << type;
                // One name gives at most one type, the first in the combined list. A name repeated
                // in the filter text gives its type again.
                break;
            }
        }
    }
    return result;
}

// A filter text that is empty or names no known type accepts no file.
bool accepts(const QString& filterText, const QString& fileName)
{
    for (const FileType& type : typesOf(filterText)) {
        if (type.matches(fileName)) return true;
    }
    return false;
}

// Merges the types into a single filter, so the dialog shows their files together:
// "image/jpeg;image/png" gives "image/jpeg, image/png (*.jfif *.jpe *.jpeg *.jpg *.png)".
QString dialogFilter(const QString& filterText)
{
    const QVector<FileType> types = typesOf(filterText);
    QStringList names;
    QStringList all;
    for (const FileType& type : types) {
        names << type.displayName;
        all << patterns(type);
    }
    return names.join(QStringLiteral(", ")) + QStringLiteral(" (") + all.join(QLatin1Char(' ')) + QLatin1Char(')');
}

} // namespace fileTypes

using fileTypes::FileType;
using fileTypes::makeFileType;

namespace DatabaseFiles {
const QVector<FileType>& types()
{
    static const QVector<FileType> set{makeFileType(QStringLiteral("Database Files"), QStringLiteral("qbx"),
                                                    QStringLiteral("qbx"), QString(), QStringLiteral("public.data"),
                                                    QStringLiteral("net.ostrevane.database"), true)};
    return set;
}
const FileType& DatabaseFiles() { return types().at(0); }
QString All() { return fileTypes::joinedNames(types()); }
} // namespace DatabaseFiles

namespace imageFiles {
const QVector<FileType>& types()
{
    // The accessors below pick their types by position, so a new type belongs at the end and the
    // order must stay.
    static const QVector<FileType> set{
        makeFileType(QStringLiteral("image/jpeg"), QStringLiteral(".jfif;.jpe;.jpeg;.jpg"), QStringLiteral("JPEG"),
                     QStringLiteral("prvw"), QString(), QStringLiteral("public.jpeg"), false),
        makeFileType(QStringLiteral("image/png"), QStringLiteral(".png"), QStringLiteral("PNGf"),
                     QStringLiteral("ogle"), QString(), QStringLiteral("public.png"), false),
        makeFileType(QStringLiteral("image/x-tiff"), QStringLiteral(".tif;.tiff"), QStringLiteral("TIFF"),
                     QStringLiteral("ogle"), QString(), QString(), false)};
    return set;
}
const FileType& ImageJpeg() { return types().at(0); }
const FileType& ImagePng() { return types().at(1); }
const FileType& ImageXTiff() { return types().at(2); }
QString All() { return fileTypes::joinedNames(types()); }
} // namespace imageFiles

namespace CSVFiles {
const QVector<FileType>& types()
{
    static const QVector<FileType> set{makeFileType(QStringLiteral("CSV Files"), QStringLiteral("csv;txt"),
                                                    QStringLiteral("csv"), QString(), QString(), QString(), false)};
    return set;
}
const FileType& CSVFiles() { return types().at(0); }
QString All() { return fileTypes::joinedNames(types()); }
} // namespace CSVFiles

namespace WBVFiles {
const QVector<FileType>& types()
{
    static const QVector<FileType> set{makeFileType(QStringLiteral("Velmoran wbv file"), QStringLiteral("wbv"),
                                                    QStringLiteral("wbv"), QString(), QStringLiteral("public.data"),
                                                    QStringLiteral("net.ostrevane.wbv"), true)};
    return set;
}
const FileType& OldVelmoranDatabase() { return types().at(0); }
QString All() { return fileTypes::joinedNames(types()); }
} // namespace WBVFiles

namespace HTMLFiles {
const QVector<FileType>& types()
{
    static const QVector<FileType> set{makeFileType(QStringLiteral("HTML Files"), QStringLiteral("html;htm"),
                                                    QStringLiteral("html"), QString(), QString(), QString(), false)};
    return set;
}
const FileType& HTMLFiles() { return types().at(0); }
} // namespace HTMLFiles
