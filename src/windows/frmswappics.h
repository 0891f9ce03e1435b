#pragma once
// The "Move Picture" window: two choice boxes of the current animal's picture
// slots in both stores, a preview under each, and "Move", which exchanges
// the two chosen pictures. One instance at a time, not modal, released when
// closed.

#include <QMainWindow>
#include <QPointer>

#include <array>

class ImageWell;
class QComboBox;
class QLabel;
class QPushButton;

class frmSwapPics : public QMainWindow {
    Q_OBJECT
public:
    // Opens the window centred over the main window, or centres and shows
    // the open one with its choices kept.
    static frmSwapPics* showWindow();
    static frmSwapPics* openWindow();  // the open window, or null

    // Set members by their index, 1 or 2: a choice in cboPicChoice(k) is
    // previewed in thumb(k).
    QComboBox* cboPicChoice(int index) const;
    ImageWell* thumb(int index) const;
    QLabel* lblSwapDirections = nullptr;
    QLabel* lblProgress = nullptr;
    QPushButton* cmdSwap = nullptr;

    // Fills a choice box with the 18 rows, choosing none.
    static void FillCombo(QComboBox* combo);
    // Shows in the well the current animal's picture that the box names;
    // what names no picture leaves the well as it is.
    static void getThumbnail(ImageWell* well, const QComboBox* combo);
    void cboPicChoice_Change(int index);
    // Exchanges the two chosen pictures and announces the change.
    void cmdSwap_Action();

private:
    frmSwapPics();
    void buildControls();
    static QPointer<frmSwapPics>& current();

    std::array<QComboBox*, 2> choices_{};
    std::array<ImageWell*, 2> previews_{};
};
