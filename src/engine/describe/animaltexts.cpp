// An animal's texts, each from a render of its own.

#include "engine/describe/animaltexts.h"

#include "engine/describe/details.h"
#include "engine/describe/histories.h"
#include "engine/describe/singletexts.h"
#include "engine/describe/story.h"

#include "data/guarded.h"
#include "data/publicvar.h"


namespace animalText {

namespace {

// Runs one text function on a fresh plain-text render. A failure gives "":
// the window shows the text empty, and the error log keeps why.
template <typename Describe>
QString described(const char* source, Describe&& describe)
{
    return guarded::valueOr(source, QString(), [&] {
        describe::Render render = describe::Render::onGuiThread(publicVar.herd(), publicVar.frmPrintIsOpen);
        return render.finish(describe(render));
    });
}

} // namespace

QString getNotes(const Animal& animal, bool full)
{
    return described("animalText.getNotes", [&](describe::Render& r) { return describe::notes(r, animal, full); });
}
QString getSoldNotes(const Animal& animal)
{
    return described("animalText.getSoldNotes", [&](describe::Render& r) { return describe::soldNotes(r, animal); });
}
QString getPurchaseNotes(const Animal& animal)
{
    return described("animalText.getPurchaseNotes",
                     [&](describe::Render& r) { return describe::purchaseNotes(r, animal); });
}
QString getMatingHistory(const Animal& animal)
{
    return described("animalText.getMatingHistory",
                     [&](describe::Render& r) { return describe::matingHistory(r, animal); });
}
QString getOffspring(const Animal& animal)
{
    return described("animalText.getOffspring", [&](describe::Render& r) { return describe::offspring(r, animal); });
}
QString getShows(const Animal& animal)
{
    return described("animalText.getShows", [&](describe::Render& r) { return describe::shows(r, animal); });
}
QString getSiblings(const Animal& animal)
{
    return described("animalText.getSiblings", [&](describe::Render& r) { return describe::siblings(r, animal); });
}
QString getCOI(const Animal& animal)
{
    return described("animalText.getCOI", [&](describe::Render& r) { return describe::coiText(r, animal); });
}
QString getTreatments(const Animal& animal, int count)
{
    return described("animalText.getTreatments",
                     [&](describe::Render& r) { return describe::treatments(r, animal, count); });
}
QString getStory(const Animal& animal)
{
    return described("animalText.getStory", [&](describe::Render& r) { return describe::story(r, animal); });
}

} // namespace animalText
