#pragma once
// Controls of the window frame, as typed members of the main window.
#define OSTREVANE_FRAME_CONTROLS(X) \
    X(QObject, conversions1) \
    X(QTimer, tmrDownloadProgress) \
    X(QTimer, tmrUpdate) \
    X(lpListboxPrinter, lpListboxPrinter1) \
    X(uxSplitter, imSplitSearch) \
    X(RectangleControl, rectColor) \
    X(QObject, inbreeding1) \
    X(RectangleControl, grpOptions) \
    X(Slider, sldFontSize) \
    X(Label, lblFontSize) \
    X(QObject, UploadCURL1) \
    X(Label, lblSubjectAnimal)
#define OSTREVANE_FRAME_SETS(X)
