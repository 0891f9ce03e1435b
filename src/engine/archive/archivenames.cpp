#include "engine/archive/archivenames.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>
#include <QStringDecoder>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace archive {

namespace {

bool holdsControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString afterEquals(const QString& fact)
{
    const qsizetype at = fact.indexOf(QLatin1Char('='));
    return at < 0 ? fact : fact.mid(at + 1);
}

QString percent(qint64 part, qint64 whole)
{
    const double share = static_cast<double>(part) / static_cast<double>(whole) * 100.0;
    return QString::number(static_cast<qint64>(std::floor(share + 0.5))) + QLatin1Char('%');
}

QString decoded(const QByteArray& reply)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(reply);
    if (!utf8.hasError()) return text;
    return QString::fromLatin1(reply);
}

struct Facts {
    QString type;
    QString size;
    QString modify;
};

// "type=file;size=10;modify=2024...; name": facts up to the first "; ".
Facts readFacts(const QString& factText)
{
    Facts facts;
    for (const QString& fact : factText.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype at = fact.indexOf(QLatin1Char('='));
        if (at < 0) continue;
        const QString key = fact.left(at).trimmed().toLower();
        if (key == QLatin1String("type")) facts.type = fact.mid(at + 1).trimmed().toLower();
        else if (key == QLatin1String("size")) facts.size = fact;
        else if (key == QLatin1String("modify")) facts.modify = fact;
    }
    return facts;
}

// A file's line of an MLSD reply: its facts and its name field, leading
// space kept.
struct Entry {
    Facts facts;
    QString nameField;
};

// The reply's files in reply order; folders and lines of no known form left out.
std::vector<Entry> readEntries(const QByteArray& reply)
{
    QString text = decoded(reply);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::vector<Entry> entries;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const qsizetype gap = line.indexOf(QLatin1String("; "));
        if (gap < 0) continue;
        Facts facts = readFacts(line.left(gap));
        if (facts.type == QLatin1String("dir") || facts.type == QLatin1String("cdir")
            || facts.type == QLatin1String("pdir"))
            continue;
        entries.push_back({std::move(facts), line.mid(gap + 1)});
    }
    return entries;
}

qint64 bytesOf(const Facts& facts)
{
    bool numeric = false;
    const qint64 bytes = afterEquals(facts.size).trimmed().toLongLong(&numeric);
    return numeric && !facts.size.isEmpty() ? bytes : -1;
}

} // namespace

bool isOneSegment(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !holdsControlCharacter(name);
}

std::optional<QString> folderName(const QString& breeder)
{
    QString name = breeder;
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    name.remove(QLatin1Char('\''));
    if (!isOneSegment(name)) return std::nullopt;
    return name;
}

QString rootAddress(const QString& server)
{
    return QStringLiteral("ftp://") + server + QStringLiteral("/archive/");
}

QString folderAddress(const QString& server, const QString& folder)
{
    return rootAddress(server) + QString::fromLatin1(QUrl::toPercentEncoding(folder)) + QLatin1Char('/');
}

QString fileAddress(const QString& folderAddress, const QString& name)
{
    return folderAddress + QString::fromLatin1(QUrl::toPercentEncoding(name));
}

QString removeBackUpDate(const QString& name)
{
    const QString head = name.left(10);
    const bool looksLikeDate = (head.size() == 10 && head.at(4) == QLatin1Char('-'))
                               || QDate::fromString(head, Qt::ISODate).isValid();
    if (!looksLikeDate) return name;
    QString rest = name;
    const qsizetype at = rest.indexOf(head + QLatin1Char('_'));
    if (at >= 0) rest.remove(at, head.size() + 1);
    return rest;
}

QString archivedName(const QString& fileName, const QDate& day)
{
    QString rest = removeBackUpDate(fileName);
    rest.replace(QLatin1Char(' '), QLatin1Char('_'));
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('_') + rest;
}

QString convFtpToSize(const QString& fact)
{
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch match = leadingNumber.match(afterEquals(fact));
    const double value = match.hasMatch() ? match.captured(0).toDouble() : 0.0;
    const auto bytes = static_cast<qint64>(std::trunc(value));
    const auto kilobytes = static_cast<qint64>(std::floor(static_cast<double>(bytes) / 1000.0 + 0.5));
    return QString::number(kilobytes) + QStringLiteral(" kb");
}

QString convFtpToDate(const QString& fact)
{
    const QString stamp = afterEquals(fact);
    return stamp.mid(0, 4) + QLatin1Char('-') + stamp.mid(4, 2) + QLatin1Char('-') + stamp.mid(6, 2);
}

namespace {

QString workName(const QString& name, const QString& kind, const QString& tag, Visibility visibility)
{
    const QString stem = name + QLatin1Char('.') + kind + QLatin1Char('-') + tag;
    return visibility == Visibility::Hidden ? QLatin1Char('.') + stem : stem;
}

} // namespace

QString uploadPartName(const QString& name, const QString& tag, Visibility visibility)
{
    return workName(name, QStringLiteral("part"), tag, visibility);
}

QString uploadAsideName(const QString& name, const QString& tag, Visibility visibility)
{
    return workName(name, QStringLiteral("old"), tag, visibility);
}

std::optional<UploadWork> uploadWorkOf(const QString& stored)
{
    static const QRegularExpression form(QStringLiteral("^\\.?(.+)\\.(part|old)-[0-9a-f]{8}$"));
    const QRegularExpressionMatch match = form.match(stored);
    if (!match.hasMatch()) return std::nullopt;
    // Archived names begin with their date, never with a dot.
    return UploadWork{match.captured(1), match.captured(2) == QLatin1String("old")};
}

bool isUploadPartName(const QString& name)
{
    return uploadWorkOf(name).has_value();
}

QString listedName(const QString& stored)
{
    const std::optional<UploadWork> work = uploadWorkOf(stored);
    return work && work->aside ? work->name : stored;
}

namespace {

// "modify=20240315101500" (fractions of a second left out) as a time in UTC.
std::optional<QDateTime> modifiedAt(const Facts& facts)
{
    const QString stamp = afterEquals(facts.modify).trimmed().left(14);
    QDateTime time = QDateTime::fromString(stamp, QStringLiteral("yyyyMMddHHmmss"));
    if (facts.modify.isEmpty() || !time.isValid()) return std::nullopt;
    time.setTimeZone(QTimeZone::utc());
    return time;
}

} // namespace

std::vector<StaleWork> staleUploadWork(const QByteArray& reply, const QString& reference, qint64 staleSeconds)
{
    const std::vector<Entry> entries = readEntries(reply);
    QSet<QString> names;
    std::optional<QDateTime> now;
    for (const Entry& entry : entries) {
        const QString name = entry.nameField.trimmed();
        names.insert(name);
        if (name == reference) now = modifiedAt(entry.facts);
    }
    std::vector<StaleWork> stale;
    if (!now) return stale;
    for (const Entry& entry : entries) {
        const QString stored = entry.nameField.trimmed();
        const std::optional<UploadWork> work = uploadWorkOf(stored);
        const std::optional<QDateTime> modified = modifiedAt(entry.facts);
        if (!work || !modified || modified->secsTo(*now) < staleSeconds) continue;
        stale.push_back({stored, *work, names.contains(work->name)});
    }
    return stale;
}

std::vector<ListedFile> parseListing(const QByteArray& reply)
{
    const std::vector<Entry> entries = readEntries(reply);
    QSet<QString> names;
    for (const Entry& entry : entries) names.insert(entry.nameField.trimmed());
    std::vector<ListedFile> files;
    // Final names that an aside stands in for: its place among the files
    // and its time.
    struct StandIn {
        size_t at;
        std::optional<QDateTime> modified;
    };
    QHash<QString, StandIn> standIns;
    for (const Entry& entry : entries) {
        const QString stored = entry.nameField.trimmed();
        const std::optional<UploadWork> work = uploadWorkOf(stored);
        // An upload still under way, or one whose removal the server refused;
        // a copy aside beside the copy under its name.
        const bool standIn = work && work->aside && !names.contains(work->name);
        if (work && !standIn) continue;
        const QString fileCell = standIn ? QLatin1Char(' ') + work->name : entry.nameField;
        if (fileCell.size() <= 5 || !fileCell.contains(QLatin1String(".qbx"), Qt::CaseInsensitive)) continue;
        ListedFile file;
        file.fileCell = fileCell;
        file.sizeCell = convFtpToSize(entry.facts.size);
        file.dateCell = convFtpToDate(entry.facts.modify);
        file.name = stored;
        file.bytes = bytesOf(entry.facts);
        if (!standIn) {
            files.push_back(std::move(file));
            continue;
        }
        const std::optional<QDateTime> modified = modifiedAt(entry.facts);
        const auto taken = standIns.find(work->name);
        if (taken == standIns.end()) {
            standIns.insert(work->name, {files.size(), modified});
            files.push_back(std::move(file));
        } else if (modified && (!taken->modified || *modified > *taken->modified)) {
            files[taken->at] = std::move(file);
            taken->modified = modified;
        }
    }
    return files;
}

qint64 listedBytes(const QByteArray& reply, const QString& name)
{
    for (const Entry& entry : readEntries(reply))
        if (entry.nameField.trimmed() == name) return bytesOf(entry.facts);
    return -1;
}

bool listsFile(const QByteArray& reply, const QString& name)
{
    const std::vector<Entry> entries = readEntries(reply);
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& entry) { return entry.nameField.trimmed() == name; });
}

void sortNewestFirst(std::vector<ListedFile>& files)
{
    std::stable_sort(files.begin(), files.end(),
                     [](const ListedFile& a, const ListedFile& b) { return a.dateCell > b.dateCell; });
}

QString uploadProgressText(qint64 total, qint64 sent, const QString& notice)
{
    const QString tail = QLatin1Char('\n') + notice;
    if (total == 0) return QStringLiteral("Uploading...") + tail;
    return QStringLiteral("Uploading ") + percent(sent, total) + QLatin1Char(' ') + QString::number(sent)
           + QStringLiteral(" of ") + QString::number(total) + tail;
}

QString downloadProgressText(qint64 total, qint64 received)
{
    if (total == 0) return QStringLiteral("Downloading...");
    return QStringLiteral("Downloading ") + percent(received, total);
}

QString listingProgressText()
{
    return QStringLiteral("Listing...");
}

QString serverIdentity(const QString& server)
{
    const QString text = server.trimmed().toLower();
    // A port follows the last ":" outside an IPv6 address's brackets.
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    const bool hasPort = colon > text.lastIndexOf(QLatin1Char(']'))
                         && (text.startsWith(QLatin1Char('[')) || text.indexOf(QLatin1Char(':')) == colon);
    return hasPort ? text : text + QStringLiteral(":21");
}

} // namespace archive
