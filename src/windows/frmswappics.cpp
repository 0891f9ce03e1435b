/*
 * Exchanges two picture rows of one animal, chosen in two combo boxes with a preview beside each.
 * A choice is kept as the box's text and turned into a row number by swapChoices::rowOf, both for
 * the preview and for the swap. showWindow hands the animal to serve, which resets the choices
 * when it differs from the one before; with none given, animal() falls back to publicVar.A. After
 * a successful swap, picturesChanged announces the animal's id.
 */
#include "windows/frmswappics.h"

#include "data/herd/herd.h"
#include "widgets/textfit.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/pictures.h"
#include "data/animals/animal.h"
#include "data/db/databaseevents.h"
#include "data/pictures/pictureswap.h"
#include "widgets/publicvar.h"
#include "widgets/controls/imagewell.h"
#include "widgets/picturedisplay.h"
#include "widgets/picturequestions.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"
#include "windows/layout/layoutbuilder.h"
#include "windows/swapchoices.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include "data/db/readonlyfile.h"

namespace {

QWidget* makePreview(QWidget* parent)
{
    return new ImageWell(parent);
}

// Ties the layout's preview class name to makePreview, so the layout can create ImageWell widgets
// it has no built-in knowledge of.
constexpr toolwindow::CustomClass swapClasses[] = {{swappicswindow::previewClass, makePreview}};

// Not parented to the main window; its captions fit their boxes by the
// window's own rule (never below the standard size).
const toolwindow::Spec swapSpec{
    .name = toolwindow::toolWindows("frmSwapPics"),
    .title = "Move Picture",
    .layout = swappicswindow::controls,
    .designWidth = swappicswindow::designWidth,
    .designHeight = swappicswindow::designHeight,
    .content = toolwindow::Content::Fixed,
    .texts = toolwindow::Texts::LanguageOnly,
    .release = toolwindow::Release::OnDelete,
    .customClasses = swapClasses,
};

} // namespace

frmSwapPics::frmSwapPics(std::shared_ptr<Herd> herd) : ToolWindow(swapSpec, std::move(herd), nullptr)
{
    // Must come first: FillCombo reaches the boxes through choices_, which bindControls fills.
    bindControls();
    finishFrame();
    textFit::fitTexts(this);  // a large text size must not run captions out of their boxes
    for (int index = 1; index <= 2; ++index) FillCombo(cboPicChoice(index));
}

void frmSwapPics::bindControls()
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_SWAPPICS_CONTROLS(OSTREVANE_BIND_CONTROL)
    layout::bindSet(controls, choices_, swappicswindow::swapControls("cboPicChoice"));
    layout::bindSet(controls, previews_, swappicswindow::swapControls("thumb"));
    for (int index = 1; index <= 2; ++index) {
        // Typed text chooses a row; it never becomes one.
        cboPicChoice(index)->setInsertPolicy(QComboBox::NoInsert);
        connect(cboPicChoice(index), &QComboBox::currentTextChanged, this, [this, index] { cboPicChoice_Change(index); });
    }
    connect(cmdSwap, &QPushButton::clicked, this, &frmSwapPics::cmdSwap_Action);
}

QComboBox* frmSwapPics::cboPicChoice(int index) const
{
    return choices_.at(index);
}

ImageWell* frmSwapPics::thumb(int index) const
{
    return previews_.at(index);
}

void frmSwapPics::FillCombo(QComboBox* combo)
{
    // Keeps currentTextChanged quiet, so a refill does not run cboPicChoice_Change. The preview is
    // therefore not updated here, and serve empties it itself.
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(swapChoices::rowTexts());
    // Adding items to an empty combo box makes the first one current; -1 undoes that, so nothing
    // counts as chosen until the user picks.
    combo->setCurrentIndex(-1);
    combo->clearEditText();
}

void frmSwapPics::getThumbnail(ImageWell* well, const QComboBox* combo, Animal* animal)
{
    const int row = swapChoices::rowOf(combo->currentText());
    // Text that matches no row gives a negative number, and the well keeps what it shows.
    if (row < 0 || !animal) return;
    if (const std::optional<QPixmap> picture = swapChoices::rowPicture(*animal, row))
        displayGraphics::drawImageWellPic(well, *picture, 0);
}

void frmSwapPics::cboPicChoice_Change(int index)
{
    // The general photo picture goes in first and stays when the text names no row or the row has
    // no picture.
    thumb(index)->setImage(pictures::photos());
    getThumbnail(thumb(index), cboPicChoice(index), animal().get());
}

std::shared_ptr<Animal> frmSwapPics::animal() const
{
    return animal_ ? animal_ : publicVar.A;
}

void frmSwapPics::cmdSwap_Action()
{
    const int first = swapChoices::rowOf(cboPicChoice(1)->currentText());
    const int second = swapChoices::rowOf(cboPicChoice(2)->currentText());
    if (first < 0 || second < 0) {
        messages::msgBox(language::gl(QStringLiteral("Please choose two pictures to swap.")));
        return;
    }
    // An own reference keeps the animal alive, and the same one for the signal, even if serve
    // replaces animal_ while the overwrite question is open.
    const std::shared_ptr<Animal> moved = animal();
    // The swap holds the event loop: show the progress text before it starts.
    lblProgress->setText(language::gl(QStringLiteral("Processing")) + QStringLiteral("..."));
    // Paints immediately; a normal update would wait for the event loop.
    lblProgress->repaint();
    // swap dereferences the herd without a test, so the check has to stand before the call.
    const bool swapped = moved && herd() && swap(*moved, first, second);
    if (swapped) Q_EMIT DatabaseEvents::instance().picturesChanged(moved->id);
    lblProgress->clear();
}

bool frmSwapPics::swap(Animal& animal, int first, int second)
{
    const pictureSwap::Store store{herd()->connection(), herd()->user(), herd()->folders().pictures, herd()->pictures()};
    // The first try carries no permission to overwrite. If it comes back with AskOverwrite and the
    // user agrees, the same swap runs again with overwrite set; a refusal leaves the outcome at
    // AskOverwrite, which returns false.
    pictureSwap::Outcome outcome = pictureSwap::swapRows(store, animal, first, second);
    if (outcome == pictureSwap::Outcome::AskOverwrite && pictureQuestions::confirmOverwritePicture(animal))
        outcome = pictureSwap::swapRows(store, animal, first, second, {.overwrite = true});
    return outcome == pictureSwap::Outcome::Swapped;
}

QString frmSwapPics::idOf(const std::shared_ptr<Animal>& animal)
{
    // A missing animal counts as an empty id, so serve treats two missing animals as the same.
    return animal ? animal->id : QString();
}

void frmSwapPics::serve(std::shared_ptr<Animal> animal)
{
    // Compared before animal_ is replaced. If "A1" is being served and null arrives while
    // publicVar.A is also "A1", the ids agree and the user's choices stay.
    const bool another = idOf(animal ? animal : publicVar.A) != idOf(this->animal());
    animal_ = std::move(animal);
    if (!another) return;
    for (int index = 1; index <= 2; ++index) {
        FillCombo(cboPicChoice(index));
        thumb(index)->setImage(QPixmap());
    }
}

// Returns null, with no window opened, when the herd's connection is refused as read-only; callers
// have to allow for that.
frmSwapPics* frmSwapPics::showWindow(std::shared_ptr<Herd> herd, std::shared_ptr<Animal> animal)
{
    // Every swap writes.
    if (herd && db::readOnlyFile::refused(herd->connection())) return nullptr;
    frmSwapPics* window = sharedWindow(herd, [&herd] { return new frmSwapPics(std::move(herd)); });
    window->serve(std::move(animal));
    mysystem::centreMe(window);
    return window;
}

frmSwapPics* frmSwapPics::openWindow()
{
    return windowIfOpen();
}
