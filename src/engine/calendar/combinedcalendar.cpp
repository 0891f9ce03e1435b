#include "engine/calendar/combinedcalendar.h"

#include "data/db/database.h"
#include "data/db/user.h"
#include "engine/calendar/calendarwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace combinedCalendar {

namespace {

QString duplicateKey(const calendarEvents::Event& row)
{
    // A separator no stored text holds keeps "ab"+"c" apart from "a"+"bc".
    const QChar separator(0x1f);
    return row.date.toCaseFolded() + separator + row.name.toCaseFolded() + separator
           + row.description.toCaseFolded();
}

} // namespace

QStringList databaseFiles(const QString& folder)
{
    QStringList files;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists()) return files;
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName().right(4).compare(QLatin1String(".qbx"), Qt::CaseInsensitive) == 0)
            files << entry.absoluteFilePath();
    }
    return files;
}

void removeDuplicates(std::vector<calendarEvents::Event>& rows)
{
    QSet<QString> seen;
    seen.reserve(static_cast<qsizetype>(rows.size()));
    std::erase_if(rows, [&seen](const calendarEvents::Event& row) {
        const QString key = duplicateKey(row);
        if (seen.contains(key)) return true;
        seen.insert(key);
        return false;
    });
}

Result collect(const QStringList& files, const QByteArray& key, const QString& filter, const QDate& today,
               const std::atomic<bool>& stop, const Progress& progress)
{
    Result result;
    const int count = static_cast<int>(files.size());
    for (int i = 0; i < count; ++i) {
        if (progress) progress(i, count, QFileInfo(files.at(i)).fileName());
        if (stop.load()) {
            result.stopped = true;
            return result;
        }
        db::Connection connection;
        QByteArray usedKey;
        // A file that opens neither way (another key, no database) adds nothing.
        if (!db::openUnderKeyOrPlain(connection, files.at(i), key, usedKey, true)) continue;
        ++result.filesRead;
        User settings;
        settings.getSettings(connection, User::ProgramDates::Keep);
        std::vector<calendarEvents::Event> found =
            calendarEvents::collectFor(connection, filter, calendarEvents::settingsOf(settings), today);
        result.events.insert(result.events.end(), std::make_move_iterator(found.begin()),
                             std::make_move_iterator(found.end()));
    }
    result.stopped = stop.load();
    // Rows of one day keep their order in a stable sort, so removing them
    // here keeps the same first row as removing them in the sorted list.
    removeDuplicates(result.events);
    return result;
}

} // namespace combinedCalendar
