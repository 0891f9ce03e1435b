#pragma once
// Records the addresses handed to the desktop (browser, file manager) instead
// of opening them, for as long as it lives. ClosedDesktop stands for a desktop
// with no viewer and no browser: it records the addresses and opens none.

#include "base/desktop.h"

#include <QList>
#include <QObject>
#include <QUrl>

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher();
    ~UrlCatcher() override;

    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl& url);
};

class ClosedDesktop {
public:
    ClosedDesktop();
    ~ClosedDesktop();
    ClosedDesktop(const ClosedDesktop&) = delete;
    ClosedDesktop& operator=(const ClosedDesktop&) = delete;

    QList<QUrl> urls;

private:
    desktop::Opener previous_;
};
