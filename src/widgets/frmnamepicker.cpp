/*
 * Builds the shared animal picker, fills its list and hands the chosen animal back. The instance
 * function finds or creates the window and gives it the herd; chooseName or chooseParent then sets
 * the mode and runs FillList. From there each control leads to a new fill through fill or showIds,
 * which pass on the animals to leave out. A selection goes through selectionChanged, which writes
 * it into the caller's fields, or in parent-link mode only previews it until finish stores the
 * link. The flag linkchildwithParent separates the two modes throughout, so it has to be right
 * before a set-up call fills the list.
 */
#include "widgets/frmnamepicker.h"

#include "data/lineage/herdcaches.h"
#include "widgets/textfit.h"
#include "base/language.h"
#include "base/pictures.h"
#include "base/programsettings.h"
#include "data/animals/animal.h"
#include "data/db/database.h"
#include "data/animals/groups.h"
#include "data/animals/lookups.h"
#include "data/records/parentlink.h"
#include "data/lineage/pedigreegraph.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "data/herd/herd.h"
#include "base/darkmode.h"
#include "widgets/choiceboxes.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/imagewell.h"
#include "widgets/pickerdelegate.h"
#include "widgets/pickerlistmodel.h"
#include "widgets/pickerpreview.h"
#include "widgets/picturedisplay.h"
#include "widgets/translation.h"
#include "widgets/userquestions.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>

#include <algorithm>
#include <array>

namespace {

// The one place that knows the open picker. The QPointer turns null by itself when the window is
// destroyed, for example together with its owner, so no stale address stays behind.
QPointer<frmNamePicker>& sharedPicker()
{
    static QPointer<frmNamePicker> picker;
    return picker;
}

QString customSearch() { return QStringLiteral("Custom search"); }

// Control needs a constructor that takes the parent alone. The geometry is relative to that
// parent: a control inside grpDetails counts from the group box's corner, not the window's.
template <typename Control>
Control* place(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

QLabel* caption(QWidget* parent, const char* name, const QRect& geometry, const QString& text, const QColor& colour)
{
    auto* label = place<QLabel>(parent, name, geometry);
    label->setText(text);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QPushButton* button(QWidget* parent, const char* name, const QRect& geometry, const QString& text)
{
    auto* pushButton = place<QPushButton>(parent, name, geometry);
    pushButton->setText(text);
    pushButton->setAutoDefault(false);
    return pushButton;
}

// The settings read while no file is open.
const User& noSettings()
{
    // Made once and kept for the whole run, so the reference returned stays valid.
    static const User defaults;
    return defaults;
}

// No date and an invalid date both give an empty string, which FillList takes as "no date known".
// The fifth of March 2020 gives "2020-03-05", a form in which text order is also date order.
QString sqlDate(const mysystem::Date& date)
{
    return date && date->isValid() ? date->date().toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

} // namespace

// An open picker is reused where it stands; the parameter over counts only when a new one is made.
// The herd is set in both cases, because the next caller may work on another one. The list itself
// is not filled here; that is left to chooseName or chooseParent.
frmNamePicker* frmNamePicker::instance(std::shared_ptr<Herd> herd, QWidget* over)
{
    QPointer<frmNamePicker>& picker = sharedPicker();
    if (!picker) {
        picker = new frmNamePicker(over ? over->window() : nullptr);
        // Centres the picker over the owner's window. With an owner at 100,100 sized 1200 by 800
        // the centre is 699,499; the picker's own centre is 499,236, so it moves to 200,263.
        if (over) picker->move(over->window()->geometry().center() - picker->rect().center());
        picker->show();
    }
    picker->setHerd(std::move(herd));
    return picker;
}

// Holding the shared pointer keeps the herd, and the connection taken from it, alive while the
// picker uses it.
void frmNamePicker::setHerd(std::shared_ptr<Herd> herd)
{
    herd_ = std::move(herd);
    model_->setHerd(herd_);
}

// Gives a valid reference in either case, so the fills and searches need no separate path for the
// time when no herd is set.
db::Connection& frmNamePicker::connection() const { return herd_ ? herd_->connection() : *closed_; }

frmNamePicker* frmNamePicker::current() { return sharedPicker(); }

// The order matters: the signals can be connected only once the controls and the list's model
// exist, the details font is fitted after the language and font size are applied, and the colours
// need the delegate and both status labels.
frmNamePicker::frmNamePicker(QWidget* over)
    : QWidget(over, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("frmNamePicker"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Name Picker"));
    setFixedSize(1000, 473);
    buildControls();
    buildList();
    connectControls();
    language::setLanguageAndFontSize(this);
    textFit::fitTexts(this);  // a large text size must not run captions out of their boxes
    fitDetailsFont();
    applyColours();
}

void frmNamePicker::fitDetailsFont()
{
    // The eleven lines of details must fit the fixed panel at any font size.
    static constexpr int detailLines = 11;
    QFont font = lblPopup->font();
    // At the built height of 186, a line spacing of 17 needs 187 and is too much, while 16 needs
    // 176 and fits. The size stops at 6 points even if the text is still too tall. A font set in
    // pixels reports a point size of -1 and is left alone.
    while (font.pointSize() > 6 && QFontMetrics(font).lineSpacing() * detailLines > lblPopup->height())
        font.setPointSize(font.pointSize() - 1);
    lblPopup->setFont(font);
}

void frmNamePicker::buildControls()
{
    txtFind = place<QLineEdit>(this, "txtFind", {30, 12, 210, 26});
    txtFind->setMaxLength(10);
    caption(this, "Label1", {250, 14, 74, 20}, QStringLiteral("Group"), palette().color(QPalette::WindowText))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cboGroup = place<ComboBox>(this, "cboGroup", {328, 9, 219, 26});
    imgHeart = place<QLabel>(this, "imgHeart", {743, 14, 16, 16});
    imgHeart->setPixmap(pictures::heart_16());
    imgHeart->setToolTip(QStringLiteral("My Stock"));
    optCStock = place<QCheckBox>(this, "optCStock", {761, 10, 94, 21});
    optCStock->setText(QStringLiteral("My Stock"));
    optCStock->setToolTip(QStringLiteral("My Stock"));
    // Reached by a click but not by the Tab key, like OK and Cancel below.
    optCStock->setFocusPolicy(Qt::ClickFocus);
    btnShowAll = button(this, "btnShowAll", {872, 10, 116, 20}, QStringLiteral("Show All"));
    grpDetails = place<QGroupBox>(this, "grpDetails", {743, 42, 245, 388});
    grpDetails->setTitle(QStringLiteral("Details"));
    imgPopup = place<ImageWell>(grpDetails, "imgPopup", {7, 23, 229, 160});
    imgPopup->setImage(pictures::photos());
    lblPopup = place<QLabel>(grpDetails, "lblPopup", {7, 195, 229, 186});
    lblPopup->setTextFormat(Qt::PlainText);
    lblPopup->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDisplayMsg = caption(this, "lblDisplayMsg", {7, 433, 836, 20}, QStringLiteral("Choose a name"),
                            QColor(253, 254, 253));
    lblresultscount = caption(this, "lblresultscount", {7, 453, 558, 20}, QString(), QColor(253, 254, 254));
    btnOk = button(this, "btnOk", {855, 440, 65, 22}, QStringLiteral("OK"));
    btnCancel = button(this, "btnCancel", {923, 440, 65, 22}, QStringLiteral("Cancel"));
    btnOk->setFocusPolicy(Qt::ClickFocus);
    btnCancel->setFocusPolicy(Qt::ClickFocus);
}

void frmNamePicker::buildList()
{
    // One width for each list column, in column order; the array takes its size from listColumns,
    // so a new column needs a width here or it gets zero. The visible widths add up to 920 in a
    // view 724 wide, so the list scrolls sideways.
    static constexpr std::array<int, pickerQuery::listColumns> widths{0, 80, 200, 80, 80, 160, 120, 80, 120};
    lstPickName = place<QTableView>(this, "lstPickName", {7, 42, 724, 393});
    lstPickName->setToolTip(QStringLiteral("Click column Headers to sort"));
    model_ = new PickerListModel(this);
    delegate_ = new PickerDelegate(this);
    lstPickName->setModel(model_);
    lstPickName->setItemDelegate(delegate_);
    lstPickName->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstPickName->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstPickName->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view must not sort by itself: a header click goes to sortByColumn, which reads the list
    // again in the wanted order.
    lstPickName->setSortingEnabled(false);
    lstPickName->setShowGrid(false);
    lstPickName->setWordWrap(false);
    lstPickName->verticalHeader()->hide();
    QHeaderView* header = lstPickName->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionsClickable(true);
    for (int column = 0; column < pickerQuery::listColumns; ++column)
        header->resizeSection(column, widths[static_cast<std::size_t>(column)]);
    lstPickName->setColumnHidden(pickerQuery::Id, true);
}

// The selection model connected here belongs to the model set in buildList. Setting another model
// on the view would bring a new selection model, and this connection would no longer report
// selections.
void frmNamePicker::connectControls()
{
    connect(txtFind, &QLineEdit::textChanged, this, [this] { SelectForList(); });
    connect(cboGroup, &ComboBox::mouseDown, this, [this] { refillGroups(); });
    connect(cboGroup, &QComboBox::currentTextChanged, this, [this] { SelectForList(); });
    connect(optCStock, &QCheckBox::toggled, this, [this](bool ticked) { myStockToggled(ticked); });
    connect(btnShowAll, &QPushButton::clicked, this, [this] { showAll(); });
    connect(lstPickName->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { sortByColumn(column); });
    connect(lstPickName->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { selectionChanged(); });
    connect(lstPickName, &QTableView::doubleClicked, this, [this] { finish(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { finish(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { cancel(); });
}

void frmNamePicker::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // applyColours changes the palettes of the labels, not of this window, so it does not set off
    // this event again.
    if (event->type() == QEvent::PaletteChange) applyColours();
}

void frmNamePicker::closeEvent(QCloseEvent* event)
{
    // A closed picker is gone: the next use starts afresh even before the
    // event loop has deleted this one.
    if (sharedPicker() == this) sharedPicker().clear();
    QWidget::closeEvent(event);
}

// Runs at construction and again whenever the window's palette changes, so a switch between light
// and dark takes effect while the picker is open.
void frmNamePicker::applyColours()
{
    const bool dark = darkmode::isDark(palette());
    delegate_->setColours(PickerDelegate::coloursFor(dark));
    lstPickName->viewport()->update();
    // The status lines are near-white as designed for a dark window; on a
    // light one that would be unreadable, so they take the window's text colour.
    const auto tint = [this, dark](QLabel* label, const QColor& designed) {
        QPalette colours = label->palette();
        // The fallback colour comes from the window's palette, since the label's own may still
        // hold the tint of an earlier call.
        colours.setColor(QPalette::WindowText, dark ? designed : palette().color(QPalette::WindowText));
        label->setPalette(colours);
    };
    tint(lblDisplayMsg, QColor(253, 254, 253));
    tint(lblresultscount, QColor(253, 254, 254));
}

// ------------------------------------------------------------ set-up

QString frmNamePicker::chooseName(QLineEdit* nameField, QLineEdit* idField, bool mine, const QString& sex,
                                  const QString& nameText, const QString& caller, const mysystem::Date& childDOB,
                                  const std::optional<QString>& childId)
{
    formTxtName_ = nameField;
    formTxtId_ = idField;
    // Kept before any selection can overwrite the fields, so that cancel can put the texts back.
    // The fields are held weakly, as the caller's window may close first.
    heldName_ = nameField ? nameField->text() : QString();
    heldId_ = idField ? idField->text() : QString();
    myStock = mine;
    strSex = sex;
    childName = nameText;
    frmName = caller;
    subjectDOB = childDOB;
    childOfChooser_ = childId;
    // A call from a chooser ends any parent-link set-up left from a chart.
    linkchildwithParent = false;
    {
        // Without the blocker a changed tick would run myStockToggled and fill the list once more
        // than needed.
        const QSignalBlocker quiet(optCStock);
        optCStock->setChecked(myStock);
    }
    FillList();
    // The return value is always empty; the choice reaches the caller through the two fields and
    // the picked signal.
    return {};
}

// Does not set linkchildwithParent itself: the caller sets it before this call, as FillList
// already reads it to find the child. The fields are cleared so that neither a selection nor
// Cancel writes into those of an earlier chooser.
QString frmNamePicker::chooseParent(const QString& childId)
{
    child_id = childId;
    formTxtName_.clear();
    formTxtId_.clear();
    childOfChooser_.reset();
    {
        const QSignalBlocker quiet(optCStock);
        optCStock->setChecked(myStock);
    }
    FillList();
    return {};
}

// ------------------------------------------------------------ the list

pickerQuery::Subject frmNamePicker::subject() const
{
    const std::optional<QString> known = linkchildwithParent ? std::optional<QString>(child_id) : childOfChooser_;
    if (!known) {
        if (!publicVar.A) return {};
        return {publicVar.A->id, publicVar.A->fatherId, publicVar.A->motherId};
    }
    if (known->isEmpty()) return {};
    const auto graph = currentPedigree(herd_ ? &herd_->connection() : nullptr);
    return {*known, graph->fatherId(*known), graph->motherId(*known)};
}

// Differs from subject in one case: without a child id nothing is left out, even though subject
// then names the main window's animal.
QSet<QString> frmNamePicker::leftOut() const
{
    const QString known = linkchildwithParent ? child_id : childOfChooser_.value_or(QString());
    if (known.isEmpty()) return {};
    return parentLink::selfAndDescendants(*currentPedigree(herd_ ? &herd_->connection() : nullptr), known);
}

void frmNamePicker::showMessage(const QString& message)
{
    lblDisplayMsg->setText(message);
    // Painted at once, because the fill that follows keeps the event loop from painting until it
    // is done.
    lblDisplayMsg->repaint();
}

void frmNamePicker::showCount()
{
    lblresultscount->setText(QString::number(model_->rowCount()) + QLatin1Char(' ') +
                             language::gl(QStringLiteral("records")));
}

// The count comes last, since it reads the rows the model holds after the fill.
void frmNamePicker::fill(const pickerQuery::Statement& statement, const QString& message)
{
    showMessage(message);
    model_->fill(statement, leftOut());
    showCount();
}

void frmNamePicker::showIds(std::vector<qint64> ids, const QString& message)
{
    showMessage(message);
    model_->setIds(std::move(ids), leftOut());
    showCount();
}

void frmNamePicker::FillList()
{
    const QString childDob = sqlDate(subjectDOB);
    const pickerQuery::Likely filter{
        .sex = strSex,
        .myStock = myStock,
        .childDob = childDob,
        .lowerBound = childDob.isEmpty() ? QString() : mysystem::getLowerAge(subjectDOB),
        .subject = subject(),
    };
    // The herd the search filters is read in the background while the
    // likely choices are read and shown, so that the first keystroke finds
    // it held.
    search_.readAhead(connection(), programSettings::databaseKey());
    // Kept so that a header click can order the same choices again without working out the filter
    // anew.
    storedWhere_ = pickerQuery::likely(filter);
    fill(pickerQuery::selectIds(storedWhere_),
         language::gl(QStringLiteral("List of likely choices. Click SHOW ALL to view all choices.")));
}

void frmNamePicker::SelectForList()
{
    const pickerQuery::Search filter{
        .text = txtFind->text(),
        .group = cboGroup->currentText(),
        .sex = strSex,
        .myStock = myStock,
    };
    // A search that yields no result object shows an empty list, not the previous one.
    showIds(search_.run(connection(), filter).value_or(std::vector<qint64>{}), customSearch());
}

void frmNamePicker::showAll()
{
    {
        // Each of these resets would otherwise start a fill of its own before the others are done.
        const QSignalBlocker quietGroup(cboGroup);
        const QSignalBlocker quietFind(txtFind);
        const QSignalBlocker quietStock(optCStock);
        cboGroup->setCurrentIndex(-1);
        cboGroup->setEditText(QString());
        txtFind->clear();
        optCStock->setChecked(false);
    }
    // Set by hand, as the blocked check box does not report its change.
    myStock = false;
    showIds(search_.run(connection(), {}).value_or(std::vector<qint64>{}), customSearch());
}

void frmNamePicker::sortByColumn(int column)
{
    // One flag serves all columns and starts as false: clicks on columns 2, 2 and 3 sort
    // descending, ascending and descending.
    sortDescending = !sortDescending;
    fill(pickerQuery::selectIds(storedWhere_, column, sortDescending), customSearch());
}

void frmNamePicker::myStockToggled(bool ticked)
{
    myStock = ticked;
    FillList();
}

// Reads the groups again each time the box is pressed, so newly added ones appear. The blocker
// keeps the refill from starting searches, and the earlier choice is found again without regard to
// letter case; if it has gone, nothing is chosen.
void frmNamePicker::refillGroups()
{
    const QString chosen = cboGroup->currentText();
    std::optional<QStringList> groups = (herd_ ? lists::getAllGroups(herd_->connection()) : QStringList());
    const QSignalBlocker quiet(cboGroup);
    lists::fillGroupsCombo(groups, cboGroup);
    cboGroup->setCurrentIndex(chosen.isEmpty() ? -1 : cboGroup->findText(chosen, Qt::MatchFixedString));
}

// ------------------------------------------------------------ the choice

QStringList frmNamePicker::selectedIds() const
{
    QModelIndexList rows = lstPickName->selectionModel()->selectedRows();
    // The selection model promises no row order. If row 7 is clicked and row 2 added, row 2 comes
    // first, and the callers that use only the first id depend on this.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList ids;
    for (const QModelIndex& row : rows) ids << model_->idAt(row.row());
    return ids;
}

void frmNamePicker::selectionChanged()
{
    const QStringList ids = selectedIds();
    // Clearing the selection leaves the fields and the preview as they were.
    if (ids.isEmpty()) return;
    if (!linkchildwithParent) {
        if (!formTxtId_ || !formTxtName_) return;
        writeChoice(ids);
    }
    showPreview(ids.first());
}

// Needs at least one id and a living id field; selectionChanged checks both. With multiSelect the
// ids are joined, such as "12,7", and the name field is left untouched.
void frmNamePicker::writeChoice(const QStringList& ids)
{
    if (multiSelect) {
        formTxtId_->setText(ids.join(QLatin1Char(',')));
        return;
    }
    formTxtId_->setText(ids.first());
    // Checked again because setting the id text can run the caller's own handlers first.
    if (formTxtName_)
        formTxtName_->setText(dataConnect::readAnimal(connection(), ids.first()).titleName());
}

void frmNamePicker::showPreview(const QString& id)
{
    // The placeholder goes in first, so an animal without a picture does not show the one before
    // it.
    imgPopup->setImage(pictures::photos());
    Animal animal;
    animal.setAnimal(connection(), herd_ ? herd_->user() : noSettings(), id, true, herd_ ? herd_->pictures().get() : nullptr);
    lblPopup->setText(pickerPreview::detailsText(animal, herd_.get()));
    const QPixmap picture = pickerPreview::picture(animal, herd_.get());
    if (!picture.isNull()) displayGraphics::drawImageWellPic(imgPopup, picture, 0);
}

// In name-field mode the fields already hold the choice, so this only reports and closes. In
// parent-link mode with nothing selected it closes without storing a link. Both signals go out
// before close, so their receivers still find the picker through current().
void frmNamePicker::finish()
{
    if (linkchildwithParent) {
        const QStringList ids = selectedIds();
        // The link is written once, here; a failure keeps the picker open.
        if (!ids.isEmpty()
            && !parentLink::linkChildToParent(connection(), herd_ ? herd_->user() : noSettings(), strSex, ids.first(), child_id,
                                              userQuestions::confirm))
            return;
        if (!ids.isEmpty()) Q_EMIT parentLinked(child_id);
    }
    Q_EMIT picked(frmName);
    close();
}

// Does not emit picked, so a listener hears only of a picking that was confirmed.
void frmNamePicker::cancel()
{
    if (formTxtId_) formTxtId_->setText(heldId_);
    if (formTxtName_) formTxtName_->setText(heldName_);
    close();
}
