#pragma once
// One print job on paper, drawn in points: the printer dialog, then pages
// drawn through the program's drawing surface (base/graphics.h), with the
// origin at the top left corner of the printable area. The dialogs are the
// program's (widgets/printdialogs.h), so tests script them.

#include <QString>

#include <memory>

class Graphics;
class QPainter;
class QPrinter;
class QWidget;

class PaperJob {
public:
    // Asks the printer dialog with `printer` and begins its first page; null
    // when the user cancelled. A printer that would not start is logged and
    // reported, and gives null too.
    static std::unique_ptr<PaperJob> start(QPrinter& printer, QWidget* parent, const QString& what);
    ~PaperJob();
    PaperJob(const PaperJob&) = delete;
    PaperJob& operator=(const PaperJob&) = delete;

    // The surface of the page being drawn; font, colour and style carry over
    // to the next page.
    Graphics& page();
    // The painter under it, for a clipped part of the page.
    QPainter& painter();
    // Begins the next page; false (logged and reported) when it could not.
    bool newPage();
    // Ends the job, which hands it to the printer; false (logged and
    // reported) when that failed.
    bool finish();

private:
    PaperJob(QPrinter& printer, QString what);
    void fail(const QString& reason);

    QPrinter& printer_;
    QString what_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<Graphics> page_;
};
