#include "data/certificate/certificatefields.h"

#include "data/db/user.h"
#include "data/settings/words.h"

#include <QDir>

#include <array>

namespace certificateFields {
namespace {

constexpr const char* fixedRowsBeforeColour[] = {
    "[parenttitle]",
    "[parenttitleshort]",
    "[prefix] [name] [suffix]",
    "Callname: [callname]",
    "Sex:  [sex]",
    "DOB: [dob]",
    "Registration: [registration]",
    "[basic details]",
    "[all details]",
    "Microchip: [microchip]",
    "Breed: [breed]",
};

constexpr const char* fixedRowsAfterColour[] = {
    "COI: [coi]",
    "Last Weight: [weight]",
    "Age: [age]",
    "Group: [grouped]",
    "Cage: [cage]",
    "Awards / Notes: [notes]",
    "Breeder: [breedername]",
    "Owner: [ownername]",
    "Deceased: [dateDeceased] [deceasedReason]",
    "Purchased: [purchaseDate] [purchasedFrom] [PurchasePrice]",
    "Sold: [date sold] [soldPrice]",
    "Treatments: [treatments]",
    "Siblings: [siblings]",
    "Common Ancestors: [commonAncestors]",
};

constexpr int customFieldCount = 15;

// The settings' names of the custom fields, 1 to 15.
std::array<QString, customFieldCount> customFieldNames(const User& user)
{
    return {user.customName1,  user.customName2,  user.customName3,  user.customName4,  user.customName5,
            user.customName6,  user.customName7,  user.customName8,  user.customName9,  user.customName10,
            user.customName11, user.customName12, user.customName13, user.customName14, user.customName15};
}

} // namespace

QStringList fieldChoiceRows(const User& settings)
{
    QStringList rows;
    for (const char* row : fixedRowsBeforeColour) rows << QString::fromUtf8(row);
    const QString colour = validate::RegionFormat(settings, QStringLiteral("Colour"));
    rows << colour + QStringLiteral(": [") + colour + QLatin1Char(']');
    for (const char* row : fixedRowsAfterColour) rows << QString::fromUtf8(row);
    const std::array<QString, customFieldCount> names = customFieldNames(settings);
    for (int field = 1; field <= customFieldCount; ++field)
        rows << names[field - 1] + QStringLiteral(": [customfield") + QString::number(field) + QLatin1Char(']');
    rows.last() += QLatin1Char('\n');
    return rows;
}

QString appendFieldLine(const QString& templateText, const QString& line)
{
    return templateText + QLatin1Char('\n') + line;
}

QString defaultSubjectTemplate()
{
    return QStringLiteral("[prefix] [name] [suffix]\nDOB: [dob]\nSex: [sex]\n");
}

void getFieldLayout(QStringList& templates)
{
    templates[0] = defaultSubjectTemplate();
}

QStringList validateFieldChoices(QStringList templates)
{
    for (QString& text : templates)
        if (!text.contains(QLatin1String("[name]"), Qt::CaseInsensitive))
            text.prepend(QStringLiteral("[prefix] [name]\n"));
    return templates;
}

const QStringList& builtInBackgroundNames()
{
    static const QStringList names{
        QStringLiteral("Birth Certificate"), QStringLiteral("Blank"),  QStringLiteral("Blue"),
        QStringLiteral("Butterflies"),       QStringLiteral("Brown"),  QStringLiteral("Fancy"),
        QStringLiteral("Formal"),            QStringLiteral("Leaves"), QStringLiteral("Lines"),
        QStringLiteral("Parchment"),         QStringLiteral("Purple"), QStringLiteral("Rodent"),
        QStringLiteral("Tree"),
    };
    return names;
}

QStringList backgroundChoices(const QString& folder)
{
    QStringList choices = builtInBackgroundNames();
    if (folder.isEmpty()) return choices;
    // The folder's own order: no sorting.
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString& file : files)
        if (file.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)) choices << file;
    return choices;
}

} // namespace certificateFields
