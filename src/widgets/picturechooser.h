#pragma once
// The picture panel: the nine picture slots of one animal as a row of
// thumbnails (the picture files or the stored pictures, as the setting
// storePhotos says), the main picture of the chosen slot with its caption,
// and the buttons that switch the store and open the swap window. The panel
// shows the animal it is given; after any change to an animal's pictures
// every open panel showing that animal reloads. It reads and writes the
// herd its window hands it.

#include <QPixmap>
#include <QWidget>

#include <array>
#include <memory>

#include "widgets/herdsource.h"
#include "widgets/thumbnailcache.h"

class Animal;
class User;
class ImageWell;
class PictureThumb;
class QLabel;
class QLineEdit;
class QPushButton;

// The caption drawn centred under the main picture, bold 14 points.
class CaptionCanvas : public QWidget {
    Q_OBJECT
public:
    explicit CaptionCanvas(QWidget* parent);
    void setText(const QString& text);
    const QString& text() const { return text_; }
    static QFont captionFont();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

class pictureChooser : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int currentThumbIndex MEMBER currentThumbIndex)
    Q_PROPERTY(bool hidePicture MEMBER hidePicture)
    Q_PROPERTY(bool storeDatabase MEMBER storeDatabase)
public:
    static constexpr int slotCount = 9;
    static constexpr int storedIndexBase = 10;  // currentThumbIndex of stored slot 0
    static constexpr QSize designSize{468, 480};

    explicit pictureChooser(HerdSource herd, QWidget* parent = nullptr);

    // Shows this animal (none: the placeholders) and loads its pictures.
    void showAnimal(std::shared_ptr<Animal> animal);
    const std::shared_ptr<Animal>& animal() const { return animal_; }

    // Reloads the thumbnails and the main picture of the store that the
    // setting storePhotos chooses; slot 0 becomes the chosen picture.
    void loadPhotoThumbs();
    // Every thumbnail and the main picture show their placeholders, no caption.
    void clearThumbnails();

    PictureThumb* thumb(int slot) const { return fileThumbs_.at(slot); }
    PictureThumb* thumbDb(int slot) const { return storedThumbs_.at(slot); }
    ImageWell* picture_main() const { return mainPicture_; }
    QLabel* lblPicLabel() const { return caption_; }
    QLineEdit* txtPicture() const { return path_; }
    QLabel* lblToggle() const { return hint_; }
    CaptionCanvas* cvsPicLabel() const { return canvas_; }
    QPushButton* btnPicLocation() const { return locationButton_; }
    QPushButton* btnSwapPictures() const { return swapButton_; }

    // Where the caption canvas stands for a caption this wide under a main
    // picture at `main`: 1 pixel wide for none, else 15 wider than the text,
    // centred under the main picture.
    static QRect captionCanvasRect(qreal textWidth, const QRect& main);

    int currentThumbIndex = -1;  // 0-8 a file slot, 10-18 a stored slot, -1 none yet
    bool hidePicture = false;
    bool storeDatabase = false;  // the store the panel shows: true the stored pictures

Q_SIGNALS:
    // "Move picture": the swap window is wanted.
    void swapWanted();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    PictureThumb* makeThumb(int slot, bool stored);
    void placeMainPicture();
    void showRow(bool stored);

    // The chosen slot in the main picture.
    void showChosen();
    void showMain(const QPixmap& picture, const QString& caption, const QString& path);
    void drawMain();

    void add(int slot, bool stored);
    void choose(int slot, bool stored);
    void editCaption(int slot, bool stored);
    void remove(int slot, bool stored);
    void addDroppedFile(int slot, bool stored, const QString& path);
    void addPicture(int slot, bool stored, const QImage& source, bool byClick);
    void switchStore();
    void openMainPicture();

    bool hasRecord() const;
    // On a read-only herd: says so and gives true, before any file is chosen.
    bool refusedAsReadOnly() const;
    // Whether the herd's settings keep pictures in the database; false without a herd.
    bool storedMode() const;
    void announceChange();
    void reloadIfShowing(const QString& animalId);

    HerdSource herd_;
    std::shared_ptr<Animal> animal_;
    std::array<PictureThumb*, slotCount> fileThumbs_{};
    std::array<PictureThumb*, slotCount> storedThumbs_{};
    ImageWell* mainPicture_ = nullptr;
    QPixmap mainPictureSource_;  // the chosen picture at full size, drawn again on resizing
    QLabel* caption_ = nullptr;
    QLineEdit* path_ = nullptr;
    CaptionCanvas* canvas_ = nullptr;
    QLabel* hint_ = nullptr;
    QPushButton* locationButton_ = nullptr;
    QPushButton* swapButton_ = nullptr;
    ThumbnailCache thumbnails_;
};
