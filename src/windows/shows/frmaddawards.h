#pragma once
// The awards window: the awards and notes text of one animal (its tree row's
// notes), written back over the stored text. One shared window, reached
// through the main window's registry of record windows; it opens on the
// current animal and its stored awards, or empty when none is chosen.

#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"
#include "windows/layout/controlbinding.h"
#include "windows/shows/awardslayout.h"

#include <QPushButton>
#include <QTextEdit>

class frmaddAwards : public editwindows::EditWindow {
    Q_OBJECT
public:
    // Built over `parent` (the main window) and shown; closing deletes it.
    frmaddAwards(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent);

    // The registry's name of the window.
    static const char* const windowName;

    OSTREVANE_AWARDS_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // Save: on success the window has closed and the main window shows the
    // current animal reloaded; no chosen animal is said alone; a failed
    // write "Record failed to update"; the window stays as it was.
    void saveClicked() override;
    // Writes the text into the chosen animal's notes; true when stored and
    // the window closed. No chosen animal is said, and gives false; so does
    // a write that failed or found no animal.
    bool UpdateRecord();

protected:
    // The current animal and its stored text, when one is chosen.
    void prepareOpen() override;

private:
};
