#pragma once
// The certificate as a one-page PDF in the animal's documents folder (the
// designer hands it to the desktop's viewer), and the flags the designer
// keeps for its outputs.

#include "engine/certificate/certificaterenderer.h"

#include <QString>

#include <functional>

namespace certificate {

// Whether the certificate already in the folder gives way to the new one;
// false keeps it, and the new file takes the free name `instead`. The
// designer asks the user.
using ReplaceQuestion = std::function<bool(const QString& existing, const QString& instead)>;

// The designer's output flags.
struct OutputFlags {
    bool allowUpdate = false; // the preview paints while set (restored after every output)
    bool pdfPrint = false;    // set for the length of one PDF run only
    bool pdfMade = false;     // a PDF was made: paper printing skips the margin hint
    bool msgShown = false;    // paper printing got past its dialogs once
};

// Sets a flag for the life of the guard and puts back what it held, on
// every way out.
class FlagGuard {
public:
    FlagGuard(bool& flag, bool value) : flag_(flag), previous_(flag) { flag_ = value; }
    ~FlagGuard() { flag_ = previous_; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& flag_;
    bool previous_;
};

struct [[nodiscard]] OutputResult {
    bool ok = false;
    QString path;   // the file written (or meant)
    QString error;  // why not; empty when ok

    explicit operator bool() const { return ok; }
};

// A pedigree certificate, or a birth certificate (one on the built-in
// "Birth Certificate" background, as its master template and templates made
// from it put it): each has files of its own.
enum class CertificateKind { Pedigree, Birth };
CertificateKind kindOf(const PrintSettings& settings);

// The certificate PDF of an animal: in its documents folder inside the herd's
// `documentFolder` (Docfiles; the animal's folder is made when missing)
// "<name> - pedigree.pdf" ("<name> - birth certificate.pdf" for a birth
// certificate), both names cleaned (control characters left out,
// the name cut to fit a file name) and checked to lie in their folder; the
// name is the stored one, and the file reads as it is shown. The record
// number keeps a long name's folder apart (documentFolders::animalFolder).
// Empty with the reason in `error` when there is none.
QString certificatePdfPath(const QString& documentFolder, const QString& prefix, const QString& name,
                           const QString& recordNumber, QString* error = nullptr,
                           CertificateKind kind = CertificateKind::Pedigree);

// Writes the certificate as one A4 page (landscape when the orientation is
// "1") to the path; an older file stays whole unless the new one is
// complete. Writes nothing else and shows nothing.
OutputResult writeCertificatePdf(const Certificate& certificate, const QString& path);

// The designer's PDF command: pdfPrint for the run, the PDF of the animal
// (prefix, stored name and record number) written in `documentFolder` as
// certificatePdfPath places it; pdfMade and msgShown set. The result says where, for the
// designer to open it. A failure shows "Error creating PDF: " and the reason
// and is logged. Where a file of that name is there already, `replace`
// decides: true writes over it, false writes the next free
// "<name> - pedigree (2).pdf" (or "- birth certificate (2).pdf"), "(3)" and
// so on (without a question the file is replaced).
OutputResult printPdfGraphic(const Certificate& certificate, const QString& documentFolder, const QString& prefix,
                             const QString& name, const QString& recordNumber, OutputFlags& flags,
                             const ReplaceQuestion& replace = {});
// The same through the toolkit's own PDF document (there is only one way here).
OutputResult printPdfGraphicBuiltIn(const Certificate& certificate, const QString& documentFolder,
                                    const QString& prefix, const QString& name, const QString& recordNumber,
                                    OutputFlags& flags);

} // namespace certificate
