// The diet window: its spec, its Add opener, its two faces (adding for many
// animals, editing one stored feeding), the feeding-time lists and the
// showing of a stored feeding.
#include "windows/treatments/frmadddiet.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/textfit.h"
#include "widgets/windowplacement.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/mainwindow/layout/mainwindownames.h"

#include <QSignalBlocker>

using editwindows::Mode;

namespace {

const editwindows::BoxCheck dietBoxes[] = {
    {dietwindow::dietControls("cboHour"), editwindows::Entry::Hour, "Please choose the hour of the feeding from 00 to 23"},
    {dietwindow::dietControls("cboMinutes"), editwindows::Entry::Minutes,
     "Please choose the minutes of the feeding from 00 to 59"},
};

const editwindows::WindowSpec dietSpec{
    .name = editwindows::recordWindows("frmAddDiet"),
    .defaultTitle = "Add Diet",
    .layout = dietwindow::controls,
    .designWidth = dietwindow::designWidth,
    .designHeight = dietwindow::designHeight,
    .optionCombo = mainwindow::mainWindowControls("cboDietOptions"),
    .list = editwindows::TabList::Diet,
    .saveButton = dietwindow::dietControls("cmdSave"),
    .deleteButton = dietwindow::dietControls("cmdDelete"),
    // The list shows again the option chosen in the main window as it closes.
    .rereadOptionOnClose = true,
    .boxChecks = dietBoxes,
};

// The instructions are shown in the program's own words, whatever the language.
const QString addInstructions = QStringLiteral("Check one or more names on the list.\nEnter the day and feed details.");
const QString editInstructions = QStringLiteral("Edit the feed details");

constexpr const char* dayNames[] = {"Everyday", "Sunday",   "Monday", "Tuesday",
                                    "Wednesday", "Thursday", "Friday", "Saturday"};

QString animalType(const Herd* herd)
{
    return herd ? herd->user().animalType : QStringLiteral("Animal");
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

const char* const frmAddDiet::windowName = editwindows::recordWindows("frmAddDiet");

frmAddDiet::frmAddDiet(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent) : EditWindow(dietSpec, lists, std::move(herd), parent)
{
    bindControls();
    connectHandlers();
    open();
}

void frmAddDiet::bindControls()
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_DIET_CONTROLS(OSTREVANE_BIND_CONTROL)
    // Typed texts are the user's, never new entries of a box's list.
    for (ComboBox* box : {cboDay, cboHour, cboMinutes}) box->setInsertPolicy(QComboBox::NoInsert);
    txtDiet->setTabChangesFocus(true);
    offerEditItems(txtDiet);
}

void frmAddDiet::connectHandlers()
{
    connect(optCStock, &QCheckBox::clicked, this, &frmAddDiet::optCStock_Action);
    connect(cmdSelectAll, &QPushButton::clicked, this, &frmAddDiet::cmdSelectAll_Action);
    connect(cmdClear, &QPushButton::clicked, this, &frmAddDiet::cmdClear_Action);
    // Rebuilt as each list opens.
    connect(cboDay, &ComboBox::mouseDown, this, &frmAddDiet::fillDays);
    connect(cboHour, &ComboBox::mouseDown, this, &frmAddDiet::fillHours);
    connect(cboMinutes, &ComboBox::mouseDown, this, &frmAddDiet::fillMinutes);
}

frmAddDiet* frmAddDiet::openForAdd(editwindows::EditWindowRegistry& windows)
{
    publicVar.editmode = false;
    if (!windows.closeAnyOpen(QLatin1String(windowName), dietSpec)) return nullptr;
    auto* window = windows.reused<frmAddDiet>();
    if (!window) return nullptr;
    window->setWindowTitle(language::gl(QStringLiteral("Add Schedule")));
    mysystem::centreMe(window, false);
    return window;
}

// ---- opening ----

void frmAddDiet::prepareOpen()
{
    lblFilter->setText(language::gl(QStringLiteral("My")) + QLatin1Char(' ') + animalType(herd().get()));
    refillList(true);
    if (mode() == Mode::Edit) showEditFace();
    else showAddFace();
    // Filled now, so a loaded feeding shows an entry of each list.
    fillDays();
    fillHours();
    fillMinutes();
}

// The animal list at the left edge, the group box beside it.
void frmAddDiet::showAddFace()
{
    lblInfo->setText(addInstructions);
    textFit::fitText(lblInfo, textFit::smallestTextSize);
    SearchList->show();
    SearchList->move(0, SearchList->y());
    fmeEdit->move(SearchList->x() + SearchList->width() + dietwindow::listGap, fmeEdit->y());
    contentArea()->setFixedSize(fmeEdit->width() + SearchList->width() + dietwindow::listGap, dietwindow::addHeight);
    cmdSave->setText(language::gl(QStringLiteral("Save")));
    cmdDelete->hide();
    for (QWidget* filter : std::initializer_list<QWidget*>{optCStock, lblFilter, imgHeart}) filter->show();
}

// Only the feeding's own fields and its two buttons, at the left edge.
void frmAddDiet::showEditFace()
{
    lblInfo->setText(editInstructions);
    textFit::fitText(lblInfo, textFit::smallestTextSize);
    fmeEdit->move(0, fmeEdit->y());
    contentArea()->setFixedSize(fmeEdit->width(), dietwindow::editHeight);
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

// ---- a stored feeding ----

void frmAddDiet::showForEdit(const diet::StoredFeeding& feeding, int option)
{
    const ProgramWrite writing(*this);
    publicVar.editmode = true;
    setMode(Mode::Edit);
    retainCboIndex = option;
    // The feeding's own animal, whichever animal is current: the edit face
    // shows no list that would name her.
    setWindowTitle(language::gl(QStringLiteral("Edit Diet"))
                   + (feeding.animalName.isEmpty() ? QString() : QStringLiteral(" - ") + feeding.animalName));
    txtId->setText(feeding.id);
    // Only "1" to "7" name a day: any other stored day shows none.
    showText(cboDay, mysystem::extendDay(QString::number(feeding.form.day)));
    showText(cboHour, feeding.form.hour);
    showText(cboMinutes, feeding.form.minutes);
    txtDiet->setPlainText(feeding.form.feed);
    forgetChanges();
}

diet::FeedingForm frmAddDiet::shownFeeding() const
{
    return {chosenDay(), cboHour->currentText(), cboMinutes->currentText(), txtDiet->toPlainText()};
}
