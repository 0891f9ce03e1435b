/*
 * Shows a borderless window that serves both as a timed splash and as the About box. instance()
 * creates the single window, shows it and runs Event_Open, which sets language, version text,
 * picture and colours. Timer1 then counts the progress bar to 100, shows the main window and
 * closes the splash. showAboutBox reuses the same window but hides the progress controls and stops
 * the timer.
 */
#include "windows/splash.h"

#include "windows/frmabout.h"
#include "widgets/publicvar.h"
#include "base/language.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QTimer>

namespace {

constexpr int windowWidth = 430;
constexpr int windowHeight = 424;
// Short enough to cut off the strip with the load text at 388 and the bar at 403.
constexpr int aboutHeight = 366;
// The picture ends and the lower panel begins here; 212 + 212 gives the window height of 424.
constexpr int rectangleTop = 212;

// QPointer turns null by itself when the window is deleted, so after a close the next instance()
// call builds a new one instead of using a dangling pointer.
QPointer<frmSplash>& currentSplash()
{
    static QPointer<frmSplash> window;
    return window;
}

// The main window comes up as the splash ends.
void showMainWindow()
{
    if (QWidget* main = mysystem::mainWindow()) main->show();
}

// Qt 6.4 has no colour-scheme query: a dark window colour means dark mode.
bool darkMode() { return QApplication::palette().color(QPalette::Window).lightness() < 128; }

// A plain child widget does not paint its palette's window colour unless autoFillBackground is on.
void fill(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Tests run from high to low and the first match wins: 65 fails > 70, passes > 60 and gives
// "Loading plugins". The value is the timer's count, so the texts follow elapsed ticks and not
// actual loading work.
QString loadText(int value)
{
    if (value > 99) return language::gl(QStringLiteral("Opening ..."));
    if (value > 90) return language::gl(QStringLiteral("Opening ..."));
    if (value > 70) return language::gl(QStringLiteral("Loading dictionary"));
    if (value > 60) return language::gl(QStringLiteral("Loading plugins"));
    if (value > 40) return language::gl(QStringLiteral("Checking version"));
    if (value > 0) return language::gl(QStringLiteral("Loading databases"));
    return QString();
}

} // namespace

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    // Closing deletes the window, which is what empties currentSplash().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Velmoran"));
    setFixedSize(windowWidth, windowHeight);
    fill(this, QColor(63, 63, 63));

    imagewellSplash = new ImageWell(this);
    imagewellSplash->setObjectName(QStringLiteral("imagewellSplash"));
    // Starts 27 pixels above the window, so the top of the picture is cut off and its lower edge,
    // -27 + 239 = 212, meets the panel.
    imagewellSplash->setGeometry(0, -27, windowWidth, 239);
    connect(imagewellSplash, &ImageWell::pressed, this, &frmSplash::imagewellSplash_MouseDown);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // A hundred steps of 30 ms make the splash last about three seconds.
    Timer1->setInterval(30);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Action);

    Rectangle1 = new QWidget(this);
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    Rectangle1->setGeometry(0, rectangleTop, windowWidth, 212);
    fill(Rectangle1, Qt::white);

    // Laid out in window pixels; placed inside the rectangle.
    progressSplash = new QProgressBar(Rectangle1);
    progressSplash->setObjectName(QStringLiteral("progressSplash"));
    // Children are placed relative to Rectangle1, so window row 403 becomes 403 - 212 = 191.
    progressSplash->setGeometry(7, 403 - rectangleTop, 420, 13);
    progressSplash->setRange(0, 100);
    progressSplash->setValue(0);
    progressSplash->setTextVisible(false);

    lblLoadInfo = new QLabel(QStringLiteral("Verifying Databases"), Rectangle1);
    lblLoadInfo->setObjectName(QStringLiteral("lblLoadInfo"));
    lblLoadInfo->setGeometry(7, 388 - rectangleTop, 420, 16);
    lblLoadInfo->setAlignment(Qt::AlignCenter);
    lblLoadInfo->setTextFormat(Qt::PlainText);

    // A child of the window, not of Rectangle1, so it takes window coordinates; being created
    // later, it is stacked above the rectangle it overlaps.
    aboutInfo1 = new aboutInfo(this);
    aboutInfo1->setObjectName(QStringLiteral("aboutInfo1"));
    aboutInfo1->setGeometry(7, 216, 420, 169);

    Timer1->start();
}

frmSplash* frmSplash::openInstance() { return currentSplash().data(); }

frmSplash* frmSplash::instance()
{
    if (!currentSplash()) {
        auto* window = new frmSplash;
        // Stored before show() and Event_Open(), so a call to instance() made during either finds
        // this window and does not build a second.
        currentSplash() = window;
        window->show();
        window->Event_Open();
    }
    return currentSplash().data();
}

// Also converts a splash that is still counting. With the timer stopped the count cannot reach
// 100, so the window stays until it is closed, for instance by a click on the picture.
frmSplash* frmSplash::showAboutBox()
{
    frmSplash* window = instance();
    mysystem::centreMe(window);
    window->progressSplash->hide();
    window->lblLoadInfo->hide();
    window->setFixedSize(windowWidth, aboutHeight);
    window->Timer1->stop();
    return window;
}

void frmSplash::Event_Open()
{
    language::setLanguageAndFontSize(this);
    aboutInfo1->lblVersion->setText(aboutInfo::getAboutText());
    getRandomPicture();
    applyColours();
}

void frmSplash::applyColours()
{
    if (darkMode()) {
        fill(this, Qt::black);
        fill(Rectangle1, QColor(50, 50, 50));
    } else {
        fill(this, Qt::white);
        fill(Rectangle1, Qt::white);
    }
}

void frmSplash::getRandomPicture()
{
    // Cleared first, so that each early return below leaves the picture area empty.
    imagewellSplash->setImage(QPixmap());
    if (publicVar.VelmoranFolder.isEmpty()) return;
    const QDir folder(QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Pictures")));
    QStringList found;
    const auto items = folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                            QDir::NoSort);
    for (const QFileInfo& item : items) {
        // The item's own name decides, so a data folder named "x.jpg" does not take in every file.
        if (item.fileName().contains(QStringLiteral(".jpg"), Qt::CaseInsensitive)) found << item.filePath();
    }
    if (found.isEmpty()) return;
    // bounded(n) yields 0 to n - 1 and needs a positive n, which the empty check above ensures.
    const QString chosen = found.at(QRandomGenerator::global()->bounded(found.size()));
    QImageReader reader(chosen);
    // Applies the orientation stored in the photo, so pictures taken sideways appear upright.
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    // A file that cannot be decoded leaves the area empty; no other one is tried.
    if (picture.isNull()) return;
    imagewellSplash->setImage(QPixmap::fromImage(picture));
    imagewellSplash->repaint();
}

void frmSplash::Timer1_Action()
{
    const int value = progressSplash->value() + 1;
    progressSplash->setValue(value);
    lblLoadInfo->setText(loadText(value));
    progressSplash->repaint();
    if (value >= progressSplash->maximum()) {
        // Stopped first, so no further tick can repeat this ending. The main window is shown
        // before the close because Qt by default quits once the last visible window has closed.
        Timer1->stop();
        showMainWindow();
        close();
    }
}

void frmSplash::imagewellSplash_MouseDown() { close(); }
