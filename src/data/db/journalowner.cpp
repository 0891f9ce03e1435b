#include "data/db/journalowner.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sqlite3.h>

#include <QFile>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace db::journalOwner {
namespace {

constexpr int saltBytes = 16;
constexpr int keyBytes = 32;
// SQLCipher 3's page: the data, then the reserve of a 16-byte IV and a
// 20-byte HMAC-SHA1, rounded up to the cipher's block.
constexpr int ivBytes = 16;
constexpr int hmacBytes = 20;
constexpr int reserveBytes = 48;
// Its HMAC key: the key derived again from the salt masked so, in 2 rounds.
constexpr unsigned char hmacSaltMask = 0x3a;
constexpr int hmacKeyRounds = 2;

const QByteArray journalMagic = QByteArray::fromHex("d9d505f920a163d7");
const QByteArray plainHeader("SQLite format 3\0", 16);

quint32 bigEndian32(const QByteArray& bytes, int at) { return qFromBigEndian<quint32>(bytes.constData() + at); }

// The rounds SQLCipher derives a file's key in.
int keyRounds()
{
    static const int rounds = [] {
        sqlite3* memory = nullptr;
        int found = 0;
        if (sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(memory, "PRAGMA cipher_default_kdf_iter", -1, &statement, nullptr) == SQLITE_OK
                && sqlite3_step(statement) == SQLITE_ROW)
                found = sqlite3_column_int(statement, 0);
            sqlite3_finalize(statement);
        }
        sqlite3_close(memory);
        constexpr int sqlcipher3Rounds = 64000;
        return found > 0 ? found : sqlcipher3Rounds;
    }();
    return rounds;
}

// The header of one segment of the journal.
struct Header {
    quint32 records = 0;
    quint32 nonce = 0;
    quint32 pagesAtStart = 0;
    quint32 sectorSize = 0;
    quint32 pageSize = 0;
};

bool powerOfTwoBetween(quint32 value, quint32 least, quint32 most)
{
    return value >= least && value <= most && (value & (value - 1)) == 0;
}

std::optional<Header> readHeader(QFile& journal, qint64 at)
{
    if (!journal.seek(at)) return std::nullopt;
    const QByteArray bytes = journal.read(28);
    if (bytes.size() < 28 || !bytes.startsWith(journalMagic)) return std::nullopt;
    Header header{bigEndian32(bytes, 8), bigEndian32(bytes, 12), bigEndian32(bytes, 16), bigEndian32(bytes, 20),
                  bigEndian32(bytes, 24)};
    if (!powerOfTwoBetween(header.sectorSize, 32, 65536) || !powerOfTwoBetween(header.pageSize, 512, 65536))
        return std::nullopt;
    return header;
}

// SQLite's checksum of a record: the nonce plus every 200th byte from the end.
bool checksumHolds(const QByteArray& page, quint32 nonce, quint32 stored)
{
    quint32 sum = nonce;
    for (int i = int(page.size()) - 200; i > 0; i -= 200) sum += static_cast<unsigned char>(page[i]);
    return sum == stored;
}

// What SQLite would play back of the journal: the page count it began with,
// its image of page 1 and its first record.
struct Content {
    qint64 fileSize = 0;
    quint32 pageSize = 0;
    quint32 pagesAtStart = 0;
    std::optional<QByteArray> pageOne;
    quint32 firstNumber = 0;
    QByteArray first;
};

// Walks the journal as SQLite's playback does: segment by segment, each
// record until the first one cut short or whose checksum fails.
std::optional<Content> readContent(QFile& journal)
{
    const std::optional<Header> firstHeader = readHeader(journal, 0);
    if (!firstHeader) return std::nullopt;
    Content content;
    content.pageSize = firstHeader->pageSize;
    content.pagesAtStart = firstHeader->pagesAtStart;
    const qint64 size = journal.size();
    const qint64 recordSize = qint64(content.pageSize) + 8;
    qint64 at = 0;
    for (std::optional<Header> header = firstHeader; header && header->pageSize == content.pageSize;
         header = readHeader(journal, at)) {
        at += header->sectorSize;
        const qint64 records =
            header->records == 0xffffffffu ? (size - at) / recordSize : qint64(header->records);
        for (qint64 record = 0; record < records; ++record, at += recordSize) {
            if (at + recordSize > size || !journal.seek(at)) return content;
            const QByteArray bytes = journal.read(recordSize);
            if (bytes.size() != recordSize) return content;
            const quint32 number = bigEndian32(bytes, 0);
            const QByteArray page = bytes.mid(4, content.pageSize);
            if (!checksumHolds(page, header->nonce, bigEndian32(bytes, int(recordSize) - 4))) return content;
            if (content.first.isEmpty()) {
                content.firstNumber = number;
                content.first = page;
            }
            if (number == 1 && !content.pageOne) content.pageOne = page;
        }
        at = (at + header->sectorSize - 1) / header->sectorSize * header->sectorSize;
    }
    return content;
}

// The pages of one file under one key, SQLCipher 3's way.
class PageCipher {
public:
    PageCipher(const QByteArray& key, const QByteArray& salt)
    {
        const auto* saltData = reinterpret_cast<const unsigned char*>(salt.constData());
        derived_ = derivePageKey(key, saltData);
        std::array<unsigned char, saltBytes> hmacSalt{};
        for (int i = 0; i < saltBytes; ++i) hmacSalt[i] = saltData[i] ^ hmacSaltMask;
        derived_ = derived_
                   && PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(pageKey_.data()), keyBytes, hmacSalt.data(),
                                             saltBytes, hmacKeyRounds, keyBytes, hmacKey_.data())
                          == 1;
    }
    ~PageCipher()
    {
        OPENSSL_cleanse(pageKey_.data(), pageKey_.size());
        OPENSSL_cleanse(hmacKey_.data(), hmacKey_.size());
    }
    PageCipher(const PageCipher&) = delete;
    PageCipher& operator=(const PageCipher&) = delete;

    // Whether the page carries the HMAC of this key and salt for its number.
    bool authentic(const QByteArray& page, quint32 number) const
    {
        if (!derived_ || page.size() <= reserveBytes) return false;
        const int start = number == 1 ? saltBytes : 0;
        const int dataEnd = int(page.size()) - reserveBytes;
        QByteArray signedBytes = page.mid(start, dataEnd - start + ivBytes);
        // SQLCipher 3 adds the page number in little-endian order.
        std::array<unsigned char, 4> numberBytes{};
        qToLittleEndian<quint32>(number, numberBytes.data());
        signedBytes.append(reinterpret_cast<const char*>(numberBytes.data()), 4);
        std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
        unsigned int macSize = 0;
        if (!HMAC(EVP_sha1(), hmacKey_.data(), keyBytes, reinterpret_cast<const unsigned char*>(signedBytes.constData()),
                  size_t(signedBytes.size()), mac.data(), &macSize)
            || macSize != hmacBytes)
            return false;
        return CRYPTO_memcmp(mac.data(), page.constData() + dataEnd + ivBytes, hmacBytes) == 0;
    }

    // Page 1 in the clear (its salt's place holding the salt), or none.
    std::optional<QByteArray> decryptPageOne(const QByteArray& page) const
    {
        if (!derived_ || page.size() <= reserveBytes + saltBytes) return std::nullopt;
        const int dataEnd = int(page.size()) - reserveBytes;
        const auto* iv = reinterpret_cast<const unsigned char*>(page.constData() + dataEnd);
        const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                      EVP_CIPHER_CTX_free);
        QByteArray plain = page;
        int written = 0;
        int last = 0;
        if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, pageKey_.data(), iv) != 1
            || EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1
            || EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(plain.data()) + saltBytes, &written,
                                 reinterpret_cast<const unsigned char*>(page.constData()) + saltBytes,
                                 dataEnd - saltBytes)
                   != 1
            || EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(plain.data()) + saltBytes + written,
                                   &last)
                   != 1)
            return std::nullopt;
        return plain;
    }

private:
    // A passphrase is derived under the salt; a key given raw (x'<64 hex
    // digits>', the salt's 32 after them or not) is the key itself.
    bool derivePageKey(const QByteArray& key, const unsigned char* salt)
    {
        static const QRegularExpression raw(QStringLiteral("^x'([0-9a-fA-F]{64})([0-9a-fA-F]{32})?'$"));
        const QRegularExpressionMatch match = raw.match(QString::fromLatin1(key));
        if (match.hasMatch()) {
            QByteArray given = QByteArray::fromHex(match.captured(1).toLatin1());
            std::copy(given.cbegin(), given.cend(), pageKey_.begin());
            OPENSSL_cleanse(given.data(), size_t(given.size()));
            return true;
        }
        return PKCS5_PBKDF2_HMAC_SHA1(key.constData(), int(key.size()), salt, saltBytes, keyRounds(), keyBytes,
                                      pageKey_.data())
               == 1;
    }

    std::array<unsigned char, keyBytes> pageKey_{};
    std::array<unsigned char, keyBytes> hmacKey_{};
    bool derived_ = false;
};

// Page 1 in the clear: its change counter and page count, and its bytes.
struct PageOne {
    quint32 changeCounter = 0;
    quint32 pages = 0;
    QByteArray plain;
};

// The fields of a page 1 in the clear, when it reads as one of `pageSize`.
std::optional<PageOne> fieldsOf(const QByteArray& plain, quint32 pageSize)
{
    if (plain.size() < 100) return std::nullopt;
    const quint32 storedSize = qFromBigEndian<quint16>(plain.constData() + 16);
    const bool sizeHolds = storedSize == pageSize || (storedSize == 1 && pageSize == 65536);
    const auto byte = [&plain](int at) { return static_cast<unsigned char>(plain[at]); };
    if (!sizeHolds || byte(21) != 64 || byte(22) != 32 || byte(23) != 32) return std::nullopt;
    return PageOne{bigEndian32(plain, 24), bigEndian32(plain, 28), plain};
}

// Page 1 of a plain or encrypted file in the clear (but for its reserve).
std::optional<PageOne> readPageOne(const QByteArray& page, quint32 pageSize, const PageCipher* cipher)
{
    if (!cipher) return page.startsWith(plainHeader) ? fieldsOf(page, pageSize) : std::nullopt;
    std::optional<QByteArray> plain = cipher->decryptPageOne(page);
    if (!plain) return std::nullopt;
    plain->truncate(plain->size() - reserveBytes);
    return fieldsOf(*plain, pageSize);
}

// The journal saved page 1 as the transaction began. Page 1 still as saved
// is the one of the same state (its change counter moves at every commit,
// so an older or a later state holds another). Page 1 written since, by the
// transaction itself, holds nothing of the saved one that can be compared
// (SQLite counts on from the encrypted bytes it read): the file then holds
// at least the pages the transaction began with, as any file does that only
// that transaction wrote (an older copy holds fewer, for the commits after
// it).
Verdict judgeSavedPageOne(const Content& content, const PageOne& file, const QByteArray& filePage,
                          const PageCipher* cipher)
{
    const QByteArray salt = filePage.left(saltBytes);
    if (!content.pageOne->startsWith(salt)) return Verdict::NotOwn;
    const std::optional<PageOne> saved = readPageOne(*content.pageOne, content.pageSize, cipher);
    if (!saved || saved->pages != content.pagesAtStart) return Verdict::NotOwn;
    if (saved->plain == file.plain) return Verdict::Own;
    const bool rewritten = saved->changeCounter != file.changeCounter;
    const qint64 filePages = content.fileSize / content.pageSize;
    return rewritten && filePages >= content.pagesAtStart ? Verdict::Own : Verdict::NotOwn;
}

Verdict judgeContent(const Content& content, const QByteArray& filePage, const QByteArray& key)
{
    const QByteArray salt = filePage.left(saltBytes);
    std::unique_ptr<PageCipher> cipher = key.isEmpty() ? nullptr : std::make_unique<PageCipher>(key, salt);
    const std::optional<PageOne> file = readPageOne(filePage, content.pageSize, cipher.get());
    if (!file) return Verdict::KeyDoesNotOpen;
    if (content.pageOne) return judgeSavedPageOne(content, *file, filePage, cipher.get());
    // Page 1 untouched since the transaction began holds its page count.
    if (content.pagesAtStart != file->pages) return Verdict::NotOwn;
    if (cipher && !content.first.isEmpty() && !cipher->authentic(content.first, content.firstNumber))
        return Verdict::NotOwn;
    return Verdict::Own;
}

} // namespace

Verdict judge(const QString& path, const QByteArray& key)
{
    QFile journal(path + QStringLiteral("-journal"));
    if (!journal.exists()) return Verdict::NotHot;
    if (!journal.open(QIODevice::ReadOnly)) return Verdict::Unreadable;
    const QByteArray head = journal.read(1);
    // SQLite's own test: a journal whose first byte is zero is no hot one.
    if (head.isEmpty() || head[0] == '\0') return Verdict::NotHot;
    const std::optional<Content> content = readContent(journal);
    if (!content) return Verdict::NotOwn;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Verdict::KeyDoesNotOpen;
    const QByteArray filePage = file.read(content->pageSize);
    if (filePage.size() != qint64(content->pageSize)) return Verdict::KeyDoesNotOpen;
    Content judged = *content;
    judged.fileSize = file.size();
    return judgeContent(judged, filePage, key);
}

} // namespace db::journalOwner
