// The details block: the standard lines in their order, the lines that an
// empty value leaves out, and the full block's breeder, owner, sale,
// purchase and histories.

#include "engine/describe/details.h"

#include "base/validate.h"
#include "describefixture.h"

namespace {

// Writes rows into the fixture's database and compares, character by character, the text that
// describe::notes, soldNotes and purchaseNotes build for one animal. A test first adds the animal
// and then the records that need its id, and only after that asks for the text. Each of those
// requests makes a new Render from herd(), so it works with the rows and the settings present at
// that moment. The settings record belongs to the fixture and is shared with every herd it hands
// out, which is why tests change it before they ask for text.
class DetailsTest : public DescribeFixture {
protected:
    // The flag picks the block: false gives the standard lines, true the same lines followed by
    // breeder, owner, sale, purchase and histories.
    QString notesOf(const QString& id, bool full)
    {
        describe::Render render = describe::Render::onGuiThread(herd(), false);
        return describe::notes(render, render.animal(id), full);
    }
    QString soldOf(const QString& id)
    {
        describe::Render render = describe::Render::onGuiThread(herd(), false);
        return describe::soldNotes(render, render.animal(id));
    }
    QString purchaseOf(const QString& id)
    {
        describe::Render render = describe::Render::onGuiThread(herd(), false);
        return describe::purchaseNotes(render, render.animal(id));
    }
    // The age of an animal with a birth date changes with the calendar, so an expected text can't
    // hold it as fixed words. This reads it through Animal and the test puts it into its expected
    // string. It dereferences the settings record, so it needs user to be set.
    QString ageOf(const QString& id)
    {
        Animal animal;
        animal.setAnimal(db.connection(), *user, id, true, nullptr);
        return animal.age;
    }
    // Returns the new row's id as text, ready for breederId or ownerId. The id must be read
    // straight after the insert, because the next insert on the connection replaces it.
    QString contact(const QString& name)
    {
        insert(QStringLiteral("contacts"), {{QStringLiteral("name"), name}});
        return QString::number(db.connection().lastInsertId());
    }
    // Adds the sale record of an animal that already exists. Date, buyer and price may each be
    // empty, which tests use to see which parts of the sold line drop out.
    void sale(const QString& id, const QString& date, const QString& buyer, const QString& price)
    {
        insert(QStringLiteral("soldstock"), {{QStringLiteral("nameId"), id},
                                             {QStringLiteral("DateSold"), date},
                                             {QStringLiteral("SoldTo"), buyer},
                                             {QStringLiteral("Price"), price}});
    }
    // The seller passes through validate::rma before it is stored, unlike the buyer in sale(). The
    // purchase test expects the apostrophe of O'Neill Kennels to appear in the finished text.
    void purchase(const QString& id, const QString& date, const QString& seller, const QString& price)
    {
        insert(QStringLiteral("purchases"), {{QStringLiteral("nameId"), id},
                                             {QStringLiteral("DatePurchased"), date},
                                             {QStringLiteral("purchasedFrom"), validate::rma(seller)},
                                             {QStringLiteral("Price"), price}});
    }
};

TEST_F(DetailsTest, TheStandardBlockListsItsLinesInOrderWithTheCustomFieldsBeforeTheWeight)
{
    // The unit is printed after the stored number, so a weight of 30 reads "30 kg".
    user->weightMeasure = QStringLiteral("kg");
    user->customName1 = QStringLiteral("WEIGHT");   // the block has its own weight line
    user->customName3 = QStringLiteral("Genotype");
    user->customName5 = QString();                  // a value without a heading
    user->customName7 = QStringLiteral("Height");
    user->customName9 = QStringLiteral("Eyes");     // a heading without a value
    const QString max = add(QStringLiteral("Max"), QStringLiteral("male"));
    const QString queen = add(QStringLiteral("Queen"), QStringLiteral("female"));
    // The call to contact() is an argument, so its insert is finished before add() writes the
    // animal, and add() still returns Bella's id and not the contact's. The breeder is set
    // although the standard block must not mention it.
    const QString bella = add(QStringLiteral("Bella"), QStringLiteral("female"), max, queen,
                              {{QStringLiteral("tag"), QStringLiteral("ABC123")},
                               {QStringLiteral("microchip"), QStringLiteral("985")},
                               {QStringLiteral("cage"), QStringLiteral("A1")},
                               {QStringLiteral("colour"), QStringLiteral("Black")},
                               {QStringLiteral("breed"), QStringLiteral("Labrador")},
                               {QStringLiteral("neutered"), QStringLiteral("true")},
                               {QStringLiteral("dob"), QStringLiteral("2020-03-15")},
                               {QStringLiteral("customField1"), QStringLiteral("31")},
                               {QStringLiteral("customField3"), QStringLiteral("Bb")},
                               {QStringLiteral("customField5"), QStringLiteral("orphan")},
                               {QStringLiteral("CustomField7"), QStringLiteral("55 cm")},
                               {QStringLiteral("notes"), QStringLiteral("Best puppy\nCrufts 2022")},
                               {QStringLiteral("breederId"), contact(QStringLiteral("Ann Lee"))}});
    // Supplies the weight line that closes the list before the notes. The ISO date 2024-01-05
    // comes out as 05/01/2024, day first.
    insert(QStringLiteral("weights"), {{QStringLiteral("nameId"), bella},
                                       {QStringLiteral("weightDate"), QStringLiteral("2024-01-05")},
                                       {QStringLiteral("weight"), QStringLiteral("30")}});

    // The absences count as much as the lines. The 31 under the WEIGHT heading, the value
    // "orphan", the heading "Eyes" and the breeder Ann Lee must all be missing, while Genotype and
    // Height stand between the COI and the weight. The parents have no parents of their own, hence
    // one generation, written in the singular.
    EXPECT_EQ(notesOf(bella, false), QStringLiteral("\nReg #: ABC123\nMicrochip #: 985\nCage: A1\nColour: Black"
                                                    "\nBreed: Labrador\nSex: Female (Neutered)\nDOB: 15/03/2020"
                                                    "\nAge: %1\nSire: Max\nDam: Queen\nCOI: 0% (1 generation)"
                                                    "\nGenotype: Bb\nHeight: 55 cm\nWeight: 30 kg ( 05/01/2024 )"
                                                    "\n\nAwards / Notes: \nBest puppy\nCrufts 2022")
                                         .arg(ageOf(bella)));
}

TEST_F(DetailsTest, EmptyValuesLeaveTheirLinesOut)
{
    // Must exist before the table is built, because the last case uses this id as its father.
    const QString max = add(QStringLiteral("Max"), QStringLiteral("male"));
    struct Case {
        const char* what;
        QString sex, neutered, colour, father, mother, country;
        QString expected;
    };
    // Without a date of birth the age reads Unknown.
    const QString coi0 = QStringLiteral("\nAge: Unknown\nCOI: 0% (0 generations)");
    // Being neutered shows only beside a sex: alone it adds no line, while with "Other" it leaves
    // "Sex:  (Neutered)", with two spaces where the word would stand. "undefined" is printed as it
    // is. The parents' case shows that an id without a record still counts as a generation: father
    // 999 gives "1 generation", the empty case "0 generations".
    const Case cases[] = {
        {"no values but the age and the COI", {}, {}, {}, {}, {}, {}, coi0},
        {"neutered without a sex", {}, QStringLiteral("True"), {}, {}, {}, {}, coi0},
        {"a sex that is no sex word", QStringLiteral("Other"), QStringLiteral("True"), {}, {}, {}, {},
         QStringLiteral("\nSex:  (Neutered)") + coi0},
        {"female in capitals", QStringLiteral("FEMALE"), {}, {}, {}, {}, {}, QStringLiteral("\nSex: Female") + coi0},
        {"undefined", QStringLiteral("undefined"), {}, {}, {}, {}, {}, QStringLiteral("\nSex: undefined") + coi0},
        {"American spelling", {}, {}, QStringLiteral("Black"), {}, {}, QStringLiteral("USA"),
         QStringLiteral("\nColor: Black") + coi0},
        {"Canadian spelling", {}, {}, QStringLiteral("Black"), {}, {}, QStringLiteral("canada"),
         QStringLiteral("\nColor: Black") + coi0},
        {"British spelling", {}, {}, QStringLiteral("Black"), {}, {}, QStringLiteral("France"),
         QStringLiteral("\nColour: Black") + coi0},
        // A sire without a record keeps its label; a dam without one has no line.
        {"parents without records", {}, {}, {}, QStringLiteral("999"), QStringLiteral("998"), {},
         QStringLiteral("\nAge: Unknown\nSire: \nCOI: 0% (1 generation)")},
        {"a sire alone", {}, {}, {}, max, {}, {}, QStringLiteral("\nAge: Unknown\nSire: Max\nCOI: 0% (1 generation)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set for every case, so the spelling chosen by one country can't carry over into the
        // next. The change reaches the text because herd() passes on this same record.
        user->country = c.country;
        // Animals from earlier cases stay in the table under the same name; only the returned id
        // tells them apart.
        const QString id = add(QStringLiteral("Pup"), c.sex, c.father, c.mother,
                               {{QStringLiteral("neutered"), c.neutered}, {QStringLiteral("colour"), c.colour}});
        EXPECT_EQ(notesOf(id, false), c.expected);
    }
}

TEST_F(DetailsTest, WithoutASettingsRecordTheBlockIsEmpty)
{
    const QString id = add(QStringLiteral("Rex"), QStringLiteral("male"), {}, {},
                           {{QStringLiteral("colour"), QStringLiteral("Red")}});
    // From here herd() carries a null settings pointer. The animal has a sex and a colour, so an
    // empty block comes from the absent settings and not from a lack of values. ageOf can't be
    // used after this line.
    user.reset();
    EXPECT_EQ(notesOf(id, false), QString());
    EXPECT_EQ(notesOf(id, true), QString());
}

TEST_F(DetailsTest, TheFullBlockAddsBreederOwnerAndHistoriesAfterTheNotes)
{
    const QString max = add(QStringLiteral("Max"), QStringLiteral("male"));
    const QString bella = add(QStringLiteral("Bella"), QStringLiteral("female"), {}, {},
                              {{QStringLiteral("notes"), QStringLiteral("Calm")},
                               {QStringLiteral("breederId"), contact(QStringLiteral("Ann Lee"))},
                               {QStringLiteral("ownerId"), contact(QStringLiteral("Bob Ray"))}});
    // Makes Bella a mother, so that the offspring section has a line to show.
    const QString pup = add(QStringLiteral("Pup"), QStringLiteral("male"), max, bella,
                            {{QStringLiteral("dob"), QStringLiteral("2024-03-01")}});
    insert(QStringLiteral("shows"), {{QStringLiteral("nameId"), bella},
                                     {QStringLiteral("showDate"), QStringLiteral("2023-05-01")},
                                     {QStringLiteral("show"), QStringLiteral("Spring")},
                                     {QStringLiteral("place"), QStringLiteral("1st")},
                                     {QStringLiteral("awards"), QStringLiteral("BOB")}});
    // With neither date nor price, the sold line keeps its label and the buyer: "Sold:  - Jane",
    // with two spaces where the date would stand.
    sale(bella, QString(), QStringLiteral("Jane"), QString());
    // Only the price is given, so the seller and date lines stay out. The purchase text ends with
    // its own line break, and the mating text begins with one, which makes the blank line between
    // them in the expected block.
    purchase(bella, QString(), QString(), QStringLiteral("99.50"));
    // One count is filled and the other empty; the empty one is reported as 0, giving "(1 Male, 0
    // Female)".
    insert(QStringLiteral("breeding"), {{QStringLiteral("fatherId"), max},
                                        {QStringLiteral("motherId"), bella},
                                        {QStringLiteral("mated"), QStringLiteral("2024-01-10")},
                                        {QStringLiteral("numBoars"), QStringLiteral("1")},
                                        {QStringLiteral("numSows"), QString()}});
    // The row is what matters here, not its id.
    Q_UNUSED(pup);

    // Checked alone first and then reused as the start of the full text, so a failure in the
    // shared lines shows up separately from one in the added sections.
    const QString standard = QStringLiteral("\nSex: Female\nAge: Unknown\nCOI: 0% (0 generations)\n\nAwards / Notes: \nCalm");
    EXPECT_EQ(notesOf(bella, false), standard);
    EXPECT_EQ(notesOf(bella, true),
              standard + QStringLiteral("\nBreeder: Ann Lee\nOwner: Bob Ray"
                                        "\n\nShows: \n01/05/2023 Spring Place:  1st BOB"
                                        "\nSold:  - Jane"
                                        "\nPurchase Price: $99.50\n"
                                        "\nLast Mated - 10/01/2024 with Max\n(1 Male, 0 Female)"
                                        "\n\n\nOffspring: \nPup - 01/03/2024 - Sire: Max"));
}

TEST_F(DetailsTest, TheSaleTextJoinsBuyerAndPriceToTheSoldLine)
{
    struct Case {
        const char* what;
        QString dob, date, buyer, price, forSale;
        // Tells an animal with no sale row apart from one whose sale row has empty values.
        bool withRecord;
        QString expected;
    };
    // The first case spans 526 days, or 75 full weeks, which agrees with 52 weeks for the year and
    // 23 more. Its age line ends in a space that belongs to the text. Without a birth date or a
    // sale date there is no age line. A forSale value of true, in capitals or not, replaces the
    // whole sale with "For Sale", even when a buyer and a price are stored.
    const Case cases[] = {
        {"buyer and price", QStringLiteral("2020-01-01"), QStringLiteral("2021-06-10"), QStringLiteral("Jane Doe"),
         QStringLiteral("150"), {}, true, QStringLiteral("\nSold: 10/06/2021 - Jane Doe - $150.00\nSold age: 1 year 23 weeks ")},
        {"no date of birth", {}, QStringLiteral("2021-06-10"), {}, {}, {}, true, QStringLiteral("\nSold: 10/06/2021")},
        {"no sale date", QStringLiteral("2020-01-01"), {}, QStringLiteral("Jane"), {}, {}, true,
         QStringLiteral("\nSold:  - Jane")},
        {"for sale hides the sale", QStringLiteral("2020-01-01"), QStringLiteral("2021-06-10"), QStringLiteral("Jane"),
         QStringLiteral("150"), QStringLiteral("TRUE"), true, QStringLiteral("\nFor Sale")},
        {"for sale without a sale", {}, {}, {}, {}, QStringLiteral("True"), false, QStringLiteral("\nFor Sale")},
        {"not sold", QStringLiteral("2020-01-01"), {}, {}, {}, {}, false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new animal for each case keeps the sale rows of earlier cases out of the result.
        const QString id = add(QStringLiteral("Rex"), QStringLiteral("male"), {}, {},
                               {{QStringLiteral("dob"), c.dob}, {QStringLiteral("forSale"), c.forSale}});
        if (c.withRecord) sale(id, c.date, c.buyer, c.price);
        EXPECT_EQ(soldOf(id), c.expected);
    }
}

TEST_F(DetailsTest, ThePurchaseTextEndsEachOfItsLinesWithALineBreak)
{
    struct Case {
        const char* what;
        QString date, seller, price;
        QString expected;
    };
    // The text opens with one line break and then ends each line with its own. A record with no
    // values gives an empty string, without even the opening break. Prices gain two decimals and a
    // thousands separator: 1200 becomes $1,200.00.
    const Case cases[] = {
        {"only a price", {}, {}, QStringLiteral("99.50"), QStringLiteral("\nPurchase Price: $99.50\n")},
        {"everything", QStringLiteral("2020-02-01"), QStringLiteral("O'Neill Kennels"), QStringLiteral("1200"),
         QStringLiteral("\nPurchased From: O'Neill Kennels\nPurchase Date: 01/02/2020\nPurchase Price: $1,200.00\n")},
        {"a record without values", {}, {}, {}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString id = add(QStringLiteral("Rex"), QStringLiteral("male"));
        // Runs for every case, so the last one tests a row with empty values and not a missing
        // row.
        purchase(id, c.date, c.seller, c.price);
        EXPECT_EQ(purchaseOf(id), c.expected);
    }
}

} // namespace
