#pragma once
// The "Move Picture" window: two choice boxes of an animal's picture slots in
// both stores, a preview under each, and "Move", which exchanges the two
// chosen pictures. The animal is the one the window was opened for (the
// record window's own), else the current animal. One instance at a time, not
// modal, released when closed.

#include "widgets/controls/basiccontrols.h"
#include "windows/layout/controlbinding.h"
#include "windows/swappicslayout.h"
#include "windows/toolwindow/toolwindow.h"

#include <QMainWindow>
#include <QPushButton>

#include <memory>
#include <vector>

class Animal;
class ImageWell;

class frmSwapPics : public toolwindow::ToolWindow<frmSwapPics> {
    Q_OBJECT
public:
    // Opens the window for `animal` (none: the current animal) centred over
    // the main window, or centres and shows the open one; it keeps its
    // choices while it serves the same animal, and starts afresh for another.
    // None, said, on a read-only herd.
    static frmSwapPics* showWindow(std::shared_ptr<Herd> herd, std::shared_ptr<Animal> animal = nullptr);
    static frmSwapPics* openWindow();  // the open window, or null
    // The animal whose pictures the window moves, or null.
    std::shared_ptr<Animal> animal() const;

    // Set members by their index, 1 or 2: a choice in cboPicChoice(k) is
    // previewed in thumb(k).
    QComboBox* cboPicChoice(int index) const;
    ImageWell* thumb(int index) const;
    OSTREVANE_SWAPPICS_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // Fills a choice box with the 18 rows, choosing none.
    static void FillCombo(QComboBox* combo);
    // Shows in the well the animal's picture that the box names; what names
    // no picture leaves the well as it is.
    static void getThumbnail(ImageWell* well, const QComboBox* combo, Animal* animal);
    void cboPicChoice_Change(int index);
    // Exchanges the two chosen pictures and announces the change.
    void cmdSwap_Action();

private:
    explicit frmSwapPics(std::shared_ptr<Herd> herd);
    void bindControls();
    // Serves this animal (none: the current one); another animal than before
    // empties the choices and previews.
    void serve(std::shared_ptr<Animal> animal);
    // Exchanges the pictures of the two rows, asking before a stored picture
    // replaces a picture file; true when they were exchanged.
    bool swap(Animal& animal, int first, int second);
    static QString idOf(const std::shared_ptr<Animal>& animal);

    std::shared_ptr<Animal> animal_;  // null: the current animal

    // By their index; 0 is no member.
    std::vector<ComboBox*> choices_;
    std::vector<ImageWell*> previews_;
};
