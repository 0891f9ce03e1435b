// The designer's outputs from its toolbar: the certificate PDF, paper, and
// the stand-ins of the HTML page and the template import.
#include "designerfixture.h"

#include "../../engine/pdf/pdftools.h"
#include "support/urlcatcher.h"
#include "widgets/printdialogs.h"

#include <QPrinter>

namespace {

// The printer dialogs, printing to a PDF file; records which dialogs came.
class PaperScript final : public printDialogs::Dialogs {
public:
    PaperScript(QStringList& events, QString file) : events_(events), file_(std::move(file)) {}
    bool pageSetup(QPrinter&, QWidget*) override
    {
        events_ << QStringLiteral("page setup");
        return true;
    }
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

TEST_F(DesignerOutput, PdfWritesTheAnimalsCertificateAndPaperThenSkipsTheHint)
{
    frmPrint* designer = open();
    UrlCatcher viewer;
    ScriptedMessages messages;
    designer->runToolbarItem(QStringLiteral("btnPdf"));
    const QString pdf = QDir(publicVar.documentFolder).filePath(QStringLiteral("Ch_Bella/Bella - pedigree.pdf"));
    ASSERT_TRUE(QFile::exists(pdf)) << messages.texts().join(QLatin1Char('\n')).toStdString() << logText().toStdString();
    EXPECT_TRUE(pdfTools::sound(pdf));
    EXPECT_TRUE(pdfTools::text(pdf).contains(QStringLiteral("Oakridge Stud"))) << pdfTools::text(pdf).toStdString();
    ASSERT_EQ(viewer.urls.size(), 1);
    EXPECT_EQ(viewer.urls[0].toLocalFile(), pdf);
    EXPECT_TRUE(designer->pdfPrint);
    EXPECT_TRUE(designer->AllowUpdate);
    EXPECT_FALSE(designer->changedTemplate);
    EXPECT_EQ(designer->shownInColumn(), -1);

    QStringList events;
    const QString paper = QDir(folder.path()).filePath(QStringLiteral("paper.pdf"));
    auto previous = printDialogs::setDialogs(std::make_unique<PaperScript>(events, paper));
    designer->runToolbarItem(QStringLiteral("btnPrint"));
    printDialogs::setDialogs(std::move(previous));
    EXPECT_EQ(events, QStringList{QStringLiteral("print")}) << "no hint and no page set-up after a PDF";
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(pdfTools::text(paper).contains(QStringLiteral("Oakridge Stud")));
    EXPECT_TRUE(designer->msgShown);
}

TEST_F(DesignerOutput, HtmlNeedsACurrentAnimal)
{
    frmPrint* designer = open();
    const struct {
        const char* id;
        const char* message;
    } cases[] = {{"", "Please choose a name from the Search list first"},
                 {"7", "Web pedigrees are not available in this version of the program."}};
    for (const auto& c : cases) {
        ScriptedMessages messages;
        publicVar.A->id = QString::fromLatin1(c.id);
        publicVar.websiteHtml = true;
        designer->runToolbarItem(QStringLiteral("btnHtml"));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromLatin1(c.message)}) << c.id;
        EXPECT_EQ(designer->shownInColumn(), -2) << c.id;
        EXPECT_EQ(publicVar.websiteHtml, *c.id == '\0') << c.id;
    }
}

} // namespace
