#pragma once
// The pedigree certificate on paper: the printer set-up, the margin hint and
// the dialogs (through printdialogs.h, which tests script), then one page
// drawn by the certificate renderer in points.

#include "engine/certificate/certificateoutput.h"

class QPrinter;
class QWidget;

namespace certificatePrint {

enum class Outcome { Printed, Cancelled, Failed };

struct PrintResult {
    Outcome outcome = Outcome::Cancelled;
    certificate::RenderResult render;  // the page's render when one ran
};

// The designer's print command. Landscape paper when the orientation is
// "1". Unless a PDF was made or the dialogs were passed before, the margin
// hint is shown and the page set-up asked first; cancelling it prints
// nothing and changes no flag. The printer dialog follows; once past it
// msgShown is set, and with a printer the page is drawn. A failed render is
// reported ("Error printing: " and the reason) and logged.
PrintResult printDocument(const certificate::Certificate& certificate, certificate::OutputFlags& flags,
                          QWidget* parent = nullptr);

// Draws the certificate on the printer's page in points; the render's result.
certificate::RenderResult drawOnPrinter(const certificate::Certificate& certificate, QPrinter& printer);

} // namespace certificatePrint
