#include "engine/archive/archiveclient.h"

#include <QFile>
#include <QList>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace archive {

namespace {

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using Commands = std::unique_ptr<curl_slist, ListDeleter>;

struct ProgressContext {
    const std::atomic<bool>* stop;
    const Progress* progress;
};

int onProgress(void* data, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
               curl_off_t uploaded)
{
    const auto* context = static_cast<ProgressContext*>(data);
    if (context->stop->load()) return 1; // aborts the transfer
    if (*context->progress) (*context->progress)(downloadTotal, downloaded, uploadTotal, uploaded);
    return 0;
}

size_t collect(char* data, size_t size, size_t count, void* target)
{
    static_cast<QByteArray*>(target)->append(data, static_cast<qsizetype>(size * count));
    return size * count;
}

// The exchange with the server as libcurl passes it on: each reply line,
// and how many had come when the last command went (its text is not kept:
// one command is the password).
struct Exchange {
    QList<QByteArray> replies;
    qsizetype beforeLastCommand = 0;
    // The replies to the last command; none yet, or none came.
    bool answered() const { return replies.size() > beforeLastCommand; }
};

size_t collectReply(char* data, size_t size, size_t count, void* target)
{
    auto* exchange = static_cast<Exchange*>(target);
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(size * count)).trimmed();
    if (!line.isEmpty()) exchange->replies.append(line);
    return size * count;
}

// libcurl's account of what it sends: a command going marks the replies so far.
int noteCommand(CURL*, curl_infotype type, char*, size_t, void* target)
{
    if (type == CURLINFO_HEADER_OUT) {
        auto* exchange = static_cast<Exchange*>(target);
        exchange->beforeLastCommand = exchange->replies.size();
    }
    return 0;
}

size_t drop(char*, size_t size, size_t count, void*)
{
    return size * count;
}

size_t writeToFile(char* data, size_t size, size_t count, void* target)
{
    auto* file = static_cast<QFile*>(target);
    const qint64 written = file->write(data, static_cast<qint64>(size * count));
    return written < 0 ? 0 : static_cast<size_t>(written); // a short write fails the transfer
}

// The upload's read and rewind events over the open file.
size_t readFromFile(char* buffer, size_t size, size_t count, void* source)
{
    const qint64 read = static_cast<QFile*>(source)->read(buffer, static_cast<qint64>(size * count));
    return read < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(read);
}

int rewindFile(void* source, curl_off_t offset, int origin)
{
    auto* file = static_cast<QFile*>(source);
    if (origin != SEEK_SET) return CURL_SEEKFUNC_CANTSEEK;
    return file->seek(offset) ? CURL_SEEKFUNC_OK : CURL_SEEKFUNC_FAIL;
}

Outcome failedBefore(const QString& reason)
{
    Outcome outcome;
    outcome.code = -1;
    outcome.reason = reason;
    outcome.ending = Outcome::Ending::Unreached;
    return outcome;
}

// A failure whose state on the server was read afterwards.
Outcome failedAfter(const QString& reason)
{
    Outcome outcome = failedBefore(reason);
    outcome.ending = Outcome::Ending::Refused;
    return outcome;
}

// "451 ..." (a reply's final line) or "451-..." (a line before it).
bool replyLine(const QByteArray& line, char mark)
{
    return line.size() >= 4 && std::isdigit(static_cast<unsigned char>(line.at(0)))
           && std::isdigit(static_cast<unsigned char>(line.at(1))) && std::isdigit(static_cast<unsigned char>(line.at(2)))
           && line.at(3) == mark;
}

// "230 ...": the server took the login, and whatever came next was asked of it.
bool loggedIn(const Exchange& exchange)
{
    return std::any_of(exchange.replies.cbegin(), exchange.replies.cend(),
                       [](const QByteArray& line) { return replyLine(line, ' ') && line.startsWith("230"); });
}

// A reply to the last command that refused it counts whatever ended the
// transfer next: a server that says why (a full disk) and then closes the
// connection has refused the step, not lost it. A time limit reached before
// the login was taken (no greeting, a password check that never ends) left
// the server unasked.
Outcome::Ending endingOf(CURLcode code, bool refusedLast, bool loggedIn)
{
    switch (code) {
    case CURLE_ABORTED_BY_CALLBACK:
        return Outcome::Ending::Stopped;
    case CURLE_OPERATION_TIMEDOUT:
        if (!loggedIn) return Outcome::Ending::Unreached;
        return refusedLast ? Outcome::Ending::Refused : Outcome::Ending::Lost;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_FAILED_INIT:
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_LOGIN_DENIED:
        return Outcome::Ending::Unreached;
    default:
        return refusedLast ? Outcome::Ending::Refused : Outcome::Ending::Lost;
    }
}

// A file name that would reach beyond the folder ("../x.qbx") or none.
Outcome notOneName(const QString& name)
{
    return failedBefore(QStringLiteral("\"%1\" is no file name of the folder").arg(name));
}

// A probe of the server sends no login at all.
enum class Login { Send, Withhold };

// One transfer: its handle, its error text and the options every archive
// transfer shares.
class Transfer {
public:
    Transfer(const Account& account, const Limits& limits, ProgressContext& progress, Login login = Login::Send)
        : handle_(curl_easy_init())
    {
        errorText_[0] = '\0';
        if (!handle_) return;
        CURL* h = handle_.get();
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText_);
        if (login == Login::Send) {
            user_ = account.user.toUtf8();
            password_ = account.password.toUtf8();
            curl_easy_setopt(h, CURLOPT_USERNAME, user_.constData());
            curl_easy_setopt(h, CURLOPT_PASSWORD, password_.constData());
        }
        protect(account.protection);
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
        curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, limits.replySeconds);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, limits.stallSeconds);
        if (limits.bytesPerSecond > 0) {
            curl_easy_setopt(h, CURLOPT_MAX_RECV_SPEED_LARGE, static_cast<curl_off_t>(limits.bytesPerSecond));
            curl_easy_setopt(h, CURLOPT_MAX_SEND_SPEED_LARGE, static_cast<curl_off_t>(limits.bytesPerSecond));
        }
        curl_easy_setopt(h, CURLOPT_TCP_KEEPALIVE, 1L);
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, &progress);
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, drop);
        curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, collectReply);
        curl_easy_setopt(h, CURLOPT_HEADERDATA, &exchange_);
        // Verbose only so that noteCommand hears each command; nothing is printed.
        curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, noteCommand);
        curl_easy_setopt(h, CURLOPT_DEBUGDATA, &exchange_);
        curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
    }

    // The certificate is not checked against the system's; only its key,
    // which must match `pin`. The check comes before the user name is sent.
    void requireKey(const QString& pin)
    {
        pin_ = pin.toLatin1();
        curl_easy_setopt(handle_.get(), CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(handle_.get(), CURLOPT_SSL_VERIFYHOST, 0L);
        curl_easy_setopt(handle_.get(), CURLOPT_PINNEDPUBLICKEY, pin_.constData());
    }

    CURL* handle() const { return handle_.get(); }

    // The server's last reply when it refuses ("553 ..."): its own words for
    // what went wrong, every line of a reply in several ("451-Error during
    // write to file", "451-Transfer aborted" before "451 0.007 seconds ...")
    // as "451 Error during write to file; Transfer aborted; 0.007 seconds
    // ...": the reply starts at its first "451-" line after the reply before
    // it, and that line holds the reason. Empty when its last reply refused
    // nothing, was cut off, or answered an earlier command than the last.
    QString refusal() const
    {
        const QList<QByteArray>& replies_ = exchange_.replies;
        if (!exchange_.answered() || !replyLine(replies_.last(), ' ')) return {};
        const QByteArray code = replies_.last().left(3);
        if (code.at(0) != '4' && code.at(0) != '5') return {};
        qsizetype first = replies_.size() - 1;
        for (qsizetype at = first - 1; at >= exchange_.beforeLastCommand && !replyLine(replies_.at(at), ' '); --at) {
            if (replies_.at(at).startsWith(code + '-')) first = at;
        }
        QStringList lines;
        for (qsizetype at = first; at < replies_.size(); ++at) {
            const QByteArray& line = replies_.at(at);
            const bool marked = replyLine(line, ' ') || replyLine(line, '-');
            lines << QString::fromUtf8(marked ? line.mid(4) : line).trimmed();
        }
        return QString::fromLatin1(code) + QLatin1Char(' ') + lines.join(QStringLiteral("; "));
    }

    // The command was refused by a permanent reply about its name (550 not
    // allowed, 553 name not allowed) before any byte of data went.
    bool nameRefused() const
    {
        long reply = 0;
        curl_off_t sent = 0;
        curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &reply);
        curl_easy_getinfo(handle_.get(), CURLINFO_SIZE_UPLOAD_T, &sent);
        return (reply == 550 || reply == 553) && sent == 0;
    }

    void setAddress(const QString& address)
    {
        address_ = address.toLatin1();
        curl_easy_setopt(handle_.get(), CURLOPT_URL, address_.constData());
    }

    // Commands sent in the folder of the address once its request is done.
    // A line break would end a command early and start another: such a
    // command is refused and the transfer fails.
    void setPostCommands(const QList<QByteArray>& commands)
    {
        commands_.reset();
        for (const QByteArray& command : commands) {
            if (command.contains('\r') || command.contains('\n') || command.contains('\0')) commandRefused_ = true;
            curl_slist* head = curl_slist_append(commands_.get(), command.constData());
            if (!head) commandRefused_ = true;
            else if (!commands_) commands_.reset(head);
        }
        curl_easy_setopt(handle_.get(), CURLOPT_POSTQUOTE, commands_.get());
    }
    void setPostCommand(const QByteArray& command) { setPostCommands({command}); }

    Outcome perform()
    {
        if (!handle_) return failure(CURLE_FAILED_INIT);
        if (commandRefused_) return failedBefore(QStringLiteral("A name holds a line break"));
        return finish(curl_easy_perform(handle_.get()));
    }

private:
    // TLS always, the login never in clear unless the user accepted that for
    // the server: with TLS only tried, libcurl would send it in clear to a
    // server that refuses TLS.
    void protect(const Protection& protection)
    {
        CURL* h = handle_.get();
        const long level = protection.unencryptedLogin ? CURLUSESSL_TRY : CURLUSESSL_ALL;
        curl_easy_setopt(h, CURLOPT_USE_SSL, level);
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!protection.certificatePin.isEmpty()) requireKey(protection.certificatePin);
    }

    Outcome failure(CURLcode code) const
    {
        Outcome outcome;
        outcome.code = static_cast<int>(code);
        outcome.loginRefused = code == CURLE_LOGIN_DENIED;
        // libcurl's own detail where it gave one; it names the server's
        // reply, never the login.
        const QString detail = QString::fromUtf8(errorText_).trimmed();
        outcome.reason = detail.isEmpty() ? QString::fromUtf8(curl_easy_strerror(code)) : detail;
        // The server's own words after libcurl's "... failed with 553"; none
        // where its reply to the last command never came (a refusal before,
        // of AUTH say, is no part of it), or Stop ended it.
        const QString said = code == CURLE_ABORTED_BY_CALLBACK ? QString() : refusal();
        if (outcome.loginRefused) {
            // What was refused is the login, whatever the code of the reply.
            outcome.reason = QStringLiteral("The server refuses the login: ") + (said.isEmpty() ? outcome.reason : said);
        } else if (!said.isEmpty()) {
            if (outcome.reason.endsWith(said.left(3))) outcome.reason += said.mid(3);
            else outcome.reason += QStringLiteral(" (") + said + QLatin1Char(')');
        }
        outcome.ending = endingOf(code, !said.isEmpty(), loggedIn(exchange_));
        return outcome;
    }

    Outcome finish(CURLcode code) const
    {
        if (code != CURLE_OK) return failure(code);
        return Outcome::success();
    }

    Easy handle_;
    Commands commands_;
    bool commandRefused_ = false;
    QByteArray address_;
    QByteArray user_;
    QByteArray password_;
    QByteArray pin_;
    Exchange exchange_;
    char errorText_[CURL_ERROR_SIZE];
};

QString randomTag()
{
    return QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
}

// STOR of the open file at `address`, streamed from disk from its start.
struct Sent {
    Outcome outcome;
    bool nameRefused = false;
    QString said; // the server's refusal
};

Sent store(const Account& account, const Limits& limits, ProgressContext& context, QFile& file,
           const QString& address)
{
    if (!file.seek(0)) return {failedBefore(file.fileName() + QStringLiteral(": ") + file.errorString()), false, {}};
    Transfer transfer(account, limits, context);
    CURL* h = transfer.handle();
    transfer.setAddress(address);
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(file.size()));
    curl_easy_setopt(h, CURLOPT_READFUNCTION, readFromFile);
    curl_easy_setopt(h, CURLOPT_READDATA, &file);
    curl_easy_setopt(h, CURLOPT_SEEKFUNCTION, rewindFile);
    curl_easy_setopt(h, CURLOPT_SEEKDATA, &file);
    Sent sent{transfer.perform(), false, {}};
    curl_off_t went = 0;
    if (curl_easy_getinfo(h, CURLINFO_SIZE_UPLOAD_T, &went) == CURLE_OK) sent.outcome.bytes = static_cast<qint64>(went);
    // A login refused with the same codes ("553 Account suspended") refused no name.
    sent.nameRefused = !sent.outcome.ok && !sent.outcome.loginRefused && transfer.nameRefused();
    sent.said = transfer.refusal();
    return sent;
}

// Commands in the folder, with no transfer of their own.
Outcome sendCommands(const Account& account, const Limits& limits, ProgressContext& context,
                     const QString& folderAddress, const QList<QByteArray>& commands)
{
    Transfer transfer(account, limits, context);
    transfer.setAddress(folderAddress);
    curl_easy_setopt(transfer.handle(), CURLOPT_NOBODY, 1L);
    transfer.setPostCommands(commands);
    return transfer.perform();
}

// The folder's MLSD lines as the server sends them.
Outcome readListing(const Account& account, const Limits& limits, ProgressContext& context,
                    const QString& folderAddress, QByteArray& reply)
{
    Transfer transfer(account, limits, context);
    transfer.setAddress(folderAddress);
    curl_easy_setopt(transfer.handle(), CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(transfer.handle(), CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(transfer.handle(), CURLOPT_CUSTOMREQUEST, "MLSD");
    return transfer.perform();
}

// The size the server gives the stored file: its SIZE reply, else its MLSD
// line; -1 when it gives neither.
struct Stored {
    Outcome outcome;
    qint64 bytes = -1;
};

Stored storedBytes(const Account& account, const Limits& limits, ProgressContext& context,
                   const QString& folderAddress, const QString& name)
{
    Stored stored;
    {
        Transfer transfer(account, limits, context);
        transfer.setAddress(fileAddress(folderAddress, name));
        curl_easy_setopt(transfer.handle(), CURLOPT_NOBODY, 1L);
        stored.outcome = transfer.perform();
        if (!stored.outcome.ok) return stored;
        curl_off_t length = -1;
        const CURLcode known = curl_easy_getinfo(transfer.handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (known == CURLE_OK && length >= 0) {
            stored.bytes = static_cast<qint64>(length);
            return stored;
        }
    }
    QByteArray reply;
    stored.outcome = readListing(account, limits, context, folderAddress, reply);
    if (stored.outcome.ok) stored.bytes = listedBytes(reply, name);
    return stored;
}

// A server that reports the transfer complete may still hold less (a full
// disk found on closing the file): only the size it gives counts.
Outcome checkStored(const Account& account, const Limits& limits, ProgressContext& context,
                    const QString& folderAddress, const QString& name, qint64 expected)
{
    const Stored stored = storedBytes(account, limits, context, folderAddress, name);
    if (!stored.outcome.ok) return stored.outcome;
    if (stored.bytes < 0) return failedBefore(QStringLiteral("The server gave no size for the stored file"));
    if (stored.bytes != expected)
        return failedBefore(QStringLiteral("%1 of %2 bytes stored").arg(stored.bytes).arg(expected));
    return Outcome::success();
}

// A pin that no key has: a connection given it ends once the TLS handshake
// is done, before the user name goes, whatever the certificate.
constexpr const char* noKeyPin = "sha256//AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";

// The server's own certificate (the first of its chain) as libcurl read it.
QSslCertificate serverCertificate(CURL* handle)
{
    curl_certinfo* chain = nullptr;
    if (curl_easy_getinfo(handle, CURLINFO_CERTINFO, &chain) != CURLE_OK || !chain || chain->num_of_certs < 1)
        return QSslCertificate();
    static const QByteArray field = QByteArrayLiteral("Cert:");
    for (const curl_slist* line = chain->certinfo[0]; line; line = line->next) {
        const QByteArray text(line->data);
        if (text.startsWith(field)) return QSslCertificate(text.mid(field.size()), QSsl::Pem);
    }
    return QSslCertificate();
}

// What a connection that sends no login meets, up to the end of its TLS
// handshake; the certificate is read only when `trustAny`.
struct Probe {
    Outcome outcome;
    QSslCertificate certificate;
};

Probe probe(const QString& server, const Limits& limits, ProgressContext& context, bool trustAny)
{
    Transfer transfer(Account{server, {}, {}, {}}, limits, context, Login::Withhold);
    transfer.setAddress(rootAddress(server));
    curl_easy_setopt(transfer.handle(), CURLOPT_NOBODY, 1L);
    transfer.requireKey(QString::fromLatin1(noKeyPin));
    if (!trustAny) {
        curl_easy_setopt(transfer.handle(), CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(transfer.handle(), CURLOPT_SSL_VERIFYHOST, 2L);
    } else {
        curl_easy_setopt(transfer.handle(), CURLOPT_CERTINFO, 1L);
    }
    Probe found{transfer.perform(), QSslCertificate()};
    if (trustAny) found.certificate = serverCertificate(transfer.handle());
    return found;
}

Encryption unknown(const Outcome& outcome)
{
    Encryption encryption;
    encryption.outcome = outcome;
    return encryption;
}

} // namespace

CurlGlobal::CurlGlobal()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlGlobal::~CurlGlobal()
{
    curl_global_cleanup();
}

Client::Client(Account account, Limits limits, const std::atomic<bool>& stop, Progress progress)
    : account_(std::move(account)), limits_(limits), stop_(stop), progress_(std::move(progress))
{
}

Encryption Client::examine() const
{
    const Progress silent;
    ProgressContext context{&stop_, &silent};
    const Probe checked = probe(account_.server, limits_, context, false);
    Encryption encryption;
    switch (checked.outcome.code) {
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH: // the system trusted it, the made-up pin failed
        encryption.kind = Encryption::Kind::Trusted;
        return encryption;
    case CURLE_USE_SSL_FAILED:
        encryption.kind = Encryption::Kind::Absent;
        return encryption;
    case CURLE_PEER_FAILED_VERIFICATION:
        break;
    default:
        return unknown(checked.outcome);
    }
    const Probe read = probe(account_.server, limits_, context, true);
    if (read.outcome.code != CURLE_SSL_PINNEDPUBKEYNOTMATCH) return unknown(read.outcome);
    if (read.certificate.isNull()) return unknown(failedBefore(QStringLiteral("The server's certificate could not be read")));
    encryption.kind = Encryption::Kind::Untrusted;
    encryption.fingerprint = QString::fromLatin1(read.certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
    const QByteArray key = read.certificate.publicKey().toDer();
    encryption.certificatePin =
        QStringLiteral("sha256//") + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toBase64());
    return encryption;
}

Outcome Client::makeUserDir(const QString& folder) const
{
    ProgressContext context{&stop_, &progress_};
    Transfer transfer(account_, limits_, context);
    transfer.setAddress(rootAddress(account_.server));
    curl_easy_setopt(transfer.handle(), CURLOPT_DIRLISTONLY, 1L);
    transfer.setPostCommand("MKD " + folder.toUtf8());
    return transfer.perform();
}

namespace {

// Work files of an upload untouched this long belong to none that still runs:
// a running one writes its part all along, or ends on a stall after a minute.
constexpr qint64 staleWorkSeconds = 15 * 60;

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

QString renameRefusedText(const QString& name, const QString& reason)
{
    return QStringLiteral("The server refuses to give the upload the name %1: %2").arg(name, reason);
}

// The steps of an upload, as a failure's words name them.
enum class Step { Sent, Checked, Named, Aside };

QString stepText(Step step)
{
    switch (step) {
    case Step::Sent: return QStringLiteral("while the upload was sent");
    case Step::Checked: return QStringLiteral("while the stored size was read");
    case Step::Named: return QStringLiteral("while the upload was given its name");
    case Step::Aside: return QStringLiteral("while the copy stored before was moved aside");
    }
    return {};
}

// What ended a step that failed: the server's refusal as libcurl gave it, or
// the Stop or the lost connection, at that step.
QString endedText(const Outcome& outcome, Step step)
{
    // The login comes before every step: the server was reached and said no.
    if (outcome.loginRefused) return outcome.reason;
    switch (outcome.ending) {
    case Outcome::Ending::Stopped: return QStringLiteral("Stopped ") + stepText(step);
    case Outcome::Ending::Lost:
        return QStringLiteral("The connection to the server was lost %1 (%2)").arg(stepText(step), outcome.reason);
    case Outcome::Ending::Unreached:
        // Code -1: found here (a size short, a name refused), not by libcurl.
        if (outcome.code < 0) return QStringLiteral("%1 (%2)").arg(outcome.reason, stepText(step));
        return QStringLiteral("The server could not be reached %1 (%2)").arg(stepText(step), outcome.reason);
    case Outcome::Ending::Refused:
        return QStringLiteral("The server refused it %1: %2").arg(stepText(step), outcome.reason);
    case Outcome::Ending::Done: break;
    }
    return outcome.reason;
}

Outcome endedAt(const Outcome& outcome, Step step)
{
    Outcome ended = outcome;
    ended.reason = endedText(outcome, step);
    return ended;
}

// What an upload sends after its data: a step refused, or the server gone,
// leaves a whole copy under the name or beside it under the aside name.
class Placing {
public:
    Placing(const Account& account, const Limits& limits, const std::atomic<bool>& stop, QString folderAddress)
        : account_(account), limits_(limits), context_{&stop, &silent_}, folderAddress_(std::move(folderAddress))
    {
    }

    Outcome send(const QList<QByteArray>& commands) { return sendCommands(account_, limits_, context_, folderAddress_, commands); }
    // Also after a Stop: these steps put back what the upload moved.
    Outcome sendAnyway(const QList<QByteArray>& commands)
    {
        return sendCommands(account_, limits_, unstoppable_, folderAddress_, commands);
    }
    Outcome rename(const QString& from, const QString& to) { return send({"RNFR " + utf8(from), "RNTO " + utf8(to)}); }

    // Gives the whole part of `bytes` the final name. Where the server will
    // not rename onto an existing name, the copy stored before moves aside
    // first and goes once the new one stands. A step that may have been done
    // without its reply coming (a Stop, a lost connection) ends the steps;
    // one that moved the copy aside is undone first of all.
    Outcome place(const QString& part, const QString& name, const QString& aside, qint64 bytes)
    {
        const Outcome renamed = rename(part, name);
        if (renamed.ok) return Outcome::success();
        if (!renamed.surelyUndone()) return unsettled(renamed, part, name, bytes);
        if (renamed.ending != Outcome::Ending::Refused) return endedAt(renamed, Step::Named);
        const Outcome movedAside = rename(name, aside);
        if (!movedAside.ok) {
            // A server that renames nothing refuses the move of a copy that
            // is not there as well: then the first refusal says why.
            if (movedAside.ending == Outcome::Ending::Refused && !nameStands(name)) return endedAt(renamed, Step::Named);
            // Its own reason: the earlier refusal was only of the name being held.
            if (movedAside.surelyUndone()) return endedAt(movedAside, Step::Aside);
            return putBack(endedText(movedAside, Step::Aside), part, name, aside, bytes);
        }
        const Outcome placed = rename(part, name);
        if (!placed.ok) {
            const QString why = placed.ending == Outcome::Ending::Refused ? renameRefusedText(name, placed.reason)
                                                                           : endedText(placed, Step::Named);
            return putBack(why, part, name, aside, bytes);
        }
        removeAside(aside);
        return Outcome::success();
    }

    // Work files that uploads cut off left: parts go, a copy moved aside goes
    // where its name is held again and takes its name back where not.
    // Nothing here fails the upload that is done; what stays stays unlisted
    // and is tried again at the next upload.
    void tidy(const QString& name)
    {
        QByteArray reply;
        if (!readListing(account_, limits_, context_, folderAddress_, reply).ok) return;
        for (const StaleWork& stale : staleUploadWork(reply, name, staleWorkSeconds)) {
            const bool restore = stale.work.aside && !stale.nameHeld;
            [[maybe_unused]] const Outcome tidied = restore ? rename(stale.stored, stale.work.name)
                                                            : send({"DELE " + utf8(stale.stored)});
        }
    }

    void removePart(const QString& part)
    {
        // Where no copy is known to stand under the name, the whole upload
        // stays beside the copy aside.
        if (keepPart_) return;
        // A server that keeps the part refuses the removal; the listing
        // leaves the part out.
        [[maybe_unused]] const Outcome removed = sendAnyway({"DELE " + utf8(part)});
    }

private:
    // The copy stored before, once the upload stands under its name; also
    // after a Stop, which came too late to keep it. One that the server keeps
    // is no listed copy, and goes with a later upload's tidying.
    void removeAside(const QString& aside)
    {
        [[maybe_unused]] const Outcome removed = sendAnyway({"DELE " + utf8(aside)});
    }

    // What the folder holds of the upload's names, read after a step whose
    // end is unknown.
    struct Standing {
        bool known = false; // the listing came
        bool name = false;
        bool aside = false;
        bool part = false;
        qint64 nameBytes = -1;
    };
    Standing standing(const QString& part, const QString& name, const QString& aside)
    {
        QByteArray reply;
        Standing found;
        found.known = readListing(account_, limits_, unstoppable_, folderAddress_, reply).ok;
        if (!found.known) return found;
        found.name = listsFile(reply, name);
        found.aside = !aside.isEmpty() && listsFile(reply, aside);
        found.part = listsFile(reply, part);
        found.nameBytes = listedBytes(reply, name);
        return found;
    }

    // False only when the listing came and lacks the name.
    bool nameStands(const QString& name)
    {
        QByteArray reply;
        return !readListing(account_, limits_, context_, folderAddress_, reply).ok || listsFile(reply, name);
    }

    // The part gone and a copy of its size under the name: the rename was
    // done, its reply lost.
    static bool uploadPlaced(const Standing& found, qint64 bytes)
    {
        return found.known && !found.part && found.name && found.nameBytes == bytes;
    }

    // The rename of the part ended without its reply: the listing tells
    // whether it was done.
    Outcome unsettled(const Outcome& renamed, const QString& part, const QString& name, qint64 bytes)
    {
        if (uploadPlaced(standing(part, name, {}), bytes)) return Outcome::success();
        return endedAt(renamed, Step::Named);
    }

    // The copy stored before may stand under the aside name: it takes its
    // name back before anything else, and the words say where it stands.
    Outcome putBack(const QString& why, const QString& part, const QString& name, const QString& aside, qint64 bytes)
    {
        const Outcome back = sendAnyway({"RNFR " + utf8(aside), "RNTO " + utf8(name)});
        if (back.ok) return failedAfter(why + QStringLiteral("; the copy stored before is back under its name"));
        const Standing found = standing(part, name, aside);
        if (uploadPlaced(found, bytes)) {
            // The last rename was done after all: the upload stands.
            removeAside(aside);
            return Outcome::success();
        }
        if (!found.known) {
            keepPart_ = true;
            Outcome lost = failedBefore(why + QStringLiteral("; the copy stored before stands under its name or as %1").arg(aside));
            lost.ending = Outcome::Ending::Lost;
            return lost;
        }
        if (!found.aside && !found.name) {
            keepPart_ = true;
            return failedAfter(why + QStringLiteral("; the copy stored before is found neither under its name nor as %1").arg(aside));
        }
        if (!found.aside) return failedAfter(why + QStringLiteral("; the copy stored before stands under its name"));
        keepPart_ = !found.name;
        if (found.name) return failedAfter(why + QStringLiteral("; the copy stored before is kept as %1").arg(aside));
        return failedAfter(
            why + QStringLiteral("; the copy stored before is kept as %1, which the archive lists under its name").arg(aside));
    }

    const Account& account_;
    const Limits& limits_;
    const Progress silent_;
    const std::atomic<bool> never_{false};
    ProgressContext context_;
    ProgressContext unstoppable_{&never_, &silent_};
    QString folderAddress_;
    bool keepPart_ = false;
};

// An upload whose connection broke while its data went, told by what the
// server kept of it where it still answers: a server that stops taking the
// data (a full disk) replies on a connection libcurl no longer reads.
Outcome brokenOff(const Account& account, const Limits& limits, const std::atomic<bool>& stop,
                  const QString& folderAddress, const QString& part, qint64 size, const Outcome& lost)
{
    const Progress silent;
    ProgressContext quiet{&stop, &silent};
    Outcome outcome = endedAt(lost, Step::Sent);
    // A server silent since the command took nothing: the part it made is empty.
    if (lost.code == CURLE_OPERATION_TIMEDOUT && lost.bytes == 0) {
        outcome.reason = QStringLiteral("The server fell silent before it took any of the upload (%1)").arg(lost.reason);
        return outcome;
    }
    const Stored stored = storedBytes(account, limits, quiet, folderAddress, part);
    // Only what went and was not kept was refused.
    if (stored.outcome.ok && stored.bytes >= 0 && stored.bytes < std::min(size, lost.bytes))
        outcome.reason = QStringLiteral("The server stopped taking the upload after %1 of %2 bytes %3 (%4)")
                             .arg(stored.bytes)
                             .arg(size)
                             .arg(stepText(Step::Sent), lost.reason);
    return outcome;
}

// Both temporary names refused. Refused alike (the names in the replies
// aside), it is a rule of the account or the folder, such as a missing
// right to write, not of names.
QString storeRefusedText(const Sent& hidden, const Sent& visible, const QString& hiddenName, const QString& visibleName)
{
    if (QString(hidden.said).replace(hiddenName, visibleName) == visible.said)
        return QStringLiteral("The server refuses to store the upload: %1").arg(visible.said);
    return QStringLiteral("The server refuses to store the upload under either temporary name: %1; %2")
        .arg(hidden.said, visible.said);
}

} // namespace

// The file is stored under a name of its own first and takes the final name
// only once the server holds it whole: a transfer that breaks off leaves the
// copy stored earlier under that name as it was.
Outcome Client::upload(const QString& localPath, const QString& folderAddress, const QString& name) const
{
    if (!isOneSegment(name)) return notOneName(name);
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly)) return failedBefore(localPath + QStringLiteral(": ") + file.errorString());
    const QString tag = randomTag();
    Visibility visibility = Visibility::Hidden;
    QString part = uploadPartName(name, tag, visibility);
    ProgressContext context{&stop_, &progress_};
    Sent sent = store(account_, limits_, context, file, fileAddress(folderAddress, part));
    if (sent.nameRefused && !stop_.load()) {
        // Servers that refuse names beginning with a dot.
        visibility = Visibility::Visible;
        const QString visible = uploadPartName(name, tag, visibility);
        const Sent again = store(account_, limits_, context, file, fileAddress(folderAddress, visible));
        if (again.nameRefused) return failedBefore(storeRefusedText(sent, again, part, visible));
        part = visible;
        sent = again;
    }
    // The steps after the data report nothing more; Stop still ends them.
    Placing placing(account_, limits_, stop_, folderAddress);
    Outcome outcome = sent.outcome.ending == Outcome::Ending::Lost
                          ? brokenOff(account_, limits_, stop_, folderAddress, part, file.size(), sent.outcome)
                          : endedAt(sent.outcome, Step::Sent);
    if (outcome.ok) {
        const Progress silent;
        ProgressContext quiet{&stop_, &silent};
        outcome = endedAt(checkStored(account_, limits_, quiet, folderAddress, part, file.size()), Step::Checked);
    }
    if (outcome.ok) outcome = placing.place(part, name, uploadAsideName(name, tag, visibility), file.size());
    if (!outcome.ok) {
        // A refused login stored nothing, and another login would be refused too.
        if (!outcome.loginRefused) placing.removePart(part);
        return outcome;
    }
    placing.tidy(name);
    outcome.bytes = file.size();
    return outcome;
}

Client::Listing Client::list(const QString& folderAddress) const
{
    ProgressContext context{&stop_, &progress_};
    QByteArray reply;
    Listing listing;
    listing.outcome = readListing(account_, limits_, context, folderAddress, reply);
    if (!listing.outcome.ok) return listing;
    listing.files = parseListing(reply);
    sortNewestFirst(listing.files);
    return listing;
}

Outcome Client::download(const QString& folderAddress, const QString& name, const QString& partPath) const
{
    if (!isOneSegment(name)) return notOneName(name);
    QFile part(partPath);
    if (!part.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failedBefore(partPath + QStringLiteral(": ") + part.errorString());
    ProgressContext context{&stop_, &progress_};
    Transfer transfer(account_, limits_, context);
    transfer.setAddress(fileAddress(folderAddress, name));
    curl_easy_setopt(transfer.handle(), CURLOPT_WRITEFUNCTION, writeToFile);
    curl_easy_setopt(transfer.handle(), CURLOPT_WRITEDATA, &part);
    Outcome outcome = transfer.perform();
    const bool flushed = part.flush();
    outcome.bytes = part.size();
    part.close();
    if (outcome.ok && (!flushed || part.error() != QFileDevice::NoError))
        return failedBefore(partPath + QStringLiteral(": ") + part.errorString());
    return outcome;
}

Outcome Client::remove(const QString& folderAddress, const QString& name) const
{
    if (!isOneSegment(name)) return notOneName(name);
    ProgressContext context{&stop_, &progress_};
    Transfer transfer(account_, limits_, context);
    transfer.setAddress(fileAddress(folderAddress, name));
    curl_easy_setopt(transfer.handle(), CURLOPT_DIRLISTONLY, 1L);
    transfer.setPostCommand("DELE " + name.toUtf8());
    return transfer.perform();
}

} // namespace archive
