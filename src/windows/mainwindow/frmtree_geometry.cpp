// Window geometry, colours and the program-wide text size.
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/healthsection.h"
#include "windows/mainwindow/maintoolbar.h"
#include "windows/mainwindow/openpage.h"
#include "windows/mainwindow/recordbar.h"
#include "windows/mainwindow/searchpane.h"

#include "base/darkmode.h"
#include "widgets/publicvar.h"
#include "base/language.h"
#include "widgets/translation.h"
#include "data/animals/animal.h"
#include "data/db/user.h"
#include "windows/layout/layoutbuilder.h"
#include "widgets/textfit.h"
#include "widgets/ccpedigree.h"
#include "widgets/windowplacement.h"
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/records/frmaddrecord.h"
#include "windows/weightchart/weightchart.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The current animal's heading as designed at the standard text size.
constexpr int subjectHeadingSize = 14;

void setTextColour(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

} // namespace

void frmTree::checkPositionAndFont()
{
    if (publicVar.gIntFontSize == 0) return;
    sldFontSize->setValue(publicVar.gIntFontSize);
    if (publicVar.frmMaximized) setWindowState(windowState() | Qt::WindowFullScreen);
}

// Where the last close left the window, kept within the screen; at a first
// start the whole of the screen's free area, so a screen larger than the
// design is used and a smaller one is filled. Full screen opens as it always
// did, centred at the design size; a window closed maximised opens so, over
// its stored place.
void frmTree::placeAtStart()
{
    using Place = PublicVar::WindowPlace;
    if (publicVar.frmPlace == Place::Design || isFullScreen()) return;
    QRect frame = mysystem::availableArea(this);
    if (publicVar.frmPlace == Place::Stored) {
        const auto coordinate = [](qint64 value) { return static_cast<int>(std::clamp<qint64>(value, -100000, 100000)); };
        const auto length = [](qint64 value) { return static_cast<int>(std::clamp<qint64>(value, 1, 32000)); };
        const QSize own(length(publicVar.frmWidth), length(publicVar.frmHeight));
        frame = QRect(QPoint(coordinate(publicVar.frmLeft), coordinate(publicVar.frmTop)),
                      own.grownBy(mysystem::frameMarginsOf(this)));
    }
    const QPoint corner = mysystem::placeFrame(this, frame).topLeft();
    normalFrame_ = QRect(corner, size());
    placedOnScreen_ = true;
    if (publicVar.frmPlace == Place::Stored && publicVar.frmWindowMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void frmTree::rememberNormalFrame()
{
    if (!isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) return;
    normalFrame_ = QRect(pos(), size());
}

void frmTree::resetWindow()
{
    setWindowState(windowState() & ~(Qt::WindowFullScreen | Qt::WindowMaximized));
    resize(1024, 640);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QSize desk = screen->geometry().size();
    const int left = static_cast<int>(std::trunc(desk.width() / 2.0 - width() / 2.0));
    const int top = std::max(0, static_cast<int>(std::trunc(desk.height() / 2.0 - height() / 2.0 + 23)));
    // Within the screen's free area, shrunk to it on a smaller screen.
    mysystem::placeWithinScreen(this, QPoint(left, top));
}

void frmTree::SetFormControls()
{
    if (!herd_) return;
    const QString word = herd_->user().animalType;
    if (!word.isEmpty()) animalSection().tabstripIndividual->setCaption(0, language::gl(word));
}

void frmTree::showSpeciesWords()
{
    if (!herd_) return;
    const QString word = herd_->user().animalType;
    const QString previous = std::exchange(speciesWordShown_, word);
    SetFormControls();
    searchPane().showSpeciesWord(previous);
    // The Individual tab goes by the word: while it is the active tab it stays so.
    if (!previous.isEmpty() && publicVar.activeTab == previous) publicVar.activeTab = word;
    mainToolbar().refreshFullToolbar();
}

// The Individual tab's summary wraps at its own width: a resize reloads nothing.
void frmTree::Event_Resized() {}

void frmTree::Event_Paint()
{
    applyAppearance();
}

// The open page's labels and the window background follow the desktop's
// light or dark look; run when the palette changes, never while painting.
void frmTree::applyAppearance()
{
    if (openPage().link.empty() || openPage().linkProperties_nl.empty()) return;
    if (darkmode::isDark(palette())) {
        setTextColour(openPage().linkProperties_nl[0], Qt::white);
        setTextColour(openPage().link[0], Qt::white);
        setTextColour(openPage().lblVelmoranFolder, Qt::white);
        content_->setAutoFillBackground(false);
    } else {
        setTextColour(openPage().linkProperties_nl[0], Qt::black);
        setTextColour(openPage().link[0], Qt::black);
        // The window's own background colour: white, but it shows only when
        // the window fills its background, which it never does; putting it in
        // the palette would paint every filled child white instead.
        content_->setProperty("backgroundColor", QColor(Qt::white));
    }
}

void frmTree::sldFontSize_ValueChanged()
{
    publicVar.gIntFontSize = sldFontSize->value();
    // What the last fit shrank takes the new size as if it had never been shrunk.
    textFit::restoreFittedTexts(this);
    language::setLanguageAndFontSize(this);
    fitHeading();
    fitTextsToBoxes();
    animalSection().fitIndividualHeading();
    recordBar().rearrange(); // the buttons widen to their grown captions
    followTextSizeInRecordWindows();
    language::setLanguageAndFontSize(healthSection().picChart);
    healthSection().picChart->refresh(); // its captions fitted to their boxes again
    // The chart takes the size only: the animal names it shows are no program texts.
    if (animalSection().familyTree_Five->isVisibleTo(this))
        animalSection().familyTree_Five->setFontSize(publicVar.gIntFontSize);
    else
        animalSection().familyTree_Six->setFontSize(publicVar.gIntFontSize);
    if (animalSection().tabstripIndividual->value() == 2) animalSection().ShowTree();
}

void frmTree::sldFontSize_MouseMove(int, int)
{
    sldFontSize->setToolTip(QString::number(sldFontSize->value()));
}

// The record windows open now read as they would opened at the new size.
void frmTree::followTextSizeInRecordWindows()
{
    if (frmAddRecord* record = frmAddRecord::sharedIfOpen()) record->followTextSize();
    for (QWidget* open : editWindows().openWindows())
        if (editwindows::EditWindow* window = editwindows::EditWindowRegistry::asEditWindow(open))
            window->followTextSize();
}

// The current animal's heading stands larger than the other texts, never
// below its designed size, and shows whole in its low box.
void frmTree::fitHeading()
{
    QFont font = lblSubjectAnimal->font();
    font.setPointSize(std::max(subjectHeadingSize, publicVar.gIntFontSize));
    lblSubjectAnimal->setFont(font);
    textFit::fitCapitals(lblSubjectAnimal, subjectHeadingSize);
    textFit::fitText(lblSubjectAnimal, textFit::smallestTextSize);
}

// After a text size change: every control keeps its box, so a text that has
// outgrown its box takes the largest size that still fits; the search box
// alone grows to its text. The controls inside the window's own containers
// (picture panel, name choosers) too.
void frmTree::fitTextsToBoxes()
{
    // The search box is made as high as its text first, so the fit keeps its size.
    searchPane().fitSearchBox();
    for (QWidget* control : content_->findChildren<QWidget*>()) {
        // The record bar sizes its buttons to their captions itself.
        if (recordBar().buttonContainer->isAncestorOf(control)) continue;
        textFit::fitText(control);
    }
}
