#pragma once
// One animal, loaded from its `tree` row. A new object holds no animal.

#include <QDateTime>
#include <QString>

#include <optional>

class Animal {
public:
    QString id;                              // the text of tree.id
    std::optional<QDateTime> dateAdded;      // when the record was added
    QString anestrus;                        // own anestrus length in days, from `cycle`
};
