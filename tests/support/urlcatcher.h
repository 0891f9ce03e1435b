#pragma once
// Records the addresses handed to the desktop (browser, file manager) instead
// of opening them, for as long as it lives.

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
