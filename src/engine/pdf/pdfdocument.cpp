#include "engine/pdf/pdfdocument.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace pdf {
namespace {

QPageLayout::Orientation layoutOrientation(Orientation orientation)
{
    return orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

} // namespace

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
    bool finished = false;

    explicit Parts(const QString& path) : file(path) {}
};

Document::Document(const QString& path, const Options& options)
    : parts_(std::make_unique<Parts>(path)), path_(path), orientation_(options.orientation)
{
    // A failed write stops the document at once rather than at the commit.
    parts_->file.setDirectWriteFallback(false);
    if (!parts_->file.open(QIODevice::WriteOnly)) {
        fail(parts_->file.errorString());
        return;
    }
    parts_->writer = std::make_unique<QPdfWriter>(&parts_->file);
    QPdfWriter& writer = *parts_->writer;
    writer.setResolution(72);
    writer.setTitle(options.title);
    writer.setCreator(options.creator.isEmpty() ? QCoreApplication::applicationName() : options.creator);
    if (!options.xmpMetadata.isEmpty()) writer.setDocumentXmpMetadata(options.xmpMetadata);
    if (!writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), layoutOrientation(orientation_), QMarginsF()))) {
        fail(QStringLiteral("The page could not be set up"));
        return;
    }
    if (!parts_->painter.begin(&writer)) fail(QStringLiteral("The PDF could not be begun"));
}

Document::~Document()
{
    if (!parts_ || parts_->finished) return;
    if (parts_->painter.isActive()) parts_->painter.end();
    parts_->file.cancelWriting();
}

bool Document::isOpen() const
{
    return error_.isEmpty() && parts_->painter.isActive();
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
    if (!isOpen()) return false;
    orientation_ = orientation;
    parts_->graphics.reset();
    if (!parts_->writer->setPageOrientation(layoutOrientation(orientation)) || !parts_->writer->newPage()) {
        fail(QStringLiteral("A new page could not be begun"));
        return false;
    }
    return true;
}

bool Document::finish()
{
    if (parts_->finished) return error_.isEmpty();
    parts_->graphics.reset();
    const bool painted = parts_->painter.isActive() && parts_->painter.end();
    if (!painted) fail(QStringLiteral("The PDF could not be completed"));
    if (parts_->file.error() != QFileDevice::NoError) fail(parts_->file.errorString());
    if (!error_.isEmpty()) {
        parts_->file.cancelWriting();
        parts_->finished = true;
        return false;
    }
    parts_->finished = true;
    if (!parts_->file.commit()) {
        fail(parts_->file.errorString());
        return false;
    }
    return true;
}

void Document::fail(const QString& reason)
{
    if (error_.isEmpty()) error_ = reason.isEmpty() ? QStringLiteral("Unknown error") : reason;
}

} // namespace pdf
