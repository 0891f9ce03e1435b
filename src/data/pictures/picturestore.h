#pragma once
// Where a herd keeps its pictures, read from its settings record's
// StorePhotos: inside the database only when the flag says "True" (any
// letter case); any other value (empty, NULL as older and generated files
// hold, "False") means files of the Pictures folder. Every reader of the
// flag asks here, so that the panel, a rename and the repairs agree.

#include "data/db/user.h"

namespace pictureStore {

inline bool inDatabase(const User& settings)
{
    return settings.storePhotos.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

inline bool inFiles(const User& settings) { return !inDatabase(settings); }

} // namespace pictureStore
