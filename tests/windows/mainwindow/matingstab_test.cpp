// The Breeding section's Matings page, for litters and for clutches, driven
// through the real window.

#include "breedingfixture.h"

#include "data/db/errorlog.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/editwindowregistry.h"

#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

class MatingsTab : public BreedingFixture {
protected:
    void SetUp() override
    {
        BreedingFixture::SetUp();
        settings({{"Gestation", "63"}, {"removeMale", "7"}, {"checkPregnant", "28"}, {"NestBox", "56"},
                  {"Wean", "56"}, {"Rebreed", "180"}, {"Male", "Buck"}, {"Female", "Doe"}});
    }

    RecordList* list() const { return section().lstMating; }

    QString mating(const QString& father, const QString& mother, const QString& mated, const QString& born = QString(),
                   std::initializer_list<std::pair<const char*, QString>> more = {})
    {
        const QString id = row("breeding", {{"fatherId", father}, {"motherId", mother}, {"mated", mated}, {"born", born}});
        for (const auto& [column, value] : more)
            EXPECT_TRUE(herdConnection().exec(
                QStringLiteral("UPDATE breeding SET %1 = ? WHERE id = ?").arg(QString::fromLatin1(column)), {value, id}));
        return id;
    }

    QString logText() const
    {
        QFile log(Error::logFilePath());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
};

TEST_F(MatingsTab, AMatingRowShowsItsPlannedDatesOutcomeLitterAndKeys)
{
    const QString bella = animal({{"name", "Bella"}, {"prefix", "Oak"}, {"sex", "female"}, {"sold", "True"},
                                  {"deceased", "True"}});
    const QString id = mating(QString(), bella, QStringLiteral("2024-01-10"), QString(),
                              {{"Boar", "Rex"}, {"numBoars", "3"}, {"numSows", "2"}, {"undefined", "x"},
                               {"stillBorn", "1"}, {"notes", validate::rma(QStringLiteral("Owner's note"))}});
    showPage(1);
    section().fillMatingList(5);

    ASSERT_EQ(list()->rowCount(), 1);
    QStringList expected(21, QString());
    expected[0] = id;
    expected[1] = QStringLiteral("2024-01-10");
    const QStringList keys{"2024-01-17", "2024-02-07", "2024-03-06", "2024-03-13", "2024-03-06", "2024-07-08"};
    for (int key = 0; key < keys.size(); ++key) expected[3 + key] = keys[key];
    expected[9] = QStringLiteral("(Not in Database) Rex");
    expected[10] = QStringLiteral("Bella (Oak)");
    expected[11] = QStringLiteral("10/01/2024");
    expected[12] = QStringLiteral("17/01/2024");
    expected[13] = QStringLiteral("07/02/2024");
    expected[14] = QStringLiteral("06/03/2024");
    expected[15] = QStringLiteral("Due 13/03/2024");
    expected[17] = QStringLiteral("Deceased");
    expected[19] = QStringLiteral("3 Buck, 2 Doe, 1 Stillborn");
    expected[20] = QStringLiteral("Owner's note");
    EXPECT_EQ(rowCells(list(), 0), expected);
}

TEST_F(MatingsTab, ALitterBornShowsAndSortsByItsOwnDatesAndAnUnreadableBirthIsLogged)
{
    settings({{"customEventName", "Tattoo"}, {"customEventInterval", "14"}});
    const QString dam = animal({{"name", "Dora"}, {"sex", "female"}, {"sold", "True"}});
    const QString early = mating(QString(), dam, QStringLiteral("2024-03-01"), QStringLiteral("2024-04-20"));
    const QString due = mating(QString(), dam, QStringLiteral("2024-02-25"));
    const QString broken = mating(QString(), dam, QStringLiteral("2024-01-10"), QStringLiteral("2024-02-30"));
    const QString failed = mating(QString(), dam, QStringLiteral("2023-12-01"), QString(), {{"unsuccessful", "True"}});
    showPage(1);
    section().fillMatingList(5);
    ASSERT_EQ(column(list(), 0), (QStringList{early, due, broken, failed}));

    EXPECT_EQ(rowCells(list(), 0).mid(15, 4),
              (QStringList{"Born 20/04/2024", "15/06/2024", "Sold", "04/05/2024"}));
    EXPECT_EQ(rowCells(list(), 0).mid(6, 3), (QStringList{"2024-04-20", "2024-06-15", "2024-10-17"}))
        << "the keys are the dates shown";
    EXPECT_EQ(rowCells(list(), 2).mid(12, 7),
              (QStringList{"17/01/2024", "07/02/2024", "06/03/2024", "Born 2024-02-30", "", "Sold", ""}));
    EXPECT_EQ(rowCells(list(), 3).mid(12, 7), (QStringList{"", "", "", "Unsuccessful", "", "Sold", ""}));
    EXPECT_EQ(rowCells(list(), 3).at(6), QStringLiteral("2024-02-02")) << "keys still count from the date mated";
    EXPECT_TRUE(logText().contains(QStringLiteral("Matings: Mating record error - Record Id: ") + broken
                                   + QStringLiteral(" - Father:  Mated: 2024-01-10")));

    // "Due": the early litter's birth comes before the other's due date.
    pressHeading(list(), 15);
    EXPECT_EQ(column(list(), 0), (QStringList{failed, broken, early, due}));
    pressHeading(list(), 15);
    EXPECT_EQ(column(list(), 0), (QStringList{due, early, broken, failed}));
}

// Files of earlier versions hold dates mated and born with a time of day:
// the list shows, counts and sorts by their days.
TEST_F(MatingsTab, DatesStoredWithATimeOfDayShowTheirDaysInBothViews)
{
    const QString dam = animal({{"name", "Dora"}, {"sex", "female"}});
    struct Case {
        const char* mated;
        const char* born; // nullptr: NULL
        QStringList mating; // columns 1, 11, 15 and 16 of the matings view
        QStringList clutch; // columns 1, 11 and 15 of the clutch view
    };
    const Case cases[] = {
        {"2024-03-01", "2024-05-03", {"2024-03-01", "01/03/2024", "Born 03/05/2024", "28/06/2024"},
         {"2024-03-01", "01/03/2024", "03/05/2024"}},
        {"2024-03-01 00:00:00", "2024-05-03 00:00:00", {"2024-03-01", "01/03/2024", "Born 03/05/2024", "28/06/2024"},
         {"2024-03-01", "01/03/2024", "03/05/2024"}},
        {"2024-03-01 13:45:10", "2024-05-03 08:30:00", {"2024-03-01", "01/03/2024", "Born 03/05/2024", "28/06/2024"},
         {"2024-03-01", "01/03/2024", "03/05/2024"}},
        {"2024-03-01 00:00:00", "", {"2024-03-01", "01/03/2024", "Due 03/05/2024", ""},
         {"2024-03-01", "01/03/2024", "Due 22/03/2024"}},
        {"2024-03-01 00:00:00", nullptr, {"2024-03-01", "01/03/2024", "Due 03/05/2024", ""},
         {"2024-03-01", "01/03/2024", "Due 22/03/2024"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mated + std::string(" / ") + (c.born ? c.born : "<null>"));
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM breeding")));
        const QString id = row("breeding", {{"motherId", dam}, {"mated", QString::fromLatin1(c.mated)}});
        if (c.born) {
            EXPECT_TRUE(herdConnection().exec(QStringLiteral("UPDATE breeding SET born = ? WHERE id = ?"),
                                              {QString::fromLatin1(c.born), id}));
        }
        settings({{"egglayer", "False"}, {"Gestation", "63"}});
        showPage(1);
        section().fillMatingList(5);
        ASSERT_EQ(list()->rowCount(), 1);
        const QStringList mating = rowCells(list(), 0);
        EXPECT_EQ((QStringList{mating[1], mating[11], mating[15], mating[16]}), c.mating);

        settings({{"egglayer", "True"}, {"Gestation", "21"}});
        showPage(1);
        section().fillHatchList(5);
        ASSERT_EQ(list()->rowCount(), 1);
        const QStringList clutch = rowCells(list(), 0);
        EXPECT_EQ((QStringList{clutch[1], clutch[11], clutch[15]}), c.clutch);
    }
}

// The litter an animal was born of is found by the day of its date born.
TEST_F(MatingsTab, TheOffspringOptionFindsALitterBornWithATimeOfDay)
{
    const QString dam = animal({{"name", "Dora"}, {"sex", "female"}});
    const QString litter = row("breeding", {{"motherId", dam}, {"mated", "2024-03-01 00:00:00"},
                                            {"born", "2024-05-03 00:00:00"}});
    const QString pup = animal({{"name", "Pup"}, {"sex", "male"}, {"dob", "2024-05-03"}, {"motherId", dam}});
    showPage(1, pup);
    section().fillMatingList(4);
    EXPECT_EQ(column(list(), 0), QStringList{litter});
}

TEST_F(MatingsTab, EachOptionListsItsMatingsWithTheYearComboAndTheMateChooser)
{
    const QString sireOfDuke = animal({{"name", "Old"}, {"sex", "male"}});
    const QString damOfDuke = animal({{"name", "Mum"}, {"sex", "female"}});
    const QString duke = animal({{"name", "Duke"}, {"sex", "male"}, {"DOB", "2023-05-01"}, {"motherId", damOfDuke}});
    const QString daisy = animal({{"name", "Daisy"}, {"sex", "female"}});
    const QString other = animal({{"name", "Other"}, {"sex", "female"}});
    const QString withDaisy = mating(duke, daisy, QStringLiteral("2024-03-01"), QStringLiteral("2024-05-05"));
    const QString rolesSwapped = mating(daisy, duke, QStringLiteral("2023-07-01"));
    const QString dukesLitter = mating(QString(), damOfDuke, QStringLiteral("2023-02-22"), QStringLiteral("2023-05-01"));
    mating(QString(), other, QStringLiteral("2023-02-20"), QStringLiteral("2023-05-01")); // unknown father, that day
    const QString old = mating(sireOfDuke, other, QStringLiteral("2020-01-01"));
    mating(duke, daisy, QString(), QStringLiteral("2024-01-01")); // no date mated: never listed

    showPage(1, duke);
    EXPECT_EQ(section().cboBreedOptions->currentIndex(), 3);
    EXPECT_EQ(section().cboBreedOptions->currentText(), QStringLiteral("Records where parent is Duke"));
    EXPECT_EQ(section().picBreedMate->findSex, QStringLiteral("female"));

    struct Case {
        const char* what;
        int option;
        QString year;
        QString mate;
        QStringList ids;
        bool yearShown;
        bool mateShown;
    };
    const Case cases[] = {
        {"the last twelve months", 0, {}, {}, {withDaisy, rolesSwapped}, false, false},
        {"year mated", 1, "2023", {}, {rolesSwapped, dukesLitter, "unknown father"}, true, false},
        {"year born", 2, "2024", {}, {withDaisy}, true, false},
        {"a year no date has", 1, "0", {}, {}, true, false},
        {"as a parent", 3, {}, {}, {withDaisy, rolesSwapped}, false, false},
        {"the litter it came from, by its known parent only", 4, {}, {}, {dukesLitter}, false, false},
        {"all", 5, {}, {}, {withDaisy, rolesSwapped, dukesLitter, "unknown father", old}, false, false},
        {"no mate chosen", 6, {}, {}, {}, false, true},
        {"with the mate, either way round", 6, {}, daisy, {withDaisy, rolesSwapped}, false, true},
        {"no option", -1, {}, {}, {}, false, false},
        {"an option past the last", 7, {}, {}, {}, false, false},
    };
    const QString unknownFather = QString::number(dukesLitter.toLongLong() + 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.year.isEmpty()) section().cboYearBreed->setCurrentText(c.year);
        section().picBreedMate->setChosen(c.mate.isEmpty() ? QString() : QStringLiteral("Daisy"), c.mate);
        section().fillMatingList(c.option);
        QStringList ids = c.ids;
        ids.replaceInStrings(QStringLiteral("unknown father"), unknownFather);
        EXPECT_EQ(column(list(), 0), ids);
        EXPECT_EQ(!section().cboYearBreed->isHidden(), c.yearShown);
        EXPECT_EQ(!section().picBreedMate->isHidden(), c.mateShown);
    }
}

TEST_F(MatingsTab, TheLoaderFillsOnceAndTheFillersWaitWhileHeld)
{
    const QString bella = animal({{"name", "Bella"}, {"sex", "Female"}});
    mating(QString(), bella, QStringLiteral("2024-05-01"));
    showPage(1, bella);
    EXPECT_EQ(section().picBreedMate->findSex, QStringLiteral("male"));
    QSignalSpy fills(list()->model(), &QAbstractItemModel::modelReset);
    section().LoadBreedsMatings();
    EXPECT_EQ(fills.count(), 1);
    EXPECT_EQ(list()->rowCount(), 1);

    {
        const frmTree::ListFillHold hold(*window);
        section().fillMatingList(5);
        section().cboBreedOptions->setCurrentIndex(1);
    }
    EXPECT_EQ(fills.count(), 1) << "nothing filled while held";
    EXPECT_TRUE(section().cboYearBreed->isHidden());

    showPage(1);
    EXPECT_EQ(section().cboBreedOptions->currentIndex(), 0);
    EXPECT_EQ(section().cboBreedOptions->itemText(3), QStringLiteral("Choose a name from the Search list"));
    EXPECT_EQ(section().cboBreedOptions->itemText(4), QStringLiteral(" "));
    EXPECT_EQ(publicVar.activeTab, QStringLiteral("Mating"));
}

TEST_F(MatingsTab, ARowClickChoosesTheMatingAndItsButtonsAndADoubleClickEditsIt)
{
    const QString bella = animal({{"name", "Bella"}, {"sex", "female"}});
    const QString chosen = mating(QString(), bella, QStringLiteral("2024-05-01"));
    showPage(1, bella);
    EXPECT_EQ(placedButtons(), (QStringList{"btnGenericAdd", "btnGenericAddBulk", "btnGenericCalendar",
                                            "btnGenericExport", "btnGenericPdf", "btnGenericPrint",
                                            "btnGenericHtmlList"}));
    clickRow(list(), 0, 11);
    EXPECT_EQ(section().currentMatingId, chosen);
    EXPECT_EQ(placedButtons(), (QStringList{"btnGenericAdd", "btnGenericEdit", "btnGenericDelete", "btnGenericCalendar",
                                            "btnGenericExport", "btnGenericPdf", "btnGenericPrint"}));
    doubleClickRow(list(), 0, 11);
    auto* breed = editwindows::EditWindowRegistry::asEditWindow(window->editWindows().find(QStringLiteral("frmAddBreed")));
    ASSERT_NE(breed, nullptr);
    EXPECT_EQ(breed->rowId(), chosen);
    breed->close();
}

TEST_F(MatingsTab, AnEggLayersClutchesShowTheirHatchAndHideTheMammalColumns)
{
    settings({{"egglayer", "TRUE"}, {"Gestation", "21"}, {"customEventName", "Ringing"},
              {"customEventInterval", "14"}, {"Male", "Male"}, {"Female", "Female"}});
    window->setColumnHeaders();
    const QString hen = animal({{"name", "Hetty"}, {"prefix", "Coop"}, {"sex", "female"}});
    const QString waiting = mating(QString(), hen, QStringLiteral("2024-03-01"), QString(), {{"Boar", "Rooster"}});
    const QString hatched = mating(QString(), hen, QStringLiteral("2024-02-29"), QStringLiteral("2024-03-22"),
                                   {{"numBoars", "3"}, {"numSows", "2"}, {"undefined", ""}, {"numInfertile", "1"},
                                    {"stillBorn", "0"}});
    const QString broken = mating(QString(), hen, QStringLiteral("2024-02-31"));
    const QString older = mating(QString(), hen, QStringLiteral("2024-01-05"));
    showPage(1, hen);
    EXPECT_EQ(window->recordBar().btnGenericAdd->text(), QStringLiteral("Add Clutch"));
    section().fillHatchList(5);

    ASSERT_EQ(column(list(), 0), (QStringList{waiting, hatched, older})) << "the unreadable date laid is left out";
    QStringList first(21, QString());
    first[0] = waiting;
    first[1] = QStringLiteral("2024-03-01");
    first[9] = QStringLiteral("(Not in Database) Rooster");
    first[10] = QStringLiteral("Hetty (Coop)");
    first[11] = QStringLiteral("01/03/2024");
    first[15] = QStringLiteral("Due 22/03/2024");
    EXPECT_EQ(rowCells(list(), 0), first);
    EXPECT_EQ(rowCells(list(), 1).mid(15, 5),
              (QStringList{"22/03/2024", "", "", "05/04/2024", "3 Male, 2 Female, 1 Infertile, 0 Dead"}));
    EXPECT_TRUE(logText().contains(QStringLiteral("Clutches: Clutch record error - Record Id: ") + broken));

    const QList<int> widths = list()->actualColumnWidths();
    for (const int hidden : {12, 13, 14, 16, 17}) EXPECT_EQ(widths.value(hidden), 0) << hidden;
    for (const int shown : {11, 15, 18}) EXPECT_GT(widths.value(shown), 0) << shown;

    // The year and the mate refill the clutches too.
    section().cboBreedOptions->setCurrentIndex(1);
    section().cboYearBreed->setCurrentText(QStringLiteral("2024"));
    EXPECT_EQ(column(list(), 0), (QStringList{waiting, hatched, older}));
}

} // namespace
