#pragma once
// A test default of the record bar's outputs: each list-making output says in
// a message of its own which one it is, so a test sees where a button hands
// its work without writing a file, printing or opening a window. Windows
// tests only.

#include "base/language.h"
#include "base/messages.h"
#include "windows/mainwindow/recordoutputs.h"

namespace testdefaults {

// `outputs` with its PDF, paper, web pedigree and show import outputs
// replaced by messages; the CSV export and the export window as they were.
inline RecordOutputs messageOutputs(RecordOutputs outputs)
{
    const auto says = [](const char* what) {
        return [what] { messages::msgBox(language::gl(QString::fromUtf8(what))); };
    };
    const auto pdf = says("PDF files are not available in this version of the program.");
    const auto paper = says("Printing is not available in this version of the program.");
    outputs.pdfReport = [pdf](const QList<qint64>&, bool, const QString&) { pdf(); };
    outputs.pdfList = [pdf](QWidget*, const QString&) { pdf(); };
    outputs.pdfChart = [pdf](weightChart*, const QString&) { pdf(); };
    outputs.printText = [paper](const QString&, const QString&) { paper(); };
    outputs.printList = [paper](RecordList*, const QString&, bool, bool) { paper(); };
    outputs.webPedigree = says("Web pedigrees are not available in this version of the program.");
    outputs.importShows = says("Importing show results is not available in this version of the program.");
    return outputs;
}

} // namespace testdefaults
