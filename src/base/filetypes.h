#pragma once
// The file type sets that tell open and save dialogs and drop targets which
// files they may offer or accept. Built once on first use, never changed.

#include <QString>
#include <QStringList>
#include <QVector>

namespace fileTypes {

struct FileType {
    QString displayName;
    QStringList extensions;  // without the leading ".", as listed
    QString mimeType;        // empty: the extensions decide
    QString macType;
    QString macCreator;
    QString conformsTo;
    QString typeIdentifier;
    bool own = false;  // the program's documents, which the desktop may hand over

    // True when the file name ends in one of the extensions; letter case is
    // ignored, as the desktop's dialogs do.
    bool matches(const QString& fileName) const;
    // A name filter for QFileDialog: "CSV Files (*.csv *.txt)".
    QString nameFilter() const;
};

// Builds a type from an extension list separated by ";" ("." optional).
FileType makeFileType(const QString& displayName, const QString& extensions, const QString& macType,
                      const QString& macCreator, const QString& conformsTo, const QString& typeIdentifier,
                      bool own);

// The types a filter text names (display names separated by ";"), in its order;
// names of no type are skipped.
QVector<FileType> typesOf(const QString& filterText);
// Whether a file is offered or accepted under a filter text.
bool accepts(const QString& filterText, const QString& fileName);
// One QFileDialog name filter for everything a filter text names:
// "Database Files (*.qbx)".
QString dialogFilter(const QString& filterText);

} // namespace fileTypes

// The five sets. Each accessor gives the set's type; All its filter text;
// types() every type it holds.
namespace DatabaseFiles {
const fileTypes::FileType& DatabaseFiles();
QString All();
const QVector<fileTypes::FileType>& types();
} // namespace DatabaseFiles

namespace imageFiles {
const fileTypes::FileType& ImageJpeg();
const fileTypes::FileType& ImagePng();
const fileTypes::FileType& ImageXTiff();
QString All();
const QVector<fileTypes::FileType>& types();
} // namespace imageFiles

namespace CSVFiles {
const fileTypes::FileType& CSVFiles();
QString All();
const QVector<fileTypes::FileType>& types();
} // namespace CSVFiles

namespace WBVFiles {
const fileTypes::FileType& OldVelmoranDatabase();
QString All();
const QVector<fileTypes::FileType>& types();
} // namespace WBVFiles

// No filter text: its users pass the type itself.
namespace HTMLFiles {
const fileTypes::FileType& HTMLFiles();
const QVector<fileTypes::FileType>& types();
} // namespace HTMLFiles
