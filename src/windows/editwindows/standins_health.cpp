// The stand-in table of the Health section: weights.
#include "windows/editwindows/standins_sections.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "data/animal.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <array>

namespace editwindows {

namespace {

using K = ControlKind;

QString currentAnimalName()
{
    return publicVar.A ? publicVar.A->name : QString();
}

// ---- frmAddWeight ----

constexpr ControlRow weightControls[] = {
    {"lblInfo", K::Label},
    {"txtWeightID", K::TextField, "", "", 1, false},
    {"picName", K::NameChooser, "Name"},
    {"txtWeightDate", K::TextField, "Date"},
    {"txtWeightTime", K::TextField, "Time"},
    {"txtWeight", K::TextField, "Weight"},
    {"txtPounds", K::TextField, "Pounds"},
    {"txtOunces", K::TextField, "Ounces"},
    {"lblMeasure", K::Label},
    {"chkPregnant", K::Check, "Pregnant"},
    {"txtNotes", K::TextArea, "Notes"},
    {"cmdSave", K::Button, "Save"},
    {"cmdDelete", K::Button, "Delete"},
};

bool poundsAndOunces()
{
    return publicVar.U && publicVar.U->weightMeasure.contains(QLatin1String("pounds"), Qt::CaseInsensitive);
}

void prepareWeight(EditWindow& window)
{
    window.label(QStringLiteral("lblInfo"))->setText(standins::enterYour("weight"));
    window.label(QStringLiteral("lblMeasure"))->setText(publicVar.U ? publicVar.U->weightMeasure : QString());
    for (const char* part : {"txtPounds", "txtOunces"}) window.showControl(QString::fromLatin1(part), poundsAndOunces());
    window.field(QStringLiteral("txtWeightDate"))->setToolTip(standins::dateHint());
    if (window.mode() == Mode::Edit) {
        window.setWindowTitle(language::gl(QStringLiteral("Edit Weight")) + QStringLiteral(" - ") + currentAnimalName());
        return;
    }
    window.setWindowTitle(language::gl(QStringLiteral("New Weight")) + QStringLiteral(" - ") + currentAnimalName());
    const QDateTime now = QDateTime::currentDateTime();
    window.field(QStringLiteral("txtWeightDate"))->setText(mysystem::cShortDate(now));
    window.field(QStringLiteral("txtWeightTime"))->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
}

const StandInTable weight{
    .name = "frmAddWeight",
    .defaultTitle = "Add Weight",
    .controls = weightControls,
    .optionCombo = "cboWeightOptions",
    .list = TabList::Weights,
    .saveButton = "cmdSave",
    .deleteButton = "cmdDelete",
    .rereadOptionOnClose = true,
    .prepare = prepareWeight,
};

const std::array<const StandInTable*, 1> tables{&weight};

} // namespace

std::span<const StandInTable* const> healthStandIns()
{
    return tables;
}

} // namespace editwindows
