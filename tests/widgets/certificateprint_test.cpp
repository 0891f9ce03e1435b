// The certificate on paper through scripted dialogs: a PDF-format printer
// stands in for the paper.

#include "widgets/certificateprint.h"

#include "../engine/certificate/certificatefixture.h"
#include "../engine/pdf/pdftools.h"
#include "support/scriptedmessages.h"
#include "widgets/printdialogs.h"

#include <QFile>
#include <QPrinter>

namespace {

// Both dialogs in one list with the messages, in the order they came.
class PaperScript final : public printDialogs::Dialogs {
public:
    // Keeps a reference to events, so the caller's list must outlive the dialogs. The two flags
    // are the answers given, false standing for a cancelled dialog.
    PaperScript(QStringList& events, bool setUp, bool print, QString file)
        : events_(events), setUp_(setUp), print_(print), file_(std::move(file))
    {
    }
    bool pageSetup(QPrinter& printer, QWidget*) override
    {
        events_ << QStringLiteral("page setup");
        // Noted before anything on the printer is changed, so it is the orientation the printing
        // code had already set when it opened the dialog.
        orientation = printer.pageLayout().orientation();
        // As the hint asks for PDF output.
        printer.setPageMargins(QMarginsF());
        return setUp_;
    }
    bool print(QPrinter& printer, QWidget*) override
    {
        events_ << QStringLiteral("print");
        // Sends the pages to file_, which the tests then read back as a PDF. This happens even
        // when the answer is false, so a cancelled run must leave no file because nothing is
        // painted.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file_);
        // Set here as well, because page set-up does not run when the hint has been shown or a PDF
        // was made before.
        printer.setPageMargins(QMarginsF());
        return print_;
    }
    // Starts as Portrait, so a Landscape reading can only come from pageSetup having been called.
    QPageLayout::Orientation orientation = QPageLayout::Portrait;

private:
    QStringList& events_;
    bool setUp_;
    bool print_;
    QString file_;
};

class CertificatePaper : public CertificateFixture {
protected:
    QString file() const { return QDir(herd().folders().documents).filePath(QStringLiteral("paper.pdf")); }
};

const QString hint = QStringLiteral("To use the maximum space for your printout please set ALL MARGINS to 6mm or 1/4 "
                                    "inch in the next dialog for paper output or 0mm for pdf output.");

TEST_F(CertificatePaper, AsksOnceThenPrintsTheSameTextAsThePdf)
{
    struct Case {
        const char* what;
        certificate::OutputFlags flags;
        bool setUp;
        bool print;
        QStringList events;
        certificatePrint::Outcome outcome;
        // The expected flag after the call. Cancelling page set-up leaves it false, while
        // cancelling the later printer dialog leaves it true.
        bool msgShown;
    };
    // The hint and page set-up are expected only when neither pdfMade nor msgShown is set on
    // entry; either flag alone leads straight to the printer dialog.
    const Case cases[] = {
        {"first print", {}, true, true, {hint, "page setup", "print"}, certificatePrint::Outcome::Printed, true},
        {"page set-up cancelled", {}, false, true, {hint, "page setup"}, certificatePrint::Outcome::Cancelled, false},
        {"printer dialog cancelled", {}, true, false, {hint, "page setup", "print"}, certificatePrint::Outcome::Cancelled,
         true},
        {"after a PDF", {.pdfMade = true}, true, true, {"print"}, certificatePrint::Outcome::Printed, true},
        {"printed before", {.msgShown = true}, true, true, {"print"}, certificatePrint::Outcome::Printed, true},
    };
    const certificate::Certificate cert = certificateOf();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one path, so a file left by an earlier case would pass for this one's
        // output.
        QFile::remove(file());
        QStringList events;
        auto script = std::make_unique<PaperScript>(events, c.setUp, c.print, file());
        // Taken before the move. Moving the unique_ptr hands over ownership but leaves the object
        // at the same address.
        PaperScript& dialogs = *script;
        auto previous = printDialogs::setDialogs(std::move(script));
        ScriptedMessages shown;
        certificate::OutputFlags flags = c.flags;
        const certificatePrint::PrintResult result = certificatePrint::printDocument(cert, flags);
        // Messages are collected apart from the dialog events and are put in front here, to match
        // the expected lists that begin with the hint.
        events = shown.texts() + events;
        // Where page set-up was skipped, orientation still holds its Portrait default and says
        // nothing. It is read before the earlier dialogs are put back, as the test no longer owns
        // the script.
        if (c.setUp && !c.flags.pdfMade && !c.flags.msgShown) {
            EXPECT_EQ(dialogs.orientation, QPageLayout::Landscape);
        }
        printDialogs::setDialogs(std::move(previous));

        EXPECT_EQ(events, c.events);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(flags.msgShown, c.msgShown);
        const bool printed = c.outcome == certificatePrint::Outcome::Printed;
        // Checks both directions: a printed case must leave a file and a cancelled one must not.
        // The remaining checks need that file.
        ASSERT_EQ(QFile::exists(file()), printed);
        if (!printed) continue;
        EXPECT_TRUE(flags.allowUpdate);
        EXPECT_TRUE(pdfTools::sound(file()));
        const QString text = pdfTools::text(file());
        for (const char* name : {"Ch Bella", "Sire", "Dam", "Anc62", "Oakridge Stud", "Cavy Club"})
            EXPECT_TRUE(text.contains(QLatin1String(name))) << name;
    }
}

TEST_F(CertificatePaper, ThePaperPageMatchesThePdfPage)
{
    const certificate::Certificate cert = certificateOf();
    const QString pdf = QDir(herd().folders().documents).filePath(QStringLiteral("pdf.pdf"));
    ASSERT_TRUE(certificate::writeCertificatePdf(cert, pdf).ok);
    QStringList events;
    auto previous = printDialogs::setDialogs(std::make_unique<PaperScript>(events, true, true, file()));
    // With msgShown already set, neither the hint nor page set-up comes up and only the print
    // dialog is used.
    certificate::OutputFlags flags{.msgShown = true};
    ASSERT_EQ(certificatePrint::printDocument(cert, flags).outcome, certificatePrint::Outcome::Printed);
    printDialogs::setDialogs(std::move(previous));
    const auto onPaper = pdfTools::words(file());
    const auto inPdf = pdfTools::words(pdf);
    // The loop indexes both lists with i, so unequal lengths must stop the test here.
    ASSERT_EQ(onPaper.size(), inPdf.size());
    for (std::size_t i = 0; i < inPdf.size(); ++i) {
        EXPECT_EQ(onPaper[i].text, inPdf[i].text);
        // Words are compared pairwise in reading order, with their text equal and their positions
        // within one unit, which leaves room for rounding between the two outputs.
        EXPECT_NEAR(onPaper[i].xMin, inPdf[i].xMin, 1) << inPdf[i].text.toStdString();
        EXPECT_NEAR(onPaper[i].yMax, inPdf[i].yMax, 1) << inPdf[i].text.toStdString();
    }
}

} // namespace
