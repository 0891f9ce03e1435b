/*
 * Reads numbers and flags out of stored or typed texts and writes them back as money, percentage,
 * word and True/False texts. Texts go through the textnumbers readers first, and numberformat then
 * lays the result out by a pattern. getMoneyFormat only hands out such a pattern and formats no
 * amount itself. The flag functions centre on CBool, which getBooleanString widens for -1. The
 * tables and regular expressions are constant local statics built on first use, so calls may come
 * in any order.
 */
#include "base/mysystem_numbers.h"

#include "base/numberformat.h"
#include "base/textnumbers.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <cmath>

namespace mysystem {

namespace {

// One row of the currency table. The sign is kept as plain text and escaped only when a pattern is
// built, while the number part is appended as it is, because its placeholders must stay active.
struct Currency {
    QStringList countries;  // empty: every other country
    QString sign;
    QString numberPart;
};

const std::array<Currency, 12>& currencies()
{
    // Row order matters: the search takes the first row that fits, and the row without countries
    // fits everything, so a row placed after it would never be found.
    static const std::array<Currency, 12> table{{
        {{QStringLiteral("Austria"), QStringLiteral("Belgium"), QStringLiteral("Cyprus"), QStringLiteral("Estonia"),
          QStringLiteral("Finland"), QStringLiteral("France"), QStringLiteral("Germany"), QStringLiteral("Greece"),
          QStringLiteral("Ireland"), QStringLiteral("Italy"), QStringLiteral("Luxembourg"), QStringLiteral("Malta"),
          QStringLiteral("Netherlands"), QStringLiteral("Portugal"), QStringLiteral("Slovakia"),
          QStringLiteral("Slovenia"), QStringLiteral("Spain")},
         QStringLiteral("\u20AC"), QStringLiteral("###.###.00")},
        {{QStringLiteral("United Kingdom")}, QStringLiteral("\u00A3"), QStringLiteral("###,###0.00")},
        {{QStringLiteral("South Africa")}, QStringLiteral("R"), QStringLiteral("###,###.00")},
        {{QStringLiteral("Zimbabwe")}, QStringLiteral("Z$"), QStringLiteral("###,###.00")},
        {{QStringLiteral("Indonesia")}, QStringLiteral("Rp"), QStringLiteral("###,###.00")},
        {{QStringLiteral("Philippines")}, QStringLiteral("\u20B1"), QStringLiteral("###,###.00")},
        {{QStringLiteral("Sweden")}, QStringLiteral("kr"), QStringLiteral("###,###.00")},
        {{QStringLiteral("Switzerland")}, QStringLiteral("CHF"), QStringLiteral("###,###.00")},
        {{QStringLiteral("Trinidad")}, QStringLiteral("TT$"), QStringLiteral("###,###.00")},
        {{QStringLiteral("India")}, QStringLiteral("\u20B9"), QStringLiteral("###.###.00")},
        {{QStringLiteral("Moldova")}, QStringLiteral("MLD"), QStringLiteral("###,###.00")},
        {{}, QStringLiteral("$"), QStringLiteral("###,###.00")},
    }};
    return table;
}

// Every character of the sign behind a backslash, so no letter of it is read
// as a placeholder.
QString escaped(const QString& sign)
{
    QString text;
    for (const QChar c : sign) text += QLatin1Char('\\') + c;
    return text;
}

// The numeric test of the price scan: blanks, an optional sign, digits, an
// optional point and digits, in that order. Every beginning of an ordinary
// decimal number passes ("-", ".", "12."), so the scan keeps its digits.
bool looksNumeric(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*[+-]?[0-9]*\\.?[0-9]*\\s*$"));
    return re.match(text).hasMatch();
}

// A whole text that is a decimal number with at least one digit.
bool isPlainNumber(const QString& text)
{
    // Stricter than the scan's test: "-", "." and blanks fail for want of a digit, and so do
    // "1e3", "inf" and "nan", which a plain conversion to double could accept.
    static const QRegularExpression re(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    return re.match(text).hasMatch();
}

} // namespace

QString moneyFormat(const QString& amount)
{
    if (textnumbers::plainReading(amount) == 0) return {};
    return numberformat::format(textnumbers::localeReading(amount), QStringLiteral("###.00"));
}

QString getMoneyFormat(const QString& country)
{
    // Whole names are compared, so an empty or unlisted country falls through to the last row.
    // "switzerland" gives "\C\H\F###,###.00".
    for (const Currency& currency : currencies()) {
        if (currency.countries.isEmpty() || currency.countries.contains(country, Qt::CaseInsensitive))
            return escaped(currency.sign) + currency.numberPart;
    }
    return {};  // not reached: the last row takes every country
}

double makeNumeric(const QString& text)
{
    if (text.isEmpty()) return 0;
    // A currency sign of several letters ("CHF12", "kr 5") would lose the
    // digits in the scan below; a text that does not begin like a number loses
    // its whole non-numeric beginning instead.
    if (!looksNumeric(text.left(1))) {
        // A blank, a sign or a point ends the skipping as well as a digit, so "kr 5" leaves " 5"
        // and "CHF12" leaves "12". A text with none of these is skipped to its end and an empty
        // text is read.
        qsizetype start = 0;
        while (start < text.size() && !looksNumeric(text.mid(start, 1)) && !text.at(start).isDigit()) ++start;
        return textnumbers::plainReading(text.mid(start));
    }
    QString copy = text;
    // The beginnings are tested on the untouched text while the replacing is done in the copy. For
    // "12abc" the beginning "12a" fails and the copy becomes "_bc"; the longer "12ab" is then no
    // longer found in it. Dropping the mark leaves "bc" to be read.
    for (qsizetype k = 1; k < text.size(); ++k) {
        const QString beginning = text.left(k);
        if (!looksNumeric(beginning)) copy.replace(beginning, QStringLiteral("_"), Qt::CaseInsensitive);
    }
    const qsizetype mark = copy.indexOf(QLatin1Char('_'));
    if (mark >= 0) copy.remove(mark, 1);
    return textnumbers::plainReading(copy);
}

QString NumberToText(int number)
{
    static const std::array<const char*, 20> small{
        "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
        "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    // Indexed by the tens digit; the two empty entries keep the positions right and are never
    // used, since numbers below 20 return earlier.
    static const std::array<const char*, 10> tens{
        "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

    // Must stay ahead of the table lookups, which do no bounds check of their own.
    if (number < 0 || number > 99) return QStringLiteral("Out of range");
    if (number < 20) return QString::fromLatin1(small[static_cast<size_t>(number)]);
    QString text = QString::fromLatin1(tens[static_cast<size_t>(number / 10)]);
    if (number % 10 != 0) text += QLatin1Char('-') + QString::fromLatin1(small[static_cast<size_t>(number % 10)]);
    return text;
}

QString formatCoiAsPercentage(double coefficient, const QString& text)
{
    // The stored text counts only when the coefficient is exactly 0. A NaN coefficient is unequal
    // to 0, so it is kept and ends as "Error" below.
    const double percentage = (coefficient != 0 ? coefficient : textnumbers::plainReading(text)) * 100;
    if (percentage == 0) return {};
    if (!std::isfinite(percentage)) return QStringLiteral("Error");
    // The "0" placeholder pads values below ten to two digits: 0.0625 becomes 6.25 and prints
    // "06.250%", while 0.125 becomes 12.5 and prints "12.500%".
    const QString pattern = percentage >= 10 ? QStringLiteral("##.000") : QStringLiteral("0#.000");
    return numberformat::format(percentage, pattern) + QLatin1Char('%');
}

bool CBool(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // NaN compares unequal to 0, so without the second test it would count as true.
        return number != 0 && !std::isnan(number);
    }
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
        if (!isPlainNumber(text)) return false;  // "False", empty and other words
        return text.toDouble() != 0;
    }
    default:
        return false;
    }
}

bool intToBool(int value) { return value != 0; }

int strBoolToInt(const QString& text)
{
    // Narrower than CBool: nothing is trimmed and numbers are not read, so " true" and "1" both
    // give 0.
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ? 1 : 0;
}

QString getBooleanString(const QVariant& value)
{
    bool isInteger = false;
    // CBool answers false for types outside its switch; the two further tests catch such a value
    // when it still converts to -1. The conversion must stand left of isInteger, because it sets
    // that flag.
    const bool truth = CBool(value) || (value.toInt(&isInteger) == -1 && isInteger) ||
                       value.toString() == QLatin1String("-1");
    return truth ? QStringLiteral("True") : QStringLiteral("False");
}

// CBool reads both words back to the same value: "True" matches directly, and "False" fails its
// number test.
QString GetCheckboxString(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace mysystem
