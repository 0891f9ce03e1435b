// Opening the settings window: its lists, help panel and species icon, and
// every setting loaded from the settings record into its control.

#include "windows/settings/frmsettings.h"

#include "base/builtinpictures.h"
#include "base/darkmode.h"
#include "base/language.h"
#include "base/mysystem_numbers.h"
#include "base/textnumbers.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/choiceboxes.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"
#include "windows/settings/settingshelp.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

using language::gl;

void setTextColour(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

// Labels stacked in one column (same parent and page, same aligned edge)
// share the smallest size any of them needed to fit, so a column reads evenly.
void evenLabelColumns(const layout::ControlRegistry& made)
{
    struct Column {
        const layout::ControlSpec* first;
        int edge;
        std::vector<QLabel*> labels;
    };
    std::vector<Column> columns;
    for (QObject* object : made.inCreationOrder()) {
        auto* label = qobject_cast<QLabel*>(object);
        const layout::ControlSpec* spec = made.spec(object->objectName());
        if (!label || !spec || !spec->parent[0]) continue;
        const int edge = spec->props.align == layout::Align::Right ? spec->left + spec->width : spec->left;
        const auto sameColumn = [&](const Column& c) {
            return QLatin1String(c.first->parent) == QLatin1String(spec->parent) && c.first->page == spec->page
                   && c.first->props.align == spec->props.align && std::abs(c.edge - edge) <= 1;
        };
        auto column = std::find_if(columns.begin(), columns.end(), sameColumn);
        if (column == columns.end()) column = columns.insert(columns.end(), Column{spec, edge, {}});
        column->labels.push_back(label);
    }
    for (const Column& column : columns) {
        int smallest = std::numeric_limits<int>::max();
        for (const QLabel* label : column.labels) smallest = std::min(smallest, label->font().pointSize());
        for (QLabel* label : column.labels) {
            QFont font = label->font();
            font.setPointSize(smallest);
            label->setFont(font);
        }
    }
}

// The slider's position for a stored picture size: 320 for none, else the
// number the text starts with, the fraction dropped.
int pictureSize(const QString& stored)
{
    if (stored.isEmpty()) return 320;
    const double size = std::trunc(textnumbers::plainReading(stored));
    return static_cast<int>(std::clamp(size, -1.0e9, 1.0e9));
}

} // namespace

void frmSettings::Event_Open()
{
    if (darkmode::isDark()) {
        setTextColour(lblHelp, Qt::white);
        setTextColour(lblHelpTitle, Qt::white);
    }
    if (chkUseFileLists->isChecked()) {
        btnColors->setEnabled(true);
        btnBreedList->setEnabled(true);
    }
    // The design boxes are small for the standard size in this platform's
    // fonts: a text that outgrows its box shrinks until it fits.
    finishFrame();
    evenLabelColumns(controls());
    helpTitleSize_ = lblHelpTitle->font().pointSize();
    if (const User* user = herdSettings()) {
        cvsAnimalType->setPicture(displayGraphics::getIcon(user->animalType));
        lists::fillCountries(cboCountry);
        lists::fillAnimals(cboAnimal);
        Open_LoadWeightMeasures();
        setDefaultBackupPath();
        displayDirectionMessages();
        Open_fillUserDetails();
    }
    // What the user changes from here on is asked about at the close.
    opened_ = form();
}

void frmSettings::Event_Close()
{
    publicVar.editmode = false;
}

void frmSettings::Open_LoadWeightMeasures()
{
    // Stored values as they stand, whatever the user's language.
    cboWeightMeasure->addItems(
        {QStringLiteral("kilograms"), QStringLiteral("grams"), QStringLiteral("pounds and ounces"), QStringLiteral("ounces")});
}

void frmSettings::displayDirectionMessages()
{
    showHelp(gl("Need help?"), gl("Move your mouse over any box to view help here."));
}

void frmSettings::Open_fillUserDetails()
{
    const User* user = herdSettings();
    if (!user) return;
    for (const settingsForm::Setting& setting : settingsForm::settings()) loadSetting(setting, *user);
    // The check box's handler ran if the loading changed it; a box loaded
    // as it stood leaves the buttons to this.
    chkUseFileLists_Action();
}

void frmSettings::loadSetting(const settingsForm::Setting& setting, const User& user)
{
    using settingsForm::Load;
    QObject* control = controls().find(QString::fromLatin1(setting.control));
    const QString value = setting.property ? user.*setting.property : QString();
    switch (setting.load) {
    case Load::Text:
    case Load::Switch:
        showValue(control, value);
        break;
    case Load::Word:
        showValue(control, value.isEmpty() ? gl(setting.defaultWord) : value);
        break;
    case Load::Number:
        showValue(control, QString::number(user.lifeYears));
        break;
    case Load::Size:
        if (auto* slider = qobject_cast<QSlider*>(control)) slider->setValue(pictureSize(value));
        break;
    case Load::Folder:
        if (value.isEmpty()) setDefaultBackupPath();
        else if (auto* field = qobject_cast<QLineEdit*>(control)) field->setText(value);
        break;
    case Load::CalendarFlag:
        if (auto* box = qobject_cast<QCheckBox*>(control)) box->setChecked(publicVar.showCalendarOnStartup);
        break;
    }
}

void frmSettings::showValue(QObject* control, const QString& value)
{
    if (auto* combo = qobject_cast<QComboBox*>(control)) combo->setEditText(value);
    else if (auto* area = qobject_cast<QTextEdit*>(control)) area->setPlainText(value);
    else if (auto* field = qobject_cast<QLineEdit*>(control)) field->setText(value);
    else if (auto* box = qobject_cast<QCheckBox*>(control)) box->setChecked(mysystem::CBool(value));
}

void frmSettings::setDefaultBackupPath()
{
    txtBackupPath->setText(QDir::toNativeSeparators(publicVar.VelmoranFolder));
}

void frmSettings::cboAnimal_Change()
{
    cvsAnimalType->setPicture(displayGraphics::getIcon(cboAnimal->currentText()));
}

// The list-file buttons follow the switch; the delete buttons beside them
// stay as they are.
void frmSettings::chkUseFileLists_Action()
{
    const bool on = chkUseFileLists->isChecked();
    btnColors->setEnabled(on);
    btnBreedList->setEnabled(on);
}

void frmSettings::showHelp(const QString& title, const QString& text)
{
    // Each title starts from the panel's size and shrinks only as far as it
    // must; the same title again keeps the size it was given.
    if (title != lblHelpTitle->text()) {
        QFont font = lblHelpTitle->font();
        font.setPointSize(helpTitleSize_);
        lblHelpTitle->setFont(font);
        lblHelpTitle->setText(title);
        textFit::fitText(lblHelpTitle, textFit::smallestTextSize);
    }
    lblHelp->setText(text);
}

void frmSettings::showHoverHelp(const QString& control)
{
    if (const settingsHelp::Help* help = settingsHelp::helpOf(control))
        showHelp(settingsHelp::titleOf(*help), settingsHelp::textOf(*help));
}

void frmSettings::helpCustomFields()
{
    showHoverHelp(QString::fromLatin1(settingswindow::settingsControls("txtCustomName1")));
}
