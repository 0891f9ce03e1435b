#include "widgets/certificateprint.h"

#include "base/graphics.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/db/errorlog.h"
#include "widgets/printdialogs.h"

#include <QPainter>
#include <QPrinter>

namespace certificatePrint {

certificate::RenderResult drawOnPrinter(const certificate::Certificate& certificate, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return {false, certificate::Step::Frame, QStringLiteral("the printer did not start")};
    // The page's printable area, in points.
    PainterGraphics g(painter);
    const certificate::RenderResult rendered = certificate::formatPrintout(g, certificate);
    if (!painter.end() && rendered)
        return {false, certificate::Step::Labels, QStringLiteral("the page did not reach the printer")};
    return rendered;
}

PrintResult printDocument(const certificate::Certificate& certificate, certificate::OutputFlags& flags,
                          QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(certificate.settings.Orientation == QLatin1String("1") ? QPageLayout::Landscape
                                                                                      : QPageLayout::Portrait);
    if (!flags.pdfPrint && !flags.pdfMade && !flags.msgShown) {
        messages::msgBox(language::gl(
            QStringLiteral("To use the maximum space for your printout please set ALL MARGINS to 6mm or 1/4 inch in "
                           "the next dialog for paper output or 0mm for pdf output.")));
        if (!printDialogs::pageSetup(printer, parent)) return {};
    }
    const bool chosen = printDialogs::print(printer, parent);
    flags.msgShown = true;
    if (!chosen) return {};

    PrintResult result;
    {
        const certificate::FlagGuard drawing(flags.allowUpdate, false);
        result.render = drawOnPrinter(certificate, printer);
    }
    flags.allowUpdate = true;
    if (!result.render) {
        result.outcome = Outcome::Failed;
        Error::writeErrorLog(QStringLiteral("Certificate printing"), result.render.message());
        messages::msgBox(QStringLiteral("Error printing: ") + result.render.message());
        return result;
    }
    result.outcome = Outcome::Printed;
    return result;
}

} // namespace certificatePrint
