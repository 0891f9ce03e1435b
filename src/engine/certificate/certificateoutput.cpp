#include "engine/certificate/certificateoutput.h"

namespace certificate {

QString certificatePdfPath(const QString&, const QString&, QString* error)
{
    if (error) *error = QStringLiteral("Not written yet");
    return {};
}

OutputResult writeCertificatePdf(const Certificate&, const QString& path)
{
    return {false, path, QStringLiteral("Not written yet")};
}

OutputResult printPdfGraphic(const Certificate&, const QString&, const QString&, OutputFlags&)
{
    return {false, {}, QStringLiteral("Not written yet")};
}

} // namespace certificate
