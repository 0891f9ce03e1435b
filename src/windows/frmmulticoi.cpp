/*
 * Builds the choice of one subject and several partners and hands it to the inbreeding calculator.
 * Opening binds the controls, then fills the lists: the program's current animal, if it has an id,
 * becomes the one subject row, otherwise the candidates are read from the database. subjectId and
 * subjectSex carry the choice from there: a click in the subject list sets both and refills the
 * partner list, which is filtered by subjectSex, its my-stock box and the group box. Done gathers
 * the selected partner ids, hides the window and runs CalculateMulti, reporting back through the
 * callbacks in calculator_.
 */
#include "widgets/choiceboxes.h"
#include "data/db/errorlog.h"
#include "data/herd/herd.h"
#include "windows/frmmulticoi.h"

#include "base/darkmode.h"
#include "base/pictures.h"
#include "widgets/publicvar.h"
#include "widgets/controls/recordlist.h"
#include "data/animals/groups.h"
#include "base/language.h"
#include "base/messages.h"
#include "widgets/translation.h"
#include "data/animals/animal.h"
#include "data/db/dataconnect.h"
#include "data/lists/coicandidates.h"
#include "data/animals/lookups.h"
#include "data/db/user.h"
#include "engine/pedigree/coiresultslist.h"
#include "engine/pedigree/inbreedingengine.h"
#include "windows/layout/controlbinding.h"
#include "windows/multicoilayout.h"
#include "widgets/textfit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <exception>
#include <optional>

namespace {

// Both values match the positions in optCStock_ and lblFilter_: index 0 belongs to the subjects,
// index 1 to the partners. A change here or in the layout's order has to be made in both places.
constexpr int subjectList = 0;
constexpr int partnerList = 1;

// A window of the calculator's own, without a menu bar; kept while hidden,
// let go of when deleted after its close.
const toolwindow::Spec multiCoiSpec{
    .name = toolwindow::toolWindows("frmMultiCOI"),
    .title = "Choose subject animal and partners",
    .layout = multicoiwindow::controls,
    .lists = multicoiwindow::lists,
    .designWidth = multicoiwindow::designWidth,
    .designHeight = multicoiwindow::designHeight,
    .content = toolwindow::Content::OnWindow,
    .menuBar = false,
    .texts = toolwindow::Texts::LanguageOnly,
    .release = toolwindow::Release::OnDelete,
};

// With the animal type "Cavies" and an untranslated "My" the result is "My Cavies". The type word
// is appended as stored, without going through language::gl, and null settings leave "My " alone.
QString myStockText(const User* settings)
{
    return language::gl(QStringLiteral("My")) + QLatin1Char(' ')
           + (settings ? settings->animalType : QString());
}

} // namespace

frmMultiCOI* frmMultiCOI::showWindow(std::shared_ptr<Herd> herd, const MultiCoiCalculator& calculator,
                                     QWidget* parent)
{
    // The calculator argument is read only inside the factory, so a window that already exists
    // keeps the copy it was built with.
    frmMultiCOI* window = sharedWindow(herd, [&] { return new frmMultiCOI(std::move(herd), calculator, parent); });
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void frmMultiCOI::closeWindow()
{
    if (frmMultiCOI* window = windowIfOpen()) window->close();
}

frmMultiCOI* frmMultiCOI::instance() { return windowIfOpen(); }

frmMultiCOI::frmMultiCOI(std::shared_ptr<Herd> herd, const MultiCoiCalculator& calculator, QWidget* parent)
    : ToolWindow(multiCoiSpec, std::move(herd), parent), calculator_(calculator)
{
    // Event_Open writes through the control pointers, which are null until bindControls has run.
    // calculator_ is a copy, but its engine and results are still raw pointers the window does not
    // own, so they must stay valid for as long as the window can use them.
    bindControls();
    Event_Open();
}

frmMultiCOI::~frmMultiCOI() = default;

void frmMultiCOI::bindControls()
{
    const layout::ControlRegistry& controls = registry();
    using multicoiwindow::multiCoiControls;
    layout::bindSet(controls, optCStock_, multiCoiControls("optCStock"));
    layout::bindSet(controls, lblFilter_, multiCoiControls("lblFilter"));
    layout::bindControl(controls, imgHeart_, multiCoiControls("imgHeart"));
    layout::bindControl(controls, imgHeart1_, multiCoiControls("imgHeart1"));
    layout::bindControl(controls, cmdClear_, multiCoiControls("cmdClear"));
    layout::bindControl(controls, searchListIndividual_, multiCoiControls("SearchListIndividual"));
    layout::bindControl(controls, searchListMulti_, multiCoiControls("SearchListMulti"));
    layout::bindControl(controls, cmdDone_, multiCoiControls("cmdDone"));
    layout::bindControl(controls, lblTip_, multiCoiControls("lblTip"));
    layout::bindControl(controls, label1_, multiCoiControls("Label1"));
    layout::bindControl(controls, cboGroup_, multiCoiControls("cboGroup"));

    for (RecordList* list : {searchListIndividual_, searchListMulti_}) {
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // Names on selected rows are white, whatever their sex colour.
        QPalette palette = list->palette();
        palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
        list->setPalette(palette);
    }
    // Mouse presses in an item view arrive at its viewport; a filter on the list itself would miss
    // the Ctrl-click that eventFilter looks for.
    searchListMulti_->viewport()->installEventFilter(this);
    cboGroup_->setInsertPolicy(QComboBox::NoInsert);
    cboGroup_->installEventFilter(this);
    // A combo box has a line edit only while it is editable. Presses on the text then go to the
    // line edit and not to the box, so both are watched.
    if (cboGroup_->lineEdit()) cboGroup_->lineEdit()->installEventFilter(this);

    // clicked reports clicks and not setChecked calls, so setting a box from code refills nothing.
    // Each connection keeps its own box, from which optCStock_Action works out the list.
    for (QCheckBox* box : optCStock_)
        connect(box, &QCheckBox::clicked, this, [this, box] { optCStock_Action(box); });
    connect(cmdClear_, &QPushButton::clicked, this, &frmMultiCOI::cmdClear_Action);
    connect(cmdDone_, &QPushButton::clicked, this, &frmMultiCOI::cmdDone_Action);
    connect(searchListIndividual_, &RecordList::cellClick, this,
            [this](int row, int, int, int) { SearchListIndividual_CellClick(row); });
    connect(cboGroup_, &QComboBox::currentTextChanged, this, &frmMultiCOI::cboGroup_Change);
}

// Chooses between two starts. With a current animal the subject is settled at once and the
// partners are listed; without one the subject candidates are listed and the partner list waits
// for a click.
void frmMultiCOI::Event_Open()
{
    try {
        if (calculator_.formatListAll) calculator_.formatListAll();
        // Comes before the first setFilterText, which remembers the label's text size as the
        // designed one and measures the positions of the labels.
        finishFrame();
        // This caption lasts only when there is a current animal; in the other case fillSearchlist
        // replaces it with the my-stock or "All Records" text.
        lblFilter_[0]->setText(language::gl(QStringLiteral("Subject Animal")));
        setFilterText(lblFilter_[1], myStockText(herdSettings()));
        const std::shared_ptr<Animal> current = publicVar.A;
        if (current && !current->id.isEmpty()) {
            searchListIndividual_->clearRows();
            const int row = searchListIndividual_->addRow({current->id, current->titleName});
            // colourRows looks up the sex by the row's tag, so the tag has to be set before it
            // runs.
            searchListIndividual_->setRowTag(row, current->id);
            colourRows(searchListIndividual_);
            searchListIndividual_->setListIndex(row);
            subjectId = current->id;
            // The sex must be known before the partner list is filled, because the fill takes it
            // as its filter.
            subjectSex = dataConnect::readAnimal(herd()->connection(), current->id).sex;
            fillSearchlist(searchListMulti_, optCStock_[1]->isChecked(), partnerList);
        } else {
            fillSearchlist(searchListIndividual_, optCStock_[0]->isChecked(), subjectList);
        }
    } catch (const std::exception& error) {
        // An open that fails leaves the lists as far as they got.
        Error::writeErrorLog(QStringLiteral("frmMultiCOI.Event_Open"), QString::fromUtf8(error.what()));
    }
}

// The partners' filter line ends before "Group", which stands at the right
// of a box reaching over the line's own: a longer animal type word ("My
// Cavies") takes a smaller text instead of running into it.
void frmMultiCOI::setFilterText(QLabel* label, const QString& text)
{
    label->setText(text);
    if (label != lblFilter_[1]) return;
    // Remembered once, from the first call. Later calls start from this size again, so a short
    // text after a long one gets its full size back.
    if (partnerFilterSize_ == 0) partnerFilterSize_ = label->font().pointSize();
    constexpr int gap = 6;
    // Moved into the coordinates of label1_'s parent, to be comparable with label->x(); this holds
    // as long as both labels have the same parent.
    const QRect groupText = label1_->contentsRect().translated(label1_->pos());
    const int groupLeft = groupText.right() + 1 - label1_->fontMetrics().horizontalAdvance(label1_->text());
    // The room ends at the nearer of two limits. With the label at x 300, 150 wide, no left margin
    // and "Group" starting at 430, it is min(424, 450) - 300 = 124 pixels.
    const int room = std::min(groupLeft - gap, label->x() + label->width()) - label->x() - label->contentsMargins().left();
    QFont font = label->font();
    font.setPointSize(partnerFilterSize_);
    // Goes down one point at a time and stops at smallestTextSize even if the text is still too
    // wide, so the loop ends for any text.
    while (font.pointSize() > textFit::smallestTextSize && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPointSize(font.pointSize() - 1);
    label->setFont(font);
}

void frmMultiCOI::fillSearchlist(RecordList* list, bool myStock, int listNumber)
{
    if (!list) return;
    const bool partners = listNumber == partnerList;
    QLabel* label = lblFilter_[partners ? 1 : 0];
    // The subject list compares with the empty text: every animal with a sex.
    // A refill of it forgets the sex of the subject, so the partner list
    // admits every sex until a subject is clicked again.
    if (!partners) subjectSex.clear();
    setFilterText(label, myStock ? myStockText(herdSettings()) : language::gl(QStringLiteral("All Records")));
    lists::CoiCandidateFilter filter;
    filter.myStockOnly = myStock;
    // For a "female" subject the partners are the animals whose sex differs from "female". An
    // empty subjectSex excludes no sex.
    filter.sexDiffersFrom = partners ? subjectSex : QString();
    if (partners) filter.group = cboGroup_->currentText();

    // The selection goes with the rows, so partners picked before a refill have to be picked
    // again.
    list->clearRows();
    try {
        if (herd()) {
            for (const QString& id : lists::coiCandidates(herd()->connection(), filter)) {
                const int row = list->addRow({id, dataConnect::readAnimal(herd()->connection(), id).titleName()});
                list->setRowTag(row, id);
            }
        }
        colourRows(list);
    } catch (const std::exception& error) {
        // The rows added so far stay.
        Error::writeErrorLog(QStringLiteral("frmMultiCOI.fillSearchlist"), QString::fromUtf8(error.what()));
    }
}

void frmMultiCOI::colourRows(RecordList* list)
{
    // Males blue and females purple, or the user's colours in dark mode;
    // other sexes keep the list's own colour. Selected rows take the
    // selection's text colour.
    const bool dark = darkmode::isDark();
    // Reads the animal from the database once per row, so the cost grows with the list. The
    // comparison ignores case: "Male" and "male" get the same colour, and a sex matching neither
    // word leaves the optional empty and the cells untouched.
    for (int row = 0; row < list->rowCount(); ++row) {
        const QString sex = dataConnect::readAnimal(herd()->connection(), list->rowTag(row).toString()).sex;
        std::optional<QColor> colour;
        if (sex.compare(QLatin1String("male"), Qt::CaseInsensitive) == 0)
            colour = dark ? publicVar.FontM : QColor(0, 0, 255);
        else if (sex.compare(QLatin1String("female"), Qt::CaseInsensitive) == 0)
            colour = dark ? publicVar.FontF : QColor(128, 0, 128);
        if (colour)
            for (int column = 0; column < 2; ++column) list->setCellTextColor(row, column, *colour);
    }
}

void frmMultiCOI::ChooseSelect(bool value, RecordList* list)
{
    if (!list) return;
    if (!value) {
        list->clearSelection();
        return;
    }
    list->selectAll();
}

void frmMultiCOI::optCStock_Action(QCheckBox* box)
{
    if (language::controlIndex(box) == 0)
        fillSearchlist(searchListIndividual_, box->isChecked(), subjectList);
    else
        fillSearchlist(searchListMulti_, box->isChecked(), partnerList);
}

void frmMultiCOI::cmdClear_Action()
{
    ChooseSelect(false, searchListIndividual_);
    ChooseSelect(false, searchListMulti_);
}

void frmMultiCOI::SearchListIndividual_CellClick(int row)
{
    // The row comes from outside through a public method, so one that is not in the list is
    // ignored and the earlier subject stays.
    if (row < 0 || row >= searchListIndividual_->rowCount()) return;
    subjectId = searchListIndividual_->cell(row, 0);
    subjectSex = dataConnect::readAnimal(herd()->connection(), subjectId).sex;
    fillSearchlist(searchListMulti_, optCStock_[1]->isChecked(), partnerList);
}

void frmMultiCOI::refillGroups()
{
    // Refilling empties the box's text; that is not a choice of the user, so
    // the partner list is left as it is.
    const QSignalBlocker blocker(cboGroup_);
    // Without a herd the box is filled from an empty list of groups, so no connection is needed.
    std::optional<QStringList> groups = (herd() ? lists::getAllGroups(herd()->connection()) : QStringList());
    lists::fillGroupsCombo(groups, cboGroup_);
}

void frmMultiCOI::cboGroup_Change()
{
    // In an editable box typing changes the text too, so the partner list is read again at each
    // keystroke.
    fillSearchlist(searchListMulti_, optCStock_[1]->isChecked(), partnerList);
}

bool frmMultiCOI::eventFilter(QObject* watched, QEvent* event)
{
    // The partner list keeps its last selected row: a Ctrl-click on it is
    // swallowed.
    if (searchListMulti_ && watched == searchListMulti_->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const QModelIndex index = searchListMulti_->indexAt(press->position().toPoint());
        // The row must be the whole selection. With rows 2 and 5 selected a Ctrl-click on 5 goes
        // through and deselects it; with 5 alone it is stopped here.
        if (index.isValid() && (press->modifiers() & Qt::ControlModifier)
            && searchListMulti_->selectedRows() == QList<int>{index.row()})
            return true;
    }
    // The refill happens before the box handles the event, which is then passed on, so a press
    // opens the list with the groups just read.
    if ((watched == cboGroup_ || (cboGroup_ && watched == cboGroup_->lineEdit()))
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Enter)) {
        // Entering the line edit from the box is one entry, not two.
        if (event->type() == QEvent::MouseButtonPress || watched == cboGroup_) refillGroups();
    }
    return QWidget::eventFilter(watched, event);
}

void frmMultiCOI::cmdDone_Action()
{
    try {
        CoiResultsModel* results = calculator_.results;
        if (results && results->rowCount() > 0) {
            const messages::Answer answer =
                messages::askYesNo(language::gl(QStringLiteral("Do you want to add to the the list of calculations"))
                                       + QStringLiteral("?"),
                                   language::gl(QStringLiteral("Append to list")), messages::Icon::Question);
            // Any answer other than Yes empties the result list, so the new rows then stand alone.
            if (answer != messages::Answer::Yes) results->clear();
        }
        // From here on the buttons are off; the two early stops, the normal end and the catch
        // below each call resetButtons. An empty std::function throws when called, hence the test
        // before each callback.
        if (calculator_.disableButtons) calculator_.disableButtons();
        if (calculator_.engine) calculator_.engine->totalCoefficient = 0;
        if (calculator_.clearNames) calculator_.clearNames();

        const auto stop = [this](const char* message) {
            messages::msgBox(language::gl(QString::fromLatin1(message)));
            if (calculator_.resetButtons) calculator_.resetButtons();
        };
        if (subjectId.isEmpty()) return stop("Please choose a subject animal first");
        const QList<int> selected = searchListMulti_->selectedRows();
        if (selected.isEmpty()) return stop("Please choose one or more partners from the second list");

        QStringList partners;
        // Walks the rows from top to bottom, so the partners are calculated in list order and not
        // in the order they were clicked.
        for (int row = 0; row < searchListMulti_->rowCount(); ++row)
            if (searchListMulti_->isRowSelected(row)) partners << searchListMulti_->cell(row, 0);

        // Hidden before the calculation starts. hide sends no close event, so closeEvent does not
        // run and the choice is kept.
        hide();
        if (calculator_.engine && results) {
            const qint64 generations = calculator_.generations ? calculator_.generations() : 0;
            const std::optional<QString> description =
                multiPartnerCoi::CalculateMulti(*calculator_.engine, *results, herd()->connection(), herd()->user(), subjectId,
                                                partners, generations, *calculator_.engine->stopToken());
            // An empty description leaves the calculator's own text unchanged.
            if (description && calculator_.setDescription) calculator_.setDescription(*description);
        }
        if (calculator_.resetButtons) calculator_.resetButtons();
    } catch (const std::exception&) {
        // The exception may have come after the buttons were disabled, so they are restored before
        // the window closes.
        if (calculator_.resetButtons) calculator_.resetButtons();
        close();
    }
}

void frmMultiCOI::closeEvent(QCloseEvent* event)
{
    // Clears the program-wide edit flag on a real close only; hiding after a calculation does not
    // pass through here.
    publicVar.editmode = false;
    ToolWindow::closeEvent(event);
}
