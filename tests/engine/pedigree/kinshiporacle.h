#pragma once
// The plain memoised kinship recursion, kept as the oracle for the exact
// method: the animal of the greater pedigree depth is expanded through its
// parents; an animal with itself is half of one plus its own coefficient.
// Works on acyclic parent maps only.

#include <QHash>
#include <QString>

#include <algorithm>
#include <vector>

class KinshipOracle {
public:
    struct Row {
        QString id;
        QString father;
        QString mother;
    };

    explicit KinshipOracle(const std::vector<Row>& rows)
    {
        for (const Row& row : rows) {
            if (!row.father.isEmpty()) sire_.insert(row.id, row.father);
            if (!row.mother.isEmpty()) dam_.insert(row.id, row.mother);
        }
    }

    double kinship(QString a, QString b)
    {
        if (a.isEmpty() || b.isEmpty()) return 0.0;
        if (depth(a) < depth(b)) std::swap(a, b);
        const QString key = a < b ? a + QLatin1Char('|') + b : b + QLatin1Char('|') + a;
        const auto cached = cache_.constFind(key);
        if (cached != cache_.constEnd()) return cached.value();
        const double value = a != b ? 0.5 * (kinship(sire_.value(a), b) + kinship(dam_.value(a), b))
                                    : 0.5 * (1.0 + inbreeding(a));
        cache_.insert(key, value);
        return value;
    }

    double inbreeding(const QString& id) { return kinship(sire_.value(id), dam_.value(id)); }

    qint64 depth(const QString& id)
    {
        if (id.isEmpty()) return -1;
        const auto cached = depth_.constFind(id);
        if (cached != depth_.constEnd()) return cached.value();
        depth_.insert(id, 0);
        const qint64 value = 1 + std::max(depth(sire_.value(id)), depth(dam_.value(id)));
        depth_.insert(id, value);
        return value;
    }

private:
    QHash<QString, QString> sire_;
    QHash<QString, QString> dam_;
    QHash<QString, double> cache_;
    QHash<QString, qint64> depth_;
};
