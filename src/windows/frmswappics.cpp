#include "windows/frmswappics.h"

#include "widgets/textfit.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/pictures.h"
#include "data/animal.h"
#include "data/databaseevents.h"
#include "data/pictureswap.h"
#include "widgets/publicvar.h"
#include "widgets/controls/imagewell.h"
#include "widgets/menuaddedit.h"
#include "widgets/picturedisplay.h"
#include "widgets/picturequestions.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"
#include "windows/swapchoices.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr QSize pageSize{325, 182};

enum class Kind { Line, Note, Choice, Preview, Button };

// One control of the window, in tab order; set members carry their index.
struct SwapControl {
    const char* name;
    Kind kind;
    int index;
    QRect geometry;
    const char* text;
};

constexpr SwapControl swapLayout[] = {
    {"lblSwapDirections", Kind::Line, 0, {19, 10, 286, 19}, "Choose pictures to move"},
    {"cboPicChoice", Kind::Choice, 1, {19, 45, 117, 26}, ""},
    {"cboPicChoice", Kind::Choice, 2, {188, 45, 117, 26}, ""},
    {"thumb", Kind::Preview, 1, {19, 77, 64, 48}, ""},
    {"thumb", Kind::Preview, 2, {179, 77, 64, 48}, ""},
    {"lblProgress", Kind::Note, 0, {20, 142, 169, 47}, ""},
    {"cmdSwap", Kind::Button, 0, {225, 142, 80, 20}, "Move"},
};

QWidget* makeControl(const SwapControl& spec, QWidget* page)
{
    QWidget* control = nullptr;
    switch (spec.kind) {
    case Kind::Line:
    case Kind::Note: {
        auto* label = new QLabel(QString::fromLatin1(spec.text), page);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(spec.kind == Kind::Note);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        control = label;
        break;
    }
    case Kind::Choice: {
        auto* combo = new QComboBox(page);
        combo->setEditable(true);
        // Typed text chooses a row; it never becomes one.
        combo->setInsertPolicy(QComboBox::NoInsert);
        control = combo;
        break;
    }
    case Kind::Preview:
        control = new ImageWell(page);
        break;
    case Kind::Button:
        control = new QPushButton(QString::fromLatin1(spec.text), page);
        break;
    }
    control->setObjectName(QLatin1String(spec.name));
    if (spec.index > 0) language::setControlIndex(control, spec.index);
    control->setGeometry(spec.geometry);
    return control;
}

} // namespace

frmSwapPics::frmSwapPics()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmSwapPics"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Move Picture"));
    buildControls();
    const MenuAddEdit* menus = MenuAddEdit::attachTo(this);
    setFixedSize(pageSize.width(), pageSize.height() + menus->sizeHint().height());

    language::setLanguageAndFontSize(this);
    textFit::fitTexts(this);  // a large text size must not run captions out of their boxes
    for (QComboBox* combo : choices_) FillCombo(combo);
}

void frmSwapPics::buildControls()
{
    auto* page = new QWidget(this);
    page->setFixedSize(pageSize);
    setCentralWidget(page);
    QWidget* previous = nullptr;
    for (const SwapControl& spec : swapLayout) {
        QWidget* control = makeControl(spec, page);
        if (previous) setTabOrder(previous, control);
        previous = control;
        switch (spec.kind) {
        case Kind::Line: lblSwapDirections = qobject_cast<QLabel*>(control); break;
        case Kind::Note: lblProgress = qobject_cast<QLabel*>(control); break;
        case Kind::Choice: choices_.at(spec.index - 1) = qobject_cast<QComboBox*>(control); break;
        case Kind::Preview: previews_.at(spec.index - 1) = qobject_cast<ImageWell*>(control); break;
        case Kind::Button: cmdSwap = qobject_cast<QPushButton*>(control); break;
        }
    }
    for (int index = 1; index <= 2; ++index)
        connect(cboPicChoice(index), &QComboBox::currentTextChanged, this, [this, index] { cboPicChoice_Change(index); });
    connect(cmdSwap, &QPushButton::clicked, this, &frmSwapPics::cmdSwap_Action);
}

QComboBox* frmSwapPics::cboPicChoice(int index) const
{
    return choices_.at(index - 1);
}

ImageWell* frmSwapPics::thumb(int index) const
{
    return previews_.at(index - 1);
}

void frmSwapPics::FillCombo(QComboBox* combo)
{
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(swapChoices::rowTexts());
    combo->setCurrentIndex(-1);
    combo->clearEditText();
}

void frmSwapPics::getThumbnail(ImageWell* well, const QComboBox* combo, Animal* animal)
{
    const int row = swapChoices::rowOf(combo->currentText());
    if (row < 0 || !animal) return;
    if (const std::optional<QPixmap> picture = swapChoices::rowPicture(*animal, row))
        displayGraphics::drawImageWellPic(well, *picture, 0);
}

void frmSwapPics::cboPicChoice_Change(int index)
{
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
    const std::shared_ptr<Animal> moved = animal();
    // The swap holds the event loop: show the progress text before it starts.
    lblProgress->setText(language::gl(QStringLiteral("Processing")) + QStringLiteral("..."));
    lblProgress->repaint();
    const bool swapped = moved && swap(*moved, first, second);
    if (swapped) Q_EMIT DatabaseEvents::instance().picturesChanged(moved->id);
    lblProgress->clear();
}

bool frmSwapPics::swap(Animal& animal, int first, int second)
{
    const pictureSwap::Store store{*publicVar.db, *publicVar.U, displayGraphics::imageFolder(publicVar.VelmoranFolder),
                                   publicVar.dictPictures};
    pictureSwap::Outcome outcome = pictureSwap::swapRows(store, animal, first, second);
    if (outcome == pictureSwap::Outcome::AskOverwrite && pictureQuestions::confirmOverwritePicture(animal))
        outcome = pictureSwap::swapRows(store, animal, first, second, {.overwrite = true});
    return outcome == pictureSwap::Outcome::Swapped;
}

QString frmSwapPics::idOf(const std::shared_ptr<Animal>& animal)
{
    return animal ? animal->id : QString();
}

void frmSwapPics::serve(std::shared_ptr<Animal> animal)
{
    const bool another = idOf(animal ? animal : publicVar.A) != idOf(this->animal());
    animal_ = std::move(animal);
    if (!another) return;
    for (int index = 1; index <= 2; ++index) {
        FillCombo(cboPicChoice(index));
        thumb(index)->setImage(QPixmap());
    }
}

frmSwapPics* frmSwapPics::showWindow(std::shared_ptr<Animal> animal)
{
    QPointer<frmSwapPics>& window = current();
    if (!window) window = new frmSwapPics();
    window->serve(std::move(animal));
    mysystem::centreMe(window);
    return window;
}

frmSwapPics* frmSwapPics::openWindow()
{
    return current().data();
}

QPointer<frmSwapPics>& frmSwapPics::current()
{
    static QPointer<frmSwapPics> window;
    return window;
}
