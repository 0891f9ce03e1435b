#pragma once
// Program-wide settings kept outside any database, with typed accessors.

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace programSettings {

// The key every database file is encrypted with. Kept in the settings file of
// the application-data folder; never logged or shown.
QByteArray databaseKey();
void setDatabaseKey(const QByteArray& key);

// The maker's web site and support address, shown in the about text.
QString makerWebSite();
QString supportEmail();

// Addresses on the maker's web site: the page with the published version, the
// news page and the online help document. An empty or invalid value falls back
// to the default, so a broken settings file cannot point the check nowhere.
QUrl versionPageUrl();
void setVersionPageUrl(const QUrl& url);
QUrl newsPageUrl();
void setNewsPageUrl(const QUrl& url);
QUrl helpDocumentUrl();
void setHelpDocumentUrl(const QUrl& url);
// The maker's web site itself, its Facebook page and the getting-started video.
QUrl webSiteUrl();
QUrl facebookPageUrl();
QUrl gettingStartedVideoUrl();
// The maker's page of further certificate backgrounds.
QUrl backgroundsPageUrl();
void setBackgroundsPageUrl(const QUrl& url);
// The maker's support form, which receives the support request. It carries
// the user's address and message, so only an https address is taken.
QUrl supportFormUrl();
void setSupportFormUrl(const QUrl& url);
// Who the support request goes to: "display name <address>". A value
// without an address in angle brackets falls back to the default.
QString supportRecipient();
void setSupportRecipient(const QString& recipient);
// The style sheet of a web-font service that the print designer's page links
// its fonts from, ending in "/css?family=" (the families follow). Empty by
// default: no service is chosen, so the page links no fonts.
QString webFontSheetAddress();
void setWebFontSheetAddress(const QString& address);

// The online archive: its FTP server (host[:port]) and user name; empty
// until the user gives them. The password is kept in the system keyring.
QString archiveServer();
void setArchiveServer(const QString& server);
QString archiveUserName();
void setArchiveUserName(const QString& user);

// Limits of every archive transfer, in seconds; tests shorten them and may
// cap the speed (bytes a second, 0 = no cap).
struct ArchiveTimeouts {
    int connectSeconds = 20;
    int replySeconds = 30;
    int stallSeconds = 60;
    qint64 bytesPerSecond = 0;
};
ArchiveTimeouts archiveTimeouts();
void setArchiveTimeouts(const ArchiveTimeouts& timeouts);

// What the user accepted for one archive server ("host:port"); never the
// password. The login may go unencrypted to a server that offers no
// encryption; a certificate the system does not trust is used while its
// public key matches the pin ("sha256//" and the key's hash in Base64).
struct ArchiveServerTrust {
    bool unencryptedLogin = false;
    QString certificatePin;         // empty: none accepted
    QString certificateFingerprint; // SHA-256 of the accepted certificate, as shown
};
ArchiveServerTrust archiveServerTrust(const QString& server);
void setArchiveServerTrust(const QString& server, const ArchiveServerTrust& trust);

} // namespace programSettings
