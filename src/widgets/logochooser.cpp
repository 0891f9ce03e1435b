/*
 * Shows the herd's stored logo in a well and changes it by button, drop or context menu. A new
 * picture goes through storeLogo into the database, and getLogoPic then reads it back for the well
 * and the open print designer, so both get what was stored and not what was chosen. The herd is
 * asked for again through herd_ at each step and not kept. storedLogo has two kinds of "none": no
 * value means no herd or no settings row, a null image means a row without a logo.
 */
#include "widgets/logochooser.h"

#include "base/childpath.h"
#include "base/choosers.h"
#include "base/filetypes.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/pictures.h"
#include "data/certificate/logostore.h"
#include "data/herd/herd.h"
#include "data/pictures/picturefiles.h"
#include "widgets/publicvar.h"
#include "widgets/controls/imagewell.h"
#include "widgets/picturedisplay.h"
#include "widgets/printdesigner.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// The drag's first item when it is a local JPEG file, else the empty text.
QString droppedJpeg(const QMimeData* data)
{
    // constFirst needs a list that is not empty, hence the checks before it. Only the first item
    // counts: a JPEG dragged behind a text file is not found.
    if (!data || !data->hasUrls() || data->urls().isEmpty()) return {};
    const QUrl first = data->urls().constFirst();
    if (!first.isLocalFile()) return {};
    const QString path = first.toLocalFile();
    return imageFiles::ImageJpeg().matches(path) ? path : QString();
}

// The well: takes dropped pictures and JPEG files, and opens the chooser's
// context menu.
class LogoWell final : public ImageWell {
public:
    LogoWell(QWidget* parent, std::function<void(const QString&)> dropped, std::function<std::unique_ptr<QMenu>()> menu)
        : ImageWell(parent), dropped_(std::move(dropped)), menu_(std::move(menu))
    {
        setAcceptDrops(true);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        const QMimeData* data = event->mimeData();
        if (data->hasImage() || !droppedJpeg(data).isEmpty()) event->acceptProposedAction();
    }
    // A picture without a file changes nothing.
    void dropEvent(QDropEvent* event) override
    {
        const QString path = droppedJpeg(event->mimeData());
        if (path.isEmpty()) return;
        event->acceptProposedAction();
        dropped_(path);
    }
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        // The menu is owned here and exec blocks until it closes, so the chosen entry has run
        // before the menu is destroyed.
        const std::unique_ptr<QMenu> menu = menu_();
        menu->exec(event->globalPos());
    }

private:
    std::function<void(const QString&)> dropped_;
    std::function<std::unique_ptr<QMenu>()> menu_;
};

// JPEG and PNG, and TIFF while a picture reader for it is installed.
QString dialogFilter()
{
    QString types = imageFiles::ImageJpeg().displayName + QLatin1Char(';') + imageFiles::ImagePng().displayName;
    if (QImageReader::supportedImageFormats().contains("tiff"))
        types += QLatin1Char(';') + imageFiles::ImageXTiff().displayName;
    return fileTypes::dialogFilter(types);
}

// The designer while it is open; never one made for the purpose.
QWidget* openDesigner()
{
    return publicVar.frmPrintIsOpen ? printDesigner::window() : nullptr;
}

void handToDesigner(const QImage& logo)
{
    // The designer is reached by property and method name only, so a renamed `picLogo` or
    // `RefreshPreview` would still compile here and just stop working.
    if (QWidget* designer = openDesigner()) designer->setProperty("picLogo", logo);
}

void refreshDesignerPreview()
{
    // A direct call: the preview is redrawn before this returns, so the logo must have been handed
    // over first.
    if (QWidget* designer = openDesigner()) QMetaObject::invokeMethod(designer, "RefreshPreview", Qt::DirectConnection);
}

// The picture folder of the herd whose logo this is; empty without one.
QString pictureFolderOf(const std::shared_ptr<Herd>& herd)
{
    return herd ? herd->folders().pictures : QString();
}

} // namespace

logoChooser::logoChooser(HerdSource herd, QWidget* parent) : QWidget(parent), herd_(std::move(herd))
{
    setObjectName(QStringLiteral("logoChooser"));
    resize(196, 86);
    cmdLogo = new QPushButton(QStringLiteral("Change Logo"), this);
    cmdLogo->setObjectName(QStringLiteral("cmdLogo"));
    cmdLogo->setGeometry(7, 13, 116, 22);
    cmdLogo->setAutoDefault(false);
    // Both callbacks capture the chooser; the well is its child and goes with it.
    auto* well = new LogoWell(
        this, [this](const QString& path) { imgLogo_DropFile(path); },
        [this] { return imgLogo_ConstructContextualMenu(); });
    imgLogo = well;
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(127, 11, 64, 64);
    imgLogo->setToolTip(language::gl(QStringLiteral("Drag an image to the box to change the logo")) + QLatin1Char('.'));
    connect(cmdLogo, &QPushButton::clicked, this, [this] { cmdLogo_Action(); });
    // Comes last because it draws into imgLogo, which must exist by then.
    getLogoPic();
}

logoChooser::~logoChooser() = default;

void logoChooser::cmdLogo_Action()
{
    if (!storedLogo()) {
        showPlaceholder();
        return;
    }
    changeLogoPicture();
    // Runs after a cancelled or failed choice too; the stored logo, unchanged, is then simply
    // shown again.
    getLogoPic();
    refreshDesignerPreview();
}

void logoChooser::changeLogoPicture()
{
    if (!storedLogo()) return;
    const QString path = choosers::chooseOpenFile(QStringLiteral("Select a logo file"), pictureFolderOf(herdOf(herd_)),
                                                  dialogFilter());
    if (path.isEmpty()) return;
    // A file that is no picture is not sorted out here, as a drop does; storeLogo reports it as a
    // failed save.
    storeLogo(displayGraphics::openPicture(path));
}

void logoChooser::getLogoPic()
{
    const std::optional<QImage> logo = storedLogo();
    if (!logo) {
        showPlaceholder();
        return;
    }
    // A null logo is not drawn but is still handed on below, which clears the designer's picture.
    if (!logo->isNull()) displayGraphics::drawImageWellPic(imgLogo, QPixmap::fromImage(*logo), 0);
    handToDesigner(*logo);
}

void logoChooser::imgLogo_DropFile(const QString& path)
{
    // Tested before anything changes, so a refused file leaves the well as it is. With no picture
    // folder known there is nothing to compare with, and the file goes on.
    if (const QString pictures = pictureFolderOf(herdOf(herd_)); !pictures.isEmpty() && liesInside(pictures, path)) return;
    showPlaceholder();
    if (!storedLogo()) return;
    const QImage source = displayGraphics::openPicture(path);
    if (source.isNull()) return;
    storeLogo(droppedLogo(source));
    getLogoPic();
}

std::unique_ptr<QMenu> logoChooser::imgLogo_ConstructContextualMenu()
{
    // Built without a parent: the caller owns the menu, and the menu owns its action.
    auto menu = std::make_unique<QMenu>();
    QAction* remove = menu->addAction(QStringLiteral("Delete Logo"));
    connect(remove, &QAction::triggered, this, [this] { deleteLogo(); });
    return menu;
}

void logoChooser::deleteLogo()
{
    showPlaceholder();
    if (!storedLogo()) return;
    const std::shared_ptr<Herd> herd = herdOf(herd_);
    // When the database keeps the logo, so do the designer and the old file: nothing below runs
    // after a failed clear.
    if (!logoStore::clear(herd->connection(), herd->user())) return;
    handToDesigner(QImage());
    refreshDesignerPreview();
    const QString pictures = pictureFolderOf(herd);
    if (pictures.isEmpty()) return;
    const QString oldLogo = QDir(pictures).filePath(QStringLiteral("logo.jpg"));
    // Where older databases kept the logo: left there, the next upgrade of
    // such a database would take it over again.
    if (QFileInfo::exists(oldLogo) && !QFile::remove(oldLogo))
        messages::msgBox(QStringLiteral("Error processing file: ") + oldLogo);
}

QImage logoChooser::droppedLogo(const QImage& source)
{
    // A picture of 1200 by 800 becomes 300 by 200. One of 1200 by 2 would come out 300 by 0, which
    // makes no valid image, so each side is raised to at least 1.
    const QSize size = displayGraphics::scaledSize(source.size(), dropLimit).expandedTo(QSize(1, 1));
    QImage scaled(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; without the fill they would show through where the
    // source is transparent.
    scaled.fill(Qt::transparent);
    QPainter painter(&scaled);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(scaled.rect(), source);
    return scaled;
}

std::optional<QImage> logoChooser::storedLogo() const
{
    const std::shared_ptr<Herd> herd = herdOf(herd_);
    return herd ? logoStore::read(herd->connection()) : std::nullopt;
}

void logoChooser::showPlaceholder()
{
    imgLogo->setImage(pictures::photos());
}

void logoChooser::storeLogo(const QImage& picture)
{
    // Reached only once storedLogo() found a herd open.
    const std::shared_ptr<Herd> herd = herdOf(herd_);
    // The herd is fetched anew here, so one closed since the caller's check gives the same message
    // as a failed write.
    if (!herd || !logoStore::store(herd->connection(), herd->user(), picture))
        messages::msgBox(language::gl(QStringLiteral("Failed to save logo")));
}
