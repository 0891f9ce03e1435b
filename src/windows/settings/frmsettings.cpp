#include "windows/settings/frmsettings.h"

#include "windows/settings/layout/tables.h"
#include "windows/settings/settingshelp.h"
#include "windows/editwindows/unsavedinput.h"
#include "widgets/designscroll.h"
#include "widgets/menuaddedit.h"
#include "widgets/textfit.h"
#include "widgets/windowplacement.h"

#include <QCloseEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>

namespace {

// The pages' tables in one, made once.
const std::vector<layout::ControlSpec>& settingsControls()
{
    static const std::vector<layout::ControlSpec> controls = settings::layout::allControls();
    return controls;
}

const toolwindow::Spec settingsSpec{
    .name = toolwindow::toolWindows("frmSettings"),
    .title = "Settings",
    .layout = settingsControls,
    .designWidth = settings::layout::designWidth,
    .designHeight = settings::layout::designHeight,
    // The window takes the size of its menu bar and content and keeps it.
    .content = toolwindow::Content::Fixed,
    // Let go of when it is deleted, after its close.
    .release = toolwindow::Release::OnDelete,
    // A dialog of its own: the other windows stay usable, the close box is
    // its only title-bar button.
    .flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
};

} // namespace

frmSettings* frmSettings::instance(std::shared_ptr<Herd> herd)
{
    // Owned by the main window when there is one, so it goes when that closes.
    return sharedWindow(herd, [&herd] { return new frmSettings(std::move(herd), mysystem::mainWindow()); });
}

frmSettings* frmSettings::existing()
{
    return windowIfOpen();
}

frmSettings::frmSettings(std::shared_ptr<Herd> herd, QWidget* parent)
    : ToolWindow(settingsSpec, std::move(herd), parent)
{
    bindControls();
    connectHandlers();
    Event_Open();
}

frmSettings::~frmSettings() = default;

// The controls of the layout tables.
void frmSettings::bindControls()
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_SETTINGS_CONTROLS(OSTREVANE_BIND_CONTROL)
    // The titles the hover help writes are longer than the design's title
    // box: the title spans the help panel's width, as the text below does.
    lblHelpTitle->resize(lblHelp->width(), lblHelpTitle->height());
    // The design's frames carry their caption on the top line, with the
    // first row just below it.
    for (QGroupBox* frame : {static_cast<QGroupBox*>(fmeHeat), static_cast<QGroupBox*>(fmeBirth)}) {
        frame->setStyleSheet(QStringLiteral(
            "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.6em; }"
            "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 8px; padding: 0 3px; }"));
    }
}

void frmSettings::connectHandlers()
{
    const auto onClick = [this](QPushButton* button, void (frmSettings::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    onClick(cmdSave, &frmSettings::cmdSave_Action);
    onClick(btnSuggest, &frmSettings::btnSuggest_Action);
    onClick(btnClear, &frmSettings::btnClear_Action);
    onClick(btnBreedList, &frmSettings::btnBreedList_Action);
    onClick(btnColors, &frmSettings::btnColors_Action);
    onClick(btnDeleteBreeds, &frmSettings::btnDeleteBreeds_Action);
    onClick(btnDeleteColors, &frmSettings::btnDeleteColors_Action);
    onClick(cmdUseDefault, &frmSettings::cmdUseDefault_Action);
    onClick(cmdFindBackup, &frmSettings::cmdFindBackup_Action);
    onClick(cmdBackupDefault, &frmSettings::cmdBackupDefault_Action);
    onClick(cmdBackupViewFolder, &frmSettings::cmdBackupViewFolder_Action);
    // Also when code sets them: the loading and the species presets.
    connect(chkUseFileLists, &QCheckBox::toggled, this, [this] { chkUseFileLists_Action(); });
    connect(cboAnimal, &QComboBox::currentTextChanged, this, [this] { cboAnimal_Change(); });
    txtCustomDetails->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(txtCustomDetails, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (txtCustomDetails_ConstructContextualMenu(menu, at.x(), at.y()))
            menu->popup(txtCustomDetails->viewport()->mapToGlobal(at));
        else
            delete menu;
    });
    connectHoverHelp();
}

namespace {

// The window's one watcher of pointer moves: every control with a help, with
// the parts it is made of (a combo box's text field, a text area's page, the
// logo chooser's button and well), shows that control's help.
class HoverHelpFilter : public QObject {
public:
    HoverHelpFilter(frmSettings* window, const layout::ControlRegistry& controls) : QObject(window), window_(window)
    {
        for (QObject* object : controls.inCreationOrder()) {
            auto* control = qobject_cast<QWidget*>(object);
            if (!control || !settingsHelp::helpOf(control->objectName())) continue;
            watch(control, control->objectName());
            for (QWidget* part : control->findChildren<QWidget*>()) {
                // A window of its own (a combo box's list) is no part of the control.
                if (!part->isWindow()) watch(part, control->objectName());
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) {
            const auto found = owners_.constFind(watched);
            if (found != owners_.constEnd()) window_->showHoverHelp(*found);
        }
        return false;
    }

private:
    void watch(QWidget* widget, const QString& control)
    {
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
        owners_.insert(widget, control);
    }

    frmSettings* window_;
    QHash<const QObject*, QString> owners_;
};

} // namespace

void frmSettings::connectHoverHelp()
{
    new HoverHelpFilter(this, controls());
}

bool frmSettings::mayLetGoOfTyping()
{
    if (typingLetGo_ || form() == opened_) return true;
    if (!editwindows::mayDiscardUnsavedInput(*this)) return false;
    typingLetGo_ = true;
    return true;
}

void frmSettings::keepTyping()
{
    typingLetGo_ = false;
}

// Every close asks before typed settings go, as the record windows do: the
// title bar's button, Quit, a change of the open file. A window never shown
// holds nothing the user typed.
void frmSettings::closeEvent(QCloseEvent* event)
{
    if (isVisible() && !mayLetGoOfTyping()) {
        event->ignore();
        return;
    }
    Event_Close();
    ToolWindow::closeEvent(event);
}

// Escape closes the window as its title bar's button does (asking first
// where typing would be lost), as in the record windows. A popup open in the
// window takes its own Escape first.
void frmSettings::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    ToolWindow::keyPressEvent(event);
}
