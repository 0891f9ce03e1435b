#pragma once
// The steps of connecting, closing and creating a database file that belong
// to the main window (its lists' column widths, the open page and its open
// routine). The database layer announces them here; the main window connects
// to them with direct connections, so each step has run when its signal
// returns. While nothing is connected the steps do nothing.

#include <QObject>
#include <QString>
#include <QStringList>

class DatabaseEvents : public QObject {
    Q_OBJECT
public:
    static DatabaseEvents& instance();

Q_SIGNALS:
    // Store the main window's list column widths in the open database; sent
    // before the connection closes.
    void saveColumnWidths();
    // Give the lists their default widths again; sent after the close.
    void resetColumnWidths();
    // The file has closed: the current animal, one of the closed file, is
    // none again, and nothing may go on showing it.
    void databaseClosed();
    // Open a database file: a name in the data folder, a full path when
    // fullPath is set, or an empty text to let the user choose one.
    void openFile(const QString& file, bool fullPath);
    // Rebuild the open page's list of database files.
    void removeDatabaseList();
    void listDatabases();
    // Show the open page (a file the open database was closed for is busy).
    void showOpenPage();
    // Show the open herd (not the open page) with its list read again:
    // records left it through another window, these animals among them
    // (the current animal, if one of them, is none again).
    void showHerd(const QStringList& animalsGone);
    // Open the support request with this subject (after an error the user
    // should report).
    void supportRequested(const QString& subject);
    // The pictures of the animal with this tree id changed: every picture
    // panel showing it reloads.
    void picturesChanged(const QString& animalId);
    // The file of the opening `opening` is no longer the one at its path
    // (another put in its place, or removed): `words` tell the user once.
    // Queued from any thread (data/db/fileidentity.h).
    void fileReplaced(quint64 opening, const QString& words);

private:
    DatabaseEvents() = default;
};
