#pragma once
// Controls of the open page's database rows, as typed members of the main
// window. Every row control belongs to a set: member 0 is the template, the
// list filler adds one member per file.
#define OSTREVANE_DATABASEROWS_CONTROLS(X)

#define OSTREVANE_DATABASEROWS_SETS(X) \
    X(PictureButton, linkIcon) \
    X(Label, link) \
    X(Label, linkProperties_nl)
