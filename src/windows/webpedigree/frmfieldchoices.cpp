/*
 * Shows a modal dialog of tick boxes and returns the keys of the ticked ones. A table of boxes is
 * turned into layout rows, the base class builds the controls from them, and the constructor binds
 * them and names the custom field boxes. A caller takes the chooser from instance(), may preset it
 * with loadFields, then runs getfields, which waits for Done or a close. The flags shared_,
 * waiting_ and closed_ together decide when the shared chooser is released.
 */
#include "windows/webpedigree/frmfieldchoices.h"

#include "data/herd/herd.h"
#include "data/settings/customfields.h"
#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "widgets/windowplacement.h"
#include "windows/layout/controlbinding.h"
#include "windows/layout/layoutbuilder.h"

#include <QCloseEvent>

namespace {

using namespace layout;

constexpr int designWidth = 887;
constexpr int designHeight = 408;

struct Box {
    const char* caption;
    const char* key;
    int left;
    int top;
    int width;
    bool ticked;
};

// The position in this table is the box's index in chkField, in keys() and in boxTabOrder, and
// custom fields must stay together at the end from index 17. A new row therefore needs a matching
// fieldCount and tab order.
const Box boxes[frmFieldChoices::fieldCount] = {
    {"Callname", "callname", 35, 20, 171, false},
    {"Registration", "tag", 35, 52, 171, true},
    {"Microchip", "microchip", 35, 84, 171, false},
    {"Breed", "breed", 35, 116, 171, false},
    {"Color", "color", 35, 148, 171, true},
    {"Date Of Birth", "dob", 35, 180, 171, true},
    {"Breeder", "breedername", 35, 212, 171, false},
    {"Owner", "ownername", 35, 244, 171, false},
    {"Inbreeding Coefficient", "coi", 35, 276, 171, false},
    {"Neutered", "neutered", 35, 308, 177, false},
    {"Age", "age", 35, 340, 177, false},
    {"Awards / Notes", "notes", 248, 20, 177, false},
    {"Sale Details", "saleDetails", 248, 52, 177, false},
    {"PurchaseDetails", "purchaseDetails", 248, 84, 177, false},
    {"Weight", "weight", 248, 116, 177, false},
    {"Group", "grouped", 248, 148, 177, false},
    {"Date Deceased", "dateDeceased", 248, 180, 177, false},
    {"CustomField 1", "customField1", 488, 20, 172, false},
    {"CustomField 2", "customField2", 488, 52, 172, false},
    {"CustomField 3", "customField3", 488, 84, 172, false},
    {"CustomField 4", "customField4", 488, 116, 172, false},
    {"CustomField 5", "customField5", 488, 148, 172, false},
    {"CustomField 6", "customField6", 488, 180, 172, false},
    {"CustomField 7", "customField7", 488, 212, 172, false},
    {"CustomField 8", "customField8", 488, 244, 172, false},
    {"CustomField 9", "customField9", 697, 20, 183, false},
    {"CustomField 10", "customField10", 697, 52, 183, false},
    {"CustomField 11", "customField11", 697, 84, 183, false},
    {"CustomField 12", "customField12", 697, 116, 183, false},
    {"CustomField 13", "customField13", 697, 148, 183, false},
    {"CustomField 14", "customField14", 697, 180, 183, false},
    {"CustomField 15", "customField15", 697, 212, 183, false},
};

// Tab order after the three buttons, by box index.
constexpr int boxTabOrder[frmFieldChoices::fieldCount] = {
    0, 1, 2, 4, 5, 6, 7, 8, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 9, 11, 12, 13, 10, 14, 15, 3, 16,
};

// The three buttons take rows 0 to 2, so box i is row 3 + i. Another button would shift that
// offset, which the tab order loop relies on.
std::vector<ControlSpec> makeControls()
{
    std::vector<ControlSpec> rows = {
        {.order = 1, .name = "btnSelectAll", .kind = Kind::PushButton, .left = 408, .top = 368, .width = 173,
         .height = 20, .anchors = LockLeftTop, .text = "Select All", .props = {.tabIndex = 0}},
        {.order = 2, .name = "btnDeselectAll", .kind = Kind::PushButton, .left = 593, .top = 368, .width = 173,
         .height = 20, .anchors = LockLeftTop, .text = "Deselect All", .props = {.tabIndex = 1}},
        {.order = 3, .name = "btnDone", .kind = Kind::PushButton, .left = 780, .top = 368, .width = 80,
         .height = 20, .anchors = LockLeftTop, .text = "Done", .props = {.tabIndex = 2}},
    };
    int order = 4;
    for (int index = 0; index < frmFieldChoices::fieldCount; ++index) {
        const Box& box = boxes[index];
        rows.push_back({.order = order++, .name = "chkField", .index = index, .kind = Kind::CheckBox,
                        .left = box.left, .top = box.top, .width = box.width, .height = 20,
                        .anchors = LockLeftTop, .text = box.caption, .tooltip = box.key,
                        .props = {.checked = box.ticked}});
    }
    // Turns the order list into tab indexes after the buttons' 0 to 2. Position 3 holds box 4, so
    // row 7 ("Color") gets tab index 6, while box 3 ("Breed") comes at position 30 and gets 33.
    // Each box must appear once in boxTabOrder, or one would keep its default index.
    for (int position = 0; position < frmFieldChoices::fieldCount; ++position)
        rows[static_cast<size_t>(3 + boxTabOrder[position])].props.tabIndex = 3 + position;
    return rows;
}

const std::vector<ControlSpec>& controls()
{
    static const std::vector<ControlSpec> rows = makeControls();
    return rows;
}

// Its texts stay as laid out; its owner (or its close box) deletes it.
const toolwindow::Spec fieldChoicesSpec{
    .name = toolwindow::toolWindows("frmFieldChoices"),
    .title = "Select Fields",
    .layout = controls,
    .designWidth = designWidth,
    .designHeight = designHeight,
    .content = toolwindow::Content::OnWindow,
    .menuBar = false,
    .texts = toolwindow::Texts::AsLaidOut,
    .release = toolwindow::Release::OnDelete,
    .flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint,
    .deleteOnClose = false,
};

// Box 16 + n is custom field n.
constexpr int firstCustomBox = 17;

} // namespace

// Built once from the table, so keys().at(5) is "dob", the key of box 5.
const QStringList& frmFieldChoices::keys()
{
    static const QStringList all = [] {
        QStringList list;
        for (const Box& box : boxes) list.append(QString::fromLatin1(box.key));
        return list;
    }();
    return all;
}

frmFieldChoices* frmFieldChoices::instance(std::shared_ptr<Herd> herd)
{
    // A chooser closed but not yet deleted is not found again: the next use
    // reads the custom field names afresh.
    QPointer<frmFieldChoices>& window = slot();
    // A new chooser is needed when there is none, when the last was closed, or when it belongs to
    // another opening of a file. The herd is compared here before it is moved into the new window
    // below.
    if (!window || window->closed_ || !herdwindows::sameOpening(window->herd(), herd)) {
        if (window && !window->closed_) window->close();
        window = new frmFieldChoices(std::move(herd), mysystem::mainWindow());
        // Only this chooser deletes itself when closed; one constructed directly is left to its
        // owner.
        window->shared_ = true;
    }
    return window;
}

// Also gives null for a chooser that is closed but still awaiting deletion.
frmFieldChoices* frmFieldChoices::existing()
{
    frmFieldChoices* window = windowIfOpen();
    return window && !window->closed_ ? window : nullptr;
}

frmFieldChoices::frmFieldChoices(std::shared_ptr<Herd> herd, QWidget* parent)
    : ToolWindow(fieldChoicesSpec, std::move(herd), parent)
{
    const layout::ControlRegistry& controls = registry();
    layout::bindControl(controls, btnSelectAll, "btnSelectAll");
    layout::bindControl(controls, btnDeselectAll, "btnDeselectAll");
    layout::bindControl(controls, btnDone, "btnDone");
    layout::bindSet(controls, chkField, "chkField");
    btnDone->setDefault(true);
    connect(btnDone, &QPushButton::clicked, this, &frmFieldChoices::btnDone_Action);
    connect(btnSelectAll, &QPushButton::clicked, this, &frmFieldChoices::btnSelectAll_Action);
    connect(btnDeselectAll, &QPushButton::clicked, this, &frmFieldChoices::btnDeselectAll_Action);
    showCustomFieldCheckboxes();
    finishFrame();
}

frmFieldChoices::~frmFieldChoices() = default;

// The names as the open file's settings row holds them now, decoded; the
// settings held in memory may be older.
void frmFieldChoices::showCustomFieldCheckboxes()
{
    // Without a herd the list is empty and all fifteen custom boxes stay hidden.
    const QStringList names = herd() ? lists::storedCustomFieldNames(herd()->connection()) : QStringList();
    for (int index = firstCustomBox; index < fieldCount; ++index) chkField[static_cast<size_t>(index)]->hide();
    // Names count from 0 and custom fields from 1. Surplus names are ignored: field 15 goes to box
    // 31, and a field 16 would be box 32, which ends the loop.
    for (int n = 1; customBox(n) < fieldCount && n <= names.size(); ++n) {
        const QString& name = names.at(n - 1);
        if (name.isEmpty()) continue;
        QCheckBox* custom = chkField[static_cast<size_t>(customBox(n))];
        // The breeder's own words, shown as written: "&" is no shortcut mark.
        custom->setText(QString(name).replace(QLatin1Char('&'), QLatin1String("&&")));
        custom->show();
    }
}

int frmFieldChoices::customBox(int customField)
{
    return firstCustomBox - 1 + customField;
}

void frmFieldChoices::loadFields(const std::optional<QStringList>& chosen)
{
    // The chooser is kept between runs, so ticks from the last run have to go first. A key that
    // matches no box is ignored, and "DOB" ticks the box with key "dob".
    selectBoxes(false);
    if (!chosen) return;
    for (const QString& key : *chosen) {
        for (QCheckBox* box : chkField)
            if (key.compare(box->toolTip(), Qt::CaseInsensitive) == 0) box->setChecked(true);
    }
}

QStringList frmFieldChoices::tickedKeys() const
{
    QStringList ticked;
    // The key is read back from the tooltip, so changing a box's tooltip changes what is returned.
    // Only the tick counts, not visibility: after Select All the list also holds the keys of
    // hidden custom fields.
    for (const QCheckBox* box : chkField)
        if (box->isChecked()) ticked.append(box->toolTip());
    return ticked;
}

std::optional<QStringList> frmFieldChoices::getfields()
{
    // Cleared for each run, or a Done from an earlier run would make a later close count as an
    // answer.
    OK = false;
    mysystem::centreMe(this, true);
    waiting_ = true;
    exec();
    waiting_ = false;
    // The ticks are read before any release below. Done with nothing ticked gives an empty list,
    // which differs from no list.
    const std::optional<QStringList> chosen = OK ? std::optional<QStringList>(tickedKeys()) : std::nullopt;
    // Closed by its close box while shown: released now that the wait is over.
    if (closed_ && shared_) deleteLater();
    return chosen;
}

void frmFieldChoices::btnDone_Action()
{
    OK = true;
    accept(); // hides it: the wait ends, the chooser lives on
}

void frmFieldChoices::btnSelectAll_Action()
{
    selectBoxes(true);
}

void frmFieldChoices::btnDeselectAll_Action()
{
    selectBoxes(false);
}

void frmFieldChoices::selectBoxes(bool ticked)
{
    for (QCheckBox* box : chkField) box->setChecked(ticked);
}

void frmFieldChoices::closeEvent(QCloseEvent* event)
{
    ToolWindow::closeEvent(event);
    // A refused close leaves the chooser in use, so it must not be marked closed.
    if (!event->isAccepted()) return;
    // deleteLater acts only later, in the event loop; this mark keeps instance() and existing()
    // from handing out the chooser meanwhile.
    closed_ = true;
    // While getfields waits it releases the chooser itself, once it has read it.
    if (shared_ && !waiting_) deleteLater();
}
