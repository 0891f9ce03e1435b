#pragma once
// One animal's `tree` row for the picker tests, with the usual values of an
// animal that is neither the breeder's, nor deceased, nor sold; a QVariant
// column may be null.

#include "data/db/database.h"

#include <QString>
#include <QVariant>

struct AnimalRow {
    QString name;
    QString sex = QStringLiteral("male");
    QVariant dob = QString();
    QVariant fatherId = QString();
    QVariant motherId = QString();
    QString owner = QStringLiteral("False");
    QString deceased = QStringLiteral("False");
    QString sold = QStringLiteral("False");
    QString grouped = QString();
    QString dateAdded = QStringLiteral("2021-03-04");
};

// Inserts the row and returns the new animal's id; empty when the insert failed.
inline QString insertAnimalRow(db::Connection& connection, const AnimalRow& row)
{
    if (!connection.exec(QStringLiteral("INSERT INTO tree (name, sex, dob, fatherId, motherId, owner, deceased, sold, "
                                        "grouped, dateAdded) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {row.name, row.sex, row.dob, row.fatherId, row.motherId, row.owner, row.deceased, row.sold,
                          row.grouped, row.dateAdded}))
        return {};
    return QString::number(connection.lastInsertId());
}

// Rex with his sire Max and his dam Bella: the smallest pedigree a
// coefficient or a chart reads. Returns Rex's id; empty when an insert failed.
inline QString insertRexWithParents(db::Connection& connection)
{
    const QString sire = insertAnimalRow(connection, {QStringLiteral("Max")});
    AnimalRow dam{QStringLiteral("Bella")};
    dam.sex = QStringLiteral("female");
    const QString damId = insertAnimalRow(connection, dam);
    if (sire.isEmpty() || damId.isEmpty()) return {};
    AnimalRow rex{QStringLiteral("Rex")};
    rex.fatherId = sire;
    rex.motherId = damId;
    return insertAnimalRow(connection, rex);
}
