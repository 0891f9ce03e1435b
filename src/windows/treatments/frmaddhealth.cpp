// The health notes window: its opener, its open and close steps, saving and
// the notes' context menu.
#include "windows/treatments/frmaddhealth.h"
#include "data/errorlog.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/validate.h"
#include "data/animal.h"
#include "data/dataconnect.h"
#include "data/lookups.h"
#include "data/publicvar.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/menuaddedit.h"
#include "widgets/namechooser.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"
#include "windows/treatments/healthnotesevents.h"
#include "windows/treatments/healthnoteslayout.h"

#include <QCloseEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

#include <exception>

namespace {

QString gl(const char* text)
{
    return language::gl(QString::fromLatin1(text));
}

// The stored form of the notes; empty notes are stored as an empty text.
QString storedNotes(const QString& text)
{
    const QString stored = validate::rma(text);
    return stored.isNull() ? QStringLiteral("") : stored;
}

} // namespace

frmAddHealth::frmAddHealth()
{
    setObjectName(QStringLiteral("frmAddHealth"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    connect(cmdSave, &QPushButton::clicked, this, &frmAddHealth::cmdSave_Action);
    connect(txtHealth, &QWidget::customContextMenuRequested, this, &frmAddHealth::showContextMenu);
    Event_Open();
}

frmAddHealth::~frmAddHealth() = default;

QPointer<frmAddHealth>& frmAddHealth::sharedSlot()
{
    static QPointer<frmAddHealth> window;
    return window;
}

frmAddHealth* frmAddHealth::sharedIfOpen()
{
    return sharedSlot();
}

// ---- the opener ----

frmAddHealth* frmAddHealth::editHealth()
{
    if (frmAddHealth* open = sharedIfOpen()) open->close();
    else runClosingSteps(); // what closing a window would have done
    publicVar.editmode = false;
    auto* window = new frmAddHealth; // deletes itself when closed
    sharedSlot() = window;
    mysystem::centreMe(window, false);
    const Animal* animal = publicVar.A.get();
    if (animal && !animal->name.isEmpty()) window->editAnimal(animal->id);
    return window;
}

void frmAddHealth::editAnimal(const QString& id)
{
    try {
        setWindowTitle(gl("Edit Health Notes"));
        publicVar.editmode = true;
        const auto row = dataConnect::GetRecordset(QStringLiteral("SELECT id, name, health FROM tree WHERE id = ?"), {id});
        picName->setChosen(dataConnect::getName(id, QStringLiteral("titleName")), id);
        txtHealth->setPlainText(dataConnect::GetFieldString(row.get(), QStringLiteral("health")));
    } catch (const std::exception& error) {
        // The window stays as far as it was filled.
        Error::writeErrorLog(QStringLiteral("frmAddHealth.editAnimal"), QString::fromUtf8(error.what()));
    }
}

// ---- building and opening ----

void frmAddHealth::buildControls()
{
    menu_ = MenuAddEdit::attachTo(this);
    setWindowTitle(QStringLiteral("Add Health Notes"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    setCentralWidget(content);
    content->setFixedSize(healthnotes::layout::designWidth, healthnotes::layout::designHeight);
    // The window takes the size of its menu bar and content and keeps it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    builder_ = std::make_unique<layout::Builder>(this, content);
    builder_->build(healthnotes::layout::healthNotesControls(), {});
    builder_->applyTabOrder();
    const layout::ControlRegistry& controls = builder_->registry();
    OSTREVANE_HEALTH_NOTES_CONTROLS(OSTREVANE_BIND_CONTROL)
    txtHealth->setTabChangesFocus(true);
    txtHealth->setContextMenuPolicy(Qt::CustomContextMenu);
}

void frmAddHealth::Event_Open()
{
    try {
        language::setLanguageAndFontSize(this);
        lblAddHealthDirections->setText(gl("Add health notes below. Click Save when done."));
        // A text that outgrows its box at a large size shrinks until it fits.
        for (QObject* object : builder_->registry().inCreationOrder())
            if (auto* control = qobject_cast<QWidget*>(object); control && language::usesStandardFont(control))
                textFit::fitText(control, textFit::smallestTextSize);
    } catch (const std::exception& error) {
        // The window opens all the same.
        Error::writeErrorLog(QStringLiteral("frmAddHealth.Event_Open"), QString::fromUtf8(error.what()));
    }
}

// ---- saving ----

bool frmAddHealth::UpdateRecord()
{
    try {
        const QString id = picName->txtId->text();
        if (id.isEmpty()) {
            messages::msgBox(gl("Please choose a name from the list."));
            return false;
        }
        const auto row = dataConnect::GetRecordset(QStringLiteral("SELECT id, health FROM tree WHERE id = ?"), {id});
        if (!row || !row->edit()) return false;
        if (!row->setValue(QStringLiteral("health"), storedNotes(txtHealth->toPlainText()))) return false;
        // A refused write has shown its own message.
        if (!dataConnect::UpdateEdits(row.get(), false)) return false;
        close();
        Q_EMIT HealthNotesEvents::instance().notesSaved(id);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void frmAddHealth::cmdSave_Action()
{
    if (!UpdateRecord()) messages::msgBox(gl("Record failed to update"));
}

// ---- the notes' context menu ----

bool frmAddHealth::txtHealth_ConstructContextualMenu(QMenu* menu)
{
    if (!menu || !menu_) return false;
    menu->addActions({menu_->EditCut, menu_->EditCopy, menu_->EditPaste, menu_->EditSelectAll});
    return true;
}

void frmAddHealth::showContextMenu(const QPoint& at)
{
    // The edit items act on the focused text: the notes.
    txtHealth->setFocus(Qt::PopupFocusReason);
    auto* menu = new QMenu(txtHealth);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!txtHealth_ConstructContextualMenu(menu)) {
        delete menu;
        return;
    }
    menu->popup(txtHealth->viewport()->mapToGlobal(at));
}

// ---- closing ----

void frmAddHealth::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (closing_) return;
    closing_ = true;
    if (sharedSlot() == this) sharedSlot() = nullptr;
    // The reload below closes the other windows; this one is closing already.
    runClosingSteps();
}

void frmAddHealth::runClosingSteps()
{
    publicVar.editmode = false;
    Q_EMIT HealthNotesEvents::instance().sectionReloadRequested();
}
