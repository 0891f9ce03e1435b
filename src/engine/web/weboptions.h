#pragma once
// The web pedigree window's options, stored per database in the one row of
// table `web` named "default" (the HTML animal report reads it too).

#include <QString>
#include <QStringList>

#include <optional>

class User;

namespace db {
class Connection;
}

namespace web {

// The stored row as texts, column by column (the stored form decoded; a
// column an older file lacks, or a NULL, reads as ""). The window applies
// them in this order.
struct StoredOptions {
    QString style;
    QString generations;
    QString subjectPic;
    QString genPic;
    QString subjectDetails;
    QString genDetails;
    QString fields;
    QString genFields;
    QString studDetails;
    QString showLogo;
    QString recordChoice;
};

// The window's choices as they are saved.
struct WebOptions {
    int style = 0;
    QString generations;
    bool subjectPic = true;
    bool genPic = true;
    int subjectDetails = 1;
    int genDetails = 0;
    QStringList fields;
    QStringList genFields;
    bool studDetails = false;
    bool showLogo = false;
    int recordChoice = 0;
};

// The "default" row, or nothing when there is none (or it cannot be read).
std::optional<StoredOptions> loadWebOptions(db::Connection& connection);

// A stored field list: the keys joined by ","; "" gives no keys.
QStringList splitFields(const QString& stored);

// Replaces the "default" row in one transaction: a refused insert keeps the
// row that was there, `user` the settings the write is stamped with. Empty on
// success, else the database's reason.
[[nodiscard]] QString saveWebOptions(db::Connection& connection, const User& user, const WebOptions& options);

} // namespace web
