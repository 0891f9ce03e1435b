#pragma once
// The configuration file "config": ten UTF-8 lines, no header and no keys,
// in the application-data folder. Window geometry, font size, data folder and
// four switches; the tenth line came last, and a file of nine lines reads as
// a window that was not maximised.

#include <QString>

#include <optional>

namespace configFile {

struct Values {
    qint64 top = 0;
    qint64 left = 0;
    qint64 height = 0;
    qint64 width = 0;
    qint64 fontSize = 0;
    QString dataFolder;
    bool checkForUpdates = false;
    bool fullScreen = false;
    bool calendarAtStart = false;
    // Maximised (not full screen) at close; the geometry is then the one it
    // had before it was maximised.
    bool maximized = false;
};

// "config" in the program's application-data folder `appDataFolder`; empty
// while that folder is unset.
QString path(const QString& appDataFolder);

// Reads the file: a number line gives the number at its start with the
// fraction dropped (0 when it holds none), a switch line is on for "True";
// missing lines read as empty. No value when the file cannot be opened; the
// reason then goes into *error.
std::optional<Values> read(const QString& file, QString* error = nullptr);

// The file's text as the writer lays it out.
QByteArray format(const Values& values);

// Replaces the file as a whole; a failed write leaves the old file in place.
[[nodiscard]] bool write(const QString& file, const Values& values);

// Names `folder` as the data folder in the file, keeping its other lines.
// True also when there is no file: the next start then takes the default
// folder anyway. False when the file could not be read or written.
[[nodiscard]] bool writeDataFolder(const QString& file, const QString& folder);

} // namespace configFile
