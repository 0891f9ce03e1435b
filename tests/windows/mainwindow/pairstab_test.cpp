// The Breeding section's Pairs page, driven through the real window.

#include "breedingfixture.h"

#include "widgets/publicvar.h"
#include "support/scriptedmessages.h"
#include "widgets/frmwait.h"
#include "widgets/namechooser.h"
#include "windows/mainwindow/litterlist.h"

#include <QButtonGroup>
#include <QSignalSpy>

namespace {

// Stores two dams, one sire and their offspring, and checks how the page groups, filters and
// describes those offspring. SetUp() adds the animals and keeps their ids in the members. Each
// test then opens the page with showPage(), sets the choice, the breeder box, the year or the
// mate, and reads the list back through rowKinds() or cell by cell. The animals have to be stored
// before showPage(), because opening the page fills the list.
class PairsTab : public BreedingFixture {
protected:
    void SetUp() override
    {
        BreedingFixture::SetUp();
        mia = animal({{"name", "Mia"}, {"sex", "female"}});
        nell = animal({{"name", "Nell"}, {"sex", "female"}});
        max = animal({{"name", "Max"}, {"prefix", "Oak"}, {"sex", "male"}});
        // A1 and A2 share date and mother, A3 only the date. A1 alone is marked as bred by the
        // breeder. A4 has no father and Undated no birth date. Edge and Old are one day apart, on
        // either side of the start of the twelve-month choice.
        a1 = child("A1", "2024-05-01", mia, max, "male", "True");
        a2 = child("A2", "2024-05-01", mia, max, "female");
        a3 = child("A3", "2024-05-01", nell, max, "female");
        a4 = child("A4", "2024-04-01", mia, QString(), "male");
        edge = child("Edge", "2023-06-11", nell, max, "male");
        old = child("Old", "2023-06-10", nell, max, "male");
        undated = child("Undated", QString(), mia, max, "female");
    }

    // The parents are passed as ids, so they must be added first; an empty string leaves a parent
    // or the date unknown. Dates go in as year-month-day and the list shows them as
    // day/month/year.
    QString child(const char* name, const QString& dob, const QString& mother, const QString& father, const char* sex,
                  const char* breeder = "False")
    {
        return animal({{"name", QString::fromLatin1(name)}, {"DOB", dob}, {"motherId", mother}, {"fatherId", father},
                       {"sex", QString::fromLatin1(sex)}, {"breeder", QString::fromLatin1(breeder)}});
    }

    RecordList* list() const { return section().lstLitters; }

    // Each row as "head A1", "member A2", "blank" or "separator".
    QStringList rowKinds() const
    {
        QStringList kinds;
        for (int row = 0; row < list()->rowCount(); ++row) {
            // The seven cells are the id, birth date, mother, father, name, sex and status text.
            const QStringList cells = rowCells(list(), row);
            // Separator and blank rows are recognised first, by all seven cells. A blank row also
            // has an empty date and would otherwise read as a member. Among the rest, a filled
            // date marks the first row of a litter: {a2, "", "", "", "A2", ...} becomes "member
            // A2".
            if (cells == QStringList(7, litterlist::separatorText()))
                kinds << QStringLiteral("separator");
            else if (cells == QStringList(7, QString()))
                kinds << QStringLiteral("blank");
            else
                kinds << (cells[1].isEmpty() ? QStringLiteral("member ") : QStringLiteral("head ")) + cells[4];
        }
        return kinds;
    }

    void choose(int member)
    {
        // A click rather than setChecked(), so the button's clicked signal is sent as it is for a
        // user.
        section().optLitter[static_cast<size_t>(member)]->click();
    }

    QString mia, nell, max, a1, a2, a3, a4, edge, old, undated;
};

TEST_F(PairsTab, LittersAreRunsOfOneBirthDateAndMotherPartedByABlankAndASeparator)
{
    showPage(2);
    EXPECT_TRUE(section().optLitter[1]->isChecked());
    section().chkLitterBreeder->setChecked(false);

    // A3 has the date of A1 and A2 but another mother, so it gets a head row of its own, here
    // without a parting. Nothing follows the last litter, and Old is one day too early to be
    // listed.
    EXPECT_EQ(rowKinds(), (QStringList{"head A1", "member A2", "head A3", "blank", "separator", "head A4", "blank",
                                       "separator", "head Edge"}));
    EXPECT_EQ(litterlist::separatorText(), QString(164, QLatin1Char('.')));
    EXPECT_EQ(rowCells(list(), 0).mid(0, 6),
              (QStringList{a1, "01/05/2024", "Mia", "Oak Max", "A1", "male"}));
    EXPECT_EQ(rowCells(list(), 1).mid(0, 6), (QStringList{a2, "", "", "", "A2", "female"}));
    EXPECT_EQ(rowCells(list(), 5).mid(1, 3), (QStringList{"01/04/2024", "Mia", ""})) << "no father known";
    EXPECT_FALSE(frmWait::isOpen());
}

TEST_F(PairsTab, DetailsShowTheAgeAndStatusTextOfTheAnimal)
{
    // Stored before the page is opened, so that the filling reads A1 as deceased.
    EXPECT_TRUE(herdConnection().exec(
        QStringLiteral("UPDATE tree SET deceased = 'True', dateDeceased = '2024-05-20' WHERE id = ?"), {a1}));
    showPage(2, mia);
    section().chkLitterBreeder->setChecked(false);
    // Mia's offspring make eight rows: A1, A2, blank, separator, A4, blank, separator, Undated.
    ASSERT_EQ(rowKinds().size(), 8);
    for (int row = 0; row < list()->rowCount(); ++row) {
        const QString id = list()->cell(row, 0);
        // Blank rows have no id and separator rows carry their dots in the id cell, so neither can
        // be loaded as an animal.
        if (id.isEmpty() || id == litterlist::separatorText()) continue;
        SCOPED_TRACE(id.toStdString());
        Animal loaded;
        loaded.setAnimal(herdConnection(), User(), id, false, nullptr);
        ASSERT_FALSE(loaded.age.isEmpty());
        EXPECT_EQ(list()->cell(row, 6), loaded.age + QStringLiteral("   "));
    }
    EXPECT_TRUE(list()->cell(0, 6).startsWith(QStringLiteral("Deceased at ")));
    EXPECT_EQ(section().getStatusDetails(a1), list()->cell(0, 6));
}

TEST_F(PairsTab, EachChoiceListsItsAnimalsAndTheBreederBoxNarrowsEveryChoice)
{
    struct Case {
        const char* what;
        QString current;
        int choice;
        QString year;
        QString mate;
        bool breederOnly;
        QStringList names; // in list order, head and member rows
        bool yearShown;
        bool mateShown;
    };
    // Matching on a mate needs both parents: A4 is Mia's but has no father, so it drops out once
    // Max is chosen.
    const Case cases[] = {
        {"a parent's offspring, the undated last", mia, 0, {}, {}, false, {"A1", "A2", "A4", "Undated"}, false, false},
        {"the last twelve months, bred by the breeder", mia, 1, {}, {}, true, {"A1"}, false, false},
        {"a year", mia, 2, "2023", {}, false, {"Edge", "Old"}, true, false},
        {"a typed year no animal has", mia, 2, "1999", {}, false, {}, true, false},
        {"a mate not chosen", mia, 3, {}, {}, false, {}, false, true},
        {"the current dam with her mate", mia, 3, {}, max, false, {"A1", "A2", "Undated"}, false, true},
        {"the current sire with his mate", max, 3, {}, mia, false, {"A1", "A2", "Undated"}, false, true},
        {"the pair, bred by the breeder", max, 3, {}, mia, true, {"A1"}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showPage(2, c.current);
        // showPage() sets the choices for the animal, so the box, year and mate are set after it.
        // The choice is clicked last, with its values already in place.
        section().chkLitterBreeder->setChecked(c.breederOnly);
        if (!c.year.isEmpty()) section().cboLitterYear->setCurrentText(c.year);
        section().picPairsMate->setChosen(c.mate.isEmpty() ? QString() : QStringLiteral("Mate"), c.mate);
        choose(c.choice);
        QStringList names;
        // Blank and separator rows are passed over; what follows the first space is the name.
        for (const QString& kind : rowKinds())
            if (kind.startsWith(QLatin1String("head ")) || kind.startsWith(QLatin1String("member ")))
                names << kind.section(QLatin1Char(' '), 1);
        EXPECT_EQ(names, c.names);
        // isHidden() tells whether the control itself was hidden, whatever the state of its
        // parents.
        EXPECT_EQ(!section().cboLitterYear->isHidden(), c.yearShown);
        EXPECT_EQ(!section().picPairsMate->isHidden(), c.mateShown);
        EXPECT_FALSE(frmWait::isOpen()) << "the wait window closes at every end";
    }
    showPage(2, mia);
    section().chkLitterBreeder->setChecked(false);
    choose(0);
    EXPECT_EQ(list()->cell(list()->rowCount() - 1, 1), QStringLiteral("Unknown"));
}

TEST_F(PairsTab, TheLoaderSetsTheChoicesForTheAnimalAndFillsOnce)
{
    // One filling resets the model once, so the resets count the fillings. The spy is attached
    // before the page is opened.
    QSignalSpy fills(list()->model(), &QAbstractItemModel::modelReset);
    showPage(2, mia);
    EXPECT_EQ(fills.count(), 1);
    EXPECT_TRUE(section().optLitter[0]->isChecked());
    EXPECT_EQ(section().optLitter[0]->text(), QStringLiteral("Parent is Mia"));
    EXPECT_EQ(section().picPairsMate->findSex, QStringLiteral("male"));
    EXPECT_EQ(publicVar.activeTab, QStringLiteral("Pairs"));
    EXPECT_EQ(placedButtons(), (QStringList{"btnGenericPdf", "btnGenericPrint", "btnGenericHtmlList"}));

    showPage(2, max);
    EXPECT_EQ(section().picPairsMate->findSex, QStringLiteral("female"));

    showPage(2);
    EXPECT_TRUE(section().optLitter[1]->isChecked());
    EXPECT_EQ(section().optLitter[0]->text(), QStringLiteral("Parent"));
    EXPECT_EQ(section().cboLitterYear->currentText(), QString::number(QDate::currentDate().year()));

    {
        // The hold lasts to the end of this block. The count is checked after it, so letting go
        // does not make up for the skipped fillings either.
        const frmTree::ListFillHold hold(*window);
        fills.clear();
        choose(2);
        section().chkLitterBreeder->toggle();
    }
    EXPECT_EQ(fills.count(), 0) << "nothing filled while held";
}

TEST_F(PairsTab, ARowClickChoosesTheAnimalAndADoubleClickOffersItsRecordButNotForASeparator)
{
    showPage(2);
    section().chkLitterBreeder->setChecked(false);
    // The clicks below go by row number: row 3 is the blank and row 4 the separator. This stops
    // the test if the order differs.
    ASSERT_EQ(rowKinds().value(4), QStringLiteral("separator"));

    clickRow(list(), 0, 4);
    EXPECT_EQ(section().currentPairsId, a1);
    EXPECT_EQ(placedButtons(), QStringList{"btnGenericEdit"});

    doubleClickRow(list(), 4, 4);
    EXPECT_EQ(section().currentPairsId, litterlist::separatorText()) << "and no question asked";
    doubleClickRow(list(), 3, 4);
    // A blank row has an empty id, so a double click on it clears the chosen animal.
    EXPECT_EQ(section().currentPairsId, QString());

    ScriptedMessages messages;
    doubleClickRow(list(), 1, 4);
    EXPECT_EQ(messages.texts(), QStringList{"Do you want to edit the record for A2?"});
    EXPECT_EQ(frmAddRecord::sharedIfOpen(), nullptr) << "No keeps the record closed";

    // A heading press leaves the litters in order.
    pressHeading(list(), 4);
    EXPECT_EQ(rowKinds().value(0), QStringLiteral("head A1"));
}

} // namespace
