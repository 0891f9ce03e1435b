/*
 * Connects PDF writing to the user: askingTarget bundles the animal, the documents folder and the
 * replace question for the writer, and showWritten passes the finished path to the desktop.
 */
#include "windows/reports/pdffiles.h"

#include "base/desktop.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/herd/herd.h"

#include <QFileInfo>

namespace pdfFiles {

using language::gl;

bool replaceAsked(const QString& existing, const QString& instead)
{
    // Both paths are cut to their file names, so the question shows no folders.
    const QString text = gl("A file of this name is already in the animal's documents folder:") + QLatin1Char('\n') +
                         QFileInfo(existing).fileName() + QStringLiteral("\n\n") +
                         gl("Replace it? No keeps it and saves the new file as:") + QLatin1Char('\n') +
                         QFileInfo(instead).fileName();
    // Enter keeps the file there: a Yes takes the user's own choice.
    return messages::askYesNoDefaultNo(text, gl("Replace file?")) == messages::Answer::Yes;
}

pdfs::DocumentTarget askingTarget(const Herd* herd, std::shared_ptr<const Animal> animal)
{
    return {std::move(animal), herd ? herd->folders().documents : QString(), &replaceAsked};
}

bool showWritten(const QString& path)
{
    // The empty path is tested first, so the desktop is never called for it and the result is
    // false.
    return !path.isEmpty() && desktop::showWrittenFile(path);
}

} // namespace pdfFiles
