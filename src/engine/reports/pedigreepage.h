#pragma once
// The pedigree certificate page of an animal report, drawn headless: the
// five-generation chart's layout filled for the animal (never
// shown), the template chosen in the reports window (a stored one, marked
// "*", or a master template), and the certificate renderer on the report's
// page. No designer window is opened or touched.

#include "data/certificate/printsettings.h"
#include "engine/certificate/certificaterenderer.h"

#include <QString>

#include <optional>

class Animal;
class Herd;

namespace db {
class Connection;
}
namespace pdf {
class Document;
}

namespace pdfs {

// The settings of the template of that name as the reports window lists it:
// every "*" removed, a template of that name stored in `connection` first,
// else the master template of that name; an empty name is the master
// "Basic". None for a name neither bears.
std::optional<PrintSettings> reportTemplate(db::Connection& connection, const QString& listedName);

// The certificate of the animal (none: a chart of no one) with those print
// settings, read from the herd: its chart, logo and pictures from the herd's
// connection and folders, the picture files through `pictures` (kept by the
// page); the stud, details and association texts, the side of the dam and
// where photos are kept from its settings record. `designerOpen` tells the
// chart's texts whether the print designer is open.
certificate::Certificate reportCertificate(const Herd& herd, bool designerOpen,
                                           const displayGraphics::DictionaryHolder& pictures, const Animal* animal,
                                           const PrintSettings& settings);

// Draws the animal's page from the herd and pictures (as reportCertificate
// does); false with the reason when there is no such template or the
// renderer failed.
bool drawPedigreePage(pdf::Document& document, const Herd& herd, bool designerOpen,
                      const displayGraphics::DictionaryHolder& pictures, const Animal& animal,
                      const QString& templateName, QString& error);

} // namespace pdfs
