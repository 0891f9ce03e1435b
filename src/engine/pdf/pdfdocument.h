#pragma once
// PDF files the program writes: certificates, reports, lists and charts.
// A document is written through QSaveFile into the target's own folder and
// replaces the target only when complete, so a failed run leaves an older
// file whole and no partial file behind. Pages are A4 without margins and
// measured in points (72 to the inch), portrait 595 x 842 or landscape
// 842 x 595 (the toolkit writes page sizes in whole points), with the origin
// at the top left; each page is drawn through the program's drawing surface
// (base/graphics.h).

#include "base/graphics.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;

namespace pdf {

enum class Orientation { Portrait, Landscape };

// The size of an A4 page in points.
QSizeF pageSize(Orientation orientation);

struct Options {
    Orientation orientation = Orientation::Portrait; // of the first page
    QString title;           // the document information's title
    QString creator;         // its creator; the program's name when empty
    QByteArray xmpMetadata;  // a metadata packet of its own; none when empty
};

class Document {
public:
    // Opens the file for writing and begins the first page. A failure is
    // kept: isOpen() is false and error() tells why.
    explicit Document(const QString& path, const Options& options = {});
    // Without finish() the file is abandoned: the target stays as it was.
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    bool isOpen() const;
    // Why the document failed; empty while all is well.
    const QString& error() const { return error_; }
    const QString& path() const { return path_; }

    // The current page's size in points.
    QSizeF pageSize() const;
    Orientation orientation() const { return orientation_; }
    // The current page's surface, in points; valid until the next page.
    Graphics& graphics();
    // The painter under it, for drawing a surface does not offer.
    QPainter& painter();

    // Ends the current page and begins the next one; false (error() set)
    // when the page could not be begun.
    bool newPage(Orientation orientation);
    bool newPage() { return newPage(orientation_); }

    // Ends the document and puts the file in place; false with the reason in
    // error() when anything on the way failed. Nothing may be drawn after.
    [[nodiscard]] bool finish();

private:
    struct Parts;
    void fail(const QString& reason);

    std::unique_ptr<Parts> parts_;
    QString path_;
    QString error_;
    Orientation orientation_ = Orientation::Portrait;
};

} // namespace pdf
