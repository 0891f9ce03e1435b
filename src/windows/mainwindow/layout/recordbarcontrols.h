/*
 * Names the record bar's controls once as pairs of type and name; the code that passes in X
 * decides what a pair becomes, so declarations and lookups can share one list.
 */
#pragma once
// Controls of the record button bar, as typed members of the main window.
#define OSTREVANE_RECORDBAR_CONTROLS(X) \
    X(QPushButton, btnGenericHtmlList) \
    X(RectangleControl, buttonContainer) \
    X(QPushButton, btnGenericAdd) \
    X(QPushButton, btnGenericEdit) \
    X(QPushButton, btnGenericDelete) \
    X(QPushButton, btnGenericExport) \
    X(QPushButton, btnGenericPdf) \
    X(QPushButton, btnGenericPdfChart) \
    X(QPushButton, btnGenericPrint) \
    X(QPushButton, btnGenericSwapPics) \
    X(QPushButton, btnGenericOpenFolder) \
    X(QPushButton, btnGenericAddBulk) \
    X(QPushButton, btnGenericDone) \
    X(QPushButton, btnGenericNotDone) \
    X(QPushButton, btnGenericCalendar) \
    X(QPushButton, btnGenericDesignPedigree) \
    X(QPushButton, btnGenericView) \
    X(QPushButton, btnGenericHtml) \
    X(QPushButton, btnGenericWebsite) \
    X(QPushButton, btnGenericImport)
// Expands to nothing, since no name in this bar is shared by several indexed controls.
#define OSTREVANE_RECORDBAR_SETS(X)
