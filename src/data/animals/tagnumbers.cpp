#include "data/animals/tagnumbers.h"

#include "data/db/dataconnect.h"

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <limits>

namespace tagNumbers {
namespace {

const QString wordBreak = QStringLiteral(" ");
// What an empty text adds to a generated tag: the code of a blank.
const QString emptyCode = QStringLiteral("32");

// The number the whole text holds as the user's locale reads it; none for a
// text that is no number (an empty text, "nan" and "inf" included).
std::optional<double> numberOf(const QString& text)
{
    bool ok = false;
    const double value = QLocale().toDouble(text, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The value cut toward zero to a 64-bit whole number; none beyond its range.
std::optional<qint64> wholePart(double value)
{
    constexpr double limit = 9223372036854775808.0; // 2^63
    const double cut = std::trunc(value);
    if (cut < -limit || cut >= limit) return std::nullopt;
    return static_cast<qint64>(cut);
}

std::optional<qint64> raisedByOne(qint64 number)
{
    if (number == std::numeric_limits<qint64>::max()) return std::nullopt;
    return number + 1;
}

// A wholly numeric tag: the first number after it that no animal has.
std::optional<QString> nextFreeNumber(double value, const TakenTest& isTaken)
{
    std::optional<qint64> number = wholePart(value + 1);
    while (number && isTaken(QString::number(*number))) number = raisedByOne(*number);
    if (!number) return std::nullopt;
    return QString::number(*number);
}

// A tag of words: its last numeric word raised by one, nothing else touched.
std::optional<QString> nextInLastNumericWord(const QString& tag)
{
    QStringList words = tag.split(wordBreak);
    for (qsizetype i = words.size() - 1; i >= 0; --i) {
        const std::optional<double> value = numberOf(words.at(i));
        if (!value) continue;
        const std::optional<qint64> whole = wholePart(*value);
        const std::optional<qint64> next = whole ? raisedByOne(*whole) : std::nullopt;
        if (!next) return std::nullopt;
        words[i] = QString::number(*next);
        return words.join(wordBreak);
    }
    return std::nullopt;
}

QString codeOf(uint codePoint) { return QString::number(codePoint); }

QString firstCode(const QString& text)
{
    const QList<uint> characters = text.toUcs4();
    return characters.isEmpty() ? emptyCode : codeOf(characters.first());
}

QString lastCode(const QString& text)
{
    const QList<uint> characters = text.toUcs4();
    return characters.isEmpty() ? emptyCode : codeOf(characters.last());
}

// The first of the last two digits of the second: the tens digit, or the
// only digit below ten.
QString secondCode(int second)
{
    const QString digits = QString::number(second).right(2);
    return codeOf(digits.at(0).unicode());
}

} // namespace

bool isStoredTag(db::Connection& connection, const QString& tag)
{
    return dataConnect::checkForDuplicateItem(connection, QStringLiteral("tag"), QStringLiteral("tree"), tag);
}

std::optional<QString> lastAnimalTag(db::Connection& connection)
{
    const auto rs = dataConnect::GetRecordset(connection, QStringLiteral("SELECT tag FROM tree ORDER BY id DESC LIMIT 1"));
    if (!rs) return std::nullopt;
    return dataConnect::GetFieldString(rs.get(), QStringLiteral("tag"));
}

std::optional<QString> nextRecordTag(const QString& lastTag, const TakenTest& isTaken)
{
    if (const std::optional<double> value = numberOf(lastTag)) return nextFreeNumber(*value, isTaken);
    return nextInLastNumericWord(lastTag);
}

QString generateRegNumber(const RegNumberSource& source, int second, const TakenTest& isTaken)
{
    QString candidate = firstCode(source.stud) + firstCode(source.animalType) + lastCode(source.animalType)
                        + lastCode(source.name) + lastCode(source.prefix) + lastCode(source.suffix)
                        + secondCode(second);
    // Each pass gives a larger number, so the search ends past the stored tags.
    while (isTaken(candidate)) candidate = incrementedDigits(candidate);
    return candidate;
}

QString incrementedDigits(const QString& digits)
{
    QString result = digits;
    for (qsizetype i = result.size() - 1; i >= 0; --i) {
        if (result.at(i) != QLatin1Char('9')) {
            result[i] = QChar(result.at(i).unicode() + 1);
            return result;
        }
        result[i] = QLatin1Char('0');
    }
    return QLatin1Char('1') + result;
}

} // namespace tagNumbers
