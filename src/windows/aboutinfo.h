#pragma once
// The about panel (logo, product word, product name, about text) is built by
// the About window's code, which shares it; this is the header the main
// window's open page includes for it.

#include "windows/frmabout.h"

#include <QLabel>
#include <QString>

namespace aboutPanel {

// Puts the about text into the panel's version label, as plain text.
inline void setVersionText(aboutInfo& panel, const QString& text) { panel.lblVersion->setText(text); }

} // namespace aboutPanel
