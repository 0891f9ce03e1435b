#pragma once
// Where the record bar's list-making buttons hand their work: PDF files,
// paper, an HTML page, the web pedigree window, the show results import, the CSV export and
// the export window. Each is replaceable (tests record what reaches it).

#include <QList>
#include <QString>

#include <functional>

class QWidget;
class RecordList;
class weightChart;
namespace mainwindow {
class RecordBarHost;
}

struct RecordOutputs {
    // A PDF report of the current animal with these sections. fromTab: the
    // sections take the main window's lists as shown. An empty title names
    // the file after the animal.
    using PdfReport = std::function<void(const QList<qint64>& sections, bool fromTab, const QString& title)>;
    // A list control as a PDF table, in a file named after the title.
    using PdfList = std::function<void(QWidget* list, const QString& title)>;
    // A list control as one HTML page in the HTML folder, named after the
    // title, shown in the HTML viewer: the selected rows only while some are.
    using HtmlList = std::function<void(QWidget* list, const QString& title)>;
    // A chart as a one-page PDF, in a file named after the title.
    using PdfChart = std::function<void(weightChart* chart, const QString& title)>;
    // A titled text on paper, after the printer dialog.
    using PrintText = std::function<void(const QString& title, const QString& text)>;
    // A list on paper, after the printer dialog: the columns fitted to the
    // page width when asked, all rows or the selected ones only.
    using PrintList = std::function<void(RecordList* list, const QString& title, bool fit, bool selectedOnly)>;
    // The web pedigree window, which reads publicVar.websiteHtml as it opens.
    using WebPedigree = std::function<void()>;
    // Show results for the current animal from a CSV file; it asks, reports
    // and refills the Shows list itself.
    using ImportShows = std::function<void()>;
    // The list as a CSV file the user chooses: (title, list, delimiter name,
    // quote style).
    using ExportCsv = std::function<void(const QString& title, RecordList* list, const QString& delimiter,
                                         const QString& quotes)>;
    // The shared export window, shown centred, with this records choice made.
    using ExportWindow = std::function<void(int choice)>;

    PdfReport pdfReport;
    PdfList pdfList;
    PdfChart pdfChart;
    HtmlList htmlList;
    PrintText printText;
    PrintList printList;
    WebPedigree webPedigree;
    ImportShows importShows;
    ExportCsv exportCsv;
    ExportWindow exportWindow;

    // The program's outputs for the main window: its reports, PDF files and
    // paper (the printer dialog over dialogParent).
    static RecordOutputs program(mainwindow::RecordBarHost& host, QWidget* dialogParent);
};
