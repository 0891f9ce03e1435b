#pragma once
// The certificate's own parts on a chart: the eight labels' texts and the
// backdrop drawn beneath the items (the background picture and the overlay).

#include "engine/charts/chartmodel.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace charts {

// The texts of the certificate labels, as they stand (a [variable] stays as
// written). A text left unset keeps the label's text.
struct CertificateTexts {
    std::optional<QString> boldTitle;   // the stud or farm name
    std::optional<QString> name;        // the subject's title name
    std::optional<QString> details;     // the breeder's certificate text
    std::optional<QString> association; // the breed association
    std::optional<QString> customDetails[2];
    std::optional<QString> certification; // the signed line
    std::optional<QString> plainText;
};

// Gives the eight labels the chart's plain text colour and their texts; no
// label is shown or hidden.
void fillDetails(ChartModel& chart, const CertificateTexts& texts);

// A picture of the container's size, transparent where nothing is drawn:
// the background stretched over all of it (its proportions not kept), then
// the overlay stretched over it in the same way. A null picture is left out.
QImage makeBackdrop(const QSize& size, const QImage& background, const QImage& overlay);

} // namespace charts
