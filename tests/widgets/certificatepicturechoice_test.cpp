/*
 * Checks choosing a certificate's main picture and its background, with scripted file choosers and
 * text prompts in place of the user. The user's storePhotos setting picks the path: with "False"
 * the main picture lands as a file in the herd's picture folder, with "True" as a row in the
 * pictures table. A test sets that mode, writes a source image outside the data folder and creates
 * the scripted objects before the call, which receives none of them as arguments. Afterwards it
 * compares the outcome with the prompts, the stored picture and the messages shown.
 */
#include "widgets/certificatepicturechoice.h"

#include "widgets/publicvar.h"
#include "data/animals/animal.h"
#include "data/pictures/displaygraphics.h"

#include "support/herdpicturefolder.h"
#include "support/scriptedchooser.h"
#include "support/scriptedinput.h"
#include "support/testfiles.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using certificatePictures::Outcome;

class CertificatePictureChoice : public HerdPictureFolderTest {
protected:
    // The base set-up has to run first, because the later lines use user, db and herd. File
    // storage is the default here, and the database tests override it.
    void SetUp() override
    {
        HerdPictureFolderTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // folder for its source images.
        ASSERT_TRUE(sources.isValid());
        user->storePhotos = QStringLiteral("False");
        bella = std::make_shared<Animal>();
        bella->setAnimal(db.connection(), *user, addAnimal(QStringLiteral("Ch"), QStringLiteral("Bella")), true, herd->pictures().get());
    }
    // A picture file outside the data folder.
    QString source(const QString& fileName, int width, int height)
    {
        // A new QImage holds uninitialised pixels, hence the fill before saving. The suffix of
        // fileName decides the format that save() writes.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString file = sources.filePath(fileName);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile
        // in a function that returns a QString.
        EXPECT_TRUE(image.save(file));
        return file;
    }

    // Deleted with the fixture object, and GoogleTest builds a new one per test, so source files
    // never carry over.
    QTemporaryDir sources;
    std::shared_ptr<Animal> bella;
};

TEST_F(CertificatePictureChoice, AMainPictureFileIsChosenFromHomeAndNamedWithTheDescription)
{
    const QString chosen = source(QStringLiteral("bella.png"), 1600, 1200);
    // These expectations run only if the chooser is called. The Changed outcome and the stored
    // file below show that its answer was used.
    ScriptedChooser chooser([&](const QString& title, const QString& filter, const QString& start) {
        EXPECT_EQ(title, QStringLiteral("Select a picture file"));
        EXPECT_EQ(start, QDir::homePath());
        EXPECT_TRUE(filter.contains(QLatin1String("png"))) << filter.toStdString();
        return chosen;
    });
    ScriptedInput input(QStringLiteral("Show winner"));

    ASSERT_EQ(certificatePictureChoice::changeMainPicture(herd.get(), bella), Outcome::Changed);

    EXPECT_EQ(input.prompts(), QStringList{certificatePictures::descriptionPrompt()});
    // The name joins title, name and the typed description, and 1600x1200 comes back halved to
    // 800x600. A missing file would give an invalid size, so this one line checks both name and
    // scaling.
    EXPECT_EQ(QImageReader(path(QStringLiteral("Ch_Bella(0) [Show winner].jpg"))).size(), QSize(800, 600));
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(CertificatePictureChoice, CancellingTheFileChoiceOrHavingNoAnimalChangesNothingAndAsksNothingMore)
{
    const QString chosen = source(QStringLiteral("bella.png"), 40, 30);
    struct Case {
        const char* what;
        QString store;
        QString answer;  // the file chosen
        bool withAnimal;
    };
    // The last case offers a usable file but a null animal, so the Cancelled outcome there can
    // only come from the missing animal.
    const std::vector<Case> cases{
        {"files, cancelled", "False", QString(), true},
        {"database, cancelled", "True", QString(), true},
        {"files, no animal", "False", chosen, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        user->storePhotos = c.store;
        ScriptedChooser chooser([&](const QString&, const QString&, const QString&) { return c.answer; });
        // The script is empty, as no question is expected in these cases.
        ScriptedInput input(std::deque<QString>{});
        EXPECT_EQ(certificatePictureChoice::changeMainPicture(herd.get(), c.withAnimal ? bella : nullptr), Outcome::Cancelled);
        EXPECT_TRUE(input.prompts().isEmpty());
        // The folder and the table are not reset between cases, so anything stored by one case
        // would also fail the ones after it.
        EXPECT_TRUE(QDir(folder).isEmpty());
        // count(*) gives one row even for an empty table, so the step must succeed and the value
        // itself must be 0.
        db::Statement rows = db.connection().prepare(QStringLiteral("SELECT count(*) FROM pictures"));
        ASSERT_EQ(rows.step(), db::Statement::Step::Row);
        EXPECT_EQ(rows.text(0), QStringLiteral("0"));
    }
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(CertificatePictureChoice, InTheDatabaseTheMainPictureFillsSlotZeroWithTheCaptionPrompt)
{
    // Lower case on purpose to the check: the other tests write "True", and both spellings must
    // select the database.
    user->storePhotos = QStringLiteral("true");
    const QString chosen = source(QStringLiteral("bella.png"), 120, 90);
    ScriptedChooser chooser([&](const QString&, const QString&, const QString&) { return chosen; });
    ScriptedInput input(QStringLiteral("At the show"));

    ASSERT_EQ(certificatePictureChoice::changeMainPicture(herd.get(), bella), Outcome::Changed);

    EXPECT_EQ(input.prompts(), QStringList{QStringLiteral("Enter a caption for your photo or leave it blank")});
    db::Statement s = db.connection().prepare(QStringLiteral("SELECT pic0, pic0caption FROM pictures WHERE nameId = ?"));
    // Parameters count from 1, while the result columns read below count from 0.
    s.bind(1, bella->id);
    ASSERT_EQ(s.step(), db::Statement::Step::Row);
    // Naming the format makes decoding fail for anything but JPEG, so the PNG source must have
    // been converted. At 120x90 it keeps its size.
    EXPECT_EQ(QImage::fromData(s.blob(0), "JPEG").size(), QSize(120, 90));
    EXPECT_EQ(s.text(1), QStringLiteral("At the show"));
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST_F(CertificatePictureChoice, InTheDatabaseNoChosenAnimalIsRefusedWithoutACaptionQuestion)
{
    user->storePhotos = QStringLiteral("True");
    const QString chosen = source(QStringLiteral("bella.png"), 120, 90);
    ScriptedChooser chooser([&](const QString&, const QString&, const QString&) { return chosen; });
    ScriptedInput input(std::deque<QString>{});
    // An Animal that was never loaded is refused with Failed and a message, whereas a null pointer
    // gives a silent Cancelled.
    EXPECT_EQ(certificatePictureChoice::changeMainPicture(herd.get(), std::make_shared<Animal>()), Outcome::Failed);
    EXPECT_TRUE(input.prompts().isEmpty());
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Please choose a record to add a picture to.")});
}

TEST_F(CertificatePictureChoice, ABackgroundIsChosenFromHomeForFilesAndFromAnywhereForTheDatabase)
{
    const QString chosen = source(QStringLiteral("Roses.png"), 400, 300);
    // The two modes fill opposite halves of the result: files give the name and a null picture,
    // the database gives the picture and an empty name.
    for (const bool inDatabase : {false, true}) {
        SCOPED_TRACE(inDatabase ? "database" : "files");
        user->storePhotos = inDatabase ? QStringLiteral("True") : QStringLiteral("False");
        ScriptedChooser chooser([&](const QString& title, const QString&, const QString& start) {
            EXPECT_EQ(title, QStringLiteral("Select a background file"));
            EXPECT_EQ(start, inDatabase ? QString() : QDir::homePath());
            return chosen;
        });
        const std::optional<certificatePictures::Background> background = certificatePictureChoice::chooseCustomBackground(herd.get());
        // Stops the test before an empty optional is dereferenced below.
        ASSERT_TRUE(background);
        EXPECT_EQ(background->name, inDatabase ? QString() : QStringLiteral("Roses.png"));
        EXPECT_EQ(background->picture.isNull(), !inDatabase);
        if (inDatabase) { EXPECT_EQ(background->picture.size(), QSize(400, 300)); }
    }
    // Runs with storePhotos still "True" from the last pass of the loop, so the cancelled choice
    // is checked in database mode.
    ScriptedChooser cancelled([](const QString&, const QString&, const QString&) { return QString(); });
    EXPECT_FALSE(certificatePictureChoice::chooseCustomBackground(herd.get()));
    EXPECT_TRUE(msgs.texts().isEmpty());
}

} // namespace
