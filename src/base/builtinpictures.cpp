/*
 * Picks pictures by walking a fixed table of words and accessor functions, where the first match
 * in table order wins. Species words are compared in the user's language, background names as the
 * table spells them. A separate step paints a pixmap into a new image that has an alpha channel.
 */
#include "base/builtinpictures.h"

#include "base/language.h"
#include "base/pictures.h"

#include <QImage>
#include <QPainter>

namespace displayGraphics {
namespace {

bool sameWord(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

const QPixmap& getIcon(const QString& word)
{
    using namespace pictures;
    using Accessor = const QPixmap& (*)();
    // Order matters where two words translate to the same text: the earlier row gives the icon.
    static const std::pair<const char*, Accessor> species[] = {
        {"cavy", cavy}, {"guinea pig", cavy}, {"rat", rat}, {"mouse", rat}, {"rabbit", rabbit},
        {"dog", dog}, {"cat", cat}, {"goat", goat}, {"donkey", Donkey}, {"hedgehog", hedgehog},
        {"glider", glider}, {"cow", cow}, {"pig", pig}, {"bird", bird}, {"fish", fish},
        {"lizard", lizard}, {"snake", snake}, {"deer", deer}, {"chicken", chicken},
        {"horse", horse}, {"lama", lama}, {"sheep", sheep},
    };
    // An empty word stays out of the loop, where an empty translation would match it.
    if (!word.isEmpty()) {
        for (const auto& [speciesWord, accessor] : species) {
            if (sameWord(word, language::gl(QString::fromLatin1(speciesWord)))) return accessor();
        }
    }
    return add();
}

const QPixmap& getBuiltInBackgroundName(const QString& name)
{
    using namespace pictures;
    using Accessor = const QPixmap& (*)();
    static const std::pair<const char*, Accessor> backgrounds[] = {
        {"Blank", blank}, {"Birth Certificate", background_birth}, {"Fancy", background_fancy},
        {"Formal", background_formal}, {"Tree", background_tree}, {"Parchment", background_parchment},
        {"Purple", background_purple}, {"Blue", background_blue}, {"Brown", background_brown},
        {"Lines", background_lines}, {"Leaves", background_leaves}, {"Rodent", background_rodent},
        {"Butterflies", background_butterflies}, {"Vertical - 3 generations", background_horizontal_3g},
        {"Box - 4 generations", background_box_4g}, {"Box - 5 generations", background_box_5g},
        {"Box - 5g colored", background_box_5g_color}, {"Vertical - 4 generations", background_horizontal_4g},
    };
    if (name.isEmpty()) return blank();
    for (const auto& [backgroundName, accessor] : backgrounds) {
        if (sameWord(name, QString::fromLatin1(backgroundName))) return accessor();
    }
    return none();
}

QImage ConvertToAlphaPicture(const QPixmap& picture)
{
    if (picture.isNull()) return {};
    QImage copy(picture.size(), QImage::Format_ARGB32_Premultiplied);
    if (copy.isNull()) return {};
    // Set before painting: a 200 by 200 pixel picture with ratio 2 is drawn 100 units wide, and
    // would cover only a quarter of a copy left at ratio 1.
    copy.setDevicePixelRatio(picture.devicePixelRatio());
    // A new QImage starts with uninitialised pixels, which would show through wherever the picture
    // is transparent.
    copy.fill(Qt::transparent);
    QPainter painter(&copy);
    painter.drawPixmap(0, 0, picture);
    painter.end();
    return copy;
}

} // namespace displayGraphics
