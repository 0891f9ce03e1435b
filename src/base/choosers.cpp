/*
 * Forwards each request for a path to one chooser held for the whole process. The slot is looked
 * up on every call, so a chooser put in through setChooser serves the next request.
 */
#include "base/choosers.h"

namespace choosers {
namespace {

std::unique_ptr<Chooser>& installed()
{
    static std::unique_ptr<Chooser> chooser;
    return chooser;
}

} // namespace

QString chooseFolder(const QString& title, const QString& prompt, const QString& startFolder)
{
    const auto& chooser = installed();
    return chooser ? chooser->chooseFolder(title, prompt, startFolder) : QString();
}

QString chooseOpenFile(const QString& title, const QString& startFolder, const QString& filter)
{
    const auto& chooser = installed();
    return chooser ? chooser->chooseOpenFile(title, startFolder, filter) : QString();
}

QString chooseSaveFile(const QString& title, const QString& startPath, const QString& filter)
{
    const auto& chooser = installed();
    return chooser ? chooser->chooseSaveFile(title, startPath, filter) : QString();
}

std::unique_ptr<Chooser> setChooser(std::unique_ptr<Chooser> chooser)
{
    // The swap leaves the previous chooser in the parameter, so returning it hands its ownership
    // to the caller.
    std::swap(installed(), chooser);
    return chooser;
}

} // namespace choosers
