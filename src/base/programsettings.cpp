/*
 * Reads and writes the program-wide settings in one INI file in the application-data folder. No
 * value is cached: each call opens its own QSettings, so a change is seen by the next reader.
 * Readers of addresses and of the recipient check the stored text again and fall back to a
 * default, since the file can be edited by hand. Writers sync and then narrow the file's
 * permissions to its owner. Until the application-data folder is set, readers give defaults or
 * empty values and writers do nothing, so the folder must be set before a setting can be kept.
 */
#include "base/programsettings.h"

#include "base/basevar.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace programSettings {
namespace {

const char* const keyName = "database/key";
const QByteArray defaultKey = QByteArrayLiteral("mulbertona");

const char* const versionPageKey = "network/versionPage";
const char* const newsPageKey = "network/newsPage";
const char* const helpDocumentKey = "network/helpDocument";
const char* const webSiteKey = "network/webSite";
const char* const facebookPageKey = "network/facebookPage";
const char* const gettingStartedVideoKey = "network/gettingStartedVideo";
const char* const backgroundsPageKey = "network/backgroundsPage";
const char* const supportFormKey = "network/supportForm";
const char* const supportRecipientKey = "network/supportRecipient";
const char* const webFontSheetKey = "network/webFontSheet";

// The maker's site is not settled: the reserved ".invalid" name never
// resolves, so until an address is set the check reports that it failed.
const QString webSite = QStringLiteral("https://www.ostrevane.invalid");

// An empty result means that no application-data folder is set; callers test for it before they
// open a QSettings on the path.
QString settingsFile()
{
    return baseVar().appDataFolder.isEmpty()
               ? QString()
               : QDir(baseVar().appDataFolder).filePath(QStringLiteral("ostrevane.ini"));
}

// The path is appended as plain text, so it has to begin with "/" or be empty for the site itself.
QUrl defaultAddress(const char* path) { return QUrl(webSite + QLatin1String(path)); }

enum class Schemes { Web, SecureOnly };

// Secure addresses pass under either value of Schemes, plain http only under Web. The host is
// required as well, so a bare path or a mail address fails even where QUrl calls it valid.
bool usableAddress(const QUrl& url, Schemes schemes = Schemes::Web)
{
    const QString scheme = url.scheme().toLower();
    const bool secure = scheme == QLatin1String("https");
    return url.isValid() && !url.host().isEmpty()
           && (secure || (schemes == Schemes::Web && scheme == QLatin1String("http")));
}

QUrl readAddress(const char* key, const char* defaultPath, Schemes schemes = Schemes::Web)
{
    const QString file = settingsFile();
    if (file.isEmpty()) return defaultAddress(defaultPath);
    const QSettings settings(file, QSettings::IniFormat);
    // A missing key reads as empty text, which is no usable address and so gives the default.
    // Strict mode makes malformed text invalid instead of letting QUrl repair it into some other
    // address.
    const QUrl url(settings.value(QLatin1String(key)).toString(), QUrl::StrictMode);
    return usableAddress(url, schemes) ? url : defaultAddress(defaultPath);
}

// Writes one text of the settings file; the default (or a refused value) is
// not stored, so a later default applies.
void writeValue(const char* key, const QString& value, bool keep)
{
    const QString file = settingsFile();
    if (file.isEmpty()) return;
    QSettings settings(file, QSettings::IniFormat);
    if (keep) {
        settings.setValue(QLatin1String(key), value);
    } else {
        settings.remove(QLatin1String(key));
    }
    // The sync has to come before the permissions are set: on the first write there is no file
    // until then, and a write left to the destructor would follow the restriction.
    settings.sync();
    // The same file may hold the database key.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void writeAddress(const char* key, const char* defaultPath, const QUrl& url, Schemes schemes = Schemes::Web)
{
    // A refused address does not leave the earlier one in place: its key is removed, and the next
    // read gives the default.
    writeValue(key, url.toString(), usableAddress(url, schemes) && url != defaultAddress(defaultPath));
}

QString defaultRecipient() { return QStringLiteral("Ostrevane Support <") + supportEmail() + QLatin1Char('>'); }

// "display name <address>": a name, a blank, and an address with an "@" in
// angle brackets at the end.
bool usableRecipient(const QString& recipient)
{
    // The last " <" separates name and address, so the name may itself contain one. A position
    // below 1 means there is no separator or nothing before it.
    const qsizetype open = recipient.lastIndexOf(QStringLiteral(" <"));
    if (open < 1 || !recipient.endsWith(QLatin1Char('>'))) return false;
    // For "Help <a@b>" the separator is at 4 and the size is 10, so 10 - 4 - 3 = 3 characters are
    // taken from position 6: "a@b".
    const QString address = recipient.mid(open + 2, recipient.size() - open - 3);
    // A doubled bracket as in "Help <<a@b>" leaves "<a@b" here and is refused, as is a name made
    // of blanks alone.
    return address.contains(QLatin1Char('@')) && !address.contains(QLatin1Char('<'))
           && !recipient.left(open).trimmed().isEmpty();
}

} // namespace

// Missing and empty stored keys are treated alike: both give the built-in key, so the result is
// never empty.
QByteArray databaseKey()
{
    const QString file = settingsFile();
    if (file.isEmpty()) return defaultKey;
    const QSettings settings(file, QSettings::IniFormat);
    const QByteArray key = settings.value(QLatin1String(keyName)).toByteArray();
    return key.isEmpty() ? defaultKey : key;
}

void setDatabaseKey(const QByteArray& key)
{
    const QString file = settingsFile();
    if (file.isEmpty()) return;
    QSettings settings(file, QSettings::IniFormat);
    // An empty key acts as a reset. The entry is removed rather than stored, and databaseKey()
    // falls back by itself.
    if (key.isEmpty() || key == defaultKey) {
        settings.remove(QLatin1String(keyName));
    } else {
        settings.setValue(QLatin1String(keyName), key);
    }
    settings.sync();
    // The key opens every database file: only the user may read it.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString makerWebSite() { return webSite; }
QString supportEmail() { return QStringLiteral("support@ostrevane.invalid"); }

// The getter and the setter of one address must name the same default path: the setter drops a
// value equal to that default, and the getter puts it back.
QUrl versionPageUrl() { return readAddress(versionPageKey, "/macversion"); }
void setVersionPageUrl(const QUrl& url) { writeAddress(versionPageKey, "/macversion", url); }
QUrl newsPageUrl() { return readAddress(newsPageKey, "/news"); }
void setNewsPageUrl(const QUrl& url) { writeAddress(newsPageKey, "/news", url); }
QUrl helpDocumentUrl() { return readAddress(helpDocumentKey, "/Help.pdf"); }
void setHelpDocumentUrl(const QUrl& url) { writeAddress(helpDocumentKey, "/Help.pdf", url); }
QUrl webSiteUrl() { return readAddress(webSiteKey, ""); }
QUrl facebookPageUrl() { return readAddress(facebookPageKey, "/facebook"); }
QUrl gettingStartedVideoUrl() { return readAddress(gettingStartedVideoKey, "/getting-started"); }
QUrl backgroundsPageUrl() { return readAddress(backgroundsPageKey, "/backgrounds"); }
void setBackgroundsPageUrl(const QUrl& url) { writeAddress(backgroundsPageKey, "/backgrounds", url); }
// Getter and setter both ask for SecureOnly, so an http address typed into the file by hand is
// passed over on reading too.
QUrl supportFormUrl() { return readAddress(supportFormKey, "/email.php", Schemes::SecureOnly); }
void setSupportFormUrl(const QUrl& url) { writeAddress(supportFormKey, "/email.php", url, Schemes::SecureOnly); }

QString supportRecipient()
{
    const QString file = settingsFile();
    if (file.isEmpty()) return defaultRecipient();
    const QSettings settings(file, QSettings::IniFormat);
    const QString recipient = settings.value(QLatin1String(supportRecipientKey)).toString();
    return usableRecipient(recipient) ? recipient : defaultRecipient();
}

void setSupportRecipient(const QString& recipient)
{
    // As with the addresses, a refused recipient erases the stored one, and supportRecipient()
    // then gives the default.
    writeValue(supportRecipientKey, recipient, usableRecipient(recipient) && recipient != defaultRecipient());
}

namespace {

const char* const archiveServerKey = "archive/server";
const char* const archiveUserKey = "archive/user";
const char* const archiveConnectKey = "archive/connectSeconds";
const char* const archiveReplyKey = "archive/replySeconds";
const char* const archiveStallKey = "archive/stallSeconds";
const char* const archiveSpeedKey = "archive/bytesPerSecond";

// No folder, a missing key and an empty value all give empty text; callers cannot tell them apart.
QString readText(const char* key)
{
    const QString file = settingsFile();
    if (file.isEmpty()) return {};
    const QSettings settings(file, QSettings::IniFormat);
    return settings.value(QLatin1String(key)).toString();
}

// Stores each value as given, defaults and empty texts included, unlike writeValue(). All pairs go
// into one QSettings and are written by a single sync.
void writeValues(const std::initializer_list<std::pair<const char*, QVariant>>& values)
{
    const QString file = settingsFile();
    if (file.isEmpty()) return;
    QSettings settings(file, QSettings::IniFormat);
    for (const auto& [key, value] : values) settings.setValue(QLatin1String(key), value);
    settings.sync();
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Text that is no number or does not fit an int clears `ok`. With a fallback of 20, "45" gives 45,
// while "abc", "0" and "-3" give 20.
int positiveOr(const char* key, int fallback)
{
    bool ok = false;
    const int value = readText(key).toInt(&ok);
    return ok && value > 0 ? value : fallback;
}

} // namespace

// Blanks are trimmed on reading as well as on writing, which covers a file edited by hand; the
// user name below is kept exactly as given.
QString archiveServer() { return readText(archiveServerKey).trimmed(); }
void setArchiveServer(const QString& server) { writeValues({{archiveServerKey, server.trimmed()}}); }
QString archiveUserName() { return readText(archiveUserKey); }
void setArchiveUserName(const QString& user) { writeValues({{archiveUserKey, user}}); }

ArchiveTimeouts archiveTimeouts()
{
    // A default-constructed object supplies the fallbacks, so the limits are defined only in the
    // struct's member initialisers.
    const ArchiveTimeouts defaults;
    ArchiveTimeouts timeouts;
    timeouts.connectSeconds = positiveOr(archiveConnectKey, defaults.connectSeconds);
    timeouts.replySeconds = positiveOr(archiveReplyKey, defaults.replySeconds);
    timeouts.stallSeconds = positiveOr(archiveStallKey, defaults.stallSeconds);
    // Zero has a meaning here (no cap), so positiveOr() does not fit. Unreadable text converts to
    // 0, and a negative number is raised to 0.
    timeouts.bytesPerSecond = std::max<qint64>(0, readText(archiveSpeedKey).toLongLong());
    return timeouts;
}

// Values are stored unchecked and sorted out on reading: a connectSeconds of 0 is written as 0 but
// comes back from archiveTimeouts() as 20.
void setArchiveTimeouts(const ArchiveTimeouts& timeouts)
{
    writeValues({{archiveConnectKey, timeouts.connectSeconds},
                 {archiveReplyKey, timeouts.replySeconds},
                 {archiveStallKey, timeouts.stallSeconds},
                 {archiveSpeedKey, timeouts.bytesPerSecond}});
}

namespace {

// One group a server; the server's name is a single key part (QSettings
// escapes what a key cannot hold, "/" is encoded first).
QString archiveServerGroup(const QString& server)
{
    // Trimming and lower case let " Host:21" and "host:21" share a group, while "host" without a
    // port has a group of its own. Colons and square brackets stay unencoded; a "/" becomes "%2F",
    // as QSettings would otherwise split the name into subgroups.
    return QStringLiteral("archiveServers/")
           + QString::fromLatin1(QUrl::toPercentEncoding(server.trimmed().toLower(), ":[]"));
}

} // namespace

// Without a folder or a server name the result is a default object, meaning nothing accepted; a
// single missing value likewise reads as its default.
ArchiveServerTrust archiveServerTrust(const QString& server)
{
    ArchiveServerTrust trust;
    const QString file = settingsFile();
    if (file.isEmpty() || server.trimmed().isEmpty()) return trust;
    // Not const like the other readers' settings, because beginGroup() changes the object.
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(archiveServerGroup(server));
    trust.unencryptedLogin = settings.value(QStringLiteral("unencryptedLogin"), false).toBool();
    trust.certificatePin = settings.value(QStringLiteral("certificatePin")).toString();
    trust.certificateFingerprint = settings.value(QStringLiteral("certificateFingerprint")).toString();
    return trust;
}

// Replaces all three values together. To change one, start from archiveServerTrust(); passing a
// default object withdraws what was accepted before.
void setArchiveServerTrust(const QString& server, const ArchiveServerTrust& trust)
{
    const QString file = settingsFile();
    if (file.isEmpty() || server.trimmed().isEmpty()) return;
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(archiveServerGroup(server));
    settings.setValue(QStringLiteral("unencryptedLogin"), trust.unencryptedLogin);
    settings.setValue(QStringLiteral("certificatePin"), trust.certificatePin);
    settings.setValue(QStringLiteral("certificateFingerprint"), trust.certificateFingerprint);
    settings.endGroup();
    settings.sync();
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString webFontSheetAddress()
{
    const QString file = settingsFile();
    if (file.isEmpty()) return {};
    const QSettings settings(file, QSettings::IniFormat);
    const QString address = settings.value(QLatin1String(webFontSheetKey)).toString();
    // The text is returned as stored, not rebuilt from the QUrl, because callers append to it.
    // There is no default to fall back on, so an unusable address gives an empty one.
    return usableAddress(QUrl(address, QUrl::StrictMode)) ? address : QString();
}

void setWebFontSheetAddress(const QString& address)
{
    // An empty address fails the check and removes the entry, which is how the choice of a service
    // is undone.
    writeValue(webFontSheetKey, address, usableAddress(QUrl(address, QUrl::StrictMode)));
}

} // namespace programSettings
