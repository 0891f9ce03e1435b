#include "data/animals/mysystem_weights.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/textnumbers.h"
#include "base/validate.h"
#include "data/animals/animalrow.h"
#include "data/db/database.h"
#include "data/db/user.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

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
    return toInt(std::floor(textnumbers::storedReading(text)));
}

int ConvertOZs(const QString& text)
{
    const double pounds = textnumbers::storedReading(text);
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

namespace {

struct Weighing {
    QString date;
    QString weight;
};

// The animal's latest weighing by the moment it was made: its date and time
// as one sortable text, so "9:05" comes before "13:23" on the same day. A
// time that cannot be read counts as the start of its day; of two weighings
// at the same moment the one stored last counts. Fed the weighings in the
// order they were stored.
class LatestWeighing {
public:
    void offer(const QString& date, const QString& time, const QString& weight)
    {
        QString moment = makeSqlDateTime(date, time);
        if (moment.isEmpty()) moment = date + QLatin1Char(' ');
        if (latest_ && moment < moment_) return;
        moment_ = moment;
        latest_ = Weighing{date, weight};
    }
    const std::optional<Weighing>& latest() const { return latest_; }

private:
    std::optional<Weighing> latest_;
    QString moment_;
};

std::optional<Weighing> latestWeighing(db::Connection& connection, const QString& id)
{
    db::Statement rows = connection.prepare(
        QStringLiteral("SELECT weightDate, weightTime, weight FROM weights WHERE nameId = ? ORDER BY id"));
    if (!rows.isValid() || !rows.bind(1, id)) return std::nullopt;
    LatestWeighing latest;
    const auto read = [&rows](int column) { return rows.isNull(column) ? QString() : rows.text(column); };
    while (rows.step() == db::Statement::Step::Row) latest.offer(read(0), read(1), read(2));
    return latest.latest();
}

// The weighing as GetWeight writes it.
QString weightText(const std::optional<Weighing>& latest, const QString& unit)
{
    if (!latest) return {};
    QString datePart;
    if (!latest->date.isEmpty()) {
        const Date date = convSqlToDate(latest->date);
        if (!date) return {};  // a date that cannot be read spoils the whole text
        datePart = QStringLiteral(" ( ") + cShortDate(date) + QStringLiteral(" )");
    }

    const QString weight = validate::rpa(latest->weight);
    if (!unit.contains(QLatin1String("pounds"), Qt::CaseInsensitive))
        return weight + QLatin1Char(' ') + unit + datePart;

    // Stored weights are decimal pounds; the words stay untranslated here.
    QString text;
    if (const int pounds = ConvertLbs(weight); pounds != 0) text += QString::number(pounds) + QStringLiteral(" lb ");
    if (const int ounces = ConvertOZs(weight); ounces != 0) text += QString::number(ounces) + QStringLiteral(" oz");
    return text + datePart;
}

} // namespace

QString GetWeight(db::Connection& connection, const User& settings, const QString& id)
{
    if (!connection.isOpen()) return {};
    return weightText(latestWeighing(connection, id), settings.weightMeasure);
}

std::optional<QHash<QString, QString>> GetWeights(db::Connection& connection, const User& settings,
                                                  const QStringList& ids)
{
    QHash<QString, QString> weights;
    if (!connection.isOpen()) return weights;
    for (qsizetype first = 0; first < ids.size(); first += animalRow::idsPerQuery) {
        const QStringList batch = ids.mid(first, animalRow::idsPerQuery);
        db::Statement rows = connection.prepare(
            animalRow::withIds(batch.size()) + QLatin1String(animalRow::weightRowsOfIds));
        if (!rows.isValid() || !rows.bindAll(QVariantList(batch.cbegin(), batch.cend()))) return std::nullopt;
        QHash<QString, LatestWeighing> latest;
        const auto read = [&rows](int column) { return rows.isNull(column) ? QString() : rows.text(column); };
        db::Statement::Step step;
        while ((step = rows.step()) == db::Statement::Step::Row) latest[read(0)].offer(read(1), read(2), read(3));
        if (step == db::Statement::Step::Error) return std::nullopt;
        for (auto it = latest.cbegin(); it != latest.cend(); ++it)
            weights.insert(it.key(), weightText(it->latest(), settings.weightMeasure));
    }
    return weights;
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
