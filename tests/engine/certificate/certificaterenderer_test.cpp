// The certificate page as drawn: what the recording surface lists for each
// step, and pixels of 72-dpi pictures.

#include "certificatefixture.h"

namespace {

using Kind = RecordingGraphics::Kind;

class CertificateRenderer : public CertificateFixture {};

TEST_F(CertificateRenderer, Smoke)
{
    const certificate::Certificate c = certificateOf();
    QImage image = page(certificate::previewSize(QStringLiteral("1")));
    const certificate::RenderResult result = draw(image, c);
    EXPECT_TRUE(result.ok) << result.message().toStdString();
    image.save(QStringLiteral("/tmp/shots-cert/smoke.png"));
}

} // namespace
