// An animal's texts, each from a render of its own.

#include "engine/describe/animaltexts.h"

#include "engine/describe/details.h"
#include "engine/describe/histories.h"
#include "engine/describe/singletexts.h"
#include "engine/describe/story.h"

#include "data/db/guarded.h"
#include "data/herd/herd.h"


namespace animalText {

namespace {

// Runs one text function on a fresh plain-text render. A failure gives "":
// the window shows the text empty, and the error log keeps why.
template <typename Describe>
QString described(const Herd& herd, bool designerOpen, const char* source, Describe&& describe)
{
    return guarded::valueOr(source, QString(), [&] {
        describe::Render render = describe::Render::onGuiThread(herd, designerOpen);
        return render.finish(describe(render));
    });
}

} // namespace

QString getNotes(const Herd& herd, bool designerOpen, const Animal& animal, bool full)
{
    return described(herd, designerOpen, "animalText.getNotes",
                     [&](describe::Render& r) { return describe::notes(r, animal, full); });
}
QString getSoldNotes(const Herd& herd, bool designerOpen, const Animal& animal)
{
    return described(herd, designerOpen, "animalText.getSoldNotes",
                     [&](describe::Render& r) { return describe::soldNotes(r, animal); });
}
QString getPurchaseNotes(const Herd& herd, bool designerOpen, const Animal& animal)
{
    return described(herd, designerOpen, "animalText.getPurchaseNotes",
                     [&](describe::Render& r) { return describe::purchaseNotes(r, animal); });
}
QString getMatingHistory(const Herd& herd, bool designerOpen, const Animal& animal)
{
    return described(herd, designerOpen, "animalText.getMatingHistory",
                     [&](describe::Render& r) { return describe::matingHistory(r, animal); });
}
QString getOffspring(const Herd& herd, bool designerOpen, const Animal& animal)
{
    return described(herd, designerOpen, "animalText.getOffspring",
                     [&](describe::Render& r) { return describe::offspring(r, animal); });
}
QString getShows(const Herd& herd, bool designerOpen, const Animal& animal)
{
    return described(herd, designerOpen, "animalText.getShows",
                     [&](describe::Render& r) { return describe::shows(r, animal); });
}
QString getSiblings(const Herd& herd, bool designerOpen, const Animal& animal)
{
    return described(herd, designerOpen, "animalText.getSiblings",
                     [&](describe::Render& r) { return describe::siblings(r, animal); });
}
QString getCOI(const Herd& herd, bool designerOpen, const Animal& animal)
{
    return described(herd, designerOpen, "animalText.getCOI",
                     [&](describe::Render& r) { return describe::coiText(r, animal); });
}
QString getTreatments(const Herd& herd, bool designerOpen, const Animal& animal, int count)
{
    return described(herd, designerOpen, "animalText.getTreatments",
                     [&](describe::Render& r) { return describe::treatments(r, animal, count); });
}
QString getStory(const Herd& herd, bool designerOpen, const Animal& animal)
{
    return described(herd, designerOpen, "animalText.getStory",
                     [&](describe::Render& r) { return describe::story(r, animal); });
}

} // namespace animalText
