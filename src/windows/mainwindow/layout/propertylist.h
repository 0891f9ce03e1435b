#pragma once
// The further properties of a layout row: "key=value;key;key=value".

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>

namespace layout {

class PropertyList {
public:
    PropertyList() = default;
    explicit PropertyList(const char* text);

    bool has(const QString& key) const { return values_.contains(key); }
    QString text(const QString& key, const QString& fallback = QString()) const;
    int number(const QString& key, int fallback = 0) const;
    // "r,g,b" as a colour; an invalid colour when the key is missing.
    QColor colour(const QString& key) const;
    QStringList keys() const { return values_.keys(); }

private:
    QHash<QString, QString> values_;
};

// The keys the builder applies; "x-" keys are kept on record only.
const QStringList& knownPropertyKeys();
bool isKnownPropertyKey(const QString& key);

} // namespace layout
