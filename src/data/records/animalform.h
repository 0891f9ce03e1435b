#pragma once
// An animal's record as the record window holds it: texts as typed or shown
// (dates in display form, names unescaped), ticks as booleans. Loading fills
// one from a tree row; saving writes one back in the stored forms.

#include <QString>
#include <QStringList>

#include <array>

struct AnimalForm {
    QString prefix;
    QString name;
    QString suffix;
    QString callName;
    QString sex; // the user's word for the sex, or "Undefined"
    QString dob; // display date or "yyyy-mm-dd"
    bool birthEstimate = false;
    bool neutered = false;
    QString colour;
    QString breed;
    QString cage;
    QString tag;
    QString microchip;

    QString fatherName; // as the father chooser shows it
    QString fatherId;   // tree id, empty for none
    QString motherName;
    QString motherId;
    QString breederId;  // contacts id, empty for none
    QString breederName; // as the breeder chooser shows it
    QString ownerId;
    QString ownerName;

    bool breeder = false;
    bool owner = false;
    bool leased = false;
    bool retired = false;
    bool forSale = false;
    bool deceased = false;
    QString dateDeceased;
    QString deceasedReason;
    bool sold = false;
    QString dateSold;
    QString soldPrice;
    bool purchased = false;
    QString dateBought;
    QString purchasePrice;

    QStringList groups; // group names, unescaped
    std::array<QString, 15> customFields{}; // customField1 .. customField15
    QString notes;
    // The animal's own heat stage lengths in days: proestrus, estrus,
    // diestrus, anestrus.
    std::array<QString, 4> cycle{};

    bool operator==(const AnimalForm&) const = default;
};
