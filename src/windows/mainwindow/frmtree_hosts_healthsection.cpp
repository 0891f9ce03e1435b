// What the Health section asks of the window: the record bar's buttons for
// a page (the Breeding and Finance sections ask the same), the shared record
// windows and the hold on the tab list fillers.
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/recordbar.h"

#include "windows/editwindows/editwindowregistry.h"

namespace {

QPushButton* buttonOf(const RecordBar& bar, mainwindow::RecordButton button)
{
    using enum mainwindow::RecordButton;
    switch (button) {
    case Add: return bar.btnGenericAdd;
    case AddBulk: return bar.btnGenericAddBulk;
    case Edit: return bar.btnGenericEdit;
    case Delete: return bar.btnGenericDelete;
    case Calendar: return bar.btnGenericCalendar;
    case Done: return bar.btnGenericDone;
    case NotDone: return bar.btnGenericNotDone;
    case Export: return bar.btnGenericExport;
    case Pdf: return bar.btnGenericPdf;
    case PdfChart: return bar.btnGenericPdfChart;
    case Print: return bar.btnGenericPrint;
    case Html: return bar.btnGenericHtml;
    case HtmlList: return bar.btnGenericHtmlList;
    }
    return nullptr;
}

} // namespace

void frmTree::showRecordButtons(const mainwindow::RecordButtons& buttons)
{
    std::vector<QPushButton*> placed;
    placed.reserve(buttons.size());
    for (const mainwindow::RecordButton button : buttons) placed.push_back(buttonOf(recordBar(), button));
    recordBar().sortToolbar(placed);
}

void frmTree::enableRecordButtons(const mainwindow::RecordButtons& buttons, bool enabled)
{
    for (const mainwindow::RecordButton button : buttons)
        if (QPushButton* shown = buttonOf(recordBar(), button)) shown->setEnabled(enabled);
}

editwindows::EditWindowRegistry& frmTree::recordWindows()
{
    return editWindows();
}

void frmTree::holdListFills(bool held)
{
    dontFillList_ = held;
}
