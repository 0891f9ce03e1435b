#pragma once
// One animal chosen for import from another database file.

#include <QString>
#include <QtGlobal>

struct ImportRecord {
    QString subjectId;      // tree.id in the source database
    QString subjectPrefix;  // the prefix as listed
    QString subjectName;    // the name as listed
    qint64 index = 0;       // the row of the import list it was chosen from
};
