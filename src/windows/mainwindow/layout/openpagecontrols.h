#pragma once
// Controls of the open page, as typed members of the main window.
#define OSTREVANE_OPENPAGE_CONTROLS(X) \
    X(GroupBox, grpOpenDatabase) \
    X(GroupBox, fmeLinks) \
    X(Label, lblDatabases) \
    X(Label, lblDropFile) \
    X(Label, lblVelmoranFolder) \
    X(Label, lblUpdate) \
    X(QCheckBox, chkUpdates) \
    X(PictureButton, btnFindRecent) \
    X(PictureButton, btnDefaultFolder) \
    X(QTextBrowser, HTMLupdate) \
    X(QPushButton, cmdUpdate) \
    X(PictureButton, btnRefreshList) \
    X(PictureButton, cvsFacebook) \
    X(PictureButton, cvsRequestHelp) \
    X(PictureButton, cvsHelp) \
    X(Label, lblDownloadProgress) \
    X(PictureButton, btnSearch) \
    X(aboutInfo, aboutInfo1) \
    X(PictureButton, btniCloud) \
    X(RecordList, lstRecentFiles)

// The open page has no control sets of its own (the database rows are sets of
// their own region).
#define OSTREVANE_OPENPAGE_SETS(X)
