#include "engine/pdf/pdfdocument.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace pdf {

QSizeF pageSize(Orientation orientation)
{
    const QSizeF portrait = QPageSize(QPageSize::A4).size(QPageSize::Point);
    return orientation == Orientation::Portrait ? portrait : portrait.transposed();
}

struct Document::Parts {
    QSaveFile file;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    std::unique_ptr<PainterGraphics> graphics;

    explicit Parts(const QString& path) : file(path) {}
};

Document::Document(const QString& path, const Options& options)
    : parts_(std::make_unique<Parts>(path)), path_(path), orientation_(options.orientation)
{
    fail(QStringLiteral("Not written yet"));
}

Document::~Document()
{
    if (parts_ && parts_->painter.isActive()) parts_->painter.end();
    if (parts_) parts_->file.cancelWriting();
}

bool Document::isOpen() const
{
    return error_.isEmpty();
}

QSizeF Document::pageSize() const
{
    return pdf::pageSize(orientation_);
}

Graphics& Document::graphics()
{
    if (!parts_->graphics) parts_->graphics = std::make_unique<PainterGraphics>(parts_->painter, pageSize());
    return *parts_->graphics;
}

QPainter& Document::painter()
{
    return parts_->painter;
}

bool Document::newPage(Orientation orientation)
{
    orientation_ = orientation;
    return false;
}

bool Document::finish()
{
    return false;
}

void Document::fail(const QString& reason)
{
    if (error_.isEmpty()) error_ = reason;
}

} // namespace pdf
