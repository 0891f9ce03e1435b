#include "windows/shows/frmaddawards.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/animal.h"
#include "data/dataconnect.h"
#include "data/publicvar.h"
#include "data/showresults.h"
#include "widgets/menuaddedit.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"
#include "windows/editwindows/tablistowner.h"
#include "windows/layout/layoutbuilder.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenu>

using editwindows::TabList;

namespace {

QString gl(const char* text)
{
    return language::gl(QString::fromUtf8(text));
}

// The main window reloads its animal page through what every record window
// asks of it, not through its class.
void refreshMainPage()
{
    if (auto* lists = dynamic_cast<editwindows::TabListOwner*>(mysystem::mainWindow()))
        lists->refillTabList(TabList::Individual, 0);
}

// The animal's stored awards and notes text, unescaped.
QString storedNotes(const QString& id)
{
    const auto row = dataConnect::GetRecordset(QStringLiteral("SELECT id, notes FROM tree WHERE id = ?"), {id});
    return dataConnect::GetFieldString(row.get(), QStringLiteral("notes"));
}

} // namespace

frmaddAwards::frmaddAwards()
{
    setObjectName(QStringLiteral("frmaddAwards"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    connect(cmdSave, &QPushButton::clicked, this, &frmaddAwards::cmdSave_Action);
    connect(txtNotes, &QWidget::customContextMenuRequested, this, &frmaddAwards::showNotesMenu);
    lblAddHealthDirections->setText(gl("Add Award below. Click Save when done."));
    textFit::fitText(lblAddHealthDirections, textFit::smallestTextSize);
}

frmaddAwards::~frmaddAwards() = default;

QPointer<frmaddAwards>& frmaddAwards::sharedSlot()
{
    static QPointer<frmaddAwards> window;
    return window;
}

frmaddAwards* frmaddAwards::sharedIfOpen()
{
    return sharedSlot();
}

frmaddAwards* frmaddAwards::openForCurrentAnimal()
{
    if (frmaddAwards* open = sharedIfOpen()) open->close();
    publicVar.editmode = false;
    auto* window = new frmaddAwards; // deletes itself when closed
    sharedSlot() = window;
    mysystem::centreMe(window, false);
    const Animal* animal = publicVar.A.get();
    if (!animal || animal->name.isEmpty()) return window;
    window->setWindowTitle(gl("Edit Awards"));
    window->picName->txtName->setText(animal->titleName);
    window->picName->txtId->setText(animal->id);
    window->txtNotes->setPlainText(storedNotes(animal->id));
    return window;
}

void frmaddAwards::buildControls()
{
    menu_ = MenuAddEdit::attachTo(this);
    setWindowTitle(QStringLiteral("Add Notes"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    setCentralWidget(content);
    content->setFixedSize(awardswindow::designWidth, awardswindow::designHeight);
    // The window takes the size of its menu bar and content and keeps it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    builder_ = std::make_unique<layout::Builder>(this, content);
    builder_->build(awardswindow::controls(), {});
    builder_->applyTabOrder();
    const layout::ControlRegistry& controls = builder_->registry();
    OSTREVANE_AWARDS_CONTROLS(OSTREVANE_BIND_CONTROL)
    picName->findSex.clear();
    picName->listMine = false;
    picName->multiselect = false;
    txtNotes->setFrameShape(QFrame::NoFrame);
    txtNotes->setTabChangesFocus(true);
    txtNotes->setContextMenuPolicy(Qt::CustomContextMenu);
    applyTextSize();
}

void frmaddAwards::applyTextSize()
{
    language::setLanguageAndFontSize(this);
    for (QObject* object : builder_->registry().inCreationOrder())
        if (auto* control = qobject_cast<QWidget*>(object)) textFit::fitText(control, textFit::smallestTextSize);
}

// Cut, Copy, Paste and Select All of the window's own Edit menu.
void frmaddAwards::showNotesMenu(const QPoint& position)
{
    QMenu menu(txtNotes);
    menu.addActions({menu_->EditCut, menu_->EditCopy, menu_->EditPaste, menu_->EditSelectAll});
    menu.exec(txtNotes->mapToGlobal(position));
}

void frmaddAwards::cmdSave_Action()
{
    if (UpdateRecord()) return;
    messages::msgBox(gl("Record failed to update"));
}

// The animal counts by its id: a typed name names no row.
bool frmaddAwards::UpdateRecord()
{
    const QString id = picName->txtId->text().trimmed();
    if (id.isEmpty() || picName->txtName->text().isEmpty()) {
        messages::msgBox(gl("Please choose a name from the list."));
        return false;
    }
    if (!publicVar.db) return false;
    const showresults::Outcome outcome = showresults::saveAwards(*publicVar.db, id, txtNotes->toPlainText());
    if (!outcome.written()) return false;
    close();
    // The current animal shows the text, whichever animal it went to.
    if (publicVar.A) publicVar.A->setAnimal(publicVar.A->id, true);
    refreshMainPage();
    return true;
}

void frmaddAwards::closeEvent(QCloseEvent* event)
{
    if (!closingStepsDone_) {
        closingStepsDone_ = true;
        // Released at once: the next opener makes a fresh window even before
        // this one's deletion comes round.
        if (sharedSlot() == this) sharedSlot() = nullptr;
        publicVar.editmode = false;
        refreshMainPage();
    }
    QMainWindow::closeEvent(event);
}
