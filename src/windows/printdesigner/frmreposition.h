#pragma once
// The arrange window: the print designer's companion holding the certificate
// layout surface, a five-generation chart in print mode on which the user
// drags the certificate's objects and changes their texts. It is made by the
// designer's first preview refresh and lives on hidden; it shows only while
// the user arranges.
//
// Closing it while the designer is arranging only hides it and hands the
// positions back to the designer. When the program quits it hands them back
// too and then closes, so it never stops a quit.

#include "windows/toolwindow/toolwindow.h"

class ccPedigree;

class frmReposition : public toolwindow::ToolWindow<frmReposition> {
    Q_OBJECT
public:
    ~frmReposition() override;

    // The area holds the whole layout surface, its lowest boxes too; a
    // screen too low for it scrolls the area.
    static constexpr int designWidth = 955;
    static constexpr int designHeight = 669;

    // The layout surface: 955 x 669 at the top left, keeping its size.
    ccPedigree* repositionTree() const { return repositionTree_; }

    // The close protocol: true refuses the close (the window hid itself and
    // handed the positions back); false lets it close.
    bool Event_CancelClose(bool appQuitting);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend frmReposition* repositionInstance(bool create);
    // Owned by the main window when there is one, so it goes when that closes.
    explicit frmReposition(QWidget* owner);

    void handPositionsBack();

    ccPedigree* repositionTree_ = nullptr;
    bool quitting_ = false;
};

namespace designer {

// The arrange window: the existing one or a new, hidden one.
::frmReposition* frmReposition();
// The existing arrange window, or null; never builds one.
::frmReposition* frmRepositionIfOpen();

} // namespace designer
