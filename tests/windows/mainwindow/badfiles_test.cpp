// Files that no database of this program can be opened from, met on the open
// page and outside the data folder: each is named for what is wrong with it,
// stays as it was, and the open page that rebuilds its list from its own
// rows' presses and menus goes on working. The rows are driven with real
// mouse presses and real context-menu events on the real labels.
#include "windows/mainwindow/mainwindowfixture.h"
#include "support/openfile.h"

#include "base/version.h"
#include "data/herd/programfolders.h"
#include "support/scriptedinput.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"
#include "windows/startvalues.h"

#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using testfiles::readFile;
using testfiles::writeFile;

const QString whereQuestion = QStringLiteral("Do you want to work on this file in it's present location?\n"
                                             "Click NO to copy it to the Velmoran folder and work on the new copy.");
const QString copyMessage = QStringLiteral("You are now making changes to a copy of the file in your Velmoran folder.");

// A database file of this program, its schema complete, encrypted with `key`.
void writeHerdFile(const QString& path, const QByteArray& key)
{
    db::Connection connection;
    ASSERT_TRUE(connection.open(path, key, true));
    ASSERT_TRUE(dataConnect::makeFields(connection));
}

QByteArray pictureBytes()
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(40, 90, 160));
    QPainter(&picture).fillRect(8, 8, 30, 20, QColor(230, 200, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

struct BadFile {
    const char* kind;
    std::function<void(const QString& path)> make;
    const char* reason;
};

const std::vector<BadFile>& badFiles()
{
    static const std::vector<BadFile> files{
        {"an empty file", [](const QString& path) { writeFile(path, QByteArray()); }, "The file is empty."},
        {"a database cut short",
         [](const QString& path) {
             const QString whole = path + QStringLiteral(".whole");
             writeHerdFile(whole, programSettings::databaseKey());
             writeFile(path, readFile(whole).chopped(300));
             QFile::remove(whole);
         },
         "The file is damaged or not a database."},
        {"another program's database",
         [](const QString& path) {
             db::Connection connection;
             ASSERT_TRUE(connection.open(path, QByteArray(), true));
             ASSERT_TRUE(connection.exec(QStringLiteral("CREATE TABLE contacts (id integer PRIMARY KEY, name text)")));
             ASSERT_TRUE(connection.exec(QStringLiteral("INSERT INTO contacts (name) VALUES ('Ann')")));
         },
         "The file is not a herd file of this program."},
        {"a database under another key", [](const QString& path) { writeHerdFile(path, "another key"); },
         "The file is encrypted and the key does not open it."},
        {"a picture renamed",
         [](const QString& path) {
             const QByteArray bytes = pictureBytes();
             ASSERT_NE(bytes.size() % 1024, 0) << "a picture of whole pages reads like another key's database";
             writeFile(path, bytes);
         },
         "The file is damaged or not a database."},
    };
    return files;
}

QString cannotConnect(const QString& path, const BadFile& file)
{
    return QStringLiteral("Cannot connect to database\n") + path + QLatin1Char('\n') + QString::fromLatin1(file.reason);
}

class BadFiles : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        startvalues::createChildFolders(publicVar.VelmoranFolder);
    }

    QString dataFile(const QString& name) const { return QDir(publicVar.VelmoranFolder).filePath(name); }
    QStringList databaseFiles() const
    {
        return QDir(publicVar.VelmoranFolder).entryList({QStringLiteral("*.qbx")}, QDir::Files, QDir::Name);
    }
    QStringList listedNames() const
    {
        QStringList names;
        for (size_t k = 1; k < window->openPage().link.size(); ++k) names << window->openPage().link[k]->text();
        return names;
    }
    Label* row(const QString& name) const
    {
        const qsizetype k = listedNames().indexOf(name);
        return k < 0 ? nullptr : window->openPage().link.at(static_cast<size_t>(k + 1));
    }
    void refresh()
    {
        window->openPage().removeDatabaseList();
        window->openPage().listDatabases();
    }

    // A press and a release of the left button on the name, then what the
    // event loop does next: the opening the press asked for, and the removal
    // of the rows that the opening replaced.
    static void clickAndSettle(Label* name)
    {
        // The release goes to the name only while it is there, as the
        // desktop's own release does.
        const QPointer<Label> pressed(name);
        QTest::mousePress(name, Qt::LeftButton, {}, QPoint(3, 3));
        // Nothing is removed inside its own event.
        EXPECT_FALSE(pressed.isNull());
        if (pressed) QTest::mouseRelease(name, Qt::LeftButton, {}, QPoint(3, 3));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A right click on the control and the menu item chosen from the menu
    // it opens, while that menu runs.
    static void chooseFromContextMenu(QWidget* control, const QString& caption, bool& chosen)
    {
        chosen = false;
        QTimer::singleShot(0, control, [caption, &chosen] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* action : menu->actions()) {
                if (action->text() != caption) continue;
                chosen = true;
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
            menu->close();
        });
        const QPoint at(3, 3);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
        QCoreApplication::sendEvent(control, &event);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// One kind of bad file a test: ten openings of each, all kinds in one test,
// took a good part of a test's time limit on a busy machine.
class BadFileKind : public BadFiles, public ::testing::WithParamInterface<size_t> {};

TEST_P(BadFileKind, AClickOnItSaysWhatIsWrongTenTimesOverAndLeavesTheFileAsItWas)
{
    const QString name = QStringLiteral("Bad.qbx");
    const QString path = dataFile(name);
    const BadFile& file = badFiles().at(GetParam());
    SCOPED_TRACE(file.kind);
    file.make(path);
    const QByteArray before = readFile(path);
    refresh();

    for (int attempt = 1; attempt <= 10; ++attempt) {
        SCOPED_TRACE(attempt);
        Label* link = row(name);
        ASSERT_NE(link, nullptr);
        const QPointer<Label> pressed = link;
        ScriptedMessages msgs;
        clickAndSettle(link);

        EXPECT_EQ(msgs.texts(), QStringList{cannotConnect(path, file)});
        EXPECT_EQ(readFile(path), before);
        EXPECT_EQ(databaseFiles(), QStringList{name});
        EXPECT_TRUE(openFilePath().isEmpty());
        EXPECT_FALSE(fileOpen());
        EXPECT_TRUE(window->isOpenPageShown());
        // The list was rebuilt: the pressed name has gone, a new one stands for the file.
        EXPECT_TRUE(pressed.isNull());
        EXPECT_EQ(listedNames(), QStringList{name});
    }
}

// Test names from the kinds: "another program's database" gives AnotherProgramsDatabase.
std::string kindName(const ::testing::TestParamInfo<size_t>& info)
{
    std::string name;
    bool startOfWord = true;
    for (const char c : std::string(badFiles().at(info.param).kind)) {
        if (c == ' ') startOfWord = true;
        if (!std::isalnum(static_cast<unsigned char>(c))) continue;
        name += startOfWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        startOfWord = false;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryBadFile, BadFileKind, ::testing::Range<size_t>(0, badFiles().size()), kindName);

TEST_F(BadFiles, ADoubleClickOpensOnce)
{
    const QString path = dataFile(QStringLiteral("Bad.qbx"));
    writeFile(path, QByteArray());
    refresh();
    Label* link = row(QStringLiteral("Bad.qbx"));
    ASSERT_NE(link, nullptr);
    ScriptedMessages msgs;
    QTest::mouseDClick(link, Qt::LeftButton, {}, QPoint(3, 3));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(msgs.texts(), QStringList{cannotConnect(path, badFiles().front())});
}

TEST_F(BadFiles, ABadFileFromOutsideIsNamedAndNoCopyOfItStays)
{
    const QString outside = folder.filePath(QStringLiteral("elsewhere/Bad.qbx"));
    QDir().mkpath(QFileInfo(outside).absolutePath());
    for (const BadFile& file : badFiles()) {
        SCOPED_TRACE(file.kind);
        QFile::remove(outside);
        file.make(outside);
        const QByteArray before = readFile(outside);

        ScriptedMessages msgs;
        msgs.answer(messages::Answer::No);  // copy it into the data folder, if asked
        window->OpenFile(outside, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Refused before its place is asked about.
        EXPECT_EQ(msgs.texts(), QStringList{cannotConnect(outside, file)});
        EXPECT_TRUE(databaseFiles().isEmpty()) << databaseFiles().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(readFile(outside), before);
        EXPECT_TRUE(openFilePath().isEmpty());
        EXPECT_EQ(publicVar.VelmoranFolder, folder.filePath(QStringLiteral("data")));
        EXPECT_TRUE(window->isOpenPageShown());
        EXPECT_TRUE(listedNames().isEmpty());
    }

    // A good file is copied, and the copy is announced once it has opened.
    QFile::remove(outside);
    writeHerdFile(outside, programSettings::databaseKey());
    ScriptedMessages msgs;
    msgs.answer(messages::Answer::No);
    window->OpenFile(outside, true);
    ASSERT_GE(msgs.texts().size(), 2);
    EXPECT_EQ(msgs.texts().at(1), copyMessage + QLatin1Char('\n') + dataFile(QStringLiteral("Bad.qbx")));
    EXPECT_EQ(databaseFiles(), QStringList{QStringLiteral("Bad.qbx")});
    EXPECT_EQ(openFilePath(), dataFile(QStringLiteral("Bad.qbx")));
}

TEST_F(BadFiles, TheRowMenusRebuildTheListUnderTheirOwnMenus)
{
    writeFile(dataFile(QStringLiteral("Herd.qbx")), "herd");
    refresh();

    // The name's menu: Duplicate lists the copy while the menu is still running.
    {
        ScriptedMessages msgs;
        bool chosen = false;
        const QPointer<Label> name = row(QStringLiteral("Herd.qbx"));
        chooseFromContextMenu(name, QStringLiteral("Duplicate"), chosen);
        ASSERT_TRUE(chosen);
        EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(name.isNull());
        EXPECT_EQ(databaseFiles(), (QStringList{"Herd(1).qbx", "Herd.qbx"}));
        EXPECT_EQ(listedNames().size(), 2);
    }
    // The icon's menu: Rename, the same.
    {
        ScriptedMessages msgs;
        ScriptedInput input(QStringLiteral("Ewes"));
        bool chosen = false;
        const qsizetype k = listedNames().indexOf(QStringLiteral("Herd(1).qbx"));
        ASSERT_GE(k, 0);
        const QPointer<PictureButton> icon = window->openPage().linkIcon.at(static_cast<size_t>(k + 1));
        chooseFromContextMenu(icon, QStringLiteral("Rename"), chosen);
        ASSERT_TRUE(chosen);
        EXPECT_TRUE(icon.isNull());
        EXPECT_EQ(databaseFiles(), (QStringList{"Ewes.qbx", "Herd.qbx"}));
        EXPECT_TRUE(listedNames().contains(QStringLiteral("Ewes.qbx")));
    }
}

// For one test: shows each message in a message box as the program does,
// pictures it over the main window when a folder for shots is given, and
// presses its OK; records the texts. Questions are answered No.
class PicturedMessages {
public:
    PicturedMessages(frmTree* window, QString picture)
        : previous_(messages::setHandler(std::make_unique<Handler>(*this))), window_(window),
          picture_(std::move(picture))
    {
    }
    ~PicturedMessages() { messages::setHandler(std::move(previous_)); }
    PicturedMessages(const PicturedMessages&) = delete;
    PicturedMessages& operator=(const PicturedMessages&) = delete;

    QStringList shown;

private:
    class Handler final : public messages::Handler {
    public:
        explicit Handler(PicturedMessages& owner) : owner_(owner) {}
        void show(const QString& text, const QString&, messages::Icon) override { owner_.showBox(text); }
        messages::Answer askYesNo(const QString& text, const QString&, messages::Icon) override
        {
            owner_.shown << text;
            return messages::Answer::No;
        }

    private:
        PicturedMessages& owner_;
    };

    void showBox(const QString& text)
    {
        shown << text;
        // Titled with the program's name, as in the program.
        QMessageBox box(QMessageBox::NoIcon, App::name(), text, QMessageBox::Ok, window_);
        box.setTextFormat(Qt::PlainText);
        QTimer::singleShot(0, &box, [this, &box] {
            save(box);
            QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
        });
        box.exec();
    }

    // The box under a title bar, centred over the window.
    void save(QMessageBox& box) const
    {
        const QString folder = qEnvironmentVariable("OSTREVANE_SHOTS");
        if (folder.isEmpty()) return;
        constexpr int titleHeight = 26;
        const QPixmap content = box.grab();
        QImage shot = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QPainter painter(&shot);
        QRect place(QPoint(0, 0), content.deviceIndependentSize().toSize() + QSize(0, titleHeight));
        place.moveCenter(shot.rect().center());
        painter.fillRect(place, QColor(60, 60, 60));
        painter.setPen(Qt::white);
        painter.drawText(QRect(place.topLeft(), QSize(place.width(), titleHeight)), Qt::AlignCenter, box.windowTitle());
        painter.drawPixmap(place.left(), place.top() + titleHeight, content);
        painter.end();
        EXPECT_TRUE(shot.save(QDir(folder).filePath(picture_))) << picture_.toStdString();
    }

    std::unique_ptr<messages::Handler> previous_;
    frmTree* window_;
    QString picture_;
};

TEST_F(BadFiles, TheOpenPageStaysUnderTheMessageOfABadFileInBothWindowSizes)
{
    writeHerdFile(dataFile(QStringLiteral("Goats.qbx")), programSettings::databaseKey());
    writeHerdFile(dataFile(QStringLiteral("Herd.qbx")), programSettings::databaseKey());
    const BadFile& picture = badFiles().back();
    const QString bad = dataFile(QStringLiteral("Holiday photos.qbx"));
    picture.make(bad);
    const QByteArray before = readFile(bad);
    for (const QSize size : {QSize(1024, 640), QSize(1280, 800)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        refresh();
        Label* link = row(QStringLiteral("Holiday photos.qbx"));
        ASSERT_NE(link, nullptr);
        PicturedMessages msgs(window, QStringLiteral("openpage-badfile-%1.png").arg(size.width()));
        clickAndSettle(link);

        EXPECT_EQ(msgs.shown, QStringList{cannotConnect(bad, picture)});
        EXPECT_EQ(readFile(bad), before);
        EXPECT_TRUE(window->isOpenPageShown());
        EXPECT_EQ(listedNames().size(), 3);
    }
}

} // namespace
