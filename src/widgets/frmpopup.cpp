#include "widgets/frmpopup.h"

#include "base/pictures.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFont>
#include <QImageReader>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

QPointer<frmPopUp>& frmPopUp::current()
{
    static QPointer<frmPopUp> window;
    return window;
}

frmPopUp* frmPopUp::instance()
{
    frmPopUp* window = sharedUnshown();
    window->show();
    return window;
}

frmPopUp* frmPopUp::sharedUnshown()
{
    if (current()) return current();
    QWidget* opener = QApplication::activeWindow();
    if (!opener) opener = mysystem::mainWindow();
    // Floats above the main window, which owns it.
    auto* window = new frmPopUp(mysystem::mainWindow());  // deletes itself when closed
    current() = window;
    if (opener && opener != window) mysystem::placeOver(window, opener);
    return window;
}

bool frmPopUp::isOpen() { return !current().isNull(); }

void frmPopUp::closeIfOpen()
{
    if (current()) current()->close();
}

frmPopUp::frmPopUp(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPopUp"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Hovering must not take the focus from the chart under the mouse.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString());
    setFixedSize(designWidth, designHeight);

    imgPopup = new QLabel(this);
    imgPopup->setObjectName(QStringLiteral("imgPopup"));
    imgPopup->setGeometry(7, 7, 229, 160);
    imgPopup->setAlignment(Qt::AlignCenter);
    imgPopup->setPixmap(pictures::photos());

    lblPopup = new QLabel(this);
    lblPopup->setObjectName(QStringLiteral("lblPopup"));
    lblPopup->setGeometry(7, 179, 227, 283);
    lblPopup->setWordWrap(true);
    lblPopup->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Names and notes are the user's data, never markup.
    lblPopup->setTextFormat(Qt::PlainText);
    lblPopup->setTextInteractionFlags(Qt::NoTextInteraction);
    lblPopup->setAttribute(Qt::WA_TranslucentBackground);
    QFont arial = lblPopup->font();
    arial.setFamily(QStringLiteral("Arial"));
    lblPopup->setFont(arial);
    QPalette palette = lblPopup->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    lblPopup->setPalette(palette);

    Event_Open();
}

void frmPopUp::Event_Open()
{
    // Leaves the empty title and the Arial label as they are.
    language::setLanguageAndFontSize(this);
}

QString frmPopUp::popupText(const QString& titleName, const QString& notes)
{
    return titleName + QLatin1Char('\n') + QLatin1Char('\n') + notes;
}

std::optional<QImage> frmPopUp::choosePicture(const Details& details)
{
    if (details.storePhotos.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        if (details.storedPicture && !details.storedPicture->isNull()) return details.storedPicture;
        return std::nullopt;
    }
    if (details.pictureFile.isEmpty() || !QFileInfo(details.pictureFile).isFile()) return std::nullopt;
    QImageReader reader(details.pictureFile);
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull()) return std::nullopt;
    return picture;
}

QRect frmPopUp::placement(const QRect& mainGeometry, const QRect& searchPane)
{
    return {mainGeometry.left(), mainGeometry.top() + searchPane.top(), designWidth, searchPane.height()};
}

void frmPopUp::place(const QRect& geometry)
{
    setFixedSize(geometry.size());
    mysystem::placeWithinScreen(this, geometry.topLeft(), mysystem::mainWindow());
}

void frmPopUp::showPicture(const QImage& picture)
{
    if (picture.isNull()) return;
    imgPopup->setPixmap(QPixmap::fromImage(
        picture.scaled(imgPopup->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

frmPopUp* frmPopUp::showAnimal(const Details& details, const QRect& mainGeometry, const QRect& searchPane)
{
    // Placed before it shows: shown first where it was made, it could stand
    // under the pointer for a moment and take it from the chart's box.
    frmPopUp* popup = sharedUnshown();
    popup->place(placement(mainGeometry, searchPane));
    popup->lblPopup->setText(popupText(details.titleName, details.notes));
    if (const auto picture = choosePicture(details)) popup->showPicture(*picture);
    popup->show();
    return popup;
}

void frmPopUp::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Released at once: the next hover opens a fresh pop-up with the placeholder.
    if (event->isAccepted() && current() == this) current() = nullptr;
}
