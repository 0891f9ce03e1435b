#pragma once
// The hover pop-up of the pedigree charts: a small floating window with a
// picture and a block of text, shown over the main window's search pane while
// the mouse rests on an animal box and closed when it leaves. The charts
// decide when it is used; the window holds the two controls and the steps
// that fill and place it.

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QCloseEvent;
class QLabel;

class frmPopUp : public QWidget {
    Q_OBJECT
public:
    // What a chart hands over for the hovered animal.
    struct Details {
        QString titleName{};
        QString notes{};                       // the animal's details, several lines
        QString storePhotos{};                 // the database setting: "True" keeps pictures inside it
        std::optional<QImage> storedPicture{}; // the first picture stored in the database for the animal
        QString pictureFile{};                 // the picture file of the animal's main picture slot
    };

    // The shared pop-up. When none is open a new one is created and shown at
    // once (without taking the focus), centred over the window it is opened
    // from, with the placeholder picture and no text; it is released when
    // closed.
    static frmPopUp* instance();
    static bool isOpen();
    // Leaving a box: nothing happens when no pop-up is open.
    static void closeIfOpen();

    // Entering a box: fetches the pop-up, stands it over the search pane and
    // fills it with the animal's text and picture. `mainGeometry` is the main
    // window's, `searchPane` the pane's geometry within it.
    static frmPopUp* showAnimal(const Details& details, const QRect& mainGeometry, const QRect& searchPane);

    // The title name, an empty line, then the details.
    static QString popupText(const QString& titleName, const QString& notes);
    // The picture to show: with pictures kept in the database ("True" in any
    // letter case) the stored one; otherwise the picture file when it exists
    // and reads as a picture. None keeps the placeholder.
    static std::optional<QImage> choosePicture(const Details& details);
    // Where the pop-up stands: the main window's left, level with the search
    // pane and as tall as it; the width stays as designed.
    static QRect placement(const QRect& mainGeometry, const QRect& searchPane);

    // The picture scaled to fit the well, its aspect ratio kept.
    void showPicture(const QImage& picture);
    // Moves and sizes the pop-up (the user cannot resize it).
    void place(const QRect& geometry);

    QLabel* imgPopup = nullptr;
    QLabel* lblPopup = nullptr;

    static constexpr int designWidth = 277;
    static constexpr int designHeight = 469;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frmPopUp(QWidget* parent);
    // The shared pop-up, made (not yet shown) when none is open.
    static frmPopUp* sharedUnshown();
    void Event_Open();
    static QPointer<frmPopUp>& current();
};
