#include "windows/settings/frmsettings.h"

#include "windows/settings/layout/tables.h"
#include "widgets/menuaddedit.h"
#include "widgets/mousemoves.h"
#include "widgets/textfit.h"
#include "widgets/windowplacement.h"

#include <QCloseEvent>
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
    content->setObjectName(QStringLiteral("content"));
    setCentralWidget(content);
    content->setFixedSize(settings::layout::designWidth, settings::layout::designHeight);
    // The window takes the size of its menu bar and content and keeps it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    builder_ = std::make_unique<layout::Builder>(this, content);
    builder_->build(settings::layout::allControls(), {});
    builder_->applyTabOrder();
    const layout::ControlRegistry& controls = builder_->registry();
    OSTREVANE_SETTINGS_CONTROLS(OSTREVANE_BIND_CONTROL)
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
        QMenu* menu = txtCustomDetails->createStandardContextMenu(at);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (txtCustomDetails_ConstructContextualMenu(menu, at.x(), at.y()))
            menu->popup(txtCustomDetails->viewport()->mapToGlobal(at));
        else
            delete menu;
    });
    connectHoverHelp();
}

void frmSettings::connectHoverHelp()
{
    struct Hover {
        QWidget* control;
        void (frmSettings::*handler)();
    };
    const Hover hovers[] = {
        {txtStud, &frmSettings::txtStud_MouseMove},
        {txtBreeder, &frmSettings::txtBreeder_MouseMove},
        {txtStudNum, &frmSettings::txtStudNum_MouseMove},
        {txtEmail, &frmSettings::txtEmail_MouseMove},
        {txtPhone, &frmSettings::txtPhone_MouseMove},
        {txtOrganisation, &frmSettings::txtOrganisation_MouseMove},
        {txtMale, &frmSettings::txtMale_MouseMove},
        {txtFemale, &frmSettings::txtFemale_MouseMove},
        {txtMother, &frmSettings::txtMother_MouseMove},
        {txtFather, &frmSettings::txtFather_MouseMove},
        {cboWeightMeasure, &frmSettings::cboWeightMeasure_MouseMove},
        {btnSuggest, &frmSettings::btnSuggest_MouseMove},
        {btnClear, &frmSettings::btnClear_MouseMove},
        {cboCountry, &frmSettings::cboCountry_MouseMove},
        {txtlifeYears, &frmSettings::txtlifeYears_MouseMove},
        {chkStorePicture, &frmSettings::chkStorePicture_MouseMove},
        {sldQuality, &frmSettings::sldQuality_MouseMove},
        {chkBackup, &frmSettings::chkBackup_MouseMove},
        {txtProestrus, &frmSettings::txtProestrus_MouseMove},
        {txtEstrus, &frmSettings::txtEstrus_MouseMove},
        {txtDiestrus, &frmSettings::txtDiestrus_MouseMove},
        {txtAnestrus, &frmSettings::txtAnestrus_MouseMove},
        {txtCustomEventName, &frmSettings::txtCustomEventName_MouseMove},
        {txtGestation, &frmSettings::txtGestation_MouseMove},
        {txtCheckPregnant, &frmSettings::txtCheckPregnant_MouseMove},
        {txtNestBox, &frmSettings::txtNestBox_MouseMove},
        {txtRebreed, &frmSettings::txtRebreed_MouseMove},
        {txtWean, &frmSettings::txtWean_MouseMove},
        {txtCustomEventInterval, &frmSettings::txtCustomEventInterval_MouseMove},
        {txtRemoveMale, &frmSettings::txtRemoveMale_MouseMove},
        {chkEggLayer, &frmSettings::chkEggLayer_MouseMove},
        {chkAutoSave, &frmSettings::chkAutoSave_MouseMove},
        {chkShowMonths, &frmSettings::chkShowMonths_MouseMove},
        {chkUseFileLists, &frmSettings::chkUseFileLists_MouseMove},
        {btnBreedList, &frmSettings::btnBreedList_MouseMove},
        {btnColors, &frmSettings::btnColors_MouseMove},
        {cmdUseDefault, &frmSettings::cmdUseDefault_MouseMove},
        {txtCustomDetails, &frmSettings::txtCustomDetails_MouseMove},
        {logoChooser1, &frmSettings::logoChooser1_MouseMove},
        {cboAnimal, &frmSettings::cboAnimal_MouseMove},
        {chkSwapParents, &frmSettings::chkSwapParents_MouseMove},
        {chkshowCalendar, &frmSettings::chkshowCalendar_MouseMove},
        {cmdFindBackup, &frmSettings::cmdFindBackup_MouseMove},
        {cmdBackupDefault, &frmSettings::cmdBackupDefault_MouseMove},
        {cmdBackupViewFolder, &frmSettings::cmdBackupViewFolder_MouseMove},
        {txtCustomName1, &frmSettings::txtCustomName_MouseMove},
        {txtCustomName2, &frmSettings::txtCustomName_MouseMove},
        {txtCustomName3, &frmSettings::txtCustomName_MouseMove},
        {txtCustomName4, &frmSettings::txtCustomName_MouseMove},
        {txtCustomName5, &frmSettings::txtCustomName_MouseMove},
        {txtCustomName6, &frmSettings::txtCustomName_MouseMove},
        {txtCustomName7, &frmSettings::txtCustomName_MouseMove},
        {txtCustomName8, &frmSettings::txtCustomName_MouseMove},
        {txtCustomName9, &frmSettings::txtCustomName_MouseMove},
        {txtCustomName10, &frmSettings::txtCustomName_MouseMove},
        {txtCustomName11, &frmSettings::txtCustomName_MouseMove},
        {txtCustomName12, &frmSettings::txtCustomName_MouseMove},
        {txtCustomName13, &frmSettings::txtCustomName_MouseMove},
        {txtCustomName14, &frmSettings::txtCustomName_MouseMove},
        {txtCustomName15, &frmSettings::txtCustomName_MouseMove},
    };
    for (const Hover& hover : hovers) {
        const auto handler = hover.handler;
        mouseMoves::follow(hover.control, [this, handler](int, int) { (this->*handler)(); });
    }
}

void frmSettings::closeEvent(QCloseEvent* event)
{
    Event_Close();
    QMainWindow::closeEvent(event);
}
