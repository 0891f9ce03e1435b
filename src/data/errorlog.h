#pragma once
// The error log "log.txt" in the data folder: begun afresh at every program
// start and integrity check, one entry appended by each writer.

#include <QString>

namespace Error {

// Replaces the log by a new one holding the two header lines.
void clearLog();
// Appends "source: message" (the message alone for an empty source); when
// show is set, hands the log to the desktop's text viewer afterwards.
void writeErrorLog(const QString& source, const QString& message, bool show = false);

// The log file's path; empty while no data folder is set.
QString logFilePath();

} // namespace Error
