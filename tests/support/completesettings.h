#pragma once
// A settings record the program counts as entered (species and country set,
// the words for the sexes and parents, a life span), so that opening the
// database takes the everyday path. The other columns hold the values of a new
// record, so loading it changes nothing else.

#include "data/db/database.h"

#include <QString>

namespace testSettings {

inline QString writeCompleteSettings(db::Connection& connection)
{
    const bool written = connection.exec(
        QStringLiteral("INSERT OR REPLACE INTO settings (id, Animal, Country, Male, Female, Father, Mother, lifeYears, "
                       "WeightMeasure, Gestation, NestBox, Rebreed, Wean, StorePhotos, PictureQuality) "
                       "VALUES (1, 'Dogs', 'United Kingdom', 'male', 'female', 'Father', 'Mother', 10, "
                       "'kilograms', '0', '0', '0', '0', 'true', '320')"));
    return written ? QString() : connection.lastError();
}

} // namespace testSettings
