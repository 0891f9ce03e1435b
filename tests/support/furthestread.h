#pragma once
// A buffer that remembers how far it was read, for tests that show a reader
// takes no more of a file than its rows need.

#include <QBuffer>

#include <algorithm>

class FurthestRead : public QBuffer {
public:
    using QBuffer::QBuffer;
    qint64 furthest = 0;

protected:
    qint64 readData(char* data, qint64 size) override
    {
        const qint64 got = QBuffer::readData(data, size);
        furthest = std::max(furthest, pos() + std::max<qint64>(got, 0));
        return got;
    }
};
