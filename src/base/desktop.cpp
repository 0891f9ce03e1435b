/*
 * Routes files and addresses through one replaceable opener, and puts a message box behind the
 * calls that must not fail silently. The opener lives in a function-local static, so a replacement
 * applies to every later call.
 */
#include "base/desktop.h"

#include "base/language.h"
#include "base/messages.h"

#include <QDesktopServices>
#include <QDir>

#include <utility>

namespace desktop {

namespace {

Opener& opener()
{
    static Opener current = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return current;
}

bool open(const QUrl& url)
{
    // An empty opener counts as a refusal; calling an empty std::function would throw.
    return opener() && opener()(url);
}

} // namespace

Opener setOpener(Opener replacement)
{
    return std::exchange(opener(), std::move(replacement));
}

bool openWrittenFile(const QString& path) { return open(QUrl::fromLocalFile(path)); }

bool showWrittenFile(const QString& path)
{
    if (openWrittenFile(path)) return true;
    messages::msgBox(language::gl(QStringLiteral("Saved as ")) + QDir::toNativeSeparators(path));
    return false;
}

bool openAddress(const QUrl& address)
{
    if (open(address)) return true;
    messages::msgBox(language::gl(QStringLiteral("The address could not be opened: ")) +
                     address.toDisplayString());
    return false;
}

} // namespace desktop
