#include "support/urlcatcher.h"

#include <QDesktopServices>

namespace {

constexpr const char* schemes[] = {"http", "https", "file"};

} // namespace

UrlCatcher::UrlCatcher()
{
    for (const char* scheme : schemes) QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
}

UrlCatcher::~UrlCatcher()
{
    for (const char* scheme : schemes) QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void UrlCatcher::open(const QUrl& url)
{
    urls << url;
}

ClosedDesktop::ClosedDesktop()
{
    previous_ = desktop::setOpener([this](const QUrl& url) {
        urls << url;
        return false;
    });
}

ClosedDesktop::~ClosedDesktop()
{
    desktop::setOpener(std::move(previous_));
}
