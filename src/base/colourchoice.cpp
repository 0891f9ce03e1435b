/*
 * Keeps one callable for the whole process and asks it for each colour; while it is empty the
 * answer is an invalid QColor.
 */
#include "base/colourchoice.h"

#include <utility>

namespace colourChoice {
namespace {

Chooser& installed()
{
    static Chooser chooser;
    return chooser;
}

} // namespace

QColor choose(const QColor& start, const QString& prompt)
{
    const Chooser& chooser = installed();
    return chooser ? chooser(start, prompt) : QColor();
}

Chooser setChooser(Chooser chooser)
{
    std::swap(installed(), chooser);
    return chooser;
}

} // namespace colourChoice
