#include "windows/settings/frmsettings.h"

#include "windows/settings/layout/tables.h"
#include "windows/settings/settingshelp.h"
#include "widgets/designscroll.h"
#include "widgets/menuaddedit.h"
#include "widgets/textfit.h"
#include "widgets/windowplacement.h"

#include <QCloseEvent>
#include <QHash>
#include <QLayout>
#include <QMenu>

QPointer<frmSettings>& frmSettings::slot()
{
    static QPointer<frmSettings> window;
    return window;
}

frmSettings* frmSettings::instance()
{
    // Owned by the main window when there is one, so it goes when that closes.
    if (!slot()) slot() = new frmSettings(mysystem::mainWindow());
    return slot();
}

frmSettings* frmSettings::existing()
{
    return slot();
}

frmSettings::frmSettings(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmSettings"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    connectHandlers();
    Event_Open();
}

frmSettings::~frmSettings() = default;

const layout::ControlRegistry& frmSettings::controls() const
{
    return builder_->registry();
}

// The frame, the menu bar and the controls of the layout tables.
void frmSettings::buildControls()
{
    menu_ = MenuAddEdit::attachTo(this);
    setWindowTitle(QStringLiteral("Settings"));
    // A dialog of its own: the other windows stay usable, the close box is
    // its only title-bar button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* content = new QWidget(this);
    content->setObjectName(QLatin1String(mysystem::designAreaName));
    setCentralWidget(content);
    content->setFixedSize(settings::layout::designWidth, settings::layout::designHeight);
    // The window takes the size of its menu bar and content and keeps it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    builder_ = std::make_unique<layout::Builder>(this, content);
    builder_->build(settings::layout::allControls(), {});
    builder_->applyTabOrder();
    const layout::ControlRegistry& controls = builder_->registry();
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

void frmSettings::closeEvent(QCloseEvent* event)
{
    Event_Close();
    QMainWindow::closeEvent(event);
}
