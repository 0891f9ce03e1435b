// The designer's outputs from its toolbar: the certificate PDF, paper, and
// the HTML page window and the template import stand-in.
#include "designerfixture.h"

#include "../../engine/pdf/pdftools.h"
#include "engine/certificate/mastertemplates.h"
#include "engine/certificate/storedtemplates.h"
#include "base/language.h"
#include "support/realmessageboxes.h"
#include "support/testfiles.h"
#include "support/urlcatcher.h"
#include "widgets/frmwait.h"
#include "widgets/printdialogs.h"
#include "windows/webpedigree/frmwebpedigree.h"

#include <QPrinter>
#include <QTest>

#include <algorithm>

namespace {

// The printer dialogs, printing to a PDF file; records which dialogs came.
class PaperScript final : public printDialogs::Dialogs {
public:
    // The list is kept by reference, so the caller's list has to outlive this object; the test
    // takes the script out again before its list goes out of scope.
    PaperScript(QStringList& events, QString file) : events_(events), file_(std::move(file)) {}
    // Leaves the printer alone and answers as if the user had accepted. Its entry in the list is
    // how a test sees that page set-up came at all.
    bool pageSetup(QPrinter&, QWidget*) override
    {
        events_ << QStringLiteral("page setup");
        return true;
    }
    // Switches the printer to PDF output before it returns true, because the caller prints to this
    // same printer object afterwards. The paper output thus lands in a file whose text can be read
    // back.
    bool print(QPrinter& printer, QWidget*) override
    {
        events_ << QStringLiteral("print");
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file_);
        return true;
    }

private:
    QStringList& events_;
    QString file_;
};

class DesignerOutput : public DesignerFixture {};

// Both halves share one designer on purpose: the paper run is expected to be quiet because a PDF
// was made just before it.
TEST_F(DesignerOutput, PdfWritesTheAnimalsCertificateAndPaperThenSkipsTheHint)
{
    frmPrint* designer = open();
    UrlCatcher viewer;
    ScriptedMessages messages;
    designer->runToolbarItem(QStringLiteral("btnPdf"));
    const QString pdf = QDir(documentFolder()).filePath(QStringLiteral("Ch_Bella/Bella - pedigree.pdf"));
    // Stops here if the file is missing, since the checks below read it; the messages shown and
    // the log then tell why.
    ASSERT_TRUE(QFile::exists(pdf)) << messages.texts().join(QLatin1Char('\n')).toStdString() << logText().toStdString();
    EXPECT_TRUE(pdfTools::sound(pdf));
    EXPECT_TRUE(pdfTools::text(pdf).contains(QStringLiteral("Oakridge Stud"))) << pdfTools::text(pdf).toStdString();
    ASSERT_EQ(viewer.urls.size(), 1);
    EXPECT_EQ(viewer.urls[0].toLocalFile(), pdf);
    EXPECT_TRUE(designer->pdfPrint);
    EXPECT_TRUE(designer->AllowUpdate);
    EXPECT_FALSE(designer->changedTemplate);
    // The value depends on the last tool used: btnFont gives 3, btnHtml -2, and the PDF leaves -1,
    // as the form reset does.
    EXPECT_EQ(designer->shownInColumn(), -1);

    QStringList events;
    const QString paper = QDir(folder.path()).filePath(QStringLiteral("paper.pdf"));
    // The dialogs are global, so the previous ones are kept and put back right after the press,
    // before any check runs. The script refers to the local list and must not stay installed
    // beyond this test.
    auto previous = printDialogs::setDialogs(std::make_unique<PaperScript>(events, paper));
    designer->runToolbarItem(QStringLiteral("btnPrint"));
    printDialogs::setDialogs(std::move(previous));
    EXPECT_EQ(events, QStringList{QStringLiteral("print")}) << "no hint and no page set-up after a PDF";
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(pdfTools::text(paper).contains(QStringLiteral("Oakridge Stud")));
    // The flag is set although no message appeared in either run, so it is no proof that the hint
    // was shown.
    EXPECT_TRUE(designer->msgShown);
}

// A certificate the user kept in the animal's folder is not replaced unasked:
// asked as the other PDFs of the folder are, No keeps it and writes the next
// free name, Yes writes over it.
TEST_F(DesignerOutput, ASecondPdfAsksBeforeReplacingTheFirst)
{
    frmPrint* designer = open();
    UrlCatcher viewer;
    ScriptedMessages messages;
    const QDir animal(QDir(documentFolder()).filePath(QStringLiteral("Ch_Bella")));
    designer->runToolbarItem(QStringLiteral("btnPdf"));
    const QString first = animal.filePath(QStringLiteral("Bella - pedigree.pdf"));
    ASSERT_TRUE(QFile::exists(first)) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(messages.shown().empty()) << "nothing to replace the first time";
    // A line starting with % is a comment in PDF, so the file stays readable while its bytes now
    // differ from what the designer wrote. That difference is how the checks below tell a kept
    // file from a rewritten one.
    testfiles::writeFile(first, testfiles::readFile(first) + "% kept by the breeder\n");
    const QByteArray kept = testfiles::readFile(first);

    // The answer has to be set before the press, because the question is asked and answered within
    // it. The shown messages add up over the whole test: 0 after the first press, 1 after this
    // one, 2 after the third.
    messages.answer(messages::Answer::No);
    designer->runToolbarItem(QStringLiteral("btnPdf"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].question);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Replace file?"));
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("A file of this name is already in the animal's documents folder:\n"
                             "Bella - pedigree.pdf\n\n"
                             "Replace it? No keeps it and saves the new file as:\n"
                             "Bella - pedigree (2).pdf"));
    EXPECT_EQ(testfiles::readFile(first), kept) << "No keeps the first file";
    const QString second = animal.filePath(QStringLiteral("Bella - pedigree (2).pdf"));
    ASSERT_TRUE(QFile::exists(second));
    EXPECT_TRUE(pdfTools::sound(second));
    ASSERT_EQ(viewer.urls.size(), 2);
    // The viewer gets the new file, not the kept one whose name was asked about.
    EXPECT_EQ(viewer.urls[1].toLocalFile(), second);

    messages.answer(messages::Answer::Yes);
    designer->runToolbarItem(QStringLiteral("btnPdf"));
    EXPECT_EQ(messages.shown().size(), 2u);
    // Rewriting drops the appended comment line, so the bytes can't equal the kept ones.
    EXPECT_NE(testfiles::readFile(first), kept) << "Yes writes over it";
    EXPECT_TRUE(pdfTools::sound(first));
    // Still two files: Yes reuses the first name and adds no "(3)".
    EXPECT_EQ(animal.entryList(QDir::Files).size(), 2);
}

// A birth certificate is no pedigree: its PDF has a file of its own beside
// the animal's pedigree, and where one of that name is there already the
// question keeps it on Enter (No is the default); the kept file stays whole.
TEST_F(DesignerOutput, ABirthCertificateHasAFileOfItsOwnAndEnterKeepsTheFileThere)
{
    frmPrint* designer = open();
    UrlCatcher viewer;
    const QDir animal(QDir(documentFolder()).filePath(QStringLiteral("Ch_Bella")));
    {
        // The inner scope ends the scripted messages before the real message boxes take over
        // below.
        ScriptedMessages messages;
        designer->runToolbarItem(QStringLiteral("btnPdf"));
        ASSERT_TRUE(QFile::exists(animal.filePath(QStringLiteral("Bella - pedigree.pdf"))));
    }
    const QString pedigree = animal.filePath(QStringLiteral("Bella - pedigree.pdf"));
    const QByteArray pedigreeBytes = testfiles::readFile(pedigree);
    designer->makePreset(language::gl(QStringLiteral("Birth Certificate")));

    // Real boxes are used because the default button is under test; a scripted answer would name
    // the button itself and pass the default by.
    RealMessageBoxes boxes;
    designer->runToolbarItem(QStringLiteral("btnPdf"));
    const QString birth = animal.filePath(QStringLiteral("Bella - birth certificate.pdf"));
    ASSERT_TRUE(QFile::exists(birth)) << animal.entryList(QDir::Files).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(pdfTools::sound(birth));
    // The first birth certificate meets only "Bella - pedigree.pdf", a different name, so nothing
    // is asked. Enter is set up only after this press.
    EXPECT_TRUE(boxes.texts().isEmpty()) << "the pedigree's file was offered to be replaced";
    EXPECT_EQ(testfiles::readFile(pedigree), pedigreeBytes);

    const QByteArray birthBytes = testfiles::readFile(birth);
    boxes.answerWithEnter();
    designer->runToolbarItem(QStringLiteral("btnPdf"));
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts()[0].contains(QLatin1String("Bella - birth certificate (2).pdf"))) << boxes.texts()[0].toStdString();
    ASSERT_EQ(boxes.entered().size(), 1u);
    EXPECT_EQ(boxes.entered()[0], QMessageBox::No) << "Enter replaces the file";
    EXPECT_EQ(testfiles::readFile(birth), birthBytes);
    EXPECT_TRUE(pdfTools::sound(animal.filePath(QStringLiteral("Bella - birth certificate (2).pdf"))));
    EXPECT_EQ(testfiles::readFile(pedigree), pedigreeBytes);
}

TEST_F(DesignerOutput, APdfNoViewerOpensSaysWhereItWasSavedAndIsLogged)
{
    frmPrint* designer = open();
    // No URL can be opened while this lives, but the attempts are recorded, so the test sees both
    // the try and the message that follows it.
    const ClosedDesktop closed;
    ScriptedMessages messages;
    designer->runToolbarItem(QStringLiteral("btnPdf"));
    // canonicalFilePath resolves links, and gives an empty string for a file that doesn't exist.
    // The check for an empty path below is therefore also the check that the PDF was written.
    const QString pdf = QFileInfo(QDir(documentFolder()).filePath(QStringLiteral("Ch_Bella/Bella - pedigree.pdf")))
                            .canonicalFilePath();
    ASSERT_FALSE(pdf.isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(pdfTools::sound(pdf));
    EXPECT_EQ(closed.urls, QList<QUrl>{QUrl::fromLocalFile(pdf)});
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Saved as ") + QDir::toNativeSeparators(pdf)});
    EXPECT_TRUE(logText().contains(QStringLiteral("No viewer opened"))) << logText().toStdString();
}

// A stored template whose sizes hold no font size (as older rows of table
// print may): its boxes show the defaults and its PDF is sound, with every
// text at a size that can be read.
TEST_F(DesignerOutput, AStoredTemplateWithoutFontSizesPrintsAtTheDefaults)
{
    PrintSettings stored =
        certificate::settingsFrom(certificate::masterTemplateValues(certificate::MasterTemplate::Basic));
    // Five ways for a size to be unusable: letters, empty, zero, negative, and a number far too
    // large.
    stored.fontSize = QStringLiteral("abc");
    stored.titlefontSize = QString();
    stored.subjectfontSize = QStringLiteral("0");
    stored.customFontSize = QStringLiteral("-3");
    stored.customFontSize_1 = QStringLiteral("1e9");
    store(stored, QStringLiteral("Old sizes"));
    frmPrint* designer = open();
    // Page 1 holds the stored templates, page 0 the master templates.
    designer->tabTemplates->setValue(1);
    ASSERT_EQ(rows(designer->lstCustom), QStringList{QStringLiteral("Old sizes")});
    const QRect row = designer->lstCustom->visualRect(designer->lstCustom->model()->index(0, 0));
    // Item views take mouse events on their viewport, so the click goes there and not to the list
    // itself.
    QTest::mouseClick(designer->lstCustom->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    ASSERT_EQ(designer->currentCustomLayout, QStringLiteral("Old sizes"));
    // Each box falls back to a default of its own: "abc" becomes 8, the empty title size 12, the
    // subject's "0" 10, and both custom sizes, "-3" and "1e9", 12.
    EXPECT_EQ(designer->cboFontSize->currentText(), QStringLiteral("8"));
    EXPECT_EQ(designer->cboTitleFontSize->currentText(), QStringLiteral("12"));
    EXPECT_EQ(designer->cboSubjectFontSize->currentText(), QStringLiteral("10"));
    EXPECT_EQ(designer->cboCustomFontSize[0]->currentText(), QStringLiteral("12"));
    EXPECT_EQ(designer->cboCustomFontSize[1]->currentText(), QStringLiteral("12"));

    UrlCatcher viewer;
    ScriptedMessages messages;
    designer->runToolbarItem(QStringLiteral("btnPdf"));
    const QString pdf = QDir(documentFolder()).filePath(QStringLiteral("Ch_Bella/Bella - pedigree.pdf"));
    ASSERT_TRUE(QFile::exists(pdf)) << messages.texts().join(QLatin1Char('\n')).toStdString() << logText().toStdString();
    EXPECT_TRUE(pdfTools::sound(pdf));
    const std::vector<pdfTools::Word> words = pdfTools::words(pdf);
    for (const char* word : {"Oakridge", "Bella", "Sire", "Dam"}) {
        const auto found = std::find_if(words.begin(), words.end(),
                                        [word](const pdfTools::Word& w) { return w.text == QLatin1String(word); });
        // Has to stop the test on a missing word, because the next line reads through the
        // iterator.
        ASSERT_NE(found, words.end()) << word << " in " << pdfTools::text(pdf).toStdString();
        // The height of the word's box on the page shows the size really printed; a size of zero
        // or near it would fail here even though the text is present.
        EXPECT_GT(found->yMax - found->yMin, 5) << word;
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(DesignerOutput, HtmlNeedsACurrentAnimal)
{
    frmPrint* designer = open();
    // With an animal the web pedigree window opens for its one page.
    const struct {
        const char* id;
        QStringList messages;
        bool opens;
    } cases[] = {{"", {QStringLiteral("Please choose a name from the Search list first")}, false}, {"7", {}, true}};
    for (const auto& c : cases) {
        ScriptedMessages messages;
        publicVar.A->id = QString::fromLatin1(c.id);
        // Set before each press so that the check below can see whether the press cleared it: it
        // stays true when the empty id is refused and turns false when the window opens.
        publicVar.websiteHtml = true;
        designer->runToolbarItem(QStringLiteral("btnHtml"));
        EXPECT_EQ(messages.texts(), c.messages) << c.id;
        EXPECT_EQ(designer->shownInColumn(), -2) << c.id;
        EXPECT_EQ(publicVar.websiteHtml, *c.id == '\0') << c.id;
        frmWebPedigree* web = frmWebPedigree::existing();
        EXPECT_EQ(web != nullptr, c.opens) << c.id;
        if (web) {
            EXPECT_TRUE(web->lblDirections->text().startsWith(QLatin1String("Create a web pedigree for ")));
            web->close();
            // Carries out a pending deferred delete at once, since no event loop runs here to do
            // it. The window would otherwise outlive its case.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Runs for both cases, so that no wait window is left over for the next one.
        frmWait::closeIfOpen();
    }
}

} // namespace
