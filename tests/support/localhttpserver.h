#pragma once
// A tiny HTTP server on 127.0.0.1 for the tests of the program's web
// requests: it answers each path with a fixed page (404 for any other), or
// takes requests and never answers, and keeps every request it read whole.
// Needs Qt Network (the engine layer and above).

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

class LocalHttpServer : public QTcpServer {
public:
    struct Page {
        int status = 200;
        QByteArray body;
    };
    struct Request {
        QByteArray method;
        QString path;
        QMap<QByteArray, QByteArray> headers;  // names in lower case
        QByteArray body;
    };

    explicit LocalHttpServer(bool silent = false) : silent_(silent)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            }
        });
        listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    }

    void setPage(const QString& path, const Page& page) { pages_[path] = page; }
    QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
    }
    // The paths asked for, in order.
    QStringList requested() const
    {
        QStringList paths;
        for (const Request& request : requests_) paths << request.path;
        return paths;
    }
    const QList<Request>& requests() const { return requests_; }

private:
    void answer(QTcpSocket* socket)
    {
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0) return;
        Request request = parseHead(buffer.left(headEnd));
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        if (buffer.size() < headEnd + 4 + length) return;  // the body is still coming
        request.body = buffer.mid(headEnd + 4, length);
        buffer.clear();
        requests_ << request;
        if (silent_) return;
        const Page page = pages_.value(request.path, Page{404, QByteArray()});
        const QByteArray response = "HTTP/1.1 " + QByteArray::number(page.status) + ' ' + reason(page.status)
                                    + "\r\nContent-Type: text/plain\r\n" + "Content-Length: "
                                    + QByteArray::number(page.body.size()) + "\r\nConnection: close\r\n\r\n"
                                    + page.body;
        socket->write(response);
        socket->disconnectFromHost();
    }

    static Request parseHead(const QByteArray& head)
    {
        Request request;
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.path = QString::fromLatin1(requestLine.value(1));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines.at(i).indexOf(':');
            if (colon > 0)
                request.headers[lines.at(i).left(colon).trimmed().toLower()] = lines.at(i).mid(colon + 1).trimmed();
        }
        return request;
    }

    static QByteArray reason(int status)
    {
        switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
        }
    }

    bool silent_ = false;
    QMap<QString, Page> pages_;
    QMap<QTcpSocket*, QByteArray> buffers_;
    QList<Request> requests_;
};
