/*
 * Breeds an imaginary herd in memory, then writes it to a new database file. Litters refer to
 * their parents by index, and rows are inserted in birth order, so a parent's row id is known by
 * the time its young are written. One seeded random generator, owned by the builder and borrowed
 * by the row writer, makes the choices; adding, removing or moving a draw therefore changes what
 * follows it. All generated rows go into one transaction on a temporary file, which takes the
 * final name only once complete.
 */
#include "herdgenerator.h"

#include "base/validate.h"
#include "data/herd/connectdata.h"
#include "data/db/database.h"
#include "data/db/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryFile>
#include <QVariantList>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace herdgen {
namespace {

const QString ownPrefix = QStringLiteral("Ostrevane");
const QString ownBreeder = QStringLiteral("Ostrevane Cavies");
// Used twice: stored as the breeder's setting, and as the age beyond which writeAnimal records
// nearly all animals as dead.
constexpr int lifeYears = 7;
constexpr int gestationDays = 68;
constexpr int removeMaleDays = 30;
constexpr int weanDays = 21;
constexpr int rebreedDays = 120;
// Proestrus, estrus, diestrus and anestrus in days: a sow's cycle.
constexpr std::array<int, 4> heatStages{1, 1, 12, 2};
// Generations overlap: each is born over a year and a half, a new one starts every year.
constexpr int generationDays = 365;
constexpr int birthWindowDays = 547;
constexpr int popularSiresPerGeneration = 8;

const QStringList firstWords{
    "Amber",  "Bramble", "Clover",  "Daisy",   "Ember",  "Fern",    "Ginger", "Hazel",   "Iris",    "Juniper",
    "Kestrel", "Lupin",  "Maple",   "Nutmeg",  "Oakley", "Pepper",  "Quince", "Rowan",   "Saffron", "Tansy",
    "Umber",  "Violet",  "Willow",  "Yarrow",  "Zephyr", "Acorn",   "Biscuit", "Cinder", "Dusty",   "Echo",
    "Flint",  "Gorse",   "Holly",   "Ivy",     "Jasper", "Kip",     "Larch",  "Moss",    "Nettle",  "Orchid",
    "Pippin", "Rusty",   "Sorrel",  "Thistle", "Toffee", "Basil",   "Caramel", "Domino", "Fudge",   "Honey",
    "Marble", "Nugget",  "Oreo",    "Poppy",   "Sage",   "Truffle", "Waffle", "Mocha",   "Cocoa",   "Pudding"};
// A few entries hold spaces, apostrophes or ampersands, so such names turn up among the generated
// rows.
const QStringList secondWords{
    "Dawn",   "Dream",  "Star",    "Gold",   "Spirit",  "Delight", "Magic",  "Storm",  "Shadow", "Blaze",
    "Whisper", "Charm", "Velvet",  "Dancer", "Legend",  "Promise", "Mist",   "Glory",  "Rose",   "Spice",
    "of the Vale", "Jewel", "Hope", "Sky",   "Comet",   "Bloom",   "Flame",  "Frost",  "Pride & Joy", "Boy",
    "Girl",   "Lad",    "Lass",    "Echo",   "Crown",   "Belle",   "Prince", "Duchess", "O'Reilly", "Kiss"};
const QStringList otherPrefixes{
    "Briarwood", "Copperbeech", "Dunmore",   "Elmstead",   "Fairholme",  "Glenrock",  "Hawthorn",   "Kingsmead",
    "Larkrise",  "Meadowsweet", "Northdale", "O'Connell's", "Pennyroyal", "Quarry Hill", "Redgate",  "Stonebridge",
    "Thornbury", "Underhill",   "Valleyview", "Westwind",  "Yewtree",    "Ashcombe",  "Bellwood",   "Cedarhurst"};
const QStringList suffixes{"Jr", "II", "III", "of Ostrevane"};
const QStringList breeds{"Abyssinian", "American", "Peruvian", "Teddy",  "Texel",  "Rex",   "Sheltie", "Coronet",
                         "Crested",    "Himalayan", "Dutch",   "Satin", "Lunkarya", "Alpaca", "Merino"};
const QStringList colours{"Black",  "White",  "Cream",  "Golden", "Red",       "Agouti", "Tortoiseshell",
                          "Roan",   "Dalmatian", "Lilac", "Beige", "Chocolate", "Slate", "Buff",
                          "Argente", "Brindle", "Red & White", "Tortoiseshell & White"};
const QStringList firstNames{"Alice", "Ben",   "Chloe", "David", "Emma",  "Frank", "Grace", "Harry", "Isla",  "Jack",
                             "Kate",  "Liam",  "Maya",  "Noah",  "Olive", "Peter", "Ruth",  "Sam",   "Tess",  "Will"};
const QStringList lastNames{"Moore", "Patel", "O'Brien", "Smith", "Jones", "Taylor", "Brown", "Wilson", "Evans",
                            "Hughes"};
const QStringList shows{"Midlands Cavy Show", "Northern Championship", "Southern Counties Open", "Royal Welsh",
                        "Club Stock Show", "Annual Breed Show"};
// Each group is in parentheses with a comma after it, and an animal in two groups has them run
// together in one string.
const QStringList groups{"(Show team),", "(Breeding group A),", "(Breeding group B),(Show team),", "(Quarantine),"};

// One animal before and after it is stored. The parents are positions in the herd vector, not row
// ids, and a parent's position is always lower than its young's.
struct Beast {
    // Stays 0 until writeAnimal has inserted the row; the young then take their parent ids from
    // here.
    qint64 id = 0;
    bool male = false;
    QDate dob;
    int father = -1;  // index into the herd; -1 for none recorded
    int mother = -1;
    QString prefix;
    QString name;
    QString suffix;
    QString breed;
    QString colour;
    QString breeder;
    bool bought = false;
};

// A null date becomes an empty string, which is how a missing date is stored.
QString sqlDate(const QDate& date) { return date.toString(Qt::ISODate); }
QString flag(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

// The prepared inserts, run once per row inside the one transaction.
class Writer {
public:
    explicit Writer(db::Connection& connection) : connection_(connection) {}

    // Builds one placeholder per column, so three columns end in "VALUES (?, ?, ?)". Later calls
    // to insert() must pass their values in this column order.
    bool prepare(const QString& table, const QStringList& columns)
    {
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        statement_ = connection_.prepare(sql);
        return statement_.isValid();
    }
    // Inserts one row; its id on success, 0 on a failure.
    qint64 insert(const QVariantList& values)
    {
        // Binding and stepping must both succeed. Callers treat 0 as failure and give up, so the
        // statement isn't reset on that path.
        if (!statement_.bindAll(values) || statement_.step() != db::Statement::Step::Done) return 0;
        // Makes the statement ready to be bound and run again for the next row.
        statement_.reset();
        return connection_.lastInsertId();
    }

private:
    db::Connection& connection_;
    db::Statement statement_;
};

// Breeds the herd without touching the database. It keeps references to the options and the
// summary, so both must outlive it, and RowWriter goes on drawing from its random generator after
// breed() has finished.
class HerdBuilder {
public:
    HerdBuilder(const Options& options, Summary& summary)
        : options_(options), summary_(summary), random_(options.seed),
          byGeneration_(static_cast<std::size_t>(std::max(1, options.generations)))
    {
    }

    // The herd in the order its rows are written: generation by generation,
    // litter by litter, so parents always come before their young.
    void breed()
    {
        // At least one generation, because this number is the divisor on the next line.
        const int generations = std::max(1, options_.generations);
        // Rounded down but never 0: 10 animals over 20 generations gives one each, and the loop
        // below stops after the tenth generation.
        const int perGeneration = std::max(1, options_.animals / generations);
        for (int g = 0; g < generations && static_cast<int>(herd_.size()) < options_.animals; ++g) {
            const int left = options_.animals - static_cast<int>(herd_.size());
            // The last generation takes what the division left over: 103 animals over 20
            // generations gives 5 in each of the first 19 and 8 in the last.
            const int quota = g == generations - 1 ? left : std::min(perGeneration, left);
            // Must run before this generation's litters, which draw on the list. Births return at
            // least 1 and at most the room left, so the loop below ends exactly on the quota.
            choosePopularSires(g);
            int born = 0;
            while (born < quota) born += g == 0 ? addImport(g) : addLitterOrImport(g, quota - born);
        }
    }

    const std::vector<Beast>& herd() const { return herd_; }
    struct Litter {
        int father;
        int mother;
        QDate born;
        int males;
        int females;
    };
    const std::vector<Litter>& litters() const { return litters_; }
    QRandomGenerator& random() { return random_; }
    QString pick(const QStringList& list) { return list.at(random_.bounded(list.size())); }
    bool chance(double p) { return random_.generateDouble() < p; }
    QString person() { return twoWords(firstNames, lastNames); }

private:
    // With 20 generations, generation 0 starts 7300 days before today and generation 19 starts 365
    // days before.
    QDate generationStart(int g) const
    {
        return options_.today.addDays(-static_cast<qint64>(options_.generations - g) * generationDays);
    }
    // A day of the generation's window; the latest window ends today.
    QDate birthDate(int g)
    {
        const QDate start = generationStart(g);
        // The + 1 lets today itself be a birth date. For the last generation, 365 days back, the
        // window is min(547, 366) = 366, so offsets run from 0 to 365.
        const qint64 window = std::min<qint64>(birthWindowDays, start.daysTo(options_.today) + 1);
        return start.addDays(random_.bounded(static_cast<int>(std::max<qint64>(1, window))));
    }
    // Two picks in a fixed order, so that a seed always gives the same herd.
    QString twoWords(const QStringList& first, const QStringList& second)
    {
        // Kept as a statement of its own because C++ leaves the order of evaluation of the
        // operands of + open.
        const QString word = pick(first);
        return word + QLatin1Char(' ') + pick(second);
    }
    QString animalName() { return twoWords(firstWords, secondWords); }

    // Appends an animal and enters it in both lookup tables under its new index. The push_back may
    // move the whole herd, so references into herd_ don't survive a call.
    int add(Beast beast, int g)
    {
        const int index = static_cast<int>(herd_.size());
        // Only the sire's side is recorded, as relatedSire searches through the sire alone. It
        // must be read before the beast is moved from.
        if (beast.father >= 0) offspringOfSire_[beast.father].push_back(index);
        byGeneration_[static_cast<std::size_t>(g)].push_back(index);
        herd_.push_back(std::move(beast));
        return index;
    }

    // An animal bought in: no parents recorded, another breeder's prefix.
    int addImport(int g)
    {
        // `father` and `mother` keep their default of -1, which marks a founder. The method
        // returns 1, the number of animals added, for breed() to count.
        Beast beast;
        beast.male = chance(0.5);
        beast.dob = birthDate(g);
        beast.prefix = chance(0.8) ? pick(otherPrefixes) : QString();
        beast.name = animalName();
        beast.breed = pick(breeds);
        beast.colour = pick(colours);
        beast.breeder = person();
        beast.bought = true;
        add(std::move(beast), g);
        ++summary_.founders;
        return 1;
    }

    // Both limits are inclusive. An index of -1 is refused, so callers can pass an unrecorded
    // parent, and an animal born after the mating has a negative age and fails as well.
    bool fitToBreed(int index, const QDate& mated, int minDays, int maxDays) const
    {
        if (index < 0) return false;
        const qint64 age = herd_[static_cast<std::size_t>(index)].dob.daysTo(mated);
        return age >= minDays && age <= maxDays;
    }

    // A random animal of the sex from one of the last three generations,
    // the nearest the likeliest; -1 when none fits after a few tries.
    int pickParent(int g, bool male, const QDate& mated, int minDays, int maxDays)
    {
        for (int attempt = 0; attempt < 16; ++attempt) {
            const double roll = random_.generateDouble();
            // One generation back with a chance of 0.6, two with 0.3 and three with 0.1; a roll of
            // 0.75 goes back two.
            const int back = roll < 0.6 ? 1 : roll < 0.9 ? 2 : 3;
            // Clamped at generation 0, so the whole of generation 1 has its parents picked from
            // there.
            const std::vector<int>& pool = byGeneration_[static_cast<std::size_t>(std::max(0, g - back))];
            if (pool.empty()) continue;
            const int index = pool[random_.bounded(static_cast<int>(pool.size()))];
            if (herd_[static_cast<std::size_t>(index)].male == male && fitToBreed(index, mated, minDays, maxDays))
                return index;
        }
        return -1;
    }

    // The few sires of the last generations that most breeders use.
    void choosePopularSires(int g)
    {
        // Cleared before the early return, so generation 0 has no popular sires.
        popularSires_.clear();
        if (g == 0) return;
        const QDate start = generationStart(g);
        // More attempts than places, since a failed pick or a sire already listed uses one up. The
        // list may end up shorter than eight, or empty.
        for (int attempt = 0; attempt < 64 && popularSires_.size() < popularSiresPerGeneration; ++attempt) {
            // Age is tested at the start of the generation only; popularSire tests it again for
            // the actual mating date. The order of finding becomes the rank.
            const int index = pickParent(g, true, start, 200, 4 * 365);
            if (index >= 0 && std::find(popularSires_.begin(), popularSires_.end(), index) == popularSires_.end())
                popularSires_.push_back(index);
        }
    }

    int popularSire(const QDate& mated)
    {
        if (popularSires_.empty()) return -1;
        // Weighted by rank: the first sire sires about a third of these litters.
        double total = 0;
        // Rank i weighs 1 / (i + 1). With eight sires the total is about 2.72, so the first is
        // chosen in about 37 percent of draws.
        for (std::size_t i = 0; i < popularSires_.size(); ++i) total += 1.0 / double(i + 1);
        double roll = random_.generateDouble() * total;
        for (std::size_t i = 0; i < popularSires_.size(); ++i) {
            // With eight sires, a draw of 0.5 gives a roll of about 1.36. Subtracting 1 leaves
            // 0.36, and subtracting 0.5 goes below zero, so the second sire is taken.
            roll -= 1.0 / double(i + 1);
            // A chosen sire of the wrong age gives -1, not the next in rank; addLitterOrImport
            // then picks from the general pools.
            if (roll <= 0) return fitToBreed(popularSires_[i], mated, 240, 7 * 365) ? popularSires_[i] : -1;
        }
        // Reached only if rounding leaves a tiny remainder after the last weight.
        return -1;
    }

    // A sire closely related to the dam: her sire, or a son of her sire
    // (her full or half brother).
    int relatedSire(int dam, const QDate& mated)
    {
        const Beast& mother = herd_[static_cast<std::size_t>(dam)];
        std::vector<int> candidates;
        if (fitToBreed(mother.father, mated, 240, 7 * 365)) candidates.push_back(mother.father);
        if (mother.father >= 0) {
            const auto found = offspringOfSire_.find(mother.father);
            if (found != offspringOfSire_.end()) {
                // These may include animals of the generation now being bred. They still stand
                // earlier in the herd, so the rule that parents come first holds.
                for (int sibling : found->second) {
                    if (sibling != dam && herd_[static_cast<std::size_t>(sibling)].male
                        && fitToBreed(sibling, mated, 240, 7 * 365))
                        candidates.push_back(sibling);
                }
            }
        }
        // Has to leave here, because there is no index to draw from an empty list.
        if (candidates.empty()) return -1;
        return candidates[random_.bounded(static_cast<int>(candidates.size()))];
    }

    // Adds between 1 and `room` animals and returns how many. Whenever no fitting dam or sire
    // turns up it buys in one animal instead, so breed() always makes progress.
    int addLitterOrImport(int g, int room)
    {
        if (chance(0.03)) return addImport(g);
        const QDate born = birthDate(g);
        // The parents' ages are judged on the day of mating, 68 days before the birth.
        const QDate mated = born.addDays(-gestationDays);
        // The dam comes first, since relatedSire starts from her father.
        const int dam = pickParent(g, false, mated, 240, 5 * 365);
        if (dam < 0) return addImport(g);

        int sire = -1;
        bool close = false;
        // One roll settles the kind of sire: below 0.06 a relative, from there to 0.55 a popular
        // sire, otherwise any fitting male. Each step that finds nothing falls through to the
        // next, so a failed search for a relative still tries the popular sires.
        const double roll = random_.generateDouble();
        if (roll < 0.06) {
            sire = relatedSire(dam, mated);
            // Counts only sires found through relatedSire; a related sire met by chance on the
            // other paths isn't marked.
            close = sire >= 0;
        }
        if (sire < 0 && roll < 0.55) sire = popularSire(mated);
        if (sire < 0) sire = pickParent(g, true, mated, 240, 7 * 365);
        if (sire < 0) return addImport(g);

        // Repeated entries act as weights: 3 young have 3 chances in 10, 6 have 1, and the average
        // is 3.3.
        static constexpr std::array<int, 10> sizes{1, 2, 2, 3, 3, 3, 4, 4, 5, 6};
        // Cut to the room left, so a draw of 5 with room for 2 gives 2.
        const int size = std::min(room, sizes[random_.bounded(static_cast<int>(sizes.size()))]);
        // These references are used only before the first add() below, which may move the herd.
        // What the loop needs from the parents is copied into strings first.
        const Beast& father = herd_[static_cast<std::size_t>(sire)];
        const Beast& mother = herd_[static_cast<std::size_t>(dam)];
        const QString litterBreed = chance(0.85) ? mother.breed : father.breed;
        const QString fatherColour = father.colour;
        const QString motherColour = mother.colour;
        Litter litter{sire, dam, born, 0, 0};
        for (int i = 0; i < size; ++i) {
            Beast pup;
            pup.male = chance(0.5);
            (pup.male ? litter.males : litter.females)++;
            pup.dob = born;
            pup.father = sire;
            pup.mother = dam;
            pup.prefix = chance(0.9) ? ownPrefix : pick(otherPrefixes);
            pup.name = animalName();
            pup.suffix = chance(0.04) ? pick(suffixes) : QString();
            pup.breed = litterBreed;
            // Each parent's colour has a chance of 0.3, and the remaining 0.4 is a pick from the
            // whole list.
            pup.colour = chance(0.6) ? (chance(0.5) ? fatherColour : motherColour) : pick(colours);
            // Breeder and prefix agree: the own prefix means the own breeder, and a person is
            // drawn only for a foreign prefix.
            pup.breeder = pup.prefix == ownPrefix ? ownBreeder : person();
            add(std::move(pup), g);
        }
        litters_.push_back(litter);
        ++summary_.litters;
        if (close) ++summary_.closeMatings;
        return size;
    }

    const Options& options_;
    Summary& summary_;
    QRandomGenerator random_;
    std::vector<Beast> herd_;
    // One list of herd indexes per generation, sized once in the constructor; add() uses the
    // generation number as its subscript.
    std::vector<std::vector<int>> byGeneration_;
    std::map<int, std::vector<int>> offspringOfSire_;
    std::vector<int> popularSires_;
    std::vector<Litter> litters_;
};

// Writes the single settings row, with id 1. The values match the column list by position, and the
// cycle lengths stored here are the ones writeHeat uses for its dates.
bool writeSettings(db::Connection& connection)
{
    Writer settings(connection);
    if (!settings.prepare(QStringLiteral("settings"),
                          {"id", "Breeder", "Prefix", "Country", "Animal", "Male", "Female", "Father", "Mother",
                           "lifeYears", "Gestation", "WeightMeasure", "Version", "showMonths", "autoSave",
                           "autoBackup", "checkUpdates", "useBreedColorLists", "removeMale", "checkPregnant",
                           "NestBox", "Wean", "Rebreed", "proestrus", "estrus", "diestrus", "anestrus"}))
        return false;
    return settings.insert({1, ownBreeder, ownPrefix, "United Kingdom", "Cavies", "Boar", "Sow", "Sire", "Dam",
                            lifeYears, gestationDays, "grams", dataConnect::getVersion(false), "False", "False",
                            "False", "False", "False", removeMaleDays, 21, 60, weanDays, rebreedDays,
                            heatStages[0], heatStages[1], heatStages[2], heatStages[3]})
           != 0;
}

// Stores 20 first names with 3 last names each, 60 contacts in all. person() draws from the same
// lists, so some breeders and buyers in the other tables are also contacts. No random draw is made
// here.
bool writeContacts(db::Connection& connection)
{
    Writer contacts(connection);
    if (!contacts.prepare(QStringLiteral("contacts"), {"name", "city", "country", "email", "category"})) return false;
    for (const QString& first : firstNames) {
        for (const QString& last : lastNames.mid(0, 3)) {
            const QString name = first + QLatin1Char(' ') + last;
            if (!contacts.insert({validate::rma(name), "Leeds", "United Kingdom",
                                  first.toLower() + QStringLiteral("@example.org"), "Breeder"}))
                return false;
        }
    }
    return true;
}

// Turns the bred herd into rows, with one prepared insert per table. Call prepare() first, then
// writeHerd(), then writeLitters(), which needs the ids that writeHerd() stores in the beasts.
class RowWriter {
public:
    RowWriter(db::Connection& connection, HerdBuilder& builder, const Options& options, Summary& summary)
        : builder_(builder), options_(options), summary_(summary), tree_(connection),
          weights_(connection), vaccinations_(connection), shows_(connection), breeding_(connection),
          heat_(connection), sold_(connection), purchases_(connection)
    {
    }

    bool prepare()
    {
        // The && chain stops at the first table that fails. Each column list here fixes the order
        // of the values in the matching insert further down.
        return tree_.prepare("tree", {"name", "fatherId", "motherId", "colour", "breed", "sex", "dob", "notes",
                                      "cage", "tag", "deceased", "dateDeceased", "microchip", "sold", "datesold",
                                      "breeder", "owner", "prefix", "suffix", "coi", "DateAdded", "BoughtFrom",
                                      "DateBought", "leased", "retired", "grouped", "neutered", "forSale"})
               && weights_.prepare("weights", {"nameId", "weightDate", "weightTime", "name", "weight", "notes"})
               && vaccinations_.prepare("vaccinations",
                                        {"nameId", "duedate", "name", "vaccination", "category", "done"})
               && shows_.prepare("shows", {"nameId", "name", "show", "showDate", "class", "place", "judge", "points"})
               && breeding_.prepare("breeding", {"fatherId", "motherId", "breed", "Boar", "Sow", "mated", "due",
                                                 "born", "numBoars", "numSows", "sold", "unsuccessful"})
               && heat_.prepare("heat", {"nameId", "proestrusDate", "estrusDate", "diestrusDate", "anestrusDate"})
               && sold_.prepare("soldstock", {"nameId", "motherId", "fatherId", "Offspring", "DateForSale",
                                              "DateSold", "SoldTo", "Price"})
               && purchases_.prepare("purchases",
                                     {"nameId", "motherId", "fatherId", "Offspring", "DatePurchased", "purchasedFrom",
                                      "Price"});
    }

    // Takes the herd as non-const because each beast receives its row id here. The order must stay
    // that of the vector, or parentId would read a parent's id while it is still 0.
    bool writeHerd(std::vector<Beast>& herd)
    {
        for (Beast& beast : herd) {
            if (!writeAnimal(herd, beast)) return false;
        }
        return true;
    }

    bool writeLitters(const std::vector<Beast>& herd)
    {
        for (const HerdBuilder::Litter& litter : builder_.litters()) {
            const Beast& sire = herd[static_cast<std::size_t>(litter.father)];
            const Beast& dam = herd[static_cast<std::size_t>(litter.mother)];
            const QDate mated = litter.born.addDays(-gestationDays);
            // The due date is the mating day plus the same 68 days that were taken off the birth
            // date, so it always equals the date born.
            if (!breeding_.insert({QString::number(sire.id), QString::number(dam.id), validate::rma(dam.breed),
                                   validate::rma(sire.name), validate::rma(dam.name), sqlDate(mated),
                                   sqlDate(mated.addDays(gestationDays)), sqlDate(litter.born),
                                   QString::number(litter.males), QString::number(litter.females), "", "False"}))
                return false;
            ++summary_.childRows;
            if (!writeHeat(dam, mated)) return false;
        }
        return true;
    }

private:
    // The dam's heat that led to the mating: the stages from the breeder's
    // stage lengths, estrus on the day mated. Drawn from the litter alone, so
    // the herd's other rows stay as they were.
    bool writeHeat(const Beast& dam, const QDate& mated)
    {
        // With the mating as day 0, proestrus falls on day -1, estrus on day 0, diestrus on day 1
        // and anestrus on day 13.
        const QDate proestrus = mated.addDays(-heatStages[0]);
        const QDate diestrus = mated.addDays(heatStages[1]);
        const QDate anestrus = diestrus.addDays(heatStages[2]);
        if (!heat_.insert({QString::number(dam.id), sqlDate(proestrus), sqlDate(mated), sqlDate(diestrus),
                           sqlDate(anestrus)}))
            return false;
        ++summary_.childRows;
        return true;
    }

    bool chance(double p) { return builder_.chance(p); }
    int bounded(int n) { return builder_.random().bounded(n); }
    // Keeps dates built as birth plus an offset from passing today, which they otherwise would for
    // young animals.
    QDate capped(const QDate& date) const { return std::min(date, options_.today); }
    QString person() { return builder_.person(); }
    // Four fixed digits and a number padded with zeros to 11 places, 15 digits in all: 1234567
    // becomes 985100001234567.
    QString microchip() { return QStringLiteral("9851%1").arg(bounded(1000000000), 11, 10, QLatin1Char('0')); }
    QString parentId(const std::vector<Beast>& herd, int index) const
    {
        return index < 0 ? QString() : QString::number(herd[static_cast<std::size_t>(index)].id);
    }

    bool writeAnimal(const std::vector<Beast>& herd, Beast& beast)
    {
        const qint64 age = beast.dob.daysTo(options_.today);
        // Old means more than 7 * 365 = 2555 days.
        const bool old = age > lifeYears * 365;
        const bool deceased = old ? chance(0.95) : chance(0.04);
        // Old animals die at 2155 to 2654 days of age, capped at today. Younger ones die at 0 to
        // `age` days; the + 1 makes today possible and keeps the bound above 0 for an animal born
        // today.
        const QDate dateDeceased =
            deceased ? capped(beast.dob.addDays(old ? lifeYears * 365 - 400 + bounded(500) : bounded(int(age) + 1)))
                     : QDate();
        // Here and below, && skips the draw when the earlier conditions fail, so the number of
        // random draws differs between animals. Reordering the conditions would change the rest of
        // the herd's data.
        const bool sold = age > 60 && chance(0.3);
        const QDate dateSold = sold ? capped(beast.dob.addDays(56 + bounded(64))) : QDate();
        const bool forSale = !sold && !deceased && age < 365 && chance(0.1);
        const bool owner = beast.bought ? chance(0.6) : chance(0.9);
        const bool retired = !beast.male && !deceased && age > 3 * 365 && chance(0.3);
        // The same stored form of the name goes into the animal's row and its child rows.
        const QString stored = validate::rma(beast.name);

        // A braced list is evaluated from left to right, so the draws inside it happen in column
        // order. Moving a column with a draw changes the generated data even if the list above is
        // moved to match.
        beast.id = tree_.insert({stored, parentId(herd, beast.father), parentId(herd, beast.mother),
                                 validate::rma(beast.colour), validate::rma(beast.breed),
                                 beast.male ? QStringLiteral("male") : QStringLiteral("female"), sqlDate(beast.dob),
                                 chance(0.1) ? validate::rma(QStringLiteral("Good temperament, won't sit still"))
                                             : QString(),
                                 QStringLiteral("Hutch %1").arg(1 + bounded(60)),
                                 QStringLiteral("T%1").arg(10000 + bounded(90000)),
                                 flag(deceased), deceased ? sqlDate(dateDeceased) : QString(),
                                 chance(0.3) ? microchip() : QString(),
                                 flag(sold), sold ? sqlDate(dateSold) : QString(), validate::rma(beast.breeder),
                                 flag(owner), validate::rma(beast.prefix), validate::rma(beast.suffix), QString(),
                                 sqlDate(capped(beast.dob.addDays(bounded(90)))),
                                 beast.bought ? validate::rma(beast.breeder) : QString(),
                                 beast.bought ? sqlDate(capped(beast.dob.addDays(60 + bounded(200)))) : QString(),
                                 flag(chance(0.01)), flag(retired),
                                 chance(0.08) ? validate::rma(builder_.pick(groups)) : QString(),
                                 flag(chance(0.02)), flag(forSale)});
        // The child rows refer to this id, so nothing more is written without it.
        if (beast.id == 0) return false;
        return writeChildRows(herd, beast, stored, age, sold, dateSold, forSale);
    }

    bool writeChildRows(const std::vector<Beast>& herd, const Beast& beast, const QString& stored, qint64 age,
                        bool sold, const QDate& dateSold, bool forSale)
    {
        const QString id = QString::number(beast.id);
        int rows = 0;
        // Weighings at set ages while the animal grows.
        static constexpr std::array<int, 4> weighDays{7, 28, 84, 180};
        const int weighings = 1 + bounded(4);
        // Stops at the animal's present age: one 30 days old gets the weighings at 7 and 28 days
        // even if four were drawn.
        for (int i = 0; i < weighings && weighDays[static_cast<std::size_t>(i)] <= age; ++i) {
            const int day = weighDays[static_cast<std::size_t>(i)];
            // Boars gain 6 a day and sows 5, plus 0 to 39 at random. At 28 days a boar weighs 258
            // to 297 and a sow 230 to 269.
            const int grams = 90 + day * (beast.male ? 6 : 5) + bounded(40);
            if (!weights_.insert({id, sqlDate(beast.dob.addDays(day)), "", stored, QString::number(grams), ""}))
                return false;
            ++rows;
        }
        // Done, in the word the program reads as done (doneFlag::isDone).
        if (chance(0.4)) {
            if (!vaccinations_.insert({id, sqlDate(capped(beast.dob.addDays(30 + bounded(300)))), stored,
                                       chance(0.5) ? "Mite treatment" : "Annual health check", "Health", "Yes"}))
                return false;
            ++rows;
        }
        if (chance(0.12)) {
            const int count = 1 + bounded(3);
            for (int i = 0; i < count; ++i) {
                if (!shows_.insert({id, stored, builder_.pick(shows),
                                    sqlDate(capped(beast.dob.addDays(120 + bounded(600)))),
                                    beast.male ? "Adult Boar" : "Adult Sow", QString::number(1 + bounded(5)),
                                    person(),
                                    QString::number(bounded(20))}))
                    return false;
                ++rows;
            }
        }
        // An animal on offer gets a row as well, with the date sold and the buyer left empty. The
        // offer date, day 42, comes before the earliest possible sale on day 56.
        if (sold || forSale) {
            const QString buyer = sold ? validate::rma(person()) : QString();
            if (!sold_.insert({id, parentId(herd, beast.mother), parentId(herd, beast.father), stored,
                               sqlDate(capped(beast.dob.addDays(42))), sold ? sqlDate(dateSold) : QString(), buyer,
                               QString::number(20 + bounded(60))}))
                return false;
            ++rows;
        }
        if (beast.bought) {
            // The parent columns are empty because addImport records no parents for a bought
            // animal.
            if (!purchases_.insert({id, "", "", stored, sqlDate(capped(beast.dob.addDays(60 + bounded(200)))),
                                    validate::rma(beast.breeder), QString::number(30 + bounded(90))}))
                return false;
            ++rows;
        }
        summary_.childRows += rows;
        return true;
    }

    // Borrowed, not owned: the builder, the options and the summary must outlive this writer.
    HerdBuilder& builder_;
    const Options& options_;
    Summary& summary_;
    Writer tree_, weights_, vaccinations_, shows_, breeding_, heat_, sold_, purchases_;
};

bool fill(db::Connection& connection, const Options& options, Summary& summary, QString& error)
{
    // The tables must exist before the inserts are prepared, and this runs ahead of the
    // transaction.
    if (!dataConnect::makeFields(connection, &error)) return false;
    db::Transaction transaction(connection);
    HerdBuilder builder(options, summary);
    builder.breed();
    // A copy, since the builder hands out its herd as const and writeHerd has to set the ids.
    // Positions are the same in both, so the litters' indexes remain valid.
    std::vector<Beast> herd = builder.herd();
    RowWriter writer(connection, builder, options, summary);
    // The chain keeps the order needed: an active transaction, prepared statements, animals before
    // litters, and the commit last. The first failure skips the rest, so commit() isn't reached.
    if (!transaction.isActive() || !writeSettings(connection) || !writeContacts(connection) || !writer.prepare()
        || !writer.writeHerd(herd) || !writer.writeLitters(herd) || !transaction.commit()) {
        error = connection.lastError();
        return false;
    }
    summary.animals = static_cast<int>(herd.size());
    return true;
}

} // namespace

bool generate(const QString& path, const QByteArray& key, const Options& options, Summary* summary, QString* error)
{
    // Counted in a local, so the caller's summary stays untouched if the run fails.
    Summary counts;
    QString reason;
    // Lets each failure return in one statement; `error` may be null.
    const auto fail = [&](const QString& message) {
        if (error) *error = message;
        return false;
    };

    // Written beside its final place and renamed when complete, so that an
    // interrupted run never leaves a half-written file under the name.
    const QFileInfo target(path);
    // In the target's own folder, so the rename stays within one file system. QTemporaryFile
    // replaces the X's with characters that make the name unique.
    QTemporaryFile temporary(target.absoluteDir().filePath(target.fileName() + QStringLiteral(".XXXXXX")));
    if (!temporary.open()) {
        return fail(QStringLiteral("Cannot write in %1: %2").arg(target.absolutePath(), temporary.errorString()));
    }
    // Opening created the file and fixed its name; the handle is closed so that the database can
    // open the file by that name.
    temporary.close();
    {
        // The inner block ends the connection's life before the file is renamed.
        db::Connection connection;
        if (!connection.open(temporary.fileName(), key, true)) return fail(connection.lastError());
        if (!fill(connection, options, counts, reason)) return fail(reason);
    }
    const QByteArray from = QFile::encodeName(temporary.fileName());
    const QByteArray to = QFile::encodeName(target.absoluteFilePath());
    // std::rename rather than QFile::rename, which refuses an existing target. On POSIX systems it
    // replaces the old file in one step.
    if (std::rename(from.constData(), to.constData()) != 0)
        return fail(QStringLiteral("Cannot rename to %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    // Only after the rename has succeeded. On each earlier return, automatic removal is still on
    // and deletes the unfinished file.
    temporary.setAutoRemove(false);
    if (summary) *summary = counts;
    return true;
}

} // namespace herdgen
