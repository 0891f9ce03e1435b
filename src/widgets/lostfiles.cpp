/*
 * Runs a file search in the background and joins it to two windows. shellFindFile starts the
 * search and shows the wait window; the search's finished signal then closes that window, hands
 * the result to showLostFiles and lets the search delete itself. The caller gets a QPointer, which
 * turns null at that deletion, so it has to be tested before use.
 */
#include "widgets/lostfiles.h"

#include "base/language.h"
#include "base/messages.h"
#include "widgets/frmlargemessage.h"
#include "widgets/frmwait.h"
#include "widgets/windowplacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>

namespace mysystem {
namespace {

void showLostFiles(const LostFileSearch::Result& result)
{
    // A failed search shows its code alone; the large message window is not opened.
    if (result.errorCode != 0) {
        messages::msgBox(QStringLiteral("Error code: ") + QString::number(result.errorCode));
        return;
    }
    const QChar lineEnd = QLatin1Char('\n');
    QString text = language::gl(QStringLiteral("All files listed under their location.")) + lineEnd
                   + language::gl(QStringLiteral("Take note of the last modified date/time, size and location of the most recent file"))
                   + lineEnd + language::gl(QStringLiteral("Open the location in Explorer/Finder and drag the file to your main "))
                   + lineEnd + language::gl(QStringLiteral("program window to add it to your database location.")) + lineEnd;
    for (const LostFileSearch::FoundFile& file : result.files) text += LostFileSearch::describe(file) + lineEnd;

    frmLargeMessage* window = frmLargeMessage::instance();
    window->txtDisplay->setPlainText(text);
    centreMe(window, true);
}

} // namespace

QPointer<LostFileSearch> shellFindFile(const QString& pattern)
{
    // Owned by the application until its result is shown.
    auto* search = new LostFileSearch(QCoreApplication::instance());
    frmWait* wait = frmWait::instance();
    wait->lblMessage->setText(language::gl(QStringLiteral("Searching for database files")));
    QObject::connect(wait, &frmWait::stopRequested, search, &LostFileSearch::stop);
    // The search is also the context object, so the connection ends with it. deleteLater waits for
    // the event loop, because the search is still emitting this signal.
    QObject::connect(search, &LostFileSearch::finished, search, [search](const LostFileSearch::Result& result) {
        frmWait::closeIfOpen();
        showLostFiles(result);
        search->deleteLater();
    });
    // The default argument covers only a call without a pattern; an empty one gets the same
    // "*.qbx" here.
    search->start(QDir::homePath(), pattern.isEmpty() ? QStringLiteral("*.qbx") : pattern);
    // Never modal: the window keeps painting and its Stop stays reachable.
    centreMe(wait, false);
    return search;
}

} // namespace mysystem
