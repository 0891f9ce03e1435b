#pragma once
// The show result window: one animal's result at one show (the show, its
// date, class, number of entries, judge, place, points and awards), added or
// one stored result edited or deleted. One shared window, reached through the
// main window's registry of record windows (Add and Edit on the Shows page).
//
// The window keeps its own mode and row id: Save inserts or updates by them
// alone, never by a button's caption, which a language file may give the
// same word in both modes.

#include "widgets/contactchooser.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"
#include "windows/layout/controlbinding.h"
#include "windows/shows/showlayout.h"

#include <QPushButton>
#include <QString>
#include <QTextEdit>

namespace showresults {
struct ShowResult;
}

class frmAddShow : public editwindows::EditWindow {
    Q_OBJECT
public:
    // Built over `parent` (the main window), opened by the program's edit
    // flag, shown. Closing deletes it.
    frmAddShow(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent);

    // The registry's name of the window.
    static const char* const windowName;

    OSTREVANE_SHOW_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // Edit's fill: the stored result `id` in the fields, to update or delete.
    void showForEdit(const QString& id, const showresults::ShowResult& stored);

    // ---- checking and storing ----
    // Shows every failed check (animal, date, show) in one message; true
    // when it found any.
    bool findValidateBoxErrors() const;
    // Inserts or (in edit mode) updates; a new result asks whether another
    // follows.
    void saveClicked() override;
    // Inserts the result; false (after saying why) when it was not stored.
    bool SaveRecord();
    // Rewrites the row; false when it was not stored (said why when the
    // database refused).
    bool UpdateRecord();
    // Asks, then deletes the row and closes.
    void deleteClicked() override;
    // A new judge through the contact window, handed back to picJudge.
    void cmdAddJudge_Action();
    void btnDatePicker_MouseUp();

protected:
    void prepareOpen() override;
    void fitOwnTexts() override;

private:
    void bindControls();
    void connectHandlers();
    showresults::ShowResult shownResult() const;
};
