// The show result window: building it, its openers, its open and close steps.
#include "windows/shows/frmaddshow.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "data/animal.h"
#include "data/dataconnect.h"
#include "data/lookups.h"
#include "data/publicvar.h"
#include "widgets/choiceboxes.h"
#include "widgets/formhelpers.h"
#include "widgets/menuaddedit.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"
#include "windows/editwindows/tablistowner.h"
#include "windows/layout/layoutbuilder.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QLayout>
#include <QMenu>

using editwindows::TabList;

namespace {

QString gl(const char* text)
{
    return language::gl(QString::fromUtf8(text));
}

// The main window holds the Shows list; the window reaches it through what
// every record window asks of it, not through its class.
editwindows::TabListOwner* mainLists()
{
    return dynamic_cast<editwindows::TabListOwner*>(mysystem::mainWindow());
}

} // namespace

frmAddShow::frmAddShow()
{
    setObjectName(QStringLiteral("frmAddShow"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    connectHandlers();
    Event_Open();
}

frmAddShow::~frmAddShow() = default;

QPointer<frmAddShow>& frmAddShow::sharedSlot()
{
    static QPointer<frmAddShow> window;
    return window;
}

frmAddShow* frmAddShow::sharedIfOpen()
{
    return sharedSlot();
}

frmAddShow* frmAddShow::freshWindow(Mode mode)
{
    // The open window's closing steps lower the edit flag: the new window
    // reads it after them.
    if (frmAddShow* open = sharedIfOpen()) open->close();
    publicVar.editmode = mode == Mode::Edit;
    auto* window = new frmAddShow; // deletes itself when closed
    sharedSlot() = window;
    return window;
}

// ---- the openers ----

frmAddShow* frmAddShow::openForAdd()
{
    frmAddShow* window = freshWindow(Mode::Add);
    window->setWindowTitle(gl("Add Show"));
    if (const Animal* animal = publicVar.A.get()) {
        window->picName->txtName->setText(animal->titleName);
        window->picName->txtId->setText(animal->id);
    }
    mysystem::centreMe(window, false);
    return window;
}

frmAddShow* frmAddShow::openForEdit(const QString& id)
{
    frmAddShow* window = freshWindow(Mode::Edit);
    mysystem::centreMe(window, false);
    window->fillFromRow(id);
    return window;
}

// ---- building ----

void frmAddShow::buildControls()
{
    menu_ = MenuAddEdit::attachTo(this);
    setWindowTitle(QStringLiteral("Add Show Result"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    setCentralWidget(content);
    content->setFixedSize(showwindow::designWidth, showwindow::designHeight);
    // The window takes the size of its menu bar and content and keeps it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    builder_ = std::make_unique<layout::Builder>(this, content);
    builder_->build(showwindow::controls(), {});
    builder_->applyTabOrder();
    const layout::ControlRegistry& controls = builder_->registry();
    OSTREVANE_SHOW_CONTROLS(OSTREVANE_BIND_CONTROL)
    picName->findSex.clear();
    picName->listMine = false;
    picName->multiselect = false;
    // Typed texts are the user's, never new entries of a box's list.
    for (ComboBox* box : {cboShow, cboClass}) box->setInsertPolicy(QComboBox::NoInsert);
    txtAwards->setTabChangesFocus(true);
    txtAwards->setContextMenuPolicy(Qt::CustomContextMenu);
    applyTextSize();
}

// The user's language and text size; a text that outgrows its box at that
// size shrinks until it fits.
void frmAddShow::applyTextSize()
{
    language::setLanguageAndFontSize(this);
    for (QObject* object : builder_->registry().inCreationOrder())
        if (auto* control = qobject_cast<QWidget*>(object)) textFit::fitText(control, textFit::smallestTextSize);
    const QDateTime widest(QDate(2024, 12, 28), QTime(0, 0));
    textFit::fitSample(txtDate, mysystem::cShortDate(widest), textFit::smallestTextSize);
}

void frmAddShow::connectHandlers()
{
    connect(cmdSave, &QPushButton::clicked, this, &frmAddShow::cmdSave_Action);
    connect(cmdDelete, &QPushButton::clicked, this, &frmAddShow::cmdDelete_Action);
    connect(cmdAddJudge, &QPushButton::clicked, this, &frmAddShow::cmdAddJudge_Action);
    connect(btnDatePicker, &PictureButton::mouseUp, this, &frmAddShow::btnDatePicker_MouseUp);
    // The stored shows and classes are offered when a list opens; the text
    // typed stays.
    connect(cboShow, &ComboBox::mouseDown, this,
            [this] { lists::GetList(QStringLiteral("shows"), QStringLiteral("show"), cboShow); });
    connect(cboClass, &ComboBox::mouseDown, this,
            [this] { lists::GetList(QStringLiteral("shows"), QStringLiteral("class"), cboClass); });
    connect(txtAwards, &QWidget::customContextMenuRequested, this, &frmAddShow::showAwardsMenu);
}

// ---- opening ----

void frmAddShow::Event_Open()
{
    if (editwindows::TabListOwner* lists = mainLists()) retainCboIndex = lists->optionIndex(QStringLiteral("cboShowOptions"));
    txtDate->setToolTip(gl("Enter the date in the same format as your system Short Date") + QLatin1Char('\n')
                        + gl("for example - ") + mysystem::cShortDate(QDateTime::currentDateTime()));
    mode_ = publicVar.editmode ? Mode::Edit : Mode::Add;
    cmdDelete->setVisible(mode_ == Mode::Edit);
    cmdSave->setText(gl(mode_ == Mode::Edit ? "Update" : "Save"));
}

// The Edit opener's fill: the stored row in the fields.
void frmAddShow::fillFromRow(const QString& id)
{
    const auto row = dataConnect::GetRecordset(QStringLiteral("SELECT * FROM shows WHERE id = ?"), {id});
    const auto shown = [&row](const char* column) {
        return dataConnect::GetFieldString(row.get(), QString::fromLatin1(column));
    };
    txtID->setText(id);
    const QString animal = dataConnect::GetFieldString(row.get(), QStringLiteral("nameId"), true);
    picName->txtId->setText(animal);
    picName->txtName->setText(dataConnect::getName(animal, QStringLiteral("bracketTitleName")));
    cboShow->setEditText(shown("show"));
    cboClass->setEditText(shown("class"));
    txtCompetitorNumber->setText(shown("competitorNum"));
    picJudge->txtName->setText(shown("judge"));
    txtPlace->setText(shown("place"));
    txtPoints->setText(shown("points"));
    txtAwards->setPlainText(shown("awards"));
    txtDate->setText(mysystem::convSqlToShortDate(dataConnect::GetFieldString(row.get(), QStringLiteral("showDate"))));
}

// ---- the smaller handlers ----

void frmAddShow::btnDatePicker_MouseUp()
{
    mysystem::setDatePicker(txtDate);
}

// Cut, Copy, Paste and Select All of the window's own Edit menu.
void frmAddShow::showAwardsMenu(const QPoint& position)
{
    QMenu menu(txtAwards);
    menu.addActions({menu_->EditCut, menu_->EditCopy, menu_->EditPaste, menu_->EditSelectAll});
    menu.exec(txtAwards->mapToGlobal(position));
}

// ---- closing ----

void frmAddShow::closeEvent(QCloseEvent* event)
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

void frmAddShow::runClosingSteps()
{
    publicVar.editmode = false;
    editwindows::TabListOwner* lists = mainLists();
    if (!lists) return;
    lists->refillTabList(TabList::Shows, retainCboIndex);
    lists->clearTabRowId(TabList::Shows);
}
