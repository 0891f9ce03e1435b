#include "data/mysystem_weights.h"

#include "data/publicvar.h"
#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/textnumbers.h"
#include "base/validate.h"
#include "data/database.h"
#include "data/user.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace mysystem {

namespace {

// A whole number that fits an int, or 0 when the value does not.
int toInt(double value)
{
    if (!std::isfinite(value) || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(value);
}

int channel(const QString& part)
{
    const double value = std::trunc(textnumbers::plainReading(part));
    return static_cast<int>(std::clamp(value, 0.0, 255.0));
}

QString twoHexDigits(int value) { return (QStringLiteral("00") + QString::number(value, 16)).right(2); }

} // namespace

int ConvertLbs(const QString& text)
{
    return toInt(std::floor(textnumbers::localeReading(text)));
}

int ConvertOZs(const QString& text)
{
    const double pounds = textnumbers::localeReading(text);
    return toInt(std::trunc((pounds - std::floor(pounds)) * 16));
}

QString convertDblToLbOz(double pounds)
{
    const double ounces = std::trunc(16 * std::fabs(pounds));
    if (!std::isfinite(ounces) || ounces > static_cast<double>(std::numeric_limits<qint64>::max())) return {};
    const qint64 total = static_cast<qint64>(ounces);
    const QString oz = language::gl(QStringLiteral("oz"));
    if (total < 16) return QString::number(total) + QLatin1Char(' ') + oz;
    return QString::number(total / 16) + QLatin1Char(' ') + language::gl(QStringLiteral("lb")) + QLatin1Char(' ') +
           QString::number(total % 16) + QLatin1Char(' ') + oz;
}

QString GetWeight(const QString& id)
{
    const std::shared_ptr<db::Connection> connection = publicVar.db;
    return connection ? GetWeight(*connection, id) : QString();
}

QString GetWeight(db::Connection& connection, const QString& id)
{
    if (!publicVar.U) return {};
    db::Statement latest = connection.prepare(QStringLiteral(
        "SELECT weight, weightDate FROM weights WHERE nameId = ? ORDER BY weightDate DESC, weightTime DESC LIMIT 1"));
    if (!latest.isValid() || !latest.bindAll({id}) || latest.step() != db::Statement::Step::Row) return {};
    const auto read = [&latest](int column) { return latest.isNull(column) ? QString() : latest.text(column); };

    QString datePart;
    const QString weightDate = read(1);
    if (!weightDate.isEmpty()) {
        const Date date = convSqlToDate(weightDate);
        if (!date) return {};  // a date that cannot be read spoils the whole text
        datePart = QStringLiteral(" ( ") + cShortDate(date) + QStringLiteral(" )");
    }

    const QString weight = validate::rpa(read(0), false);
    const QString& unit = publicVar.U->weightMeasure;
    if (!unit.contains(QLatin1String("pounds"), Qt::CaseInsensitive))
        return weight + QLatin1Char(' ') + unit + datePart;

    // Stored weights are decimal pounds; the words stay untranslated here.
    QString text;
    if (const int pounds = ConvertLbs(weight); pounds != 0) text += QString::number(pounds) + QStringLiteral(" lb ");
    if (const int ounces = ConvertOZs(weight); ounces != 0) text += QString::number(ounces) + QStringLiteral(" oz");
    return text + datePart;
}

QColor ConvertStringToColour(const QString& text)
{
    const qsizetype first = text.indexOf(QLatin1Char(','));
    const QString redPart = first < 0 ? text : text.left(first);
    const QString rest = first < 0 ? QString() : text.mid(first + 1);
    const qsizetype second = rest.indexOf(QLatin1Char(','));
    const QString greenPart = second < 0 ? rest : rest.left(second);
    const QString bluePart = second < 0 ? QString() : rest.mid(second + 1);
    return QColor(channel(redPart), channel(greenPart), channel(bluePart));
}

QString ConvertColourToString(const QColor& colour)
{
    if (!colour.isValid()) return {};
    return QString::number(colour.red()) + QLatin1Char(',') + QString::number(colour.green()) + QLatin1Char(',') +
           QString::number(colour.blue());
}

QString getHexColour(const QString& text)
{
    const QColor colour = ConvertStringToColour(text);
    return QLatin1Char('#') + (twoHexDigits(colour.red()) + twoHexDigits(colour.green()) +
                               twoHexDigits(colour.blue())).toLower();
}

QString getCountryColour(const QString& country)
{
    static const QStringList american{QStringLiteral("united states"), QStringLiteral("usa"),
                                      QStringLiteral("United states of america"), QStringLiteral("canada")};
    return american.contains(country.toLower(), Qt::CaseInsensitive) ? QStringLiteral("Color")
                                                                      : QStringLiteral("Colour");
}

} // namespace mysystem
