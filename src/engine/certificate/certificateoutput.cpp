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

} // namespace

QString certificatePdfPath(const QString& documentFolder, const QString& prefix, const QString& name,
                           const QString& recordNumber, QString* error)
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
        fittedChildName(documentFolders::visibleName(shown), QStringLiteral(" - pedigree.pdf"), ChildName::Shown);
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
                             const QString& name, const QString& recordNumber, OutputFlags& flags)
{
    OutputResult result;
    {
        const FlagGuard pdfRun(flags.pdfPrint, true);
        const FlagGuard drawing(flags.allowUpdate, false);
        QString error;
        const QString path = certificatePdfPath(documentFolder, prefix, name, recordNumber, &error);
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
