#pragma once
// The animal picture panel of the Individual page: the nine picture slots of
// the current animal, slot 0 the main picture above the eight thumbnails.
// For now the slots are drawn empty; loading the animal's pictures comes later.

#include <QRect>
#include <QWidget>

class pictureChooser : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int currentThumbIndex MEMBER currentThumbIndex)
    Q_PROPERTY(bool hidePicture MEMBER hidePicture)
    Q_PROPERTY(bool storeDatabase MEMBER storeDatabase)
public:
    static constexpr int slotCount = 9;

    explicit pictureChooser(QWidget* parent = nullptr);

    // Reloads the slots for the current animal.
    void loadPhotoThumbs();

    // Where a slot (0 to 8) lies in a panel of this size; empty for another slot.
    static QRect slotRect(int slot, const QSize& area);

    int currentThumbIndex = -1;  // no thumbnail chosen
    bool hidePicture = false;
    bool storeDatabase = false;  // false: the pictures stored as files

protected:
    void paintEvent(QPaintEvent* event) override;
};
