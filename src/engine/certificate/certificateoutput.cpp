#include "engine/certificate/certificateoutput.h"

#include "base/childpath.h"
#include "base/validate.h"
#include "base/messages.h"
#include "data/animals/documentfolders.h"
#include "data/db/errorlog.h"
#include "engine/pdf/pdfdocument.h"

#include <QDir>
#include <QFileInfo>

namespace certificate {
namespace {

void setError(QString* error, const QString& reason)
{
    if (error) *error = reason;
}

OutputResult failure(const QString& path, const QString& reason)
{
    return {false, path, reason};
}

// The word its files are named by: a birth certificate is no pedigree, and
// its file never takes the pedigree's place.
QString kindWord(CertificateKind kind)
{
    return kind == CertificateKind::Birth ? QStringLiteral("birth certificate") : QStringLiteral("pedigree");
}

// Beyond this many certificates of one animal something is amiss.
constexpr int mostNumbered = 9999;

// The file the certificate goes to: the path, unless a file is there and the
// question keeps it; then the first free numbered name beside it.
QString chosenPath(const QString& path, CertificateKind kind, const ReplaceQuestion& replace, QString& error)
{
    if (!replace || !QFileInfo::exists(path)) return path;
    const QString ending = QStringLiteral(" - %1.pdf").arg(kindWord(kind));
    const QFileInfo file(path);
    const QString stem = file.fileName().chopped(ending.size());
    for (int number = 2; number <= mostNumbered; ++number) {
        const std::optional<QString> name = fittedChildName(
            stem, QStringLiteral(" - %1 (%2).pdf").arg(kindWord(kind)).arg(number), ChildName::AsItStands);
        const std::optional<QString> instead = name ? childPath(file.path(), *name, ChildName::AsItStands) : std::nullopt;
        if (!instead) break;
        if (QFileInfo::exists(*instead)) continue;
        return replace(path, *instead) ? path : *instead;
    }
    error = QStringLiteral("No free file name is left for %1").arg(QDir::toNativeSeparators(path));
    return {};
}

} // namespace

CertificateKind kindOf(const PrintSettings& settings)
{
    return settings.background.trimmed().compare(QLatin1String("Birth Certificate"), Qt::CaseInsensitive) == 0
               ? CertificateKind::Birth
               : CertificateKind::Pedigree;
}

QString certificatePdfPath(const QString& documentFolder, const QString& prefix, const QString& name,
                           const QString& recordNumber, QString* error, CertificateKind kind)
{
    const QString& docfiles = documentFolder;
    if (docfiles.isEmpty() || !QFileInfo(docfiles).isDir()) {
        setError(error, QStringLiteral("There is no documents folder"));
        return {};
    }
    const QString folder = documentFolders::animalFolder(docfiles, prefix, name, recordNumber);
    if (folder.isEmpty()) {
        setError(error, QStringLiteral("The animal has no documents folder"));
        return {};
    }
    if (!QFileInfo(folder).isDir() && !QDir(docfiles).mkdir(QFileInfo(folder).fileName())) {
        setError(error, QStringLiteral("The folder %1 could not be made").arg(QDir::toNativeSeparators(folder)));
        return {};
    }
    // The file is named as the name reads. A name whose file would be hidden
    // (".." gives ".. - pedigree.pdf") keeps its leading dots in their coded
    // form, as the documents folder's name does.
    // Cut to fit, the ending kept.
    const QString shown = validate::rpa(name.trimmed());
    const std::optional<QString> fileName =
        fittedChildName(documentFolders::visibleName(shown), QStringLiteral(" - %1.pdf").arg(kindWord(kind)),
                        ChildName::Shown);
    const std::optional<QString> file =
        fileName ? childPath(folder, *fileName, ChildName::AsItStands) : std::nullopt;
    if (!file) {
        setError(error, QStringLiteral("The animal's name makes no file name"));
        return {};
    }
    return *file;
}

OutputResult writeCertificatePdf(const Certificate& certificate, const QString& path)
{
    pdf::Options options;
    options.orientation = certificate.settings.Orientation == QLatin1String("1") ? pdf::Orientation::Landscape
                                                                                 : pdf::Orientation::Portrait;
    pdf::Document document(path, options);
    if (!document.isOpen()) return failure(path, document.error());
    const RenderResult rendered = formatPrintout(document.graphics(), certificate);
    if (!rendered) return failure(path, rendered.message());
    if (!document.finish()) return failure(path, document.error());
    return {true, path, {}};
}

OutputResult printPdfGraphic(const Certificate& certificate, const QString& documentFolder, const QString& prefix,
                             const QString& name, const QString& recordNumber, OutputFlags& flags,
                             const ReplaceQuestion& replace)
{
    OutputResult result;
    {
        const FlagGuard pdfRun(flags.pdfPrint, true);
        const FlagGuard drawing(flags.allowUpdate, false);
        QString error;
        const CertificateKind kind = kindOf(certificate.settings);
        QString path = certificatePdfPath(documentFolder, prefix, name, recordNumber, &error, kind);
        if (!path.isEmpty()) path = chosenPath(path, kind, replace, error);
        result = path.isEmpty() ? failure(path, error) : writeCertificatePdf(certificate, path);
    }
    flags.allowUpdate = true;
    if (!result) {
        Error::writeErrorLog(QStringLiteral("Certificate PDF"), result.error);
        messages::msgBox(QStringLiteral("Error creating PDF: ") + result.error);
        return result;
    }
    flags.pdfMade = true;
    flags.msgShown = true;
    return result;
}

OutputResult printPdfGraphicBuiltIn(const Certificate& certificate, const QString& documentFolder,
                                    const QString& prefix, const QString& name, const QString& recordNumber,
                                    OutputFlags& flags)
{
    return printPdfGraphic(certificate, documentFolder, prefix, name, recordNumber, flags);
}

} // namespace certificate
