#pragma once
// Weights in pounds and ounces, the latest weighing of an animal, and colours
// stored as "red,green,blue" texts.

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

class User;
namespace db {
class Connection;
}

namespace mysystem {

// Whole pounds of a weight in decimal pounds (locale reading, rounded down).
int ConvertLbs(const QString& text);
// Whole ounces beyond the whole pounds; the fraction of an ounce is cut off.
int ConvertOZs(const QString& text);
// "2 lb 4 oz", or "8 oz" below one pound; the sign of the weight is dropped.
QString convertDblToLbOz(double pounds);

// The latest weighing of the animal on `connection` with its date
// ("2 lb 4 oz ( 05/01/2024 )"), in the unit of `settings`; empty when there
// is none or it cannot be read. The latest is the one with the latest date
// and time of day, the time read as the breeder typed it ("9:05", "1:23pm",
// "13.23").
QString GetWeight(db::Connection& connection, const User& settings, const QString& id);
// The same for many animals in one query per batch of ids: the text of each
// id that has one. Nothing when a query fails.
std::optional<QHash<QString, QString>> GetWeights(db::Connection& connection, const User& settings,
                                                  const QStringList& ids);

// "255,0,128" to an opaque colour. Channels are read as the numbers the parts
// begin with (blanks before them skipped, fractions cut off) and kept within
// 0 to 255; a missing part counts as 0, so any text gives a colour.
QColor ConvertStringToColour(const QString& text);
// The colour's channels as "red,green,blue"; empty for an invalid colour.
QString ConvertColourToString(const QColor& colour);
// The colour text as an HTML colour, "#ff0080".
QString getHexColour(const QString& text);
// "Color" for the United States and Canada, "Colour" elsewhere.
QString getCountryColour(const QString& country);

} // namespace mysystem
