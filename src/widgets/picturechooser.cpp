/*
 * Shows an animal's nine picture slots as two overlaid rows of thumbnails, of which one is
 * visible, and draws the chosen slot large with its caption. The herd's setting decides the row;
 * currentThumbIndex carries both the slot and the store it belongs to. Adding, captioning and
 * deleting change the store and then only emit picturesChanged with the animal's id. The panel's
 * own refresh comes back through that signal in reloadIfShowing, as does that of other panels
 * showing the animal. Loading always runs in the order clear, pick the row, fill the thumbnails,
 * show the chosen slot.
 */
#include "widgets/picturechooser.h"
#include "data/pictures/picturestore.h"

#include "widgets/backgroundcompaction.h"
#include "widgets/publicvar.h"
#include "base/choosers.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/pictures.h"
#include "base/programsettings.h"
#include "data/animals/animal.h"
#include "data/db/databaseevents.h"
#include "data/pictures/displaygraphics.h"
#include "data/pictures/picturefiles.h"
#include "data/pictures/storedphotos.h"
#include "data/db/user.h"
#include "data/herd/herd.h"
#include "widgets/controls/imagewell.h"
#include "widgets/controls/picturethumb.h"
#include "widgets/picturedisplay.h"
#include "widgets/picturequestions.h"

#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

#include <cmath>
#include "data/db/readonlyfile.h"

namespace {

// The panel's layout at its design size.
struct Place {
    int left;
    int top;
    int width;
    int height;
    QRect rect() const { return {left, top, width, height}; }
};

// Neighbouring thumbnails are 49 or 50 apart and 48 wide, so a change of width needs new lefts
// too.
constexpr std::array<int, pictureChooser::slotCount> thumbLefts{16, 66, 115, 164, 213, 262, 311, 360, 409};
constexpr int thumbTop = 37;
constexpr QSize thumbSize{48, 38};
constexpr int storedShift = 4;  // a stored thumbnail stands this far right of the file one

struct SlotCaption {
    const char* text;
    Place place;
};
constexpr std::array<SlotCaption, pictureChooser::slotCount> slotCaptions{{
    {"Pedigree", {7, 74, 70, 22}}, {"1", {76, 78, 12, 15}}, {"2", {126, 78, 12, 15}},
    {"3", {176, 78, 12, 15}},      {"4", {226, 78, 12, 15}}, {"5", {276, 78, 12, 15}},
    {"6", {326, 78, 12, 15}},      {"7", {376, 78, 12, 15}}, {"8", {425, 78, 12, 15}},
}};

constexpr Place locationPlace{20, 11, 158, 22};
constexpr Place swapPlace{190, 11, 113, 20};
// Two lines high at the standard size, between the slot captions and the main picture.
constexpr Place hintPlace{24, 99, 430, 38};
constexpr Place mainPlace{16, 137, 441, 334};
constexpr Place pathPlace{36, 368, 112, 39};
constexpr Place captionPlace{27, 313, 419, 31};
constexpr int canvasHeight = 18;
constexpr int canvasAboveMainBottom = 25;  // the canvas's top above the main picture's bottom edge
constexpr int captionBaseline = 15;

QString hintText(const QString& store)
{
    return language::gl(store) + QLatin1Char('\n')
           + language::gl(QStringLiteral("Click a blank thumbnail to add / right-click for other options"));
}

bool storedIn(const User& settings)
{
    return pictureStore::inDatabase(settings);
}

// The setting is kept as one of these two words, not as a bool.
QString settingText(bool stored)
{
    return stored ? QStringLiteral("True") : QStringLiteral("False");
}

QPixmap pixmapOf(const Animal::Picture& picture)
{
    return picture ? QPixmap::fromImage(*picture) : QPixmap();
}

// The chosen or dropped file's picture; a null image, reported, when it is none.
QImage openSource(const QString& path)
{
    QImage source = displayGraphics::openPicture(path);
    if (source.isNull()) messages::msgBox(language::gl(QStringLiteral("This file is not a picture:")) + QLatin1Char(' ') + path);
    return source;
}

// True only for a file directly in the folder: a file in a subfolder has another parent and does
// not match. Cleaning both paths first keeps a trailing slash or a ".." from making equal folders
// differ, and letter case is ignored.
bool insideFolder(const QString& path, const QString& folder)
{
    if (folder.isEmpty()) return false;
    const QString parent = QDir::cleanPath(QFileInfo(path).absolutePath());
    return parent.compare(QDir::cleanPath(folder), Qt::CaseInsensitive) == 0;
}

} // namespace

CaptionCanvas::CaptionCanvas(QWidget* parent) : QWidget(parent)
{
    // The canvas lies over the foot of the main picture, so clicks must pass through it to the
    // picture below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

QFont CaptionCanvas::captionFont()
{
    QFont font;
    font.setBold(true);
    font.setPointSize(14);
    return font;
}

void CaptionCanvas::setText(const QString& text)
{
    text_ = text;
    update();
}

void CaptionCanvas::paintEvent(QPaintEvent*)
{
    // With no caption nothing is painted, not even the background, and the main picture stays
    // uncovered.
    if (text_.isEmpty()) return;
    QPainter painter(this);
    painter.drawPixmap(rect(), pictures::blank());
    painter.setFont(captionFont());
    // The canvas is made 15 wider than its text, so a text 100 wide on a canvas of 115 starts at
    // 7.5. Measuring must use the same font as drawing and as placeMainPicture, or the text runs
    // off the canvas.
    const qreal textWidth = QFontMetricsF(captionFont()).horizontalAdvance(text_);
    painter.drawText(QPointF(width() / 2.0 - textWidth / 2.0, captionBaseline), text_);
}

pictureChooser::pictureChooser(HerdSource herd, QWidget* parent) : QWidget(parent), herd_(std::move(herd))
{
    setFocusPolicy(Qt::NoFocus);
    // Resizing before the controls exist works because Qt holds back the resize event of a hidden
    // widget until it is shown; resizeEvent uses the controls without checking them.
    resize(designSize);
    buildControls();
    connect(&DatabaseEvents::instance(), &DatabaseEvents::picturesChanged, this, &pictureChooser::reloadIfShowing);
}

// The file well and the stored well of a slot stand in nearly the same place, for slot 2 at left
// 115 and 119, so just one of them may be visible. Each connection captures `stored`, which is how
// the shared handlers know the store a click or drop was meant for.
PictureThumb* pictureChooser::makeThumb(int slot, bool stored)
{
    auto* well = new PictureThumb(slot, stored, this);
    const int left = thumbLefts.at(slot) + (stored ? storedShift : 0);
    const int height = stored && slot == 0 ? thumbSize.height() + 2 : thumbSize.height();
    well->setGeometry(left, thumbTop, thumbSize.width(), height);
    // The file row is the visible one until showRow is first called.
    well->setVisible(!stored);
    connect(well, &PictureThumb::addWanted, this, [this, stored](int s) { add(s, stored); });
    connect(well, &PictureThumb::showWanted, this, [this, stored](int s) { choose(s, stored); });
    connect(well, &PictureThumb::captionWanted, this, [this, stored](int s) { editCaption(s, stored); });
    connect(well, &PictureThumb::deleteWanted, this, [this, stored](int s) { remove(s, stored); });
    connect(well, &PictureThumb::fileDropped, this, [this, stored](int s, const QString& path) { addDroppedFile(s, stored, path); });
    connect(well, &PictureThumb::imageDropped, this, [this, stored](int s, const QImage& picture) {
        // A dropped image skips addDroppedFile, so the record is checked here: addPicture uses
        // animal_ without testing it.
        if (hasRecord()) addPicture(s, stored, picture, false);
    });
    return well;
}

void pictureChooser::buildControls()
{
    locationButton_ = new QPushButton(language::gl(QStringLiteral("Change Location")), this);
    locationButton_->setGeometry(locationPlace.rect());
    locationButton_->setToolTip(language::gl(QStringLiteral("Toggle between stored as files or pictures stored in database")));
    connect(locationButton_, &QPushButton::clicked, this, &pictureChooser::switchStore);

    swapButton_ = new QPushButton(language::gl(QStringLiteral("Move picture")), this);
    swapButton_->setGeometry(swapPlace.rect());
    swapButton_->setToolTip(language::gl(QStringLiteral("Move pictures between file storage and database storage")));
    connect(swapButton_, &QPushButton::clicked, this, &pictureChooser::swapWanted);

    for (int slot = 0; slot < slotCount; ++slot) {
        fileThumbs_.at(slot) = makeThumb(slot, false);
        storedThumbs_.at(slot) = makeThumb(slot, true);
        auto* label = new QLabel(language::gl(QString::fromLatin1(slotCaptions.at(slot).text)), this);
        label->setGeometry(slotCaptions.at(slot).place.rect());
        if (slot > 0) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    hint_ = new QLabel(language::gl(QStringLiteral("Click a blank thumbnail to Add / right-click for other options")), this);
    hint_->setGeometry(hintPlace.rect());
    hint_->setWordWrap(true);

    mainPicture_ = new ImageWell(this);
    mainPicture_->setToolTip(language::gl(QStringLiteral("Click to view in picture viewer")));
    // The filter lets the panel see the pointer enter the picture and set cursor and tool tip for
    // the store in use at that moment.
    mainPicture_->installEventFilter(this);
    connect(mainPicture_, &ImageWell::pressed, this, &pictureChooser::openMainPicture);

    path_ = new QLineEdit(this);
    path_->setGeometry(pathPlace.rect());
    path_->hide();
    caption_ = new QLabel(language::gl(QStringLiteral("No caption")), this);
    caption_->setGeometry(captionPlace.rect());
    caption_->hide();
    canvas_ = new CaptionCanvas(this);
    // This has to follow the creation of the picture, path, caption and canvas, since it places
    // all four.
    placeMainPicture();
    mainPicture_->setImage(pictures::photos());
}

void pictureChooser::placeMainPicture()
{
    // The main picture keeps its distance to all four edges; what lies over
    // its foot follows its bottom edge.
    const QRect main(mainPlace.left, mainPlace.top, width() - (designSize.width() - mainPlace.width),
                     height() - (designSize.height() - mainPlace.height));
    // In a panel of 568 by 580, 100 more each way than the design, the picture becomes 541 by 434
    // and its left and top stay at 16 and 137.
    mainPicture_->setGeometry(main);
    path_->setGeometry(pathPlace.left, pathPlace.top, main.width() - (mainPlace.width - pathPlace.width), pathPlace.height);
    // QRect::bottom() is the last row inside the rectangle, hence the 1 added. At the design size
    // this gives 471 - 158 = 313, the design top; with the picture 100 taller it gives 413.
    caption_->setGeometry(captionPlace.left, main.bottom() + 1 - (mainPlace.top + mainPlace.height - captionPlace.top),
                          main.width(), captionPlace.height);
    // The width comes from the text the canvas holds now, so a new caption must be set before this
    // runs.
    canvas_->setGeometry(captionCanvasRect(QFontMetricsF(CaptionCanvas::captionFont()).horizontalAdvance(canvas_->text()), main));
    canvas_->raise();
}

// For a text 100 wide over the design picture at (16, 137), 441 by 334, the top is 137 + 334 - 25
// = 446, the left is 16 + 220.5 - 50 = 186.5 cut to 186, and the width is 115.
QRect pictureChooser::captionCanvasRect(qreal textWidth, const QRect& main)
{
    const int top = main.top() + main.height() - canvasAboveMainBottom;
    if (textWidth <= 0) return {main.left(), top, 1, canvasHeight};
    const int left = static_cast<int>(std::trunc(main.left() + main.width() / 2.0 - textWidth / 2.0));
    return {left, top, static_cast<int>(std::trunc(textWidth + 15)), canvasHeight};
}

void pictureChooser::resizeEvent(QResizeEvent*)
{
    placeMainPicture();
    // The picture is scaled to the well's size, so it is drawn again only after the well has its
    // new geometry.
    drawMain();
}

bool pictureChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mainPicture_ && event->type() == QEvent::Enter) {
        // A stored picture has no file to open.
        const bool stored = storedMode();
        mainPicture_->setCursor(stored ? Qt::ArrowCursor : Qt::PointingHandCursor);
        mainPicture_->setToolTip(stored ? QString() : language::gl(QStringLiteral("Click to view in picture viewer")));
    }
    // The event is only observed, not consumed, so the picture still gets it.
    return QWidget::eventFilter(watched, event);
}

// The panel shares ownership of the animal, and a later reload refreshes the pictures in that same
// object. A null animal leaves the placeholders.
void pictureChooser::showAnimal(std::shared_ptr<Animal> animal)
{
    animal_ = std::move(animal);
    loadPhotoThumbs();
}

void pictureChooser::clearThumbnails()
{
    // Dropping the source as well keeps a later resize from drawing the previous picture over the
    // placeholder.
    mainPictureSource_ = QPixmap();
    mainPicture_->setImage(pictures::photos());
    caption_->clear();
    canvas_->setText({});
    for (PictureThumb* well : fileThumbs_) well->showPlaceholder();
    for (PictureThumb* well : storedThumbs_) well->showPlaceholder();
}

void pictureChooser::showRow(bool stored)
{
    for (int slot = 0; slot < slotCount; ++slot) {
        fileThumbs_.at(slot)->setVisible(!stored);
        storedThumbs_.at(slot)->setVisible(stored);
    }
    storeDatabase = stored;
}

// Placeholders come first, so a panel without a herd or an animal does not keep showing the last
// one's pictures. The store is read from the setting on every load, which is how a switch made in
// another panel reaches this one.
void pictureChooser::loadPhotoThumbs()
{
    clearThumbnails();
    const std::shared_ptr<Herd> herd = herdOf(herd_);
    if (!herd) return;
    const bool stored = storedIn(herd->user());
    // Whatever the setting held is written back in memory as plain "True" or "False".
    herd->user().storePhotos = settingText(stored);
    showRow(stored);
    for (int slot = 0; animal_ && slot < slotCount; ++slot) {
        if (stored) storedThumbs_.at(slot)->showPicture(pixmapOf(animal_->storedPicture(slot)));
        else fileThumbs_.at(slot)->showPicture(thumbnails_.thumbnail(animal_->picturePath(slot), thumbSize));
    }
    // The chosen slot goes back to the first of the visible row, 0 or 10. A caller that wants to
    // keep the user's slot must save the index before loading.
    currentThumbIndex = stored ? storedIndexBase : 0;
    showChosen();
}

// Splits currentThumbIndex into store and slot: 3 is file slot 3, 13 is stored slot 3. An index in
// neither range, such as -1 or 9, shows the placeholder with no caption. Stored pictures pass no
// path, which leaves openMainPicture nothing to open.
void pictureChooser::showChosen()
{
    if (!animal_) return showMain({}, {}, {});
    if (currentThumbIndex >= 0 && currentThumbIndex < slotCount) {
        const QString path = animal_->picturePath(currentThumbIndex);
        const QPixmap picture = path.isEmpty() ? QPixmap() : QPixmap(path);
        return showMain(picture, path.isEmpty() ? QString() : animal_->pictureLabel(currentThumbIndex), path);
    }
    const int slot = currentThumbIndex - storedIndexBase;
    if (slot >= 0 && slot < slotCount)
        return showMain(pixmapOf(animal_->storedPicture(slot)), animal_->storedCaption(slot), {});
    showMain({}, {}, {});
}

// The order matters: the caption is set before placing because the canvas is sized from it, and
// drawing comes last because it needs the placed well. A null picture puts the placeholder up
// here, since drawMain returns without touching the well.
void pictureChooser::showMain(const QPixmap& picture, const QString& caption, const QString& path)
{
    mainPictureSource_ = picture;
    caption_->setText(caption);
    canvas_->setText(caption);
    path_->setText(path);
    if (picture.isNull()) mainPicture_->setImage(pictures::photos());
    placeMainPicture();
    drawMain();
}

void pictureChooser::drawMain()
{
    if (mainPictureSource_.isNull()) return;
    displayGraphics::drawImageWellPic(mainPicture_, mainPictureSource_, 0);
}

bool pictureChooser::storedMode() const
{
    const std::shared_ptr<Herd> herd = herdOf(herd_);
    return herd && storedIn(herd->user());
}

// Not a silent test: when there is no animal, or its name or id is empty, it tells the user. Call
// it only where a picture is about to be added.
bool pictureChooser::hasRecord() const
{
    if (animal_ && !animal_->name.isEmpty() && !animal_->id.isEmpty()) return true;
    messages::msgBox(language::gl(QStringLiteral("Please choose a record to add a picture to.")));
    return false;
}

void pictureChooser::choose(int slot, bool stored)
{
    currentThumbIndex = stored ? storedIndexBase + slot : slot;
    if (stored) hidePicture = false;
    showChosen();
}

bool pictureChooser::refusedAsReadOnly() const
{
    const std::shared_ptr<Herd> herd = herdOf(herd_);
    return herd && db::readOnlyFile::refused(herd->connection());
}

// The slot becomes the chosen one before anything can stop the adding, so the reload after a
// successful add finds it and shows the new picture large.
void pictureChooser::add(int slot, bool stored)
{
    currentThumbIndex = stored ? storedIndexBase + slot : slot;
    if (stored) hidePicture = false;
    if (!hasRecord() || refusedAsReadOnly()) return;
    const QString path = choosers::chooseOpenFile(language::gl(QStringLiteral("Select a picture file")), QString(),
                                                  QStringLiteral("Pictures (*.jpg *.jpeg *.png *.tif *.tiff)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    if (const QImage source = openSource(path); !source.isNull()) addPicture(slot, stored, source, true);
}

// Unlike a click, a drop leaves the chosen slot alone, so the main picture stays on the slot the
// user was viewing if that still holds a picture.
void pictureChooser::addDroppedFile(int slot, bool stored, const QString& path)
{
    const std::shared_ptr<Herd> herd = herdOf(herd_);
    // A file of the herd's Pictures folder already is a picture file.
    if (!stored && herd && insideFolder(path, herd->folders().pictures)) return;
    if (!hasRecord() || refusedAsReadOnly()) return;
    if (const QImage source = openSource(path); !source.isNull()) addPicture(slot, stored, source, false);
}

// The common end of clicks and drops, for both stores. Callers must have passed hasRecord first.
// For files, `byClick` only selects which of two naming functions builds the file name.
void pictureChooser::addPicture(int slot, bool stored, const QImage& source, bool byClick)
{
    const std::shared_ptr<Herd> herd = herdOf(herd_);
    if (!herd) return;
    if (stored) {
        // The setting is parsed as a number and cut to a whole one, so 800.7 limits to 800. Text
        // that is no number gives 0, and the adding then ends before a caption is asked for.
        const int limit = herd->user().pictureQuality.toDouble();
        if (limit <= 0) return;
        const QString caption = pictureQuestions::askCaption();
        if (!displayGraphics::storePhoto(herd->connection(), herd->user(), animal_->id, displayGraphics::scaledPicture(source, limit), slot, caption)) return;
        return announceChange();
    }
    const QString caption = pictureQuestions::askCaption();
    const QString name = byClick ? displayGraphics::clickFileName(animal_->prefix, animal_->name, slot, caption)
                                 : displayGraphics::dropFileName(animal_->prefix, animal_->name, slot, caption);
    const displayGraphics::PictureWrite written = displayGraphics::writePictureFile(
        herd->folders().pictures, herd->pictures(), displayGraphics::scaledPicture(source, displayGraphics::filePictureLimit), name,
        animal_->picturePath(slot));
    // A failed write is reported and nothing is announced, so the panels keep what they show.
    if (!written.ok) {
        messages::msgBox(written.error);
        return;
    }
    announceChange();
}

// Stored captions are changed in the database, file captions by renaming the picture file.
void pictureChooser::editCaption(int slot, bool stored)
{
    if (!animal_ || animal_->name.isEmpty()) return;
    const QString question = language::gl(QStringLiteral("Picture caption"));
    const std::shared_ptr<Herd> herd = herdOf(herd_);
    if (!herd || refusedAsReadOnly()) return;
    // Cancel (the null answer) keeps the caption; OK on an emptied field clears it.
    if (stored) {
        const QString caption = messages::askText(question, animal_->storedCaption(slot));
        if (!caption.isNull() && displayGraphics::updateStoredCaption(herd->connection(), herd->user(), animal_->id, slot, caption)) announceChange();
        return;
    }
    const QString path = animal_->picturePath(slot);
    if (path.isEmpty()) return;
    const QString caption = messages::askText(question, animal_->pictureLabel(slot));
    if (caption.isNull()) return;
    const std::optional<QString> renamed = displayGraphics::renameCaption(herd->pictures(), path, caption);
    // An unchanged path means the rename had nothing to do, and no panel needs to reload.
    if (renamed && *renamed != path) announceChange();
}

// Deletes one slot after the user agrees. The stored functions take the panel's index rather than
// the bare slot, so stored slot 3 is passed as 13; removePicture takes the slot itself.
void pictureChooser::remove(int slot, bool stored)
{
    const std::shared_ptr<Herd> herd = herdOf(herd_);
    if (!animal_ || !herd || refusedAsReadOnly()) return;
    // A stored slot the store cannot act on is not asked about.
    if (stored && !displayGraphics::storedPhotoDeletable(herd->connection(), *animal_, storedIndexBase + slot)) return;
    if (!pictureQuestions::confirmDelete(slot, stored)) return;
    if (!stored) {
        if (displayGraphics::removePicture(herd->connection(), herd->pictures(), *animal_, slot)) announceChange();
        return;
    }
    // ByCaller leaves the compacting to this method, which starts it once the panels have
    // reloaded.
    if (!displayGraphics::deleteStoredPhoto(herd->connection(), herd->user(), *animal_, storedIndexBase + slot,
                                            displayGraphics::Compaction::ByCaller))
        return;
    // The panels read the change first: the herd's connection reads nothing
    // while the file compacts on a worker's.
    announceChange();
    backgroundCompaction::compact(herd->sharedConnection(), programSettings::databaseKey(), this, displayGraphics::compactFailure, {});
}

void pictureChooser::switchStore()
{
    // From the setting, not from a flag of this panel: the other panels share it.
    const bool stored = !storedMode();
    const std::shared_ptr<Herd> herd = herdOf(herd_);
    if (!herd) return;
    // A read-only herd shows the other pictures all the same; the choice is
    // kept for its opening only.
    if (herd->connection().readOnly())
        herd->user().storePhotos = settingText(stored);
    else if (!displayGraphics::updateStorePicSetting(herd->connection(), herd->user(), settingText(stored)))
        return;
    // Reached only when the setting has been changed: a failed save returns earlier and leaves the
    // buttons and pictures as they were.
    storeDatabase = stored;
    hint_->setText(hintText(stored ? QStringLiteral("Pictures saved in database") : QStringLiteral("Pictures saved as files")));
    locationButton_->setToolTip(language::gl(stored ? QStringLiteral("View pictures saved as files")
                                                    : QStringLiteral("View pictures saved in database")));
    // This must come after the setting is changed, because loading takes the store from there and
    // not from storeDatabase.
    loadPhotoThumbs();
}

void pictureChooser::openMainPicture()
{
    if (storedMode() || path_->text().isEmpty()) return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(path_->text()));
}

// Needs an animal. This panel is connected to the signal too, so callers do not reload by
// themselves.
void pictureChooser::announceChange()
{
    Q_EMIT DatabaseEvents::instance().picturesChanged(animal_->id);
}

// Runs for every announced change in any panel and ignores those for other animals. The animal's
// pictures are read again from both stores before the thumbnails are rebuilt from them.
void pictureChooser::reloadIfShowing(const QString& animalId)
{
    const std::shared_ptr<Herd> herd = herdOf(herd_);
    if (!animal_ || animalId.isEmpty() || animal_->id != animalId || !herd) return;
    // Saved now because loadPhotoThumbs sets the index back to the first slot.
    const int chosen = currentThumbIndex;
    animal_->refreshPictures(herd->connection(), herd->pictures().get());
    animal_->refreshdbPictures(herd->connection());
    loadPhotoThumbs();
    // The slot the user was looking at stays chosen when it still holds a picture.
    const bool filled = chosen >= storedIndexBase ? !storedThumbs_.at(chosen - storedIndexBase)->isEmptySlot()
                                                  : chosen >= 0 && !fileThumbs_.at(chosen)->isEmptySlot();
    // The slot must also belong to the row now shown. If 13 was chosen and the setting has since
    // moved to files, 13 >= 10 disagrees with storeDatabase and the first file slot stays chosen.
    if (filled && (chosen >= storedIndexBase) == storeDatabase) {
        currentThumbIndex = chosen;
        showChosen();
    }
}
