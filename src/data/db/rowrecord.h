#pragma once
// The values of one new row by column name, to be inserted into a table.

#include <QString>
#include <QVariant>
#include <QVector>

class RowRecord {
public:
    struct Field {
        QString column;
        QVariant value;  // text, a number or a byte array (a picture); null for NULL
    };

    // Sets the column's value; a column set again (in any letter case) keeps
    // its place and takes the new value.
    void setValue(const QString& column, const QVariant& value);
    // The value set for the column; an invalid value when none was set.
    QVariant value(const QString& column) const;

    const QVector<Field>& fields() const { return fields_; }
    bool isEmpty() const { return fields_.isEmpty(); }

private:
    QVector<Field> fields_;
};
