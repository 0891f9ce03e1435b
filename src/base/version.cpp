/*
 * Maps the build's stage string to a Stage; any text but the three exact names gives Development.
 */
#include "base/version.h"

#include <cstring>

namespace App {

Stage stage()
{
    const char* s = OSTREVANE_STAGE;
    if (std::strcmp(s, "final") == 0) return Stage::Final;
    if (std::strcmp(s, "beta") == 0) return Stage::Beta;
    if (std::strcmp(s, "alpha") == 0) return Stage::Alpha;
    return Stage::Development;
}

} // namespace App
