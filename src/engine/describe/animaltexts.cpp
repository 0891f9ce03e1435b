// An animal's texts, each from a render of its own.

#include "engine/describe/animaltexts.h"

#include "engine/describe/details.h"
#include "engine/describe/histories.h"
#include "engine/describe/singletexts.h"
#include "engine/describe/story.h"

#include <exception>

namespace animalText {

namespace {

// Runs one text function on a fresh plain-text render; a failure gives "".
template <typename Describe>
QString described(Describe&& describe)
{
    try {
        describe::Render render = describe::Render::onGuiThread();
        return render.finish(describe(render));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

QString getNotes(const Animal& animal, bool full)
{
    return described([&](describe::Render& r) { return describe::notes(r, animal, full); });
}
QString getSoldNotes(const Animal& animal)
{
    return described([&](describe::Render& r) { return describe::soldNotes(r, animal); });
}
QString getPurchaseNotes(const Animal& animal)
{
    return described([&](describe::Render& r) { return describe::purchaseNotes(r, animal); });
}
QString getMatingHistory(const Animal& animal)
{
    return described([&](describe::Render& r) { return describe::matingHistory(r, animal); });
}
QString getOffspring(const Animal& animal)
{
    return described([&](describe::Render& r) { return describe::offspring(r, animal); });
}
QString getShows(const Animal& animal)
{
    return described([&](describe::Render& r) { return describe::shows(r, animal); });
}
QString getSiblings(const Animal& animal)
{
    return described([&](describe::Render& r) { return describe::siblings(r, animal); });
}
QString getCOI(const Animal& animal)
{
    return described([&](describe::Render& r) { return describe::coiText(r, animal); });
}
QString getTreatments(const Animal& animal, int count)
{
    return described([&](describe::Render& r) { return describe::treatments(r, animal, count); });
}
QString getStory(const Animal& animal)
{
    return described([&](describe::Render& r) { return describe::story(r, animal); });
}

} // namespace animalText
