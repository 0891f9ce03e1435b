// A father or mother whose recorded sex is the other one, chosen through the
// animal picker in every window that links a parent: the question comes
// first, and only Yes links. One table of cases serves every window. A
// parent born after its young is asked about the same way in the record
// window and its multi-edit face.

#include "support/discardingclose.h"
#include "support/recordcontrols.h"
#include "windows/mainwindow/breedingfixture.h"

#include "widgets/publicvar.h"
#include "data/animals/lookups.h"
#include "support/scriptedmessages.h"
#include "support/screenshots.h"
#include "widgets/messageboxes.h"
#include "widgets/ccpedigree.h"
#include "widgets/frmnamepicker.h"
#include "widgets/namechooser.h"
#include "widgets/pickerlistmodel.h"
#include "windows/breeding/breedingwindow.h"
#include "windows/bulkmating/frmaddbulkmating.h"
#include "windows/editwindows/editwindowregistry.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

using recordcontrols::named;

namespace {

using messages::Answer;

// Besides naming the case, the role decides which chooser is used, whether fatherId or motherId is
// read back, and which sex counts as the opposite one.
enum class Role { Sire, Dam };

// The animal chosen, by its recorded sex, and what follows.
struct SexCase {
    Role role;
    const char* sex; // as stored
    Answer answer;   // to the question, when it comes
    bool asked;
    bool linked;
};

// The question is expected only where the stored sex is the opposite of the role, whatever its
// letter case: "FEMALE" as sire and "Male" as dam are asked about too. "undefined" and an empty
// sex link without a question. Where asked is false the answer is not queued, so those rows must
// link whatever it says.
const SexCase sexCases[] = {
    {Role::Sire, "male", Answer::Yes, false, true},       {Role::Sire, "male", Answer::No, false, true},
    {Role::Sire, "female", Answer::Yes, true, true},      {Role::Sire, "female", Answer::No, true, false},
    {Role::Sire, "FEMALE", Answer::No, true, false},      {Role::Sire, "undefined", Answer::Yes, false, true},
    {Role::Sire, "undefined", Answer::No, false, true},   {Role::Sire, "", Answer::No, false, true},
    {Role::Dam, "female", Answer::Yes, false, true},      {Role::Dam, "female", Answer::No, false, true},
    {Role::Dam, "male", Answer::Yes, true, true},         {Role::Dam, "male", Answer::No, true, false},
    {Role::Dam, "Male", Answer::No, true, false},         {Role::Dam, "undefined", Answer::Yes, false, true},
    {Role::Dam, "undefined", Answer::No, false, true},    {Role::Dam, "", Answer::No, false, true},
};

// The recorded sex in the text follows from the role alone, because the question is expected only
// for a parent of the opposite sex. A sire's text therefore says female and a dam's says male.
QString question(Role role, const QString& name)
{
    return role == Role::Sire ? name + QStringLiteral(" is recorded as female. Link her as the sire?")
                              : name + QStringLiteral(" is recorded as male. Link him as the dam?");
}

// The windows that link a parent.
enum class Linker { Mating, Clutch, BulkMating, Record, Chart };

// The result becomes part of the test names in the instantiation below, where GoogleTest accepts
// only letters, digits and underscores, and each name must be unique.
std::string linkerName(Linker linker)
{
    switch (linker) {
    case Linker::Mating: return "Mating";
    case Linker::Clutch: return "Clutch";
    case Linker::BulkMating: return "BulkMating";
    case Linker::Record: return "Record";
    case Linker::Chart: return "Chart";
    }
    // The switch has no default, so a compiler can warn about an enumerator left out. This return
    // covers a value outside the enum.
    return "Unknown";
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Linker. Without it a failing parameter would be printed as a bare number or bytes.
void PrintTo(Linker linker, std::ostream* out) { *out << linkerName(linker); }

// The fixture serves two kinds of test. The TEST_P runs once per Linker and goes through link(),
// while the TEST_F ones call the record window directly and must not use GetParam(), which has no
// value there. The through... helpers drive a window with mouse and keys, then report whether the
// link is in the database, so a test compares stored data as well as messages.
class ParentSex : public BreedingFixture, public ::testing::WithParamInterface<Linker> {
protected:
    // The open file and its settings record, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    User& herdSettings() const { return window->openHerd()->user(); }

    void SetUp() override
    {
        // The base comes first, since the main window and the herd used below are its work.
        BreedingFixture::SetUp();
        window->resize(1024, 768);
        // Duke and Dora fill the parent slot that a case is not about. Both have the sex that
        // suits their role, so they add no question of their own to the expected list.
        animal({{"name", "Duke"}, {"sex", "male"}, {"owner", "True"}});
        dora = animal({{"name", "Dora"}, {"sex", "female"}, {"owner", "True"}});
        // Pup is the young animal whose chart is used. It is not marked as owned, unlike the two
        // parents.
        pup = animal({{"name", "Pup"}, {"sex", "male"}});
        showPage(1);
    }
    void TearDown() override
    {
        // The windows are closed while the main window still exists, because closeEverything()
        // finds some of them through it.
        closeEverything();
        BreedingFixture::TearDown();
    }
    // An owned parent of the role's sex, born on `born` ("" unknown); its name.
    QString elder(Role role, const char* born, int number)
    {
        // The number keeps names distinct within a test, so looking an id up by name meets one
        // animal: number 3 gives Elder3.
        const QString name = QStringLiteral("Elder%1").arg(number);
        animal({{"name", name}, {"sex", role == Role::Sire ? "male" : "female"}, {"owner", "True"},
                {"dob", QString::fromLatin1(born)}});
        return name;
    }

    // The picker of a chooser: the name searched for, its row clicked, OK.
    static void pickThrough(nameChooser* chooser, const QString& name)
    {
        // The click has to come back with the picker still open, because the next call looks for
        // the current picker and works it from outside.
        QTest::mouseClick(chooser->btnChoose, Qt::LeftButton);
        searchAndOk(name);
    }
    static void searchAndOk(const QString& name)
    {
        frmNamePicker* picker = frmNamePicker::current();
        // ASSERT leaves this helper only, not the test. The caller carries on to its save, and the
        // case then normally fails on its link result as well.
        ASSERT_NE(picker, nullptr);
        QTest::keyClicks(picker->txtFind, name);
        const PickerListModel& model = *picker->model();
        int row = -1;
        // The whole name is compared, so a row that merely contains the searched text is passed
        // over. If no row matches, row stays -1 and the check below stops the pick.
        for (int at = 0; at < model.rowCount(); ++at)
            if (model.index(at, pickerQuery::Name).data().toString() == name) row = at;
        ASSERT_GE(row, 0) << name.toStdString();
        // visualRect() answers in viewport coordinates, which is why the click goes to the
        // viewport and not to the view itself.
        const QRect cell = picker->lstPickName->visualRect(model.index(row, pickerQuery::Name));
        QTest::mouseClick(picker->lstPickName->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseClick(picker->btnOk, Qt::LeftButton);
    }

    void closeEverything()
    {
        // The picker goes first, so that no chooser is still waiting on it when the window it was
        // opened from is closed.
        if (frmNamePicker* picker = frmNamePicker::current()) picker->close();
        for (const char* name : {"frmAddBreed", "frmAddClutch", frmAddBulkMating::windowName})
            if (QWidget* open = window->editWindows().find(QString::fromLatin1(name))) discardingClose::close(open);
        if (frmAddRecord* record = frmAddRecord::sharedIfOpen()) discardingClose::close(record);
        // A window closed with deleteLater() would otherwise linger until control returned to an
        // event loop. Sending the deferred deletes here lets the next case start with new windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Gives the first column of the first row, or -1 when the statement can't be prepared or bound
    // or yields no row. A count of 0 is thus distinct from a failed query, which matters where a
    // test expects exactly 0.
    int stored(const QString& sql, const QVariantList& values) const
    {
        db::Statement query = herdConnection().prepare(sql);
        if (!query.isValid() || !query.bindAll(values) || query.step() != db::Statement::Step::Row) return -1;
        return static_cast<int>(query.integer(0));
    }
    bool matingLinks(Role role, const QString& chosen) const
    {
        // A column name can't be bound as a parameter, so it is put into the text from two fixed
        // words. The id is bound. Note that chosen is an id here, while the through... helpers
        // take a name.
        const QString column = role == Role::Sire ? QStringLiteral("fatherId") : QStringLiteral("motherId");
        return stored(QStringLiteral("SELECT count(*) FROM breeding WHERE %1 = ?").arg(column), {chosen}) > 0;
    }

    // ---- the windows

    breeding::BreedingWindow* breedingWindow(const char* name)
    {
        auto* opened = qobject_cast<breeding::BreedingWindow*>(window->editWindows().reused(QString::fromLatin1(name)));
        // EXPECT is used because ASSERT needs a function returning void. A missing window, or one
        // of another type, comes back as null, and the caller must test for it.
        EXPECT_NE(opened, nullptr) << name;
        if (opened) opened->show();
        return opened;
    }

    // The mating or clutch window: both parents picked, a date, Save.
    bool throughBreedingWindow(const char* name, Role role, const QString& chosen)
    {
        breeding::BreedingWindow* breed = breedingWindow(name);
        if (!breed) return false;
        // The parent under test goes to its own role and the fixture's animal to the other. For
        // Chosen9, the first dam of the table, picFather gets Duke and picMother gets Chosen9.
        pickThrough(named<nameChooser>(breed, QStringLiteral("picFather")), role == Role::Sire ? chosen : QStringLiteral("Duke"));
        pickThrough(named<nameChooser>(breed, QStringLiteral("picMother")), role == Role::Dam ? chosen : QStringLiteral("Dora"));
        named<QComboBox>(breed, QStringLiteral("cboBreed"))->setEditText(QStringLiteral("Leghorn"));
        // The date field's name comes from the window's own spec, so the same steps work for the
        // mating and the clutch window.
        QLineEdit* first = named<QLineEdit>(breed, QString::fromLatin1(breed->spec().firstDate));
        // keyClicks() types into the text already there, so a date filled in beforehand would
        // spoil the typed one.
        first->clear();
        QTest::keyClicks(first, QStringLiteral("01/03/2024"));
        QTest::mouseClick(named<QPushButton>(breed, QStringLiteral("cmdSave")), Qt::LeftButton);
        // The answer is read from the breeding table, not from the window. After a No the chosen
        // animal's id is in no row and the result is false.
        return matingLinks(role, dataConnect::getIdFromName(herdConnection(), chosen, QString(), QString()));
    }

    bool throughBulkMating(const QString& chosen)
    {
        frmAddBulkMating* bulk = frmAddBulkMating::reach(window->editWindows());
        if (!bulk) return false;
        // Dora's id stands in the list of females, so the sire is the one parent left to pick.
        // That is why this helper takes no role.
        bulk->fillBulkMatingList({dora});
        bulk->cboBreed->setEditText(QStringLiteral("Rex"));
        pickThrough(bulk->picFather, chosen);
        QTest::mouseClick(bulk->cmdSave, Qt::LeftButton);
        return matingLinks(Role::Sire, dataConnect::getIdFromName(herdConnection(), chosen, QString(), QString()));
    }

    // A new animal of the record window with the chosen parent picked (and
    // then, when given, its birth date typed).
    bool throughRecordWindow(Role role, const QString& chosen, int number, const QString& born = {})
    {
        frmAddRecord* record = frmAddRecord::shared(window->openHerd());
        record->show();
        const QString name = QStringLiteral("Newborn%1").arg(number);
        record->control<QLineEdit>(QStringLiteral("txtName"))->setText(name);
        auto* sex = record->control<QComboBox>(QStringLiteral("cboSex"));
        sex->showPopup(); // fills the list as a click does
        sex->hidePopup();
        // The herd's settings hold the word used for male, so the entry is looked up by that word,
        // ignoring case. If it were missing, findText() would give -1 and clear the selection.
        sex->setCurrentIndex(sex->findText(herdSettings().male, Qt::MatchFixedString));
        const char* chooser = role == Role::Sire ? "picFather" : "picMother";
        pickThrough(record->control<nameChooser>(QString::fromLatin1(chooser)), chosen);
        // The date is typed after the parent is picked, so the pick itself happens before the
        // young's typed birth date is known. An empty date leaves the field alone.
        if (!born.isEmpty()) QTest::keyClicks(record->control<QLineEdit>(QStringLiteral("txtDOB")), born);
        QTest::mouseClick(record->control<QPushButton>(QStringLiteral("cmdSave")), Qt::LeftButton);
        const QString column = role == Role::Sire ? QStringLiteral("fatherId") : QStringLiteral("motherId");
        // Both the new animal's name and the parent's id must match, so a record saved without the
        // link counts as not linked, just like a record that was not saved.
        return stored(QStringLiteral("SELECT count(*) FROM tree WHERE name = ? AND %1 = ?").arg(column),
                      {name, dataConnect::getIdFromName(herdConnection(), chosen, QString(), QString())})
               > 0;
    }

    // The Tree page's chart: the box menu's Choose item, then the picker.
    bool throughChart(Role role, const QString& chosen)
    {
        // Pup is shared by the cases of this test, so each one begins with neither parent set.
        EXPECT_TRUE(
            herdConnection().exec(QStringLiteral("UPDATE tree SET fatherId = '', motherId = '' WHERE id = ?"), {pup}));
        window->chooseTabHeading(0);
        window->SetCurrentAnimal(pup);
        window->animalSection().tabstripIndividual->setValue(2);
        window->refreshTab();
        ccPedigree* chart = window->animalSection().familyTree_Five;
        QMenu menu;
        // The menu is filled but not opened. Its actions can then be triggered directly, without a
        // popup waiting for input.
        if (!chart->buildBoxMenu(menu, chart->boxGeometry(0).center())) return false;
        // Edit, Add photos, Delete, Create new father and mother, Choose father and mother.
        const QList<QAction*> items = menu.actions();
        // The items are reached by position, so the count is checked first. Counting from 0,
        // Choose father is 5 and Choose mother is 6; a menu of another length ends the attempt
        // before a wrong item is triggered.
        if (items.size() != 7) return false;
        items.at(role == Role::Sire ? 5 : 6)->trigger();
        searchAndOk(chosen);
        const QString column = role == Role::Sire ? QStringLiteral("fatherId") : QStringLiteral("motherId");
        // There is no Save step here. The choice is expected to be in the tree table as soon as
        // the picker closes.
        return dataConnect::getIdFromName(herdConnection(), chosen, QString(), QString()) == treeColumnOf(pup, column);
    }
    QString treeColumnOf(const QString& id, const QString& column) const
    {
        db::Statement query = herdConnection().prepare(QStringLiteral("SELECT %1 FROM tree WHERE id = ?").arg(column));
        // A failed query and an unknown id both give an empty string, the same as an animal with
        // no parent stored.
        if (!query.isValid() || !query.bindAll({id}) || query.step() != db::Statement::Step::Row) return {};
        return query.text(0);
    }

    // The message a stored save of the window ends with; empty for none.
    static QString afterSave(Linker linker)
    {
        // Bulk mating and the chart are expected to finish silently, so the caller adds nothing to
        // its list for them.
        switch (linker) {
        case Linker::Mating: return QStringLiteral("Do you want to add another breeding event?");
        case Linker::Clutch: return QStringLiteral("Do you want to add another clutch of eggs?");
        case Linker::Record: return QStringLiteral("Add another record with similar details?");
        case Linker::BulkMating:
        case Linker::Chart: break;
        }
        return {};
    }

    // Chooses `chosen` as the role's parent in the window (the other parent,
    // where the window needs one, from the test's own pair), saves, and
    // tells whether the link was stored.
    bool link(Linker linker, Role role, const QString& chosen, int number)
    {
        // Bulk mating takes no role, so callers must not pass Dam for it. The number is used by
        // the record window alone, to name the new animal.
        switch (linker) {
        case Linker::Mating: return throughBreedingWindow("frmAddBreed", role, chosen);
        case Linker::Clutch: return throughBreedingWindow("frmAddClutch", role, chosen);
        case Linker::BulkMating: return throughBulkMating(chosen);
        case Linker::Record: return throughRecordWindow(role, chosen, number);
        case Linker::Chart: return throughChart(role, chosen);
        }
        return false;
    }

    // These are ids as returned by animal(), not names, and go straight into queries and window
    // calls.
    QString dora, pup;
};

TEST_P(ParentSex, AParentOfTheOtherRecordedSexIsLinkedOnlyAfterYes)
{
    const Linker linker = GetParam();
    int number = 0;
    for (const SexCase& c : sexCases) {
        // The bulk mating window takes its females from a list of females only.
        if (linker == Linker::BulkMating && c.role == Role::Dam) continue;
        // Skipped cases are not counted, so the number stays in step with the animals really
        // created.
        ++number;
        const QString name = QStringLiteral("Chosen%1").arg(number);
        SCOPED_TRACE(name.toStdString() + " as " + (c.role == Role::Sire ? "sire" : "dam") + ", stored sex '" + c.sex
                     + "', answer " + (c.answer == Answer::Yes ? "Yes" : "No"));
        animal({{"name", name}, {"sex", QString::fromLatin1(c.sex)}, {"owner", "True"}});
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM breeding")));

        // The order matters: the question first, then the message after a save. For a sire stored
        // as female in the mating window, Yes expects two texts and No just the question. In bulk
        // mating, Yes expects the question alone.
        QStringList expected;
        if (c.asked) expected << question(c.role, name);
        if (c.linked && !afterSave(linker).isEmpty()) expected << afterSave(linker);
        {
            ScriptedMessages shown;
            if (c.asked) shown.answer(c.answer);
            // This answer is queued for every window, and stays unused where no message follows,
            // as with the chart.
            shown.answer(Answer::No); // no further record after a save
            EXPECT_EQ(link(linker, c.role, name, number), c.linked);
            // The whole list is compared, so an unexpected message fails the case even when the
            // link came out right.
            EXPECT_EQ(shown.texts(), expected);
        }
        closeEverything();
    }
}

// A parent born after its young, by the two birth dates.
struct AgeCase {
    Role role;
    const char* parentBorn; // as stored; "" none
    const char* youngBorn;  // as typed or stored; "" none
    Answer answer;
    bool asked;
    bool linked;
};

// The rule is strictly later: a parent born on 2024-01-06 is asked about for young born on
// 2024-01-05, but one born the same day is not. If either date is missing there is nothing to
// compare, and the parent is linked without a question.
const AgeCase ageCases[] = {
    {Role::Dam, "2024-03-01", "2024-01-05", Answer::Yes, true, true},
    {Role::Dam, "2024-03-01", "2024-01-05", Answer::No, true, false},
    {Role::Sire, "2024-01-06", "2024-01-05", Answer::No, true, false},
    {Role::Sire, "2024-01-06", "2024-01-05", Answer::Yes, true, true},
    {Role::Dam, "2024-01-05", "2024-01-05", Answer::No, false, true},
    {Role::Dam, "2023-03-01", "2024-01-05", Answer::No, false, true},
    {Role::Sire, "", "2024-01-05", Answer::No, false, true},
    {Role::Dam, "2024-03-01", "", Answer::No, false, true},
};

QString ageQuestion(Role role, const QString& parent, const QString& young)
{
    return parent + QStringLiteral(" was born after ") + young
           + (role == Role::Sire ? QStringLiteral(". Use it as the father?") : QStringLiteral(". Use it as the mother?"));
}

std::string ageTrace(const AgeCase& c)
{
    // The leading std::string makes the rest a string concatenation, since two plain character
    // pointers can't be added.
    return std::string(c.role == Role::Sire ? "sire" : "dam") + " born '" + c.parentBorn + "', young born '"
           + c.youngBorn + "', answer " + (c.answer == Answer::Yes ? "Yes" : "No");
}

TEST_F(ParentSex, ARecordWindowParentBornAfterItsYoungIsLinkedOnlyAfterYes)
{
    int number = 0;
    for (const AgeCase& c : ageCases) {
        SCOPED_TRACE(ageTrace(c));
        ++number;
        const QString name = elder(c.role, c.parentBorn, number);
        // This must match the name throughRecordWindow() builds from the same number, because the
        // question is expected to quote it.
        const QString young = QStringLiteral("Newborn%1").arg(number);
        {
            ScriptedMessages shown;
            if (c.asked) shown.answer(c.answer);
            shown.answer(Answer::No); // no further record after a save
            EXPECT_EQ(throughRecordWindow(c.role, name, number, QString::fromLatin1(c.youngBorn)), c.linked);
            QStringList expected;
            if (c.asked) expected << ageQuestion(c.role, name, young);
            if (c.linked) expected << afterSave(Linker::Record);
            EXPECT_EQ(shown.texts(), expected);
            if (c.asked) {
                EXPECT_EQ(shown.shown().front().title, QStringLiteral("Link Parent"));
            }
            // No keeps the window with what was typed, to choose again.
            if (!c.linked) {
                ASSERT_NE(frmAddRecord::sharedIfOpen(), nullptr);
                EXPECT_TRUE(frmAddRecord::sharedIfOpen()->isVisible());
                // Exactly 0 is wanted: the refused save must not have stored the young even
                // without its parent, and a failed query would show as -1.
                EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM tree WHERE name = ?"), {young}), 0);
            }
        }
        closeEverything();
    }
}

TEST_F(ParentSex, AMultiEditParentBornAfterASelectedAnimalIsLinkedOnlyAfterYes)
{
    int number = 0;
    for (const AgeCase& c : ageCases) {
        SCOPED_TRACE(ageTrace(c));
        ++number;
        const QString name = elder(c.role, c.parentBorn, number);
        // An animal of no known birth first: the one born before the parent is named.
        const QString unknown = animal({{"name", QStringLiteral("Unknown%1").arg(number)}});
        const QString young = animal({{"name", QStringLiteral("Young%1").arg(number)}, {"prefix", "Oak"},
                                      {"dob", QString::fromLatin1(c.youngBorn)}});
        // The order puts the animal without a birth date first, so a check that stopped at the
        // first selected animal would miss the conflict with the second.
        const QStringList selected{unknown, young};
        // The lambda holds its own copy of the ids, so the window may ask for the selection later
        // without depending on the local list.
        frmAddRecord* record = frmAddRecord::openForMultiEdit(window->openHerd(), [selected] { return selected; });
        ASSERT_NE(record, nullptr);
        record->show();
        {
            ScriptedMessages shown;
            if (c.asked) shown.answer(c.answer);
            const char* chooser = c.role == Role::Sire ? "picFather" : "picMother";
            pickThrough(record->control<nameChooser>(QString::fromLatin1(chooser)), name);
            QTest::mouseClick(record->control<QPushButton>(QStringLiteral("cmdSave")), Qt::LeftButton);

            QStringList expected;
            // The young is named with its prefix here: prefix Oak and name Young1 give "Oak
            // Young1". The single record case above expects the bare name.
            if (c.asked) expected << ageQuestion(c.role, name, QStringLiteral("Oak Young%1").arg(number));
            if (c.linked) expected << QStringLiteral("Updates saved");
            EXPECT_EQ(shown.texts(), expected);
            const QString column = c.role == Role::Sire ? QStringLiteral("fatherId") : QStringLiteral("motherId");
            const QString parentId = dataConnect::getIdFromName(herdConnection(), name, QString(), QString());
            // The answer holds for the whole selection. After No, neither animal gets the parent,
            // not even the one whose birth date is unknown and raised no question.
            for (const QString& id : selected)
                EXPECT_EQ(treeColumnOf(id, column) == parentId, c.linked) << id.toStdString();
            // The multi-edit window is expected to stay open after a successful save as well as
            // after a No.
            EXPECT_TRUE(record->isVisible());
        }
        closeEverything();
    }
}

// The question as the user sees it, over the record window: only with
// OSTREVANE_SHOTS on a real display. It checks nothing but that it came.
TEST_F(ParentSex, ScreenshotOfTheQuestionAboutAParentBornAfterItsYoung)
{
    if (qEnvironmentVariable("OSTREVANE_SHOTS").isEmpty()
        || QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "pictures are taken on a real display only";
    animal({{"name", "Elder"}, {"sex", "female"}, {"owner", "True"}, {"dob", "2024-03-01"}});
    // The installed handler is taken out and kept, so that a real message box appears. It is put
    // back after the save attempt.
    std::unique_ptr<messages::Handler> previous = messages::setHandler(nullptr);
    messageBoxes::install();
    // A modal box holds up the call that opened it, so the test can't act on it in sequence. The
    // timer keeps firing inside the box's own event loop and handles it from there.
    QTimer watch;
    watch.setInterval(50);
    QString asked;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        // Stopped before the picture is taken, so that a further tick can't handle the same box
        // twice.
        watch.stop();
        asked = box->text();
        const QSize screen = QGuiApplication::primaryScreen()->size();
        screenshots::saveScreen(QStringLiteral("parent-born-after-young-%1x%2").arg(screen.width()).arg(screen.height()));
        // Pressing No ends the box's loop and lets the save return, with the link refused as the
        // check below expects.
        box->button(QMessageBox::No)->click();
    });
    watch.start();
    EXPECT_FALSE(throughRecordWindow(Role::Dam, QStringLiteral("Elder"), 1, QStringLiteral("2024-01-05")));
    messages::setHandler(std::move(previous));
    // If no box had appeared, asked would still be empty and this would fail.
    EXPECT_EQ(asked, ageQuestion(Role::Dam, QStringLiteral("Elder"), QStringLiteral("Newborn1")));
    closeEverything();
}

// One run per window, with the window's name at the end of the test name, such as
// EveryWindow/ParentSex and the test's own name followed by /Mating.
INSTANTIATE_TEST_SUITE_P(EveryWindow, ParentSex,
                         ::testing::Values(Linker::Mating, Linker::Clutch, Linker::BulkMating, Linker::Record,
                                           Linker::Chart),
                         [](const ::testing::TestParamInfo<Linker>& info) { return linkerName(info.param); });

} // namespace
