#include "data/lists/idstretches.h"

#include "base/programsettings.h"
#include "data/database.h"
#include "data/errorlog.h"

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

namespace lists {

namespace {

struct IdRange {
    qint64 least = 0;
    qint64 most = -1;
    bool empty() const { return most < least; }
};

IdRange idRange(db::Connection& connection, const QString& table)
{
    db::Statement query = connection.prepare(QStringLiteral("SELECT min(id), max(id) FROM %1").arg(table));
    if (!query.isValid() || query.step() != db::Statement::Step::Row || query.isNull(0)) return {};
    return {query.integer(0), query.integer(1)};
}

std::vector<IdStretch> split(const IdRange& range, int count)
{
    std::vector<IdStretch> stretches;
    const qint64 ids = range.most - range.least + 1;
    qint64 first = range.least;
    for (int index = 0; index < count; ++index) {
        const qint64 last = index + 1 == count ? range.most : first + ids / count - 1;
        stretches.push_back({first, last});
        first = last + 1;
    }
    return stretches;
}

bool openReading(db::Connection& connection, const QString& path, const QByteArray& key)
{
    QByteArray usedKey;
    return db::openUnderKeyOrPlain(connection, path, key, usedKey, true);
}

} // namespace

int readInIdStretches(db::Connection& connection, const QString& table, qint64 leastIdsToSplit,
                      const StretchReader& read)
{
    const IdRange range = idRange(connection, table);
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    const int count = std::clamp(cores, 1, mostIdStretches);
    if (range.empty() || range.most - range.least + 1 < leastIdsToSplit || count < 2 || connection.inTransaction()
        || connection.path().isEmpty()) {
        read(connection, {range.least, range.empty() ? range.least - 1 : range.most}, 0);
        return 1;
    }
    const std::vector<IdStretch> stretches = split(range, count);
    const QString path = connection.path();
    const QByteArray key = programSettings::databaseKey();
    std::vector<char> opened(stretches.size(), 0);
    {
        std::vector<std::jthread> workers;
        for (size_t index = 1; index < stretches.size(); ++index) {
            workers.emplace_back([&, index] {
                db::Connection own;
                if (!openReading(own, path, key)) return;
                opened[index] = 1;
                read(own, stretches[index], static_cast<int>(index));
            });
        }
        read(connection, stretches.front(), 0);
    } // the workers are joined here
    for (size_t index = 1; index < stretches.size(); ++index) {
        if (opened[index]) continue;
        Error::writeErrorLog(QStringLiteral("lists.readInIdStretches"),
                             QStringLiteral("A reading connection to %1 could not be opened").arg(path));
        read(connection, stretches[index], static_cast<int>(index));
    }
    return static_cast<int>(stretches.size());
}

} // namespace lists
