// The designer's Import: templates from another herd's file, through its
// toolbar item, the file chooser and the name questions.
#include "designerfixture.h"

#include "data/db/dataconnect.h"
#include "support/completesettings.h"
#include "support/herdhistory.h"
#include "support/scriptedchooser.h"
#include "support/screenshots.h"
#include "support/casenames.h"

#include <QCryptographicHash>
#include <QTest>

namespace {

// Runs the designer's Import from the button press to the stored rows. Each case first writes a
// source file and closes it, then opens the designer and clicks the toolbar item while a scripted
// chooser hands back that file's path. The results are read from three places: the recorded
// messages, the designer's custom list and tab, and the print table of the open herd.
// TemplateClash reuses the same helpers for a table of name clashes, where the answer has to be
// set before the click.
class TemplateImport : public DesignerFixture {
protected:
    TemplateImport()
    {
        // The source file lies outside this folder, so its path reaches the import through the
        // chooser's answer.
        publicVar.importFolder = folder.filePath(QStringLiteral("data/Import"));
        sourcePath = folder.filePath(QStringLiteral("Club herd.qbx"));
    }
    // A plain (unencrypted) file, as another program version may leave it.
    void makeSource(const std::function<void(db::Connection&)>& fill)
    {
        db::Connection source;
        // A failed ASSERT leaves only this helper, which keeps fill from running on a connection
        // that did not open.
        ASSERT_TRUE(source.open(sourcePath, QByteArray(), true));
        fill(source);
        // Closed before the import opens the same file, so the digest and the import both read
        // finished content.
        source.close();
    }
    // The tables have to exist before addHistory puts its rows in. Cases built on this source
    // count on three templates, in the order Show, Club`s, Plain.
    void makeHistorySource()
    {
        makeSource([](db::Connection& source) {
            ASSERT_TRUE(dataConnect::makeFields(source));
            herdHistory::addHistory(source);
        });
    }
    // Hashes the whole file, so equal digests before and after an import mean that not one byte
    // changed. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    QByteArray sourceDigest() const
    {
        QFile file(sourcePath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
    // The toolbar item pressed as the user presses it, the file chosen.
    void pressImport(frmPrint* designer)
    {
        // The chooser lives until this function ends, so it answers during the click below.
        ScriptedChooser chooser([this](const QString& title, const QString&, const QString&) {
            titles << title;
            return sourcePath;
        });
        // Callers check messages and rows as soon as this returns, so the import has to run to its
        // end within the click.
        QTest::mouseClick(designer->ToolbarPreview->widgetForAction(toolItem(designer, "btnImport")), Qt::LeftButton);
    }
    // Reads the open herd, not the source, and keeps only the first column of each row. Queries
    // that need several columns therefore join them with ||.
    QStringList stored(const QString& sql)
    {
        QStringList values;
        db::Statement statement = database.connection().prepare(sql);
        while (statement.step() == db::Statement::Step::Row) values << statement.text(0);
        return values;
    }

    QString sourcePath;
    QStringList titles;
    ScriptedMessages messages;
};

TEST_F(TemplateImport, ThreeNewTemplatesComeAndMyTemplatesShowsThem)
{
    makeHistorySource();
    // Taken after the source is complete and before the import touches it.
    const QByteArray before = sourceDigest();
    frmPrint* designer = open();
    pressImport(designer);

    EXPECT_EQ(titles, QStringList{QStringLiteral("Select a database file containing templates")});
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("3 templates imported")});
    // Tab 1 holds the custom templates; the cases where nothing is imported stay on tab 0.
    EXPECT_EQ(designer->tabTemplates->value(), 1);
    EXPECT_EQ(designer->shownInColumn(), -1); // the template tabs, not an empty column
    // The list shows an apostrophe where the table below keeps a backtick: Club's here, Club`s
    // there.
    EXPECT_EQ(rows(designer->lstCustom), (QStringList{QStringLiteral("Show"), QStringLiteral("Club's"),
                                                     QStringLiteral("Plain")}));
    // In SQL, joining NULL with || makes the whole text NULL, so the columns that may be NULL go
    // through coalesce.
    EXPECT_EQ(stored(QStringLiteral("SELECT Name || '|' || FontName || '|' || genPicSize || '|' || overlay || '|' || "
                                    "coalesce(logoPic, 'no logo') || '|' || coalesce(plainText, 'none') FROM print")),
              (QStringList{QStringLiteral("Show|Arial|40|True|no logo|none"),
                           QStringLiteral("Club`s|Arial|40|True|no logo|none"),
                           QStringLiteral("Plain|Arial|40|True|no logo|none")}));
    // The template is asked for by its shown name, although the row is stored as Club`s.
    const auto clubs = printTemplates::readTemplate(database.connection(), QStringLiteral("Club's"));
    ASSERT_TRUE(clubs.has_value());
    EXPECT_EQ(clubs->settings.backgroundPic.size(), QSize(8, 6));
    // The size alone would not tell one picture format from another; the first bytes pin down what
    // is stored.
    EXPECT_EQ(stored(QStringLiteral("SELECT hex(substr(backgroundPic, 1, 4)) FROM print WHERE Name = 'Club`s'")),
              QStringList{QStringLiteral("89504E47")});
    EXPECT_EQ(sourceDigest(), before); // the chosen file itself is only read
}

// The answers to the name questions, and what the open herd holds after.
struct ClashCase {
    const char* existing;  // a template already there
    messages::Answer answer;
    const char* message;
    int questions;
    // Includes the row that was there before: 1 + 2 imported after No, 1 + 3 after Yes.
    int rowsAfter;
};

// The base is already a test fixture, so only the parameter interface is added, which supplies
// GetParam.
class TemplateClash : public TemplateImport, public ::testing::WithParamInterface<ClashCase> {};

TEST_P(TemplateClash, AClashingNameIsAskedAbout)
{
    const ClashCase& c = GetParam();
    makeHistorySource();
    ASSERT_TRUE(database.exec(QStringLiteral("INSERT INTO print (Name) VALUES (?)"), {QLatin1String(c.existing)}));
    // Set before the press, because the question comes up while the click is being handled.
    messages.answer(c.answer);
    frmPrint* designer = open();
    pressImport(designer);
    int questions = 0;
    // The closing message is recorded in the same list, so only entries marked as questions are
    // counted.
    for (const auto& shown : messages.shown()) {
        if (!shown.question) continue;
        ++questions;
        EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Did you know there is already a similar record:")))
            << shown.text.toStdString();
    }
    EXPECT_EQ(questions, c.questions);
    EXPECT_EQ(messages.texts().constLast(), QLatin1String(c.message));
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM print")).value(0).toInt(), c.rowsAfter);
}

// The source holds Show and Club`s. Both show and SHOW clash with the first, so case does not
// count, and No leaves out just the clashing template while Yes adds it beside the old one.
INSTANTIATE_TEST_SUITE_P(Answers, TemplateClash,
                         ::testing::Values(ClashCase{"show", messages::Answer::No, "2 templates imported", 1, 3},
                                           ClashCase{"SHOW", messages::Answer::Yes, "3 templates imported", 1, 4},
                                           ClashCase{"Club`s", messages::Answer::No, "2 templates imported", 1, 3}),
                         [](const auto& info) {
                             // Test names may hold only letters and digits, which rules out the
                             // backtick in Club`s, so the name is spelled out first.
                             return caseNames::spelledOut(info.param.existing, info.index) +
                                    (info.param.answer == messages::Answer::Yes ? "Yes" : "No");
                         });

// The herd starts without templates, so twin can clash only with the Twin added moments earlier in
// the same import. The background None shows that the first of the two was kept.
TEST_F(TemplateImport, ASecondSourceTemplateOfOneNewNameIsAskedAbout)
{
    makeSource([](db::Connection& source) {
        ASSERT_TRUE(dataConnect::makeFields(source));
        herdHistory::addTemplate(source, QStringLiteral("Twin"), QStringLiteral("None"));
        herdHistory::addTemplate(source, QStringLiteral("twin"), QStringLiteral("Paper"));
    });
    frmPrint* designer = open();
    pressImport(designer); // the question is answered No
    // One question and the closing message; a question for the first Twin would make it three.
    ASSERT_EQ(messages.shown().size(), 2U);
    EXPECT_TRUE(messages.shown()[0].question);
    EXPECT_EQ(messages.texts().constLast(), QStringLiteral("1 template imported"));
    EXPECT_EQ(stored(QStringLiteral("SELECT background FROM print")), QStringList{QStringLiteral("None")});
}

TEST_F(TemplateImport, AnOlderSourceWithoutOverlayGivesEmptyTextThere)
{
    makeSource([](db::Connection& source) {
        // Built by hand instead of with makeFields, so that the other columns are really absent
        // from the source.
        ASSERT_TRUE(source.exec(QStringLiteral("CREATE TABLE print (id integer PRIMARY KEY, Name Varchar, FontName Varchar)")));
        ASSERT_TRUE(source.exec(QStringLiteral("INSERT INTO print (Name, FontName) VALUES ('Old', 'Times')")));
    });
    frmPrint* designer = open();
    pressImport(designer);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("1 template imported")});
    // Overlay, overlayType, genPicSize and signed must be empty text: a NULL in one of them would
    // turn the whole joined value into NULL. Only backgroundPic may be NULL, which reads as none.
    EXPECT_EQ(stored(QStringLiteral("SELECT Name || '|' || FontName || '|' || overlay || '|' || overlayType || '|' || "
                                    "genPicSize || '|' || signed || '|' || coalesce(backgroundPic, 'none') FROM print")),
              QStringList{QStringLiteral("Old|Times|||||none")});
}

TEST_F(TemplateImport, AFileWithoutTemplatesSaysSo)
{
    // The file opens as a database but has no print table at all.
    makeSource([](db::Connection& source) {
        ASSERT_TRUE(source.exec(QStringLiteral("CREATE TABLE tree (id integer PRIMARY KEY, name Varchar)")));
    });
    frmPrint* designer = open();
    pressImport(designer);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("This database doesn't contain any custom templates")});
    EXPECT_EQ(designer->tabTemplates->value(), 0);
}

TEST_F(TemplateImport, ARefusedTemplateKeepsNoneOfTheImport)
{
    makeHistorySource();
    // Plain comes last, so Show and Club`s are already inserted when the trigger fires. ABORT
    // undoes only the failing statement; the count of 0 below therefore needs the whole import to
    // be rolled back.
    ASSERT_TRUE(database.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON print WHEN NEW.Name = 'Plain' "
                                             "BEGIN SELECT RAISE(ABORT, 'plain templates are not wanted'); END")));
    frmPrint* designer = open();
    pressImport(designer);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].startsWith(QStringLiteral("Record failed to save\nNo templates were imported.")))
        << messages.texts()[0].toStdString();
    // The database's own reason has to reach the user along with the general text.
    EXPECT_TRUE(messages.texts()[0].contains(QStringLiteral("plain templates are not wanted")));
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM print")), QStringList{QStringLiteral("0")});
    EXPECT_TRUE(rows(designer->lstCustom).isEmpty());
    EXPECT_EQ(designer->tabTemplates->value(), 0);
}

TEST_F(TemplateImport, ScreenshotOfMyTemplatesAfterTheImport)
{
    makeHistorySource();
    frmPrint* designer = open();
    pressImport(designer);
    screenshots::saveScreen(QStringLiteral("designer-templates-imported"));
    EXPECT_EQ(designer->tabTemplates->value(), 1);
}

TEST_F(TemplateImport, ScreenshotOfMyTemplatesAtTextSize16)
{
    // Set before the designer opens, so the window is built at this size.
    publicVar.gIntFontSize = 16;
    makeHistorySource();
    frmPrint* designer = open();
    pressImport(designer);
    screenshots::saveScreen(QStringLiteral("designer-templates-imported-16"));
    EXPECT_EQ(rows(designer->lstCustom).size(), 3);
}

} // namespace
