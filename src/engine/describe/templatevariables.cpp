// Template variables.

#include "engine/describe/templatevariables.h"

#include "data/lookups.h"

namespace describe {

QString replaceVariables(Render& render, const QString& text, const QString& id)
{
    if (!render.designerOpen()) return render.titleName(id);
    return text;
}

} // namespace describe

namespace dataConnect {

QString replaceVariables(const QString& text, const QString& id, bool)
{
    try {
        describe::Render render = describe::Render::onGuiThread();
        return render.finish(describe::replaceVariables(render, text, id));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace dataConnect
