#pragma once
// The calendar over every herd of the data folder: each database file is
// read on a connection of its own, opened for reading only (under the key,
// or a plain file as it is), with that file's own settings; nothing is
// upgraded, encrypted or written, and the program's open database is not
// touched. Runs in a worker: it takes its state as arguments and reports
// progress through a callback.

#include "engine/calendar/calendarevents.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

namespace combinedCalendar {

// The database files of the folder, in name order: files (not folders)
// whose names end in ".qbx" in any letter case; subfolders are not entered.
QStringList databaseFiles(const QString& folder);

// Removes the rows whose date, name and description (letter case ignored)
// an earlier row already shows; the first of each stays, the rest keep
// their order.
void removeDuplicates(std::vector<calendarEvents::Event>& rows);

struct Result {
    std::vector<calendarEvents::Event> events;  // every file's, in file order, duplicates removed
    int filesRead = 0;                          // files that opened
    bool stopped = false;
};

// Called before each file with the files done so far, the count and the name.
using Progress = std::function<void(int done, int count, const QString& fileName)>;

// The events of the filter over the files, read under `key` or plain.
Result collect(const QStringList& files, const QByteArray& key, const QString& filter, const QDate& today,
               const std::atomic<bool>& stop, const Progress& progress = {});

} // namespace combinedCalendar
