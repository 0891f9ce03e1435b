/*
 * Holds one replaceable source in a function-local static and asks it anew on each query; an empty
 * source gives no values.
 */
#include "base/datesettings.h"

#include <utility>

namespace dateSettings {
namespace {

Source& source()
{
    static Source installed;
    return installed;
}

} // namespace

std::optional<Values> current()
{
    const Source& provide = source();
    return provide ? provide() : std::nullopt;
}

Source setSource(Source provide) { return std::exchange(source(), std::move(provide)); }

} // namespace dateSettings
