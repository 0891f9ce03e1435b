// The animal record window met from the real main window: the toolbar's New
// while an animal is edited, the new animal after its Save, a name changed
// in letter case only, and the animals deleted from the chart, the search
// list and the record bar. Each over a small database made here.
#include "windows/mainwindow/mainwindowfixture.h"
#include "widgets/publicvar.h"

#include "data/animals/animal.h"
#include "data/pictures/displaygraphics.h"
#include "data/db/user.h"
#include "widgets/ccpedigree.h"
#include "widgets/picturechooser.h"
#include "windows/mainwindow/searchpane.h"
#include "windows/printdesigner/frmprint.h"
#include "support/discardingclose.h"
#include "support/screenshots.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace {

using messages::Answer;

constexpr int individualTab = 0;
constexpr int treeTab = 2;
constexpr int documentsTab = 5;

const QString discardQuestion =
    QStringLiteral("The changes to this record have not been saved.\nDo you want to discard them?");

// A click on the toolbar item's button, as the user presses it.
void pressToolbar(frmTree* window, const char* name)
{
    QAction* action = mainwindowtest::item(window, QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    auto* button = qobject_cast<QToolButton*>(window->mainToolbar().Toolbar11->widgetForAction(action));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 3, button->height() / 2));
}

// Opens the search list's context menu with a right click and chooses the item.
void searchListMenu(frmTree* window, const QString& choice)
{
    QTimer::singleShot(0, window, [choice] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* action : menu->actions()) {
            if (action->text() != choice) continue;
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
        menu->close();
    });
    QWidget* viewport = window->searchPane().lstSearch->viewport();
    const QPoint at(10, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QCoreApplication::sendEvent(viewport, &event);
}

// The record window under a title bar with its title, over the main window,
// in a 1024 x 640 picture, when a folder for shots is given.
void saveShot(frmTree* window, frmAddRecord* record, const char* name)
{
    const QString folder = qEnvironmentVariable("OSTREVANE_SHOTS");
    if (folder.isEmpty()) return;
    constexpr int titleHeight = 26;
    const QPixmap content = record->grab();
    QImage framed(content.width(), content.height() + titleHeight, QImage::Format_RGB32);
    framed.fill(QColor(60, 60, 60));
    QPainter frame(&framed);
    frame.setPen(Qt::white);
    frame.drawText(QRect(0, 0, framed.width(), titleHeight), Qt::AlignCenter, record->windowTitle());
    frame.drawPixmap(0, titleHeight, content);
    frame.end();

    QImage shot(1024, 640, QImage::Format_RGB32);
    shot.fill(Qt::white);
    QPainter painter(&shot);
    painter.drawPixmap(0, 0, window->grab());
    const QImage front = framed.scaledToHeight(std::min(framed.height(), shot.height()), Qt::SmoothTransformation);
    painter.drawImage((shot.width() - front.width()) / 2, (shot.height() - front.height()) / 2, front);
    painter.end();
    EXPECT_TRUE(shot.save(QDir(folder).filePath(QString::fromLatin1(name))));
}

class AnimalRecordFlow : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
    }

    QString animal(const QString& name, const QString& sex = QStringLiteral("female"), const QString& prefix = {},
                   const QString& father = {}, const QString& mother = {})
    {
        EXPECT_TRUE(herdConnection().exec(
            QStringLiteral("INSERT INTO tree (prefix, name, sex, fatherId, motherId) VALUES (?, ?, ?, ?, ?)"),
            {prefix, name, sex, father, mother}));
        return QString::number(herdConnection().lastInsertId());
    }
    QString stored(const QString& sql, const QVariantList& values = {})
    {
        db::Statement read = herdConnection().prepare(sql);
        if (!read.isValid() || !read.bindAll(values) || read.step() != db::Statement::Step::Row)
            return QStringLiteral("<none>");
        return read.text(0);
    }
    QString nameOf(const QString& id) { return stored(QStringLiteral("SELECT name FROM tree WHERE id = ?"), {id}); }
    QString idNamed(const QString& name)
    {
        return stored(QStringLiteral("SELECT id FROM tree WHERE name = ?"), {name});
    }
    int animals() { return stored(QStringLiteral("SELECT count(*) FROM tree")).toInt(); }

    AnimalSection& section() const { return window->animalSection(); }
    static frmAddRecord* record() { return frmAddRecord::sharedIfOpen(); }
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void closeRecord()
    {
        if (frmAddRecord* open = record()) discardingClose::close(open);
        settle();
    }

    // The animal current with the page shown, as a pick in the search list leaves it.
    void showAnimal(const QString& id, int page = individualTab)
    {
        window->SetCurrentAnimal(id);
        section().tabstripIndividual->setValue(page);
        window->refreshTab();
    }
    // The record bar's Edit on the Individual tab.
    frmAddRecord* editCurrent()
    {
        QTest::mouseClick(window->recordBar().btnGenericEdit, Qt::LeftButton);
        return record();
    }
    static QLineEdit* box(frmAddRecord* window, const char* name)
    {
        return window->control<QLineEdit>(QString::fromLatin1(name));
    }
    // The whole name typed over the one shown.
    static void typeName(frmAddRecord* window, const QString& text)
    {
        QLineEdit* name = box(window, "txtName");
        name->selectAll();
        QTest::keyClicks(name, text);
    }
    static void chooseSex(frmAddRecord* window, const QString& sex)
    {
        auto* combo = window->control<QComboBox>(QStringLiteral("cboSex"));
        combo->showPopup(); // fills the list as a click does
        combo->hidePopup();
        if (combo->isEditable()) combo->setEditText(sex);
        else combo->setCurrentIndex(combo->findText(sex, Qt::MatchFixedString));
    }
    static void pressSave(frmAddRecord* window)
    {
        QTest::mouseClick(window->control<QPushButton>(QStringLiteral("cmdSave")), Qt::LeftButton);
    }

    QStringList listedIds() const
    {
        QStringList ids;
        const QAbstractItemModel* model = window->searchPane().lstSearch->model();
        for (int row = 0; row < model->rowCount(); ++row) ids << model->index(row, 0).data(Qt::UserRole).toString();
        return ids;
    }
    // Every animal in the search list, the first row chosen.
    void listAll()
    {
        window->searchPane().txtFind->clear();
        window->searchPane().searchCharacter();
    }
    // The Delete item of the menu of a box of the Tree tab's chart.
    void deleteFromChart(int box)
    {
        ccPedigree* chart = section().familyTree_Five;
        QMenu menu;
        ASSERT_TRUE(chart->buildBoxMenu(menu, chart->boxGeometry(box).center()));
        for (QAction* action : menu.actions())
            if (action->text() == QStringLiteral("Delete")) action->trigger();
    }
    QString pictures() const { return QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Pictures")); }
    QString picture(const QString& name) const { return QDir(pictures()).filePath(name); }
};

// New on the toolbar while an animal is edited: her unsaved input is asked
// about, and the window that follows is an empty one for adding; the user
// who keeps her input keeps the edit window as it was.
TEST_F(AnimalRecordFlow, NewWhileAnAnimalIsEditedAsksAndGivesAnEmptyAddForm)
{
    struct Case {
        const char* what;
        bool typed;
        std::optional<Answer> answer; // none: no question may come
        bool adds;
    };
    const Case cases[] = {
        {"untouched", false, std::nullopt, true},
        {"typed, let go", true, Answer::Yes, true},
        {"typed, kept", true, Answer::No, false},
    };
    const QString dawn = animal(QStringLiteral("Acorn Dawn"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showAnimal(dawn);
        frmAddRecord* editing = editCurrent();
        ASSERT_NE(editing, nullptr);
        ASSERT_EQ(editing->windowTitle(), QStringLiteral("Edit: Acorn Dawn"));
        if (c.typed) {
            box(editing, "txtName")->end(false);
            QTest::keyClicks(box(editing, "txtName"), QStringLiteral(" Rose"));
        }
        ScriptedMessages msgs;
        if (c.answer) msgs.answer(*c.answer);

        pressToolbar(window, "btnAdd");
        settle();

        EXPECT_EQ(msgs.texts(), c.answer ? QStringList{discardQuestion} : QStringList());
        if (c.answer && !msgs.shown().empty()) {
            EXPECT_EQ(msgs.shown().front().title, QStringLiteral("Discard changes?"));
        }
        frmAddRecord* shown = record();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        if (c.adds) {
            EXPECT_EQ(shown->windowTitle(), QStringLiteral("Add Record"));
            EXPECT_EQ(shown->mode(), records::RecordMode::Add);
            EXPECT_TRUE(shown->id().isEmpty());
            for (const char* name : {"txtName", "txtID", "txtTag", "txtCallName"})
                EXPECT_TRUE(box(shown, name)->text().isEmpty()) << name;
            EXPECT_FALSE(shown->hasUnsavedInput());
            ASSERT_TRUE(publicVar.A);
            EXPECT_TRUE(publicVar.A->id.isEmpty()) << "New starts with no current animal";
            if (c.typed) saveShot(window, shown, "recwin-new.png");
        } else {
            EXPECT_EQ(shown, editing);
            EXPECT_EQ(shown->windowTitle(), QStringLiteral("Edit: Acorn Dawn"));
            EXPECT_EQ(shown->mode(), records::RecordMode::Edit);
            EXPECT_EQ(shown->id(), dawn);
            EXPECT_EQ(box(shown, "txtName")->text(), QStringLiteral("Acorn Dawn Rose"));
            ASSERT_TRUE(publicVar.A);
            EXPECT_EQ(publicVar.A->id, dawn) << "she stays the current animal";
            EXPECT_TRUE(publicVar.editmode);
        }
        EXPECT_EQ(animals(), 1);
        EXPECT_EQ(nameOf(dawn), QStringLiteral("Acorn Dawn"));
        closeRecord();
    }
}

// The animal added is the one the user goes on with: current, and on the
// Individual tab with its own picture panel, once
// the window is done (at once after No; after Yes when it is closed).
TEST_F(AnimalRecordFlow, ANewAnimalSavedBecomesCurrentAndShowsOnTheIndividualTab)
{
    struct Case {
        const char* name;
        Answer another;
    };
    const QString dawn = animal(QStringLiteral("Acorn Dawn"));
    for (const Case& c : {Case{"Bramble", Answer::No}, Case{"Clover", Answer::Yes}}) {
        SCOPED_TRACE(c.name);
        showAnimal(dawn);
        ASSERT_TRUE(section().grpIndividual->title().startsWith(QStringLiteral("Acorn Dawn")));
        pressToolbar(window, "btnAdd");
        frmAddRecord* adding = record();
        ASSERT_NE(adding, nullptr);
        typeName(adding, QString::fromLatin1(c.name));
        chooseSex(adding, herdSettings().female);
        ScriptedMessages msgs;
        msgs.answer(c.another);

        pressSave(adding);

        EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Add another record with similar details?")});
        const QString added = idNamed(QString::fromLatin1(c.name));
        ASSERT_NE(added, QStringLiteral("<none>"));
        ASSERT_TRUE(publicVar.A);
        EXPECT_EQ(publicVar.A->id, added);
        if (c.another == Answer::Yes) {
            EXPECT_EQ(record(), adding) << "the window stays for a similar animal";
            closeRecord();
        }
        settle();
        EXPECT_EQ(section().grpIndividual->title(), QString::fromLatin1(c.name) + QLatin1Char(' '));
        ASSERT_TRUE(section().pictureChooser1->animal());
        EXPECT_EQ(section().pictureChooser1->animal()->id, added) << "photos added there go to the new animal";
        closeRecord();
    }
}

// Each road to a new animal puts an empty one in the current animal's place
// while the window adds; closed unsaved, the window gives back the animal
// current before (or the one picked meanwhile), so the chart, the subject
// line and the Pedigree command all go on with her.
TEST_F(AnimalRecordFlow, ANewAnimalWindowClosedUnsavedGivesBackTheCurrentAnimal)
{
    struct Road {
        const char* what;
        std::function<void(frmTree*)> open;
        bool pickAnotherWhileOpen;
    };
    const Road roads[] = {
        {"toolbar New", [](frmTree* w) { pressToolbar(w, "btnAdd"); }, false},
        {"menu Add Record", [](frmTree* w) { w->mnuAdd->trigger(); }, false},
        {"record bar Add", [](frmTree* w) { QTest::mouseClick(w->recordBar().btnGenericAdd, Qt::LeftButton); }, false},
        {"toolbar New, another animal picked", [](frmTree* w) { pressToolbar(w, "btnAdd"); }, true},
    };
    const QString dawn = animal(QStringLiteral("Acorn Dawn"));
    const QString bramble = animal(QStringLiteral("Bramble"));
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        showAnimal(dawn, treeTab);
        road.open(window);
        frmAddRecord* adding = record();
        ASSERT_NE(adding, nullptr);
        ASSERT_EQ(adding->mode(), records::RecordMode::Add);
        ASSERT_TRUE(publicVar.A);
        EXPECT_TRUE(publicVar.A->id.isEmpty()) << "the window's empty animal while it adds";
        if (road.pickAnotherWhileOpen) window->SetCurrentAnimal(bramble);
        const QString expected = road.pickAnotherWhileOpen ? bramble : dawn;
        const QString expectedName = nameOf(expected);

        discardingClose::close(adding);
        settle();

        ASSERT_TRUE(publicVar.A);
        EXPECT_EQ(publicVar.A->id, expected);
        EXPECT_TRUE(window->lblSubjectAnimal->text().startsWith(expectedName)) << window->lblSubjectAnimal->text().toStdString();
        EXPECT_EQ(section().familyTree_Five->model().boxTitle(0), expectedName) << "the chart shows her again";
        screenshots::saveScreen(QStringLiteral("new-closed-unsaved-") + QString::number(&road - roads));
        ScriptedMessages msgs;
        pressToolbar(window, "btnPedigree");
        EXPECT_EQ(msgs.texts(), QStringList());
        frmPrint* designer = designer::frmPrintIfOpen();
        EXPECT_NE(designer, nullptr) << "Pedigree opens for her";
        if (designer) designer->close();
        settle();
    }
}

// "Acorn Kiss" becomes "Acorn KISS": no rename question, but her documents
// folder and picture files take the new spelling, so the Documents tab and
// the pictures still find them.
TEST_F(AnimalRecordFlow, ANameChangedOnlyInLetterCaseKeepsItsDocumentsAndPictures)
{
    ASSERT_EQ(herdDocuments(), folder.filePath(QStringLiteral("data/Docfiles")));
    ASSERT_TRUE(QDir().mkpath(QDir(herdDocuments()).filePath(QStringLiteral("Acorn Kiss"))));
    testfiles::writeFile(QDir(herdDocuments()).filePath(QStringLiteral("Acorn Kiss/papers.txt")), "papers");
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE settings SET StorePhotos = 'False'")));
    herdSettings().storePhotos = QStringLiteral("False");
    ASSERT_TRUE(QDir().mkpath(pictures()));
    testfiles::writeFile(picture(QStringLiteral("Acorn Kiss(0)[].jpg")), "jpg");
    window->openHerd()->buildPictures();
    const QString kiss = animal(QStringLiteral("Acorn Kiss"));
    showAnimal(kiss);
    frmAddRecord* editing = editCurrent();
    ASSERT_NE(editing, nullptr);
    typeName(editing, QStringLiteral("Acorn KISS"));
    ScriptedMessages msgs;

    pressSave(editing);
    settle();

    EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(nameOf(kiss), QStringLiteral("Acorn KISS"));
    EXPECT_EQ(QDir(herdDocuments()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Acorn KISS")});
    EXPECT_EQ(QDir(pictures()).entryList(QDir::Files), QStringList{QStringLiteral("Acorn KISS(0)[].jpg")});
    ASSERT_TRUE(publicVar.A);
    EXPECT_EQ(QFileInfo(publicVar.A->picturePath(0)).fileName(), QStringLiteral("Acorn KISS(0)[].jpg"));
    section().tabstripIndividual->setValue(documentsTab);
    ASSERT_EQ(section().lstDocuments->rowCount(), 1);
    EXPECT_EQ(section().lstDocuments->cell(0, 3), QStringLiteral("papers.txt"));
}

// Delete on a box of the Tree tab's chart takes the animal out of the search
// list; when it is the current animal (box 0), out of the subject line and
// the sections too, so that Edit asks for an animal instead of opening an
// empty window.
TEST_F(AnimalRecordFlow, DeletingFromTheChartTakesTheAnimalOutOfTheListAndTheSections)
{
    struct Case {
        const char* what;
        int box;
        bool currentGoes;
    };
    for (const Case& c : {Case{"its father, box 1", 1, false}, Case{"the current animal, box 0", 0, true}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM tree")));
        const QString sire = animal(QStringLiteral("Sire"), QStringLiteral("male"));
        const QString dam = animal(QStringLiteral("Dam"));
        const QString sub = animal(QStringLiteral("Sub"), QStringLiteral("male"), {}, sire, dam);
        listAll();
        ASSERT_EQ(listedIds().size(), 3);
        showAnimal(sub, treeTab);
        const QString gone = c.currentGoes ? sub : sire;
        ScriptedMessages msgs;
        msgs.answer(Answer::Yes);

        deleteFromChart(c.box);

        EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Are you sure you want to delete  ") +
                                            QLatin1String(c.currentGoes ? "Sub" : "Sire")});
        EXPECT_EQ(animals(), 2);
        EXPECT_FALSE(listedIds().contains(gone));
        EXPECT_EQ(listedIds().size(), 2);
        ASSERT_TRUE(publicVar.A);
        if (!c.currentGoes) {
            EXPECT_EQ(publicVar.A->id, sub);
            continue;
        }
        EXPECT_TRUE(publicVar.A->id.isEmpty());
        EXPECT_TRUE(publicVar.A->name.isEmpty());
        EXPECT_TRUE(window->lblSubjectAnimal->text().isEmpty());
        section().tabstripIndividual->setValue(individualTab);
        EXPECT_TRUE(section().lblHelp->text().startsWith(QStringLiteral("Choose a name from the SEARCH list")))
            << section().lblHelp->text().toStdString();
        ScriptedMessages editing;
        QTest::mouseClick(window->recordBar().btnGenericEdit, Qt::LeftButton);
        EXPECT_EQ(editing.texts(), QStringList{QStringLiteral("No record selected in SEARCH list.")});
        EXPECT_EQ(record(), nullptr) << "no empty record window";
    }
}

// However the animal is deleted, its picture files leave the picture
// dictionary with the files themselves; another animal's stay.
TEST_F(AnimalRecordFlow, EveryDeleteTakesTheAnimalsFilesOutOfThePictureDictionary)
{
    struct Case {
        const char* what;
        std::function<void(const QString& rex)> remove;
    };
    const Case cases[] = {
        {"the search list's Delete",
         [&](const QString& rex) {
             window->searchPane().lstSearch->setListIndex(static_cast<int>(listedIds().indexOf(rex)));
             searchListMenu(window, QStringLiteral("Delete"));
         }},
        {"the record bar's Delete on the Animal tab",
         [&](const QString& rex) {
             window->searchPane().lstSearch->setListIndex(static_cast<int>(listedIds().indexOf(rex)));
             showAnimal(rex);
             QTest::mouseClick(window->recordBar().btnGenericDelete, Qt::LeftButton);
         }},
        {"the chart's Delete",
         [&](const QString& rex) {
             showAnimal(rex, treeTab);
             deleteFromChart(0);
         }},
    };
    ASSERT_TRUE(QDir().mkpath(pictures()));
    const QString max = animal(QStringLiteral("Max"), QStringLiteral("male"), QStringLiteral("Elm"));
    testfiles::writeFile(picture(QStringLiteral("Elm_Max(1).jpg")), "jpg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString rex = animal(QStringLiteral("Rex"), QStringLiteral("male"), QStringLiteral("Oak"));
        for (const char* file : {"Oak_Rex(1).jpg", "Oak_Rex(2)[Show].jpg"})
            testfiles::writeFile(picture(QString::fromLatin1(file)), "jpg");
        window->openHerd()->buildPictures();
        ASSERT_FALSE(displayGraphics::pictureFileName(window->openHerd()->pictures().get(), QStringLiteral("Oak"), QStringLiteral("Rex"), "(1)").isEmpty());
        listAll();
        ScriptedMessages msgs;
        msgs.answer(Answer::Yes);

        c.remove(rex);

        ASSERT_EQ(nameOf(rex), QStringLiteral("<none>")) << msgs.texts().join(QStringLiteral(" / ")).toStdString();
        EXPECT_FALSE(QFileInfo::exists(picture(QStringLiteral("Oak_Rex(1).jpg"))));
        for (const char* slot : {"(1)", "(2)"}) {
            const QString left = displayGraphics::pictureFileName(window->openHerd()->pictures().get(), QStringLiteral("Oak"), QStringLiteral("Rex"),
                                                                  QLatin1String(slot));
            EXPECT_EQ(left, QString()) << slot;
        }
        EXPECT_EQ(displayGraphics::pictureFileName(window->openHerd()->pictures().get(), QStringLiteral("Elm"), QStringLiteral("Max"), QStringLiteral("(1)")),
                  picture(QStringLiteral("Elm_Max(1).jpg")));
        EXPECT_EQ(nameOf(max), QStringLiteral("Max"));
    }
}

} // namespace
