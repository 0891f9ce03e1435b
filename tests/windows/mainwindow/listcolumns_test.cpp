// The tab lists' headings, option and year combos and stored column widths.
#include "mainwindowfixture.h"
#include "support/openfile.h"

#include "base/language.h"
#include "data/animals/animal.h"
#include "data/herd/connectdata.h"
#include "data/db/database.h"
#include "data/db/recordset.h"
#include "data/db/user.h"
#include "support/scriptedmessages.h"

#include <QDate>
#include <QFile>
#include <QEnterEvent>
#include <QSignalSpy>

#include <stdexcept>

namespace {

QStringList rowsOf(const QComboBox* combo)
{
    QStringList rows;
    for (int i = 0; i < combo->count(); ++i) rows << combo->itemText(i);
    return rows;
}

QString thisYear(int offset = 0)
{
    return QString::number(QDate::currentDate().year() + offset);
}

} // namespace

// Tests change the open herd's settings or publicVar.A, call a loader of the window and read the
// lists and combos back. The loader has to run after the change: setColumnHeaders() for headings,
// cboLoadOptions() for option rows, cboLoadYears() for years.
class ListColumns : public MainWindowFixture {
protected:
    void TearDown() override
    {
        // The file is removed before the reload, so loadLanguageFile() finds no translation left
        // and the next test starts untranslated. A test that wrote no file needs no special case,
        // since remove() just answers false.
        QFile::remove(QDir(publicVar.appDataFolder).filePath(QStringLiteral("Language.csv")));
        language::loadLanguageFile();
        MainWindowFixture::TearDown();
    }
    // Replaces the current animal object alone, without going through the window's
    // SetCurrentAnimal(); the option loaders see it on their next call.
    void chooseAnimal(const QString& name, const QString& titleName)
    {
        publicVar.A = std::make_shared<Animal>();
        publicVar.A->name = name;
        publicVar.A->titleName = titleName;
    }
    int storedRowCount() const
    {
        const std::unique_ptr<RecordSet> rows =
            dataConnect::GetRecordset(herdConnection(), QStringLiteral("SELECT COUNT(*) AS n FROM preferences"));
        return dataConnect::GetFieldString(rows.get(), QStringLiteral("n")).toInt();
    }
    QString storedWidths() const
    {
        const std::unique_ptr<RecordSet> rows =
            dataConnect::GetRecordset(herdConnection(), QStringLiteral("SELECT columnWidths FROM preferences WHERE id = 1"));
        return dataConnect::GetFieldString(rows.get(), QStringLiteral("columnWidths"));
    }
    RecordList* matings() const { return window->breedingSection().lstMating; }
};

// ---- Headings ----

TEST_F(ListColumns, HeadingsFollowTheSettingsWords)
{
    openDatabase();
    User& settings = herdSettings();
    settings.weightMeasure = QStringLiteral("kilograms");
    settings.male = QStringLiteral("Buck");
    settings.female = QStringLiteral("DOE");
    settings.father = QStringLiteral("Sire");
    settings.mother = QStringLiteral("Dam");
    window->setColumnHeaders();

    EXPECT_EQ(window->healthSection().lstWeight->headings(),
              (QStringList{"id", "Name", "SQLDate", "Date", "Age Weighed", "Weight (kilograms)", "Pregnant", "Notes"}));
    EXPECT_EQ(window->animalSection().lstJournal->headings(), (QStringList{"id", "SQLDate", "Date", "Name", "Entry"}));
    EXPECT_EQ(window->animalSection().lstShows->headings(),
              (QStringList{"id", "SQLShowDate", "Name", "Show", "Show Date", "Class", "# Entries", "Judge", "Place",
                           "Points", "Awards", ""}));
    EXPECT_EQ(window->breedingSection().lstHeat->headings().at(5), QStringLiteral("DOE"));
    EXPECT_EQ(window->breedingSection().lstLitters->headings().mid(2, 2), (QStringList{"Dam", "Sire"}));
    EXPECT_EQ(window->financeSection().lstExpenditure->headings().mid(7), (QStringList{"Income", "", ""}));
    const QString hint =
        QStringLiteral("Ctrl + click multiple rows to select for delete, double-click to view or edit.");
    EXPECT_EQ(window->healthSection().lstReminders->toolTip(), hint);
    EXPECT_EQ(window->healthSection().lstWeight->toolTip(), hint);

    // An empty measure is not replaced by a default; the parentheses stay with nothing between
    // them.
    settings.weightMeasure.clear();
    window->setColumnHeaders();
    EXPECT_EQ(window->healthSection().lstWeight->headings().at(5), QStringLiteral("Weight ()"));
}

TEST_F(ListColumns, TranslationReachesTheShownWordsButNeverTheKeyHeadingsOrSpeciesWords)
{
    openDatabase();
    // The file also offers words for id, SQLDate and Sire, which must not be used: the first two
    // are key headings, the third comes from the settings. Of "Remove male" the first word is
    // translated and the second, a settings word, is kept, giving "Entfernen male". The measure
    // kilograms is the one the opened database has without being set here.
    useLanguageFile("id,Kennung\nSQLDate,X\nDate,Datum\nWeight,Gewicht\nSire,Vater\nRemove,Entfernen\n");
    herdSettings().father = QStringLiteral("Sire");
    herdSettings().male = QStringLiteral("male");
    window->setColumnHeaders();
    EXPECT_EQ(window->animalSection().lstJournal->headings().mid(0, 3), (QStringList{"id", "SQLDate", "Datum"}));
    EXPECT_EQ(window->healthSection().lstWeight->headings().at(5), QStringLiteral("Gewicht (kilograms)"));
    EXPECT_EQ(matings()->headings().at(9), QStringLiteral("Sire"));
    EXPECT_EQ(matings()->headings().at(12), QStringLiteral("Entfernen male"));
}

TEST_F(ListColumns, MatingsHeadingsAndEventColumnFollowTheSpeciesAndEvent)
{
    struct Case {
        const char* egglayer;
        const char* event;
        QStringList middle; // columns 11 to 18
        int eventWidth;
    };
    const QStringList mammal{"Mated", "Remove male", "Check Pregnant", "Nestbox", "Due", "Wean", "Breed Again"};
    const QStringList clutch{"Layed", "", "", "", "Hatched", "", ""};
    // Egg layers are told by the word true in upper or lower case, so yes and False give the
    // mammal headings. An empty event name gives a heading of one space and hides column 18, while
    // a name made of two spaces counts as a name and gets the column 175 wide.
    const std::vector<Case> cases = {
        {"", "", mammal + QStringList{" "}, 0},
        {"False", "Tattoo", mammal + QStringList{"Tattoo"}, 175},
        {"yes", "  ", mammal + QStringList{"  "}, 175},
        {"true", "Candling", clutch + QStringList{"Candling"}, 175},
        {"TRUE", "", clutch + QStringList{" "}, 0},
    };
    openDatabase();
    herdSettings().male = QStringLiteral("male");
    // One window runs through the cases, so the changes between them count too: the last one has
    // to hide the event column that the case before it opened.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.egglayer) + "/" + c.event);
        herdSettings().egglayer = QString::fromLatin1(c.egglayer);
        herdSettings().customEventName = QString::fromLatin1(c.event);
        window->setColumnHeaders();
        const QStringList headings = matings()->headings();
        ASSERT_EQ(headings.size(), 21);
        EXPECT_EQ(headings.mid(0, 3), (QStringList{"id", "sqlMated", "    "}));
        EXPECT_EQ(headings.mid(11, 8), c.middle);
        EXPECT_EQ(headings.mid(19), (QStringList{"Details", "Notes"}));
        EXPECT_EQ(matings()->actualColumnWidths().at(18), c.eventWidth);
    }
}

TEST_F(ListColumns, TheClutchViewHidesItsEmptyColumnsAndTheMammalViewDoesNotWidenThem)
{
    openDatabase();
    herdSettings().egglayer = QStringLiteral("True");
    window->setColumnHeaders();
    for (const int column : {12, 13, 14, 16, 17}) EXPECT_EQ(matings()->actualColumnWidths().at(column), 0) << column;
    EXPECT_GT(matings()->actualColumnWidths().at(11), 0);
    EXPECT_GT(matings()->actualColumnWidths().at(15), 0);

    herdSettings().egglayer = QStringLiteral("False");
    window->setColumnHeaders();
    // Going back restores the words but not the widths: a column hidden for an egg layer stays at
    // 0 until widths are applied again.
    EXPECT_EQ(matings()->headings().at(12), QStringLiteral("Remove male"));
    EXPECT_EQ(matings()->actualColumnWidths().at(12), 0);
}

// ---- Option combos ----

TEST_F(ListColumns, OptionRowsWithoutAnAnimalGiveThePlaceholderRows)
{
    openDatabase();
    chooseAnimal(QString(), QString());
    struct Case {
        ComboBox* combo;
        QStringList rows;
    };
    const QString choose = QStringLiteral("Choose a name from the Search list");
    // The place of a row matters, because views are chosen by index. In the breeding list a single
    // space holds row 4, the place of the offspring row when an animal is named. The heat list has
    // no placeholder: its row 2 exists only with an animal.
    const std::vector<Case> cases = {
        {window->breedingSection().cboBreedOptions,
         {"All Records - Last 12 months", "Year Mated", "Year Born", choose, " ", "All Records", "Mate"}},
        {window->breedingSection().cboHeatOptions, {"All Records - Last 12 months", "All Records"}},
        {window->healthSection().cboVaccinationOptions,
         {"All Records - Last 12 months", "Year", choose, "All Records"}},
        {window->healthSection().cboDietOptions,
         {"Select a name from the search list (Today)", "Select a name from the search list (Week)",
          "All Records (Today)", "All Records (Week)"}},
        {window->financeSection().cboProduceOptions,
         {"All Records - Last 12 months", "Year", "Choose a name to list produce amounts", "All Records",
          "Choose a name to display monthly average", "Monthly average - All records"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo->objectName().toStdString());
        window->cboLoadOptions(c.combo);
        EXPECT_EQ(rowsOf(c.combo), c.rows);
        // QComboBox makes the first row current when rows are added to an empty box, so no choice
        // here means the loader has seen to it; picking a row is left to the caller, as
        // loadOptionRows() does.
        EXPECT_EQ(c.combo->currentIndex(), -1);
    }
}

TEST_F(ListColumns, OptionRowsNameTheAnimalByItsTitleName)
{
    openDatabase();
    chooseAnimal(QStringLiteral("Bella"), QStringLiteral("Oak Bella Jr"));
    struct Case {
        ComboBox* combo;
        int row;
        const char* text;
    };
    const std::vector<Case> cases = {
        {window->animalSection().cboJournalOptions, 2, "Journal for Oak Bella Jr"},
        {window->financeSection().cboPurchaseOptions, 2, "Purchase of Oak Bella Jr"},
        {window->breedingSection().cboBreedOptions, 4, "Records where offspring is Oak Bella Jr"},
        {window->breedingSection().cboHeatOptions, 2, "Heat Record  - Oak Bella Jr"},
        {window->financeSection().cboProduceOptions, 4, "Monthly average - Oak Bella Jr"},
        {window->healthSection().cboDietOptions, 1, "Oak Bella Jr (Week)"},
        {window->financeSection().cboForSaleOptions, 2, "Future available"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo->objectName().toStdString());
        window->cboLoadOptions(c.combo);
        ASSERT_GT(c.combo->count(), c.row);
        EXPECT_EQ(c.combo->itemText(c.row), QString::fromUtf8(c.text));
    }
    window->cboLoadOptions(window->healthSection().cboVaccinationOptions);
    EXPECT_EQ(window->healthSection().cboVaccinationOptions->count(), 6);
}

TEST_F(ListColumns, AComboOfAnotherNameIsLeftEmpty)
{
    openDatabase();
    ComboBox* fiscal = window->financeSection().cboYearFiscal;
    // The old row is there to show that the loader empties a combo even when it has no rows to
    // give it.
    fiscal->addItem(QStringLiteral("stale"));
    window->cboLoadOptions(fiscal);
    EXPECT_EQ(fiscal->count(), 0);
}

TEST_F(ListColumns, TheListsAreHeldBackOnlyWhileTheRowIsChosenEvenWhenALoaderFails)
{
    openDatabase();
    chooseAnimal(QStringLiteral("Bella"), QStringLiteral("Bella"));
    ComboBox* options = window->animalSection().cboShowOptions;
    std::vector<bool> heldOnChange;
    // The slot notes the hold at the very moment the index changes. The connection would last as
    // long as the combo, so it is cut before heldOnChange goes out of scope.
    const QMetaObject::Connection watch = QObject::connect(
        options, &QComboBox::currentIndexChanged, [&](int) { heldOnChange.push_back(window->dontFillList()); });
    window->loadOptionRows(options, 2);
    QObject::disconnect(watch);
    EXPECT_EQ(options->currentIndex(), 2);
    // all_of() is true for an empty range, so without this check a missing signal would pass.
    ASSERT_FALSE(heldOnChange.empty());
    EXPECT_TRUE(std::all_of(heldOnChange.begin(), heldOnChange.end(), [](bool held) { return held; }));
    EXPECT_FALSE(window->dontFillList());

    try {
        // The hold lasts as long as this object. Leaving the block by an exception runs its
        // destructor too, so a failing loader does not leave the lists held back. It needs a name,
        // as an unnamed temporary would end at once.
        const frmTree::ListFillHold hold(*window);
        throw std::runtime_error("loader failed");
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "loader failed");
    }
    EXPECT_FALSE(window->dontFillList());
}

// ---- Year combos ----

TEST_F(ListColumns, YearRowsRunFromTheLaterYearsDownFiftyYears)
{
    struct Case {
        qint64 extra;
        int rows;
        int firstOffset;
    };
    openDatabase();
    ComboBox* years = window->healthSection().cboYearWeight;
    // The count is extra + 1 + 50: with 10 later years the rows run from ten years ahead through
    // this year to fifty years back, 61 in all. This year is chosen wherever it stands, here at
    // row 10.
    for (const Case& c : {Case{0, 51, 0}, Case{1, 52, 1}, Case{10, 61, 10}}) {
        SCOPED_TRACE(c.extra);
        window->cboLoadYears(years, c.extra);
        ASSERT_EQ(years->count(), c.rows);
        EXPECT_EQ(years->itemText(0), thisYear(c.firstOffset));
        EXPECT_EQ(years->itemText(c.rows - 1), thisYear(-50));
        EXPECT_EQ(years->currentText(), thisYear());
    }
}

TEST_F(ListColumns, AYearComboKeepsTheChosenYearWhenHoveredAndWhenItsListOpens)
{
    openDatabase();
    ComboBox* years = window->healthSection().cboYearVaccination;
    ASSERT_EQ(years->currentText(), thisYear());
    years->setCurrentText(thisYear(-3));
    // The spy is made after the year is set, so that change is not counted. From here on neither
    // hovering nor opening the list may report a change of the index.
    QSignalSpy changes(years, &QComboBox::currentIndexChanged);

    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(years, &enter);
    EXPECT_EQ(years->currentText(), thisYear(-3));

    years->showPopup();
    years->hidePopup();
    // With ten later years in front, the chosen year, three years back, stands at row 13 of 61. It
    // is kept by its text and not by a row number.
    EXPECT_EQ(years->count(), 61);
    EXPECT_EQ(years->itemText(0), thisYear(10));
    EXPECT_EQ(years->currentText(), thisYear(-3));
    EXPECT_EQ(changes.count(), 0);
}

// ---- Stored widths ----

class StoredWidths : public ListColumns {
protected:
    // Where each list's entries start in the stored value, in its order.
    int offsetOf(const RecordList* wanted) const
    {
        // This has to match the order the lists are created in. Adding up the columns before it,
        // Journal starts at entry 4 and For Sale at 76. Lists after For Sale are not looked up.
        const std::vector<const RecordList*> order = {
            window->animalSection().lstDocuments,    window->animalSection().lstJournal,
            window->animalSection().lstShows,        window->searchPane().lstSearch,
            window->openPage().lstRecentFiles,       window->healthSection().lstDiet,
            window->healthSection().lstReminders,    window->healthSection().lstWeight,
            window->financeSection().lstSold,        window->financeSection().lstProduce,
            window->financeSection().lstExpenditure, window->financeSection().lstForSale,
        };
        int offset = 0;
        for (const RecordList* list : order) {
            if (list == wanted) return offset;
            offset += list->columnCount();
        }
        ADD_FAILURE() << "not a list before For Sale";
        return -1;
    }
    // The current value with some entries replaced.
    QString withEntries(const RecordList* list, const std::vector<std::pair<int, QString>>& entries) const
    {
        // The value ends in a comma, so the split gives an empty last part, and join() puts that
        // comma back. Entries not named keep the widths now in use.
        QStringList values = window->getColumnWidths().split(QLatin1Char(','));
        for (const auto& [column, text] : entries) values[offsetOf(list) + column] = text;
        return values.join(QLatin1Char(','));
    }
};

TEST_F(StoredWidths, TheValueCoversEveryColumnOfTheNineteenListsInOrder)
{
    openDatabase();
    window->animalSection().lstDocuments->setColumnWidthsText(QStringLiteral("0,11,22,33"));
    const QString widths = window->getColumnWidths();
    EXPECT_TRUE(widths.startsWith(QStringLiteral("0,11,22,33,"))) << widths.toStdString();
    // One comma for each of the 158 columns: the last entry has one behind it too.
    EXPECT_EQ(widths.count(QLatin1Char(',')), 158);
    EXPECT_FALSE(widths.contains(QLatin1Char(' ')));
}

TEST_F(StoredWidths, AreKeptPerDatabaseByClosingAndAppliedOnReopening)
{
    const QString herd = openDatabase();
    const QString other = makeDatabase(QStringLiteral("Other.qbx"));
    RecordList* journal = window->animalSection().lstJournal;
    journal->setColumnWidthsText(QStringLiteral("0,0,111,222,333"));
    const QString herdWidths = window->getColumnWidths();

    window->OpenFile(other, true); // closing the herd stores its widths
    ASSERT_EQ(openFilePath(), other);
    journal->setColumnWidthsText(QStringLiteral("0,0,50,60,70"));
    window->OpenFile(herd, true);
    ASSERT_EQ(openFilePath(), herd);
    EXPECT_EQ(storedWidths(), herdWidths);
    EXPECT_EQ(journal->actualColumnWidths().mid(0, 4), (QList<int>{0, 0, 111, 222}));

    window->OpenFile(other, true);
    EXPECT_EQ(journal->actualColumnWidths().mid(0, 4), (QList<int>{0, 0, 50, 60}));
}

TEST_F(StoredWidths, EntriesAreReadAsWholePixelsAndKeyColumnsStayHidden)
{
    openDatabase();
    RecordList* documents = window->animalSection().lstDocuments;
    // 120.9 is cut to 120 and not rounded, a text that is no number becomes 0, and the 90 for the
    // id column is ignored.
    window->AssignColumnWidths(withEntries(documents, {{0, "90"}, {1, "120.9"}, {2, "abc"}, {3, "77"}}));
    EXPECT_EQ(documents->actualColumnWidths(), (QList<int>{0, 120, 0, 77}));
}

TEST_F(StoredWidths, OnlyKeyColumnsAreForcedHiddenWhateverTheirShownHeadings)
{
    openDatabase();
    RecordList* forSale = window->financeSection().lstForSale;
    RecordList* journal = window->animalSection().lstJournal;
    // Paid ends in the letters id, as Idade below begins with them: a column must not be hidden
    // because its shown heading merely contains a key word.
    ASSERT_EQ(forSale->headings().at(9), QStringLiteral("Paid"));
    // As a translation would show the journal's Name heading.
    QStringList shown = journal->headings();
    shown[3] = QStringLiteral("Idade");
    journal->setHeadings(shown);

    QString widths = withEntries(forSale, {{0, "40"}, {1, "50"}, {4, "60"}, {9, "90"}, {10, "70"}});
    window->AssignColumnWidths(widths);
    // withEntries() starts from the widths now in use, so the second value carries the For Sale
    // widths just applied along with the journal's.
    widths = withEntries(journal, {{0, "30"}, {1, "30"}, {3, "140"}});
    window->AssignColumnWidths(widths);

    const QList<int> sale = forSale->actualColumnWidths();
    EXPECT_EQ((QList<int>{sale.at(0), sale.at(1), sale.at(4), sale.at(9), sale.at(10)}), (QList<int>{0, 0, 0, 90, 0}));
    EXPECT_EQ(journal->actualColumnWidths().mid(0, 4).at(3), 140);
    EXPECT_EQ(journal->actualColumnWidths().mid(0, 2), (QList<int>{0, 0}));
    EXPECT_EQ(journal->headings().at(3), QStringLiteral("Idade"));
}

TEST_F(StoredWidths, AShortValueHidesTheRestAndNothingStoredChangesNothing)
{
    openDatabase();
    RecordList* journal = window->animalSection().lstJournal;
    const QString before = window->getColumnWidths();
    // With no stored row, and likewise with a value of blanks, the lists keep their widths.
    window->DeleteColumnWidths();
    window->applyStoredColumnWidths();
    EXPECT_EQ(window->getColumnWidths(), before);
    window->AssignColumnWidths(QStringLiteral("   "));
    EXPECT_EQ(window->getColumnWidths(), before);

    // Documents takes 0,10,20,30 and the journal 0,0,0,44; the last comma leaves an empty fifth
    // entry, which counts as 0. Lists with no entries left, such as Diet, get 0 everywhere: a
    // short value hides columns and does not leave them as they were.
    window->AssignColumnWidths(QStringLiteral(" 0,10,20,30,0,0,0,44,"));
    EXPECT_EQ(window->animalSection().lstDocuments->actualColumnWidths(), (QList<int>{0, 10, 20, 30}));
    EXPECT_EQ(journal->actualColumnWidths(), (QList<int>{0, 0, 0, 44, 0}));
    EXPECT_EQ(window->healthSection().lstDiet->actualColumnWidths(), (QList<int>{0, 0, 0, 0, 0, 0}));
}

TEST_F(StoredWidths, TheResetEmptiesTheTableAppliesTheLayoutAndTheNextCloseInsertsRowOne)
{
    openDatabase();
    window->animalSection().lstJournal->setColumnWidthsText(QStringLiteral("0,0,111,222,333"));
    window->saveColumnWidths();
    // The second save has to change the row written by the first and not add another.
    window->saveColumnWidths();
    ASSERT_EQ(storedRowCount(), 1);

    window->resetColumnWidths();
    EXPECT_EQ(storedRowCount(), 0);
    EXPECT_EQ(window->getColumnWidths(), window->defaultColumnWidths);

    // The table is empty after the reset, so this save inserts the row anew, again under id 1,
    // where storedWidths() looks.
    window->saveColumnWidths();
    EXPECT_EQ(storedRowCount(), 1);
    EXPECT_EQ(storedWidths(), window->defaultColumnWidths);
}

// The matings columns the clutch view leaves empty stay hidden for an egg
// layer after each reset: the Window menu's and the upgrade's; closing keeps
// the widths in use in the file and shows the lists at their default widths.
TEST_F(StoredWidths, AnEggLayersEmptyClutchColumnsStayHiddenAfterEveryResetAndTheCloseKeepsTheWidthsInUse)
{
    const QString path = makeDatabase(QStringLiteral("Eggs.qbx"));
    {
        // A connection of its own in a block, gone before the window opens the same file.
        db::Connection c;
        ASSERT_TRUE(c.open(path, programSettings::databaseKey()));
        // A version below the program's 100909 makes the opening run the upgrade, which resets the
        // widths too.
        ASSERT_TRUE(c.exec(QStringLiteral("UPDATE settings SET egglayer = 'True', Version = '100000'")));
    }
    frmTree::setProgramVersionNumber(100909);
    ScriptedMessages msgs;
    const auto hidden = [this] {
        QList<int> widths;
        for (const int column : {12, 13, 14, 16, 17}) widths << matings()->actualColumnWidths().at(column);
        return widths;
    };
    const QList<int> zeros{0, 0, 0, 0, 0};

    window->OpenFile(path, true);
    ASSERT_EQ(openFilePath(), path);
    EXPECT_EQ(hidden(), zeros) << "after the upgrade";
    // The text covers columns 0 to 17 and gives the empty ones 90 pixels, so the reset has
    // something to hide again; the check below makes sure of that.
    matings()->setColumnWidthsText(QStringLiteral("0,0,0,0,0,0,0,0,0,0,0,80,90,90,90,80,90,90"));
    ASSERT_NE(hidden(), zeros);
    ASSERT_TRUE(window->_mnuWindowResetColumnWidths_Action());
    EXPECT_EQ(hidden(), zeros) << "after the menu's reset";
    EXPECT_GT(matings()->actualColumnWidths().at(11), 0);
    EXPECT_GT(matings()->actualColumnWidths().at(15), 0);
    // Taken straight after the reset, so these are the default widths the lists have to show once
    // the file is closed.
    const QList<int> journalDefaults = window->animalSection().lstJournal->actualColumnWidths();

    window->animalSection().lstJournal->setColumnWidthsText(QStringLiteral("0,0,111,222,333"));
    // The lists go back to defaults when the file closes, so the widths in use are noted first.
    // The close has to store them before it resets the lists, or the defaults would end up in the
    // file.
    const QString inUse = window->getColumnWidths();
    closeFile();
    QCoreApplication::processEvents();
    {
        db::Connection c;
        ASSERT_TRUE(c.open(path, programSettings::databaseKey()));
        db::Statement stored = c.prepare(QStringLiteral("SELECT columnWidths FROM preferences WHERE id = 1"));
        ASSERT_EQ(stored.step(), db::Statement::Step::Row);
        EXPECT_EQ(stored.text(0), inUse);
    }
    EXPECT_EQ(window->animalSection().lstJournal->actualColumnWidths(), journalDefaults);
    // The version is set through a static function and would otherwise reach the tests that
    // follow.
    frmTree::setProgramVersionNumber(0);
}
