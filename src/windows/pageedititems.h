#pragma once
// The edit items of a window's own menu bar acting on the web page it shows.

#include <functional>

class MenuAddEdit;
class QObject;
class QWebEngineView;

// Cut, Copy, Paste and Select All act on the page while `pageFocused` says
// it has the focus, for as long as `context` (the window) lives.
void offerPageEditItems(QObject* context, const MenuAddEdit& menu, QWebEngineView* page,
                        std::function<bool()> pageFocused);
