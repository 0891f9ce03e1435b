#include "data/settings/settingsform.h"

#include "base/language.h"
#include "base/numberkinds.h"
#include "base/textnumbers.h"
#include "base/validate.h"
#include "data/db/user.h"

#include <QRegularExpression>

namespace settingsForm {
namespace {

using language::gl;

// The species words and the life expectancy need two characters at least.
bool tooShort(const QString& text)
{
    return text.size() < 2;
}

// A period of the birth calendar or the heat cycle is a whole number of days
// from 0, as the record windows' count boxes hold; it may stay empty.
bool notDays(const QString& text)
{
    return !text.isEmpty() && !numberKinds::holds(numberKinds::Kind::Count, text);
}

struct Check {
    const char* control;
    bool (*fault)(const QString&);
    const char* heading;
    const char* message;
    // A days box: what it holds when that is a number of another kind ("-3",
    // "2.5"), which "must be numeric" would not name.
    const char* daysEntry = nullptr;
};

// The fault as the user reads it: a number of another kind is told what the
// box must hold, anything else the box's own message.
QString faultText(const Check& check, const QString& text)
{
    if (check.daysEntry && textnumbers::isNumeric(text))
        return gl(check.daysEntry) + QLatin1Char(' ') + gl("must be a whole number of days from 0");
    return gl(check.message);
}

// In the order the faults are listed.
constexpr Check checks[] = {
    {"cboCountry", tooShort, "DETAILS", "No Country selected"},
    {"cboAnimal", tooShort, "ANIMALS", "No animal species selected"},
    {"txtFather", tooShort, "ANIMALS", "No name for father of species"},
    {"txtMother", tooShort, "ANIMALS", " No name for mother of species"},
    {"txtMale", tooShort, "ANIMALS", "No name for male of species"},
    {"txtFemale", tooShort, "ANIMALS", "No name for female of species"},
    {"txtlifeYears", [](const QString& text) { return !isLifeExpectancy(text); }, "ANIMALS",
     "Maximum life expectancy must be a whole number and cannot be zero"},
    {"txtNestBox", notDays, "BREEDING", "Prepare bed / nest entry must be numeric", "Prepare bed / nest entry"},
    {"txtWean", notDays, "BREEDING", "Wean offpring entry must be numeric", "Wean offpring entry"},
    {"txtRebreed", notDays, "BREEDING", "Mother can be rebred entry must be numeric", "Mother can be rebred entry"},
    {"txtCheckPregnant", notDays, "BREEDING", "Check for pregnancy entry must be numeric", "Check for pregnancy entry"},
    {"txtGestation", notDays, "BREEDING", "Gestation / incubation entry must be numeric", "Gestation / incubation entry"},
    {"txtRemoveMale", notDays, "BREEDING", "Remove male entry must be numeric", "Remove male entry"},
    {"txtCustomEventInterval", notDays, "BREEDING", "Custom reminder days entry must be numeric", "Custom reminder days entry"},
    {"txtProestrus", notDays, "BREEDING", "Proestrus entry must be numeric", "Proestrus entry"},
    {"txtEstrus", notDays, "BREEDING", "Estrus entry must be numeric", "Estrus entry"},
    {"txtDiestrus", notDays, "BREEDING", "Diestrus entry must be numeric", "Diestrus entry"},
    {"txtAnestrus", notDays, "BREEDING", "Anestrus entry must be numeric", "Anestrus entry"},
};

} // namespace

const std::vector<Setting>& settings()
{
    using enum Load;
    using enum Stored;
    static const std::vector<Setting> table = {
        {"cboAnimal", &User::animalType, "Animal", Text, Trimmed},
        {"cboCountry", &User::country, "Country", Text, Trimmed},
        {"txtEmail", &User::email, "Email", Text, Trimmed},
        {"txtFather", &User::father, "Father", Word, Trimmed, nullptr, "Father"},
        {"txtMother", &User::mother, "Mother", Word, Trimmed, nullptr, "Mother"},
        {"txtMale", &User::male, "Male", Word, Trimmed, nullptr, "Male"},
        {"txtFemale", &User::female, "Female", Word, Trimmed, nullptr, "Female"},
        {"txtCheckPregnant", &User::checkPregnant, "checkPregnant", Text, Trimmed},
        {"txtRemoveMale", &User::removeMale, "RemoveMale", Text, Trimmed, "removeMale"},
        {"txtGestation", &User::gestation, "Gestation", Text, Trimmed},
        {"txtNestBox", &User::Nestbox, "Nestbox", Text, Trimmed},
        {"txtRebreed", &User::Rebreed, "Rebreed", Text, Trimmed},
        {"txtWean", &User::Wean, "Wean", Text, Trimmed},
        {"txtCustomEventName", &User::customEventName, "customEventName", Text, Trimmed},
        {"txtCustomEventInterval", &User::customEventInterval, "customEventInterval", Text, Trimmed},
        {"txtCustomDetails", &User::customDetails, "CustomDetails", Text, Escaped},
        {"txtOrganisation", &User::organisation, "Organisation", Text, Escaped},
        {"txtPhone", &User::phoneNum, "PhoneNum", Text, Trimmed},
        {"txtStud", &User::stud, "Stud", Text, Escaped},
        {"txtStudNum", &User::studNum, "StudNum", Text, Trimmed},
        {"txtBreeder", &User::breeder, "Breeder", Text, Escaped},
        {"txtCustomName1", &User::customName1, "CustomName1", Text, Escaped},
        {"txtCustomName2", &User::customName2, "CustomName2", Text, Escaped},
        {"txtCustomName3", &User::customName3, "CustomName3", Text, Escaped},
        {"txtCustomName4", &User::customName4, "CustomName4", Text, Escaped},
        {"txtCustomName5", &User::customName5, "CustomName5", Text, Escaped},
        {"txtCustomName6", &User::customName6, "CustomName6", Text, Escaped},
        {"txtCustomName7", &User::customName7, "CustomName7", Text, Escaped},
        {"txtCustomName8", &User::customName8, "CustomName8", Text, Escaped},
        {"txtCustomName9", &User::customName9, "CustomName9", Text, Escaped},
        {"txtCustomName10", &User::customName10, "CustomName10", Text, Escaped},
        {"txtCustomName11", &User::customName11, "CustomName11", Text, Escaped},
        {"txtCustomName12", &User::customName12, "CustomName12", Text, Escaped},
        {"txtCustomName13", &User::customName13, "CustomName13", Text, Escaped},
        {"txtCustomName14", &User::customName14, "CustomName14", Text, Escaped},
        {"txtCustomName15", &User::customName15, "CustomName15", Text, Escaped},
        {"cboWeightMeasure", &User::weightMeasure, "WeightMeasure", Text, Trimmed},
        {"chkEggLayer", &User::egglayer, "egglayer", Switch, AsRead},
        {"txtlifeYears", nullptr, "lifeYears", Number, AsRead},
        {"txtProestrus", &User::proestrus, "proestrus", Text, AsRead},
        {"txtEstrus", &User::estrus, "estrus", Text, AsRead},
        {"txtDiestrus", &User::diestrus, "diestrus", Text, AsRead},
        {"txtAnestrus", &User::anestrus, "anestrus", Text, AsRead},
        {"chkShowMonths", &User::showMonths, "showMonths", Switch, AsRead},
        {"chkUseFileLists", &User::useBreedColorLists, "useBreedColorLists", Switch, AsRead},
        {"chkStorePicture", &User::storePhotos, "StorePhotos", Switch, AsRead},
        {"sldQuality", &User::pictureQuality, "PictureQuality", Size, AsRead},
        {"chkBackup", &User::autoBackup, "autoBackup", Switch, AsRead},
        {"txtBackupPath", &User::backupPath, "backupPath", Folder, AsRead},
        {"chkAutoSave", &User::autoSave, "autoSave", Switch, AsRead},
        {"chkSwapParents", &User::swapMF, "swapMF", Switch, AsRead},
        {"cboDeleteBackups", &User::deleteBackups, "deleteBackups", Text, AsRead},
        {"chkshowCalendar", nullptr, "showCalendar", CalendarFlag, AsRead},
    };
    return table;
}

const Setting* find(const QString& control)
{
    for (const Setting& setting : settings())
        if (control == QLatin1String(setting.control)) return &setting;
    return nullptr;
}

QString Form::stored(const Setting& setting) const
{
    const QString read = value(QString::fromLatin1(setting.control));
    switch (setting.stored) {
    case Stored::Trimmed: return read.trimmed();
    case Stored::Escaped: return validate::rma(read);
    case Stored::AsRead: break;
    }
    return read;
}

QString shelterOf(const QString& species)
{
    return species.compare(QLatin1String("Animal Shelter"), Qt::CaseInsensitive) == 0 ? QStringLiteral("true")
                                                                                        : QStringLiteral("false");
}

QString faults(const Form& form)
{
    QString list;
    for (const Check& check : checks) {
        const QString text = form.value(QString::fromLatin1(check.control));
        if (!check.fault(text)) continue;
        list += QLatin1Char('\n') + gl(check.heading) + QStringLiteral(" - ") + faultText(check, text);
    }
    return list;
}

QString faultMessage(const QString& faults)
{
    return gl("Please correct the following errors in the Settings form") + QStringLiteral(" - ") + faults;
}

QString pedigreeLabel(const QString& breeder, const QString& phone, const QString& studNumber, const QString& email,
                      bool singleAmpersands)
{
    struct Line {
        const char* label;
        const QString& text;
        bool lineEnd;
    };
    const Line lines[] = {
        {"Breeder", breeder, true}, {"Phone", phone, true}, {"Stud Number", studNumber, true}, {"Email", email, false}};
    QString label;
    for (const Line& line : lines) {
        if (line.text.size() <= 1) continue;
        label += gl(line.label) + QStringLiteral(": ") + line.text;
        if (line.lineEnd) label += QLatin1Char('\n');
    }
    if (singleAmpersands) label.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return label;
}

bool isLifeExpectancy(const QString& text)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^\\s*[0-9]+\\s*$"));
    static const QRegularExpression zero(QStringLiteral("^\\s*0+\\s*$"));
    return wholeNumber.match(text).hasMatch() && !zero.match(text).hasMatch();
}

} // namespace settingsForm
