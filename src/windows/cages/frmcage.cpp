/*
 * Lists animals with their cage, name and tag, either in one of three orders or as the members of
 * a group. A change of order, group or stock box ends in checkSortOption, which picks the view and
 * has FillCageList read it in the background. The outcome returns to showView, which puts up the
 * rows and the total. The reader is kept from one fill to the next and dropped when the database
 * closes. Row tags carry the animals' ids, which editing and group creation work from.
 */
#include "windows/cages/frmcage.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/programsettings.h"
#include "data/db/database.h"
#include "data/db/databaseevents.h"
#include "data/db/errorlog.h"
#include "data/herd/herd.h"
#include "data/animals/groups.h"
#include "widgets/publicvar.h"
#include "widgets/runinbackground.h"
#include "data/db/user.h"
#include "data/settings/words.h"
#include "widgets/choiceboxes.h"
#include "widgets/controls/recordrowsource.h"
#include "widgets/lplistboxprinter.h"
#include "widgets/menuaddedit.h"
#include "widgets/translation.h"
#include "widgets/userquestions.h"
#include "widgets/windowplacement.h"
#include "windows/exportlist.h"
#include "windows/layout/layoutbuilder.h"
#include "windows/records/frmaddrecord.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDateTime>
#include <QMenu>
#include <QSignalBlocker>

using lists::cages::Order;
using lists::cages::View;

namespace {

using language::gl;

// The same text is put in the menu and compared when an item is chosen, so a change to one use
// alone would leave the item without effect.
const QString createGroupItem = QStringLiteral("Create Group");

// At the least height of 260 the list keeps 119 pixels: it starts at 112, and the design leaves
// 614 - 585 = 29 below it.
const toolwindow::Spec cageSpec{
    .name = toolwindow::toolWindows("frmCage"),
    .title = "Cage / Tag Numbers",
    .layout = cagewindow::controls,
    .lists = cagewindow::lists,
    .designWidth = cagewindow::designWidth,
    .designHeight = cagewindow::designHeight,
    // The whole width of the header and filter box, and a few rows of the list.
    .leastContent = QSize(cagewindow::designWidth, 260),
};

// The animals of one view; a row's cells are written when the list first
// needs them.
class CageRows final : public RecordRowSource {
public:
    // Shares the view instead of copying it, so the animals live as long as the list holds these
    // rows.
    explicit CageRows(std::shared_ptr<const lists::cages::View> animals) : animals_(std::move(animals)) {}
    int rowCount() const override { return static_cast<int>(animals_->size()); }
    QStringList cells(int row) const override
    {
        // The cells must follow the headings: cage, name, tag.
        const lists::cages::Animal animal = animals_->at(static_cast<size_t>(row));
        return {lists::cages::shownCage(animal), lists::cages::shownName(animal), lists::cages::shownTag(animal)};
    }
    QVariant tag(int row) const override { return animals_->id(static_cast<size_t>(row)); }

private:
    std::shared_ptr<const lists::cages::View> animals_;
};

} // namespace

frmCage* frmCage::shared(std::shared_ptr<Herd> herd)
{
    // The window is shown before Event_Open sets the headings and starts the first read.
    return sharedWindow(herd, [&herd] {
        auto* window = new frmCage(std::move(herd));
        window->show();
        window->Event_Open();
        return window;
    });
}

frmCage* frmCage::sharedIfOpen()
{
    return windowIfOpen();
}

void frmCage::showCages(std::shared_ptr<Herd> herd)
{
    if (toolwindow::databaseOpenOrSay(herd)) shared(std::move(herd))->showCentred();
}

void frmCage::showForOrder(std::shared_ptr<Herd> herd, int order)
{
    frmCage* window = shared(std::move(herd));
    mysystem::centreMe(window, false);
    // An order without a button leaves the present choice alone. Checking a button from code does
    // not emit idClicked, so the refill has to be asked for below.
    if (QAbstractButton* button = window->orders_->button(order)) button->setChecked(true);
    window->checkSortOption();
}

frmCage::frmCage(std::shared_ptr<Herd> herd) : ToolWindow(cageSpec, std::move(herd), mysystem::mainWindow())
{
    // The parameter hides the method of the same name and has been moved from, hence this->herd().
    // The order is handed on with the page name, so the record window knows both the page to
    // refresh and its sorting.
    outputs.editAnimal = [this](const QString& id, int order) {
        publicVar.editmode = true;
        frmAddRecord* record = frmAddRecord::openForEdit(this->herd(), id);
        if (!record) return;
        record->pageToRefresh = QStringLiteral("Cage");
        record->cageSortBy = order;
    };
    outputs.askGroupName = [] { return userQuestions::askText(lists::newGroupPrompt()); };
    bindControls();
    connectHandlers();
}

frmCage::~frmCage() = default;

void frmCage::bindControls()
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_CAGE_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_CAGE_SETS(OSTREVANE_BIND_SET)
    orders_ = controls.buttonGroup(QLatin1String(cagewindow::cageControls("optOrder")));
    lpListboxPrinter1 = new lpListboxPrinter(this);
    finishFrame();
    cmdExportCage->setToolTip(gl("Export to CSV"));
    cmdPrintCage->setToolTip(gl("Print table"));
    for (QWidget* stock : {static_cast<QWidget*>(picHeart), static_cast<QWidget*>(chkMyStock)})
        stock->setToolTip(gl("Display only my stock when checked"));
}

void frmCage::connectHandlers()
{
    // idClicked comes from the user's clicks only, so switchOrdersOff and showForOrder can change
    // the buttons without starting a read here.
    connect(orders_, &QButtonGroup::idClicked, this, [this] {
        lstCage->forgetHeadingOrder();
        checkSortOption();
    });
    connect(chkMyStock, &QCheckBox::clicked, this, &frmCage::checkSortOption);
    // Its choices are made anew as its list opens; passing over it changes nothing.
    connect(cboGroup, &ComboBox::mouseDown, this, &frmCage::refillGroups);
    // Fires for typed text as well as for a choice from the list, so each letter typed asks for a
    // new view and cancels the read before it.
    connect(cboGroup, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!text.isEmpty()) switchOrdersOff();
        checkSortOption();
    });
    // The double click handler is given no position, so the last press is kept for it.
    connect(lstCage, &RecordList::mouseDown, this, [this](int x, int y) { lastPress_ = QPoint(x, y); });
    connect(lstCage, &RecordList::cellClick, this,
            [this](int row, int, int, int) { currentCageId_ = lstCage->rowTag(row).toString(); });
    connect(lstCage, &RecordList::doubleClick, this, &frmCage::lstCage_DoubleClick);
    connect(lstCage, &RecordList::constructContextualMenu, this,
            [](QMenu* menu, int, int) { menu->addAction(createGroupItem); });
    connect(lstCage, &RecordList::contextualMenuAction, this, [this](QAction* item) {
        if (item && item->text().compare(createGroupItem, Qt::CaseInsensitive) == 0) createGroup();
    });
    connect(cmdPrintCage, &PictureButton::mouseUp, this, &frmCage::printList);
    connect(cmdExportCage, &PictureButton::mouseUp, this, &frmCage::exportList);
    // Nothing holds a closed herd's file open.
    connect(&DatabaseEvents::instance(), &DatabaseEvents::databaseClosed, this, [this] { reader_.reset(); });
}

void frmCage::Event_Open()
{
    lstCage->setHeadings({gl("Cage"), gl("Name"), gl("Tag")});
    checkSortOption();
}

std::optional<int> frmCage::orderOn() const
{
    // checkedId gives -1 when no button is on; turning that into no value keeps -1 from being cast
    // to an Order.
    const int on = orders_->checkedId();
    if (on < 0) return std::nullopt;
    return on;
}

void frmCage::switchOrdersOff()
{
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted while
    // all are switched off.
    orders_->setExclusive(false);
    for (QRadioButton* button : optOrder) button->setChecked(false);
    orders_->setExclusive(true);
}

// A group text wins over the order buttons. With neither a group nor a button on, the list stays
// as it is.
void frmCage::checkSortOption()
{
    if (!cboGroup->currentText().isEmpty()) {
        FillCageList(Order::Group);
        return;
    }
    if (const std::optional<int> on = orderOn()) FillCageList(static_cast<Order>(*on));
}

void frmCage::FillCageList(Order order)
{
    // The choices are copied here, on the window's thread, so the background read and its outcome
    // never look at the widgets for them.
    const lists::cages::Request request{order, cboGroup->currentText(), chkMyStock->isChecked()};
    // A read still under way is of a view no longer asked for.
    reading_.cancel();
    // Emptied before the early return below, which starts no new read.
    reading_ = {};
    if (!herdOpen()) {
        reader_.reset();
        showView(request, std::make_shared<const View>());
        return;
    }
    // One reading connection per opening of the file.
    db::Connection& connection = herd()->connection();
    // The opening is compared, not the path, so the same file closed and opened again gets a new
    // reader.
    if (!reader_ || readerOpening_ != connection.opening()) {
        reader_ = std::make_shared<lists::cages::Reader>(connection.path(), programSettings::databaseKey());
        readerOpening_ = connection.opening();
    }
    // Waiting: the view's heading marked, no rows and no total yet.
    showRows(request, std::make_shared<const View>());
    lblTotal->clear();
    // showView takes this cursor off again, whether the read brought rows or failed.
    lstCage->viewport()->setCursor(Qt::BusyCursor);
    background::WaitWindow aside;
    aside.shown = false;  // the empty list is the waiting
    // The work holds its own share of the reader, so resetting reader_ when the database closes
    // does not destroy it under a running read.
    reading_ = background::runInBackground<std::shared_ptr<const View>>(
        this, herd()->sharedConnection(),
        [request, reader = reader_](const std::atomic<bool>& stop, const background::Report&) {
            return std::make_shared<const View>(reader->animals(request, stop));
        },
        aside,
        [this, request](background::Outcome<std::shared_ptr<const View>> outcome) {
            reading_ = {};
            // A failure is logged and then goes on to showView with an empty view, so the waiting
            // state ends and the total reads 0.
            if (outcome.failed()) (void)Error::writeErrorLog(QStringLiteral("frmCage.FillCageList"), outcome.failure());
            // A stopped read may have left rows out: none are shown.
            std::shared_ptr<const View>* read = outcome.result();
            showView(request, read ? std::move(*read) : std::make_shared<const View>());
        });
}

void frmCage::showRows(const lists::cages::Request& request, const std::shared_ptr<const View>& animals)
{
    lstCage->setRows(std::make_shared<const CageRows>(animals));
    // The rows come in the order the list shows; the group view keeps its own.
    if (request.order != Order::Group) lstCage->markSorted(static_cast<int>(request.order), Qt::AscendingOrder);
}

void frmCage::showView(const lists::cages::Request& request, std::shared_ptr<const View> animals)
{
    lstCage->viewport()->unsetCursor();
    showRows(request, animals);
    lblTotal->setText(QStringLiteral("Total:  ") + QString::number(animals->size()) + QLatin1Char(' ')
                      + (herd() && herd()->sharedUser() ? speciesWords::manyAnimals(herd()->user()) : QString()) + lists::cages::totalSuffix(request));
}

void frmCage::refillGroups()
{
    // Refilling would otherwise report text changes, and each would switch the orders off or read
    // the list again. The user's text is put back while signals are still blocked.
    const QSignalBlocker quiet(cboGroup);
    const QString text = cboGroup->currentText();
    std::optional<QStringList> groups = (herd() ? lists::getAllGroups(herd()->connection()) : QStringList());
    lists::fillGroupsCombo(groups, cboGroup);
    cboGroup->setEditText(text);
}

void frmCage::lstCage_DoubleClick()
{
    // A press below the last row finds no row, and the animal clicked last is then the one edited.
    const QModelIndex under = lstCage->indexAt(lastPress_);
    if (under.isValid()) currentCageId_ = lstCage->rowTag(under.row()).toString();
    // In a group view no button is on, so the order of an earlier double click is passed. If that
    // was Tag, 2 goes along.
    if (const std::optional<int> on = orderOn()) lastOrder_ = *on;
    outputs.editAnimal(currentCageId_, lastOrder_);
}

void frmCage::createGroup()
{
    const QString name = outputs.askGroupName();
    // Only row tags are read, so the ids come in list order and no cells need to be written for
    // them.
    QStringList ids;
    for (int row = 0; row < lstCage->rowCount(); ++row)
        if (lstCage->isRowSelected(row)) ids << lstCage->rowTag(row).toString();
    // Without a file the writer says that none is open.
    db::Connection none;
    // Stands in for the herd's settings when there is no herd, and has to outlive the call below.
    const User defaults;
    lists::createGroupFor(herd() ? herd()->connection() : none, herd() ? herd()->user() : defaults, ids, name);
}

void frmCage::printList()
{
    const QString title = gl("Cage") + QStringLiteral(" - ") + mysystem::cShortDate(QDateTime::currentDateTime());
    lpListboxPrinter1->Print(*lstCage, title, true, false);
}

void frmCage::exportList()
{
    (void)Export::exportCSV(gl("Cage Records"), lstCage, QString(), QString()); // it says its own outcome
}
