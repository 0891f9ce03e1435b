#pragma once
// The error log "log.txt" in the data folder: begun afresh at every program
// start, one entry appended by each writer (the integrity check's report too).

#include <QString>
#include <QStringConverter>
#include <QStringList>

namespace Error {

// Replaces the log by a new one holding the two header lines. A log that
// cannot be removed is emptied in place, so no entry of the last run stays.
void clearLog();
// Appends "source: message" (the message alone for an empty source). True
// when the entry was written: a window that shows the log to the user then
// hands logFilePath() to the desktop.
bool writeErrorLog(const QString& source, const QString& message);
// The same for each message in turn, the log opened once for them all (a run
// that logs a line per row). True when every entry was written.
bool writeErrorLogLines(const QString& source, const QStringList& messages);

// Where and how an entry is written, read on the GUI thread (from the
// program's settings), so that another thread can write one.
struct LogTarget {
    QString path;  // empty: no data folder, nothing is written
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
};
LogTarget logTarget();
// writeErrorLog to that target; any thread.
bool writeErrorLog(const LogTarget& target, const QString& source, const QString& message);

// The log file's path; empty while no data folder is set.
QString logFilePath();

} // namespace Error
