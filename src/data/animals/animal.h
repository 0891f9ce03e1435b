#pragma once
// One animal in memory: the values of its `tree` row, its sale and purchase
// records, its nine picture slots and the texts derived from them for display.
// A new object holds no animal; setAnimal fills it, and a property that a load
// does not reach keeps the value it had. Every property is public: viewers
// read them directly after a load.
//
// Flags are texts: "True" (any letter case) means yes, anything else no.

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace displayGraphics {
class PictureDictionary;
}
class User;
namespace db {
class Connection;
}
namespace animalRow {
class QueryRow;
}

class Animal {
public:
    using Date = std::optional<QDateTime>;
    using Picture = std::optional<QImage>;

    static constexpr int slotCount = 9;  // picture slots 0 to 8

    // Properties in the order the record has always declared them.
    QString breed;
    QString breeder;            // breeder text of the row; the breeder contact is breederId
    QString cage;
    QString callName;
    QString colour;
    QString customField1;
    QString customField2;
    QString customField3;
    QString customField4;
    QString customField5;
    QString customField6;
    QString deceased;           // flag
    Date DOB;
    QString health;
    QString id;                 // the text of tree.id; empty after a load of an id without a row
    QString journal;            // not filled
    QString name;               // the stored name in display form
    QString notes;
    QString owner;              // flag: part of the breeder's own stock
    QString mother;             // the mother's title name
    QString father;             // the father's title name
    QString sex;                // as stored
    QString sold;               // "True" when a sale record exists
    QString tag;
    QString suffix;
    Date dateDeceased;
    QString prefix;
    QString titleName;          // prefix, name and suffix joined by blanks, trimmed
    QString customField7;
    QString customField8;
    QString customField12;
    QString customField9;
    QString customField10;
    QString customField11;
    QString picture;            // picture file of slot 0
    QString picture1;
    QString picture2;
    QString picture3;
    QString picture4;
    QString picture5;
    QString picture6;
    QString picLabel;           // caption of the picture file of slot 0
    QString picLabel1;
    QString picLabel2;
    QString picLabel3;
    QString picLabel4;
    QString picLabel5;
    QString picLabel6;
    QString dbName;             // tree.name in its stored (escaped) form, for file names
    QString strDOB;             // display date of birth, " (approximate)" for an estimate
    QString coi;                // inbreeding coefficient as a percentage text
    QString fatherId;
    QString motherId;
    Date dateAdded;             // when the record was added
    QString birthEstimate;      // flag ("true"): the date of birth is an estimate
    QString picLabel7;
    QString picLabel8;
    QString picture7;
    QString picture9;           // no slot: not filled
    QString picture8;
    QString leased;             // flag
    Picture dbPic0;             // pictures stored in table `pictures`
    Picture dbPic2;
    Picture dbPic1;
    Picture dbPic3;
    Picture dbPic4;
    Picture dbPic5;
    Picture dbPic6;
    Picture dbPic8;
    Picture dbPic7;
    QString dbPicCaption0;      // their captions, as stored
    QString dbPicCaption1;
    QString dbPicCaption2;
    QString dbPicCaption3;
    QString dbPicCaption4;
    QString dbPicCaption5;
    QString dbPicCaption6;
    QString dbPicCaption7;
    QString dbPicCaption8;
    QString deceasedReason;
    QString weight;             // latest weighing with unit and date
    Date weightDate;            // not filled
    QString PurchasePrice;
    Date DateBought;            // not filled
    QString purchasedFrom;
    QString soldPrice;
    QString soldDate;           // SQL date text as stored
    QString purchased;          // "True" when a purchase record exists
    QString purchaseDate;       // SQL date text as stored
    QString grouped;            // the groups, comma-separated, without a trailing comma
    QString breederId;          // contact id of the breeder
    QString neutered;           // flag
    QString forSale;            // flag
    QString customField13;
    QString customField14;
    QString customField15;
    QString cycle;              // own heat-cycle lengths "proestrus.estrus.diestrus.anestrus"
    QString anestrus;           // own anestrus length in days, from `cycle`
    QString diestrus;
    QString estrus;
    QString proestrus;
    QString ownerId;            // contact id of the owner
    QString soldTo;
    QStringList groupedAll;     // `grouped` one group at a time
    QString microchip;
    QString descendants;        // not filled
    std::vector<std::shared_ptr<Animal>> children;  // filled by the descendants view
    bool hasDescendants = false;  // not filled
    QString story;              // not filled
    QString age;                // age or death text
    QString breederName;        // the breeder contact's name
    QString ownerName;          // the owner contact's name
    QString retired;            // flag

    // Loads the animal whose tree.id is `id` through `connection`, its age
    // text and weight read by `settings`. The full load reads everything and
    // composes the derived texts and pictures; the partial load reads only
    // the death, birth, group, neutered, sale and purchase fields (and
    // composes `age` from them). An empty id changes nothing; an id without
    // a row, or a closed connection, leaves `id` empty and the rest
    // unchanged. A full load fills the picture files' slots from `pictures`
    // (none while null) and the stored pictures from `connection`; without
    // `withPictures` no picture slot is read, which saves decoding nine
    // pictures where only the texts are wanted.
    void setAnimal(db::Connection& connection, const User& settings, const QString& id, bool full,
                   const displayGraphics::PictureDictionary* pictures, bool withPictures = true);
    // Full loads without pictures of many animals, each as setAnimal(connection,
    // settings, id, true, nullptr, false) gives it, read in three queries per
    // batch of ids (their rows, sales and purchases, weighings) instead of
    // three per animal. In the order asked, repeats left out; an id without a row gives
    // an empty animal. Nothing when a query fails.
    static std::optional<std::vector<std::pair<QString, Animal>>> loadMany(db::Connection& connection,
                                                                            const User& settings,
                                                                            const QStringList& ids);

    // " on " and the display date; empty for no date.
    QString getFinalAge(const Date& d) const;

    // Splits `cycle` at "." into proestrus, estrus, diestrus and anestrus;
    // parts that are missing keep their values.
    void getCycle();

    // Picture slots. refreshPictures fills the nine file paths and captions
    // from the picture dictionary (none while null), with the animal's stored
    // name read from `connection`; refreshdbPictures the nine stored pictures
    // and captions from the animal's `pictures` row (nothing changes without
    // one); DeletePictures removes the animal's picture files of
    // `pictureFolder` and their dictionary entries (files that another
    // animal's record also names stay) and its `pictures` row. All need `id`;
    // DeletePictures also `prefix` and `name` of a full load.
    void refreshPictures(db::Connection& connection, const displayGraphics::PictureDictionary* dictionary);
    void refreshdbPictures(db::Connection& connection);
    void DeletePictures(db::Connection& connection, const QString& pictureFolder,
                        std::shared_ptr<const displayGraphics::PictureDictionary>& dictionary);

    // Slot n's properties (0 to 8), for code that walks the slots.
    QString& picturePath(int slot);
    QString& pictureLabel(int slot);
    Picture& storedPicture(int slot);
    QString& storedCaption(int slot);

    // What the age-and-status text (`age`) is composed of, as a load reads it.
    struct AgeFacts {
        QString deceased;       // flag
        Date dateDeceased;
        QString deceasedReason;
        Date DOB;
        QString birthEstimate;  // flag
    };
    // The age-and-status text of an animal with these facts, as a load
    // composes `age`: for lists that read the facts with their rows. The
    // life expectancy comes from `settings`; when it is zero, the notice
    // that says so is shown once for each opening of `herdConnection`.
    static QString ageAndStatus(const AgeFacts& facts, const User& settings, const db::Connection& herdConnection);

private:
    QString formatAge(const User& settings, const db::Connection& connection) const;
    // A full load from the row read and the weighing text, the trade records
    // applied already; with `withPictures` the picture slots too, as
    // setAnimal reads them.
    void readFull(const animalRow::QueryRow& row, const QString& weightText, const User& settings,
                  db::Connection& connection, const displayGraphics::PictureDictionary* pictures, bool withPictures);
    // Fills the file slots from the stored prefix and name already read.
    void refreshPictures(const displayGraphics::PictureDictionary* dictionary, const QString& storedPrefix,
                         const QString& storedName);
};

