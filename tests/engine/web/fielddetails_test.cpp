// An animal's chosen fields as page lines: which keys give which line, in
// which case, and what is escaped.
#include "engine/web/fielddetails.h"

#include "base/mysystem_dates.h"
#include "data/db/afterreaders.h"
#include "data/db/user.h"
#include "webfixture.h"

namespace {

// Fixture for the field lines. Tests store animals through the inherited add() and insert(),
// adjust the shared user settings, then compare the text lines() returns with an exact expected
// string.
class WebFieldDetails : public WebFixture {
protected:
    QString lines(const QString& id, const QStringList& keys)
    {
        // A render of its own, over the herd as it stands now.
        describe::Render now =
            describe::Render::onGuiThread(herd(), false, describe::OutputKind::Html);
        // Starts empty on every call, so nothing cached for an earlier case can answer this one.
        // That matters because the tests change the user settings between calls.
        web::PageCache fresh;
        web::BuildContext page{now, false, pages.path(), newStopToken(), fresh, nullptr};
        return web::getHTMLFieldDetails(page, id, keys);
    }
};

TEST_F(WebFieldDetails, EachKeyGivesItsLineWhenTheFieldHasAValue)
{
    // The label of customField2 comes from this setting. It holds markup, so the case that uses it
    // shows the label is escaped as well as the value.
    user->customName2 = QStringLiteral("Eye <colour>");
    // Bella has a callname but no tag, notes or third custom field, which lets one key list mix
    // keys that give a line with keys that give none.
    const QString bella = add(QStringLiteral("Bella"), QStringLiteral("female"), {}, {},
                              {{QStringLiteral("callname"), QStringLiteral("Bella")},
                               {QStringLiteral("neutered"), QStringLiteral("true")},
                               {QStringLiteral("colour"), QStringLiteral("Red & <b>white</b>")},
                               {QStringLiteral("breed"), QStringLiteral("Collie")},
                               {QStringLiteral("microchip"), QStringLiteral("985")},
                               {QStringLiteral("customField2"), QStringLiteral("blue")},
                               {QStringLiteral("grouped"), QStringLiteral("Show")}});
    // "False" is stored text, not an absent value, and it must still give no "Neutered" line.
    const QString plain = add(QStringLiteral("Plain"), QStringLiteral("male"), {}, {},
                              {{QStringLiteral("neutered"), QStringLiteral("False")}});
    // The reason holds a line break, which has to reach the page as <br>.
    const QString old = add(QStringLiteral("Old"), QStringLiteral("male"), {}, {},
                            {{QStringLiteral("deceased"), QStringLiteral("True")},
                             {QStringLiteral("dateDeceased"), QStringLiteral("2020-03-04")},
                             {QStringLiteral("deceasedReason"), QStringLiteral("old\nage")}});
    // Lines follow the order of the keys, not of the stored fields, and are joined by <br> with
    // none left over for a key without a line: callname, tag, neutered gives "Callname:
    // Bella<br>Neutered". Keys match in any letter case, "color" is accepted for colour, and a
    // repeated key repeats its line.
    const struct {
        const QString* id;
        QStringList keys;
        QString expected;
    } cases[] = {
        {&bella, {"callname", "tag", "neutered"}, "Callname: Bella<br>Neutered"},
        {&bella, {"CALLNAME", "Microchip", "BREED"}, "Callname: Bella<br>Microchip: 985<br>Breed: Collie"},
        {&bella, {"color"}, "Colour: Red &amp; &lt;b&gt;white&lt;/b&gt;"},
        {&bella, {"grouped", "customField2", "customfield3", "notes"}, "Group: Show<br>Eye &lt;colour&gt;: blue"},
        {&bella, {"neutered", "neutered"}, "Neutered<br>Neutered"},
        {&plain, {"neutered", "callname", "tag", "breederName", "ownername", "weight", "coi"}, ""},
        {&bella, {}, ""},
        {&old, {"age"}, "Age: Deceased old<br>age " + mysystem::cShortDate(QDateTime(QDate(2020, 3, 4), QTime()))},
    };
    // The joined keys are printed on failure, since they are what tells one case from another.
    for (const auto& c : cases) EXPECT_EQ(lines(*c.id, c.keys), c.expected) << c.keys.join(',').toStdString();
    // An empty id gives an empty string even for a key that is otherwise known.
    EXPECT_EQ(lines(QString(), {QStringLiteral("callname")}), QString());
}

TEST_F(WebFieldDetails, CanadaWritesColorAndMoneyTakesTheCountrysPattern)
{
    const QString rex = add(QStringLiteral("Rex"), QStringLiteral("male"), {}, {},
                            {{QStringLiteral("colour"), QStringLiteral("Tan")}});
    const QString kit = add(QStringLiteral("Kit"), QStringLiteral("female"));
    const QString bud = add(QStringLiteral("Bud"), QStringLiteral("male"));
    // A sale with buyer and price. The buyer's name holds markup to show that it is escaped inside
    // the details.
    insert(QStringLiteral("soldstock"), {{QStringLiteral("nameId"), rex}, {QStringLiteral("DateSold"), "2024-05-06"},
                                         {QStringLiteral("SoldTo"), "Ann <Lee>"}, {QStringLiteral("Price"), "1250"}});
    // A sale without a price: the bracketed amount goes, but the buyer is still named.
    insert(QStringLiteral("soldstock"), {{QStringLiteral("nameId"), kit}, {QStringLiteral("DateSold"), "2024-05-06"},
                                         {QStringLiteral("SoldTo"), "Ann"}});
    // A purchase without a price behaves differently from such a sale: the expected text has
    // neither an amount nor the seller, although the seller is stored.
    insert(QStringLiteral("purchases"), {{QStringLiteral("nameId"), kit}, {QStringLiteral("DatePurchased"), "2023-01-02"},
                                         {QStringLiteral("purchasedFrom"), "Bob"}});
    // With a price the seller appears, and 80.5 is padded to two decimals as $80.50.
    insert(QStringLiteral("purchases"), {{QStringLiteral("nameId"), bud}, {QStringLiteral("DatePurchased"), "2023-01-02"},
                                         {QStringLiteral("purchasedFrom"), "Bob"}, {QStringLiteral("Price"), "80.5"}});
    // The expected dates go through the program's own conversion, so the cases don't depend on one
    // fixed short date format.
    const QString sold = mysystem::convSqlToShortDate(QStringLiteral("2024-05-06"));
    const QString bought = mysystem::convSqlToShortDate(QStringLiteral("2023-01-02"));
    // The country decides two things: the spelling of the colour label and the currency sign. It
    // is compared without regard to case, as "Canada" and "canada" give the same label. The price
    // 1250 becomes $1,250.00 or £1,250.00.
    const struct {
        const char* country;
        const QString* id;
        const char* key;
        QString expected;
    } cases[] = {
        {"Canada", &rex, "color", "Color: Tan"},
        {"canada", &rex, "color", "Color: Tan"},
        {"United Kingdom", &rex, "color", "Colour: Tan"},
        {"Canada", &rex, "saleDetails", "Sold: " + sold + " ($1,250.00)<br>Sold To: Ann &lt;Lee&gt;"},
        {"United Kingdom", &rex, "saleDetails", "Sold: " + sold + QString::fromUtf8(" (\u00A31,250.00)<br>Sold To: Ann &lt;Lee&gt;")},
        {"Canada", &kit, "saleDetails", "Sold: " + sold + "<br>Sold To: Ann"},
        {"Canada", &kit, "purchaseDetails", "Purchased: " + bought},
        {"Canada", &bud, "purchaseDetails", "Purchased: " + bought + " ($80.50)<br>Purchased From: Bob"},
    };
    for (const auto& c : cases) {
        // Must be set before lines() is called, because the render is built inside that call.
        user->country = QString::fromLatin1(c.country);
        EXPECT_EQ(lines(*c.id, {QString::fromLatin1(c.key)}), c.expected) << c.country << " " << c.key;
    }
}

TEST_F(WebFieldDetails, TheCoefficientIsComputedOncePerBuild)
{
    const QString sire = add(QStringLiteral("Sire"), QStringLiteral("male"));
    // The dam is the sire's own daughter, so the pup is inbred through one short path: the sire is
    // his father and also his mother's father, which gives (1/2)^2 = 25%.
    const QString dam = add(QStringLiteral("Dam"), QStringLiteral("female"), sire);
    // The stored 99% is deliberately wrong, so a line starting with 25 can't have been copied from
    // the row.
    const QString pup = add(QStringLiteral("Pup"), QStringLiteral("male"), sire, dam,
                            {{QStringLiteral("coi"), QStringLiteral("99%")}});
    const QString first = lines(pup, {QStringLiteral("coi")});
    EXPECT_TRUE(first.startsWith(QLatin1String("COI: 25"))) << first.toStdString();
    db::afterReaders::writeHeld(db.connection());  // the coefficient put right is written aside
    // Read only after the held writes are carried out; before that the row could still show the
    // old value.
    db::Statement stored = db.connection().prepare(QStringLiteral("SELECT coi FROM tree WHERE id = ?"));
    ASSERT_TRUE(stored.bind(1, pup));
    ASSERT_EQ(stored.step(), db::Statement::Step::Row);
    EXPECT_NE(stored.text(0), QStringLiteral("99%"));
    // No stored coefficient: no line.
    EXPECT_EQ(lines(sire, {QStringLiteral("coi")}), QString());
}

} // namespace
