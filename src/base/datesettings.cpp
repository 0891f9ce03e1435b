#include "base/datesettings.h"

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

void setSource(Source provide) { source() = std::move(provide); }

} // namespace dateSettings
