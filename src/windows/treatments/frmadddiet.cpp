// The diet window: building it, its openers, its open and close steps, its
// two faces (adding for many animals, editing one stored feeding), the
// feeding-time lists and the loading of a stored feeding.
#include "windows/treatments/frmadddiet.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "data/animal.h"
#include "data/dataconnect.h"
#include "data/diet.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "widgets/animalselectionlist.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/menuaddedit.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"
#include "windows/treatments/dietlayout.h"
#include "windows/treatments/mainlists.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>

namespace {

// The instructions are shown in the program's own words, whatever the language.
const QString addInstructions = QStringLiteral("Check one or more names on the list.\nEnter the day and feed details.");
const QString editInstructions = QStringLiteral("Edit the feed details");

constexpr const char* dayNames[] = {"Everyday", "Sunday",   "Monday", "Tuesday",
                                    "Wednesday", "Thursday", "Friday", "Saturday"};

QString animalType()
{
    return publicVar.U ? publicVar.U->animalType : QStringLiteral("Animal");
}

// The box shows the text, with the entry of that text chosen when the list
// has one (letter case ignored), so the shown text and the chosen entry agree.
void showText(ComboBox* box, const QString& text)
{
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(text.isEmpty() ? -1 : box->findText(text.trimmed(), Qt::MatchFixedString));
    if (box->currentIndex() < 0) box->setEditText(text);
}

// A rebuilt list keeps what the box shows and the entry that matches it.
void refillEntries(ComboBox* box, const QStringList& entries)
{
    const QString shown = box->currentText();
    {
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(entries);
    }
    showText(box, shown);
}

} // namespace

frmAddDiet::frmAddDiet()
{
    setObjectName(QStringLiteral("frmAddDiet"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    connectHandlers();
    Event_Open();
}

frmAddDiet::~frmAddDiet() = default;

QPointer<frmAddDiet>& frmAddDiet::sharedSlot()
{
    static QPointer<frmAddDiet> window;
    return window;
}

frmAddDiet* frmAddDiet::sharedIfOpen()
{
    return sharedSlot();
}

frmAddDiet* frmAddDiet::shared()
{
    QPointer<frmAddDiet>& slot = sharedSlot();
    if (!slot) slot = new frmAddDiet; // deletes itself when closed
    return slot;
}

// ---- the openers ----

frmAddDiet* frmAddDiet::openForAdd()
{
    publicVar.editmode = false;
    if (frmAddDiet* open = sharedIfOpen()) open->close();
    else runClosingSteps(); // what closing a window would have done
    frmAddDiet* window = shared();
    window->setWindowTitle(language::gl(QStringLiteral("Add Schedule")));
    mysystem::centreMe(window, false);
    return window;
}

frmAddDiet* frmAddDiet::openForEdit(const QString& id, int option)
{
    publicVar.editmode = true;
    frmAddDiet* open = sharedIfOpen();
    frmAddDiet* window = open ? open : shared();
    if (open) {
        window->show();
        window->raise();
        window->activateWindow();
    } else {
        mysystem::centreMe(window, false);
    }
    window->fillDietForm(id, option);
    return window;
}

// ---- building ----

void frmAddDiet::buildControls()
{
    menu_ = MenuAddEdit::attachTo(this);
    setWindowTitle(QStringLiteral("Add Diet"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    setCentralWidget(content);
    content->setFixedSize(diet::layout::designWidth, diet::layout::designHeight);
    // The window takes the size of its menu bar and content and keeps it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    builder_ = std::make_unique<layout::Builder>(this, content);
    builder_->build(diet::layout::dietControls(), {});
    builder_->applyTabOrder();
    const layout::ControlRegistry& controls = builder_->registry();
    OSTREVANE_DIET_CONTROLS(OSTREVANE_BIND_CONTROL)
    // Typed texts are the user's, never new entries of a box's list.
    for (ComboBox* box : {cboDay, cboHour, cboMinutes}) box->setInsertPolicy(QComboBox::NoInsert);
    txtDiet->setTabChangesFocus(true);
    txtDiet->setContextMenuPolicy(Qt::CustomContextMenu);
    applyTextSize();
}

// The user's language and text size; a control whose text outgrows its box
// at a large size shrinks until it fits.
void frmAddDiet::applyTextSize()
{
    language::setLanguageAndFontSize(this);
    for (QObject* object : builder_->registry().inCreationOrder())
        if (auto* control = qobject_cast<QWidget*>(object); control && language::usesStandardFont(control))
            textFit::fitText(control, textFit::smallestTextSize);
}

void frmAddDiet::connectHandlers()
{
    connect(cmdSave, &QPushButton::clicked, this, &frmAddDiet::cmdSave_Action);
    connect(cmdDelete, &QPushButton::clicked, this, &frmAddDiet::cmdDelete_Action);
    connect(optCStock, &QCheckBox::clicked, this, &frmAddDiet::optCStock_Action);
    connect(cmdSelectAll, &QPushButton::clicked, this, &frmAddDiet::cmdSelectAll_Action);
    connect(cmdClear, &QPushButton::clicked, this, &frmAddDiet::cmdClear_Action);
    // Rebuilt as each list opens.
    connect(cboDay, &ComboBox::mouseDown, this, &frmAddDiet::fillDays);
    connect(cboHour, &ComboBox::mouseDown, this, &frmAddDiet::fillHours);
    connect(cboMinutes, &ComboBox::mouseDown, this, &frmAddDiet::fillMinutes);
    connect(txtDiet, &QWidget::customContextMenuRequested, this, &frmAddDiet::showContextMenu);
}

// ---- opening ----

void frmAddDiet::Event_Open()
{
    lblFilter->setText(language::gl(QStringLiteral("My")) + QLatin1Char(' ') + animalType());
    refillList(true);
    if (publicVar.editmode) showEditFace();
    else showAddFace();
    // Filled now, so a loaded feeding shows an entry of each list.
    fillDays();
    fillHours();
    fillMinutes();
}

// The animal list at the left edge, the group box beside it.
void frmAddDiet::showAddFace()
{
    mode_ = Mode::Add;
    lblInfo->setText(addInstructions);
    textFit::fitText(lblInfo, textFit::smallestTextSize);
    SearchList->show();
    SearchList->move(0, SearchList->y());
    fmeEdit->move(SearchList->x() + SearchList->width() + diet::layout::listGap, fmeEdit->y());
    centralWidget()->setFixedSize(fmeEdit->width() + SearchList->width() + diet::layout::listGap,
                                  diet::layout::addHeight);
    cmdSave->setText(language::gl(QStringLiteral("Save")));
    cmdDelete->hide();
    for (QWidget* filter : std::initializer_list<QWidget*>{optCStock, lblFilter, imgHeart}) filter->show();
}

// Only the feeding's own fields and its two buttons, at the left edge.
void frmAddDiet::showEditFace()
{
    mode_ = Mode::Edit;
    const Animal* animal = publicVar.A.get();
    if (animal && !animal->name.isEmpty() && !animal->name.contains(QLatin1String("record"), Qt::CaseInsensitive))
        setWindowTitle(language::gl(QStringLiteral("Add diet for")) + QLatin1Char(' ') + animal->name);
    lblInfo->setText(editInstructions);
    textFit::fitText(lblInfo, textFit::smallestTextSize);
    fmeEdit->move(0, fmeEdit->y());
    centralWidget()->setFixedSize(fmeEdit->width(), diet::layout::editHeight);
    cmdSave->setText(language::gl(QStringLiteral("Update")));
    cmdDelete->show();
    // The selection buttons lie below the window's edge: hidden, no Tab reaches them.
    for (QWidget* choosing :
         std::initializer_list<QWidget*>{SearchList, optCStock, lblFilter, imgHeart, cmdSelectAll, cmdClear})
        choosing->hide();
}

// ---- the feeding-time lists ----

void frmAddDiet::fillDays()
{
    QStringList days;
    for (const char* day : dayNames) days << language::gl(QString::fromLatin1(day));
    refillEntries(cboDay, days);
}

void frmAddDiet::fillHours()
{
    QStringList hours;
    for (int hour = 0; hour < 24; ++hour) hours << QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));
    refillEntries(cboHour, hours);
}

void frmAddDiet::fillMinutes()
{
    refillEntries(cboMinutes, {QStringLiteral("00"), QStringLiteral("15"), QStringLiteral("30"), QStringLiteral("45")});
}

int frmAddDiet::chosenDay() const
{
    const QString shown = cboDay->currentText().trimmed();
    if (shown.isEmpty()) return -1;
    const int chosen = cboDay->currentIndex();
    if (chosen >= 0 && cboDay->itemText(chosen) == shown) return chosen;
    return cboDay->findText(shown, Qt::MatchFixedString);
}

// ---- loading a stored feeding ----

void frmAddDiet::fillDietForm(const QString& id, int option)
{
    publicVar.editmode = true;
    mode_ = Mode::Edit;
    rowId_ = id;
    const auto row = dataConnect::GetRecordset(QStringLiteral("SELECT * FROM diet WHERE id = ?"), {id});
    retainCboIndex = option;
    txtId->setText(dataConnect::GetFieldString(row.get(), QStringLiteral("id"), true));
    // Only "1" to "7" name a day: any other stored day shows none.
    showText(cboDay, mysystem::extendDay(dataConnect::GetFieldString(row.get(), QStringLiteral("day"))));
    const diet::TimeOfDay time = diet::splitTime(dataConnect::GetFieldString(row.get(), QStringLiteral("time")));
    showText(cboHour, time.hour);
    showText(cboMinutes, time.minutes);
    txtDiet->setPlainText(dataConnect::GetFieldString(row.get(), QStringLiteral("feed")));
}

// ---- the feed's context menu ----

bool frmAddDiet::txtDiet_ConstructContextualMenu(QMenu* menu)
{
    if (!menu || !menu_) return false;
    menu->addActions({menu_->EditCut, menu_->EditCopy, menu_->EditPaste, menu_->EditSelectAll});
    return true;
}

void frmAddDiet::showContextMenu(const QPoint& at)
{
    // The edit items act on the focused text: the feed's.
    txtDiet->setFocus(Qt::PopupFocusReason);
    auto* menu = new QMenu(txtDiet);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!txtDiet_ConstructContextualMenu(menu)) {
        delete menu;
        return;
    }
    menu->popup(txtDiet->viewport()->mapToGlobal(at));
}

// ---- closing ----

void frmAddDiet::closeEvent(QCloseEvent* event)
{
    if (!closingStepsDone_) {
        closingStepsDone_ = true;
        // Released at once: the next opener makes a fresh window even before
        // this one's deletion comes round.
        if (sharedSlot() == this) sharedSlot() = nullptr;
        runClosingSteps();
    }
    QMainWindow::closeEvent(event);
}

void frmAddDiet::runClosingSteps()
{
    publicVar.editmode = false;
    diet::refillMainList(diet::mainOption());
    diet::forgetChosenFeeding();
}
