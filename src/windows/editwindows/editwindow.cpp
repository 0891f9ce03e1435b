#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/unsavedinput.h"

#include "base/language.h"
#include "data/db/readonlyfile.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/numberkinds.h"
#include "base/textnumbers.h"
#include "base/typedtime.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "data/db/undodata.h"
#include "widgets/contactchooser.h"
#include "widgets/formhelpers.h"
#include "widgets/menuaddedit.h"
#include "widgets/namechooser.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"
#include "widgets/userquestions.h"
#include "widgets/windowplacement.h"
#include "windows/editwindows/unsavedinput.h"
#include "windows/layout/layoutbuilder.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QMenu>
#include <QPointer>
#include <QTextEdit>
#include <QVBoxLayout>

#include <optional>

namespace editwindows {

namespace {

QString text(const char* value)
{
    return QString::fromUtf8(value);
}

// What the user typed into a box a check names; none for a box the user
// cannot change (hidden, disabled, read-only) or of another kind. A box on a
// page not shown is still the user's.
std::optional<QString> typedInto(QObject* control)
{
    auto* box = qobject_cast<QWidget*>(control);
    if (!box || box->isHidden() || !box->isEnabled()) return std::nullopt;
    if (auto* field = qobject_cast<QLineEdit*>(box)) {
        if (field->isReadOnly()) return std::nullopt;
        return field->text();
    }
    if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->currentText();
    return std::nullopt;
}

bool holds(Entry entry, const QString& typed)
{
    switch (entry) {
    case Entry::Date: return mysystem::IsDate(typed.trimmed());
    case Entry::Time: return typedTime::isTime(typed);
    case Entry::Count: return numberKinds::holds(numberKinds::Kind::Count, typed);
    case Entry::Weight: return numberKinds::holds(numberKinds::Kind::Weight, typed);
    case Entry::Quantity: return numberKinds::holds(numberKinds::Kind::Quantity, typed);
    case Entry::Money: return numberKinds::holds(numberKinds::Kind::Money, typed);
    case Entry::Place: return numberKinds::holds(numberKinds::Kind::Place, typed);
    case Entry::Days: return textnumbers::isNumeric(typed);
    case Entry::Hour: return typedTime::isWholeNumberIn(typed, 0, 23);
    case Entry::Minutes: return typedTime::isWholeNumberIn(typed, 0, 59);
    }
    return false;
}

} // namespace

EditWindow::EditWindow(const WindowSpec& table, TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent)
    : QWidget(parent, Qt::Window), table_(table), lists_(lists), herd_(std::move(herd))
{
    setObjectName(text(table.name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(language::gl(text(table.defaultTitle)));
    buildFromLayout();
    connectCommands();
}

EditWindow::~EditWindow() = default;

// The controls at their design places in a content area of the design size,
// under the window's own menu bar; the window keeps the size of both. A
// window with a compact arrangement takes it where the screen is too low for
// its design.
void EditWindow::buildFromLayout()
{
    const QSize size(table_.designWidth, table_.designHeight);
    // A dialog, kept in front of the window it was opened from.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSizeConstraint(QLayout::SetFixedSize);
    menus_ = MenuAddEdit::attachTo(this);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    column->addWidget(content);

    builder_ = std::make_unique<layout::Builder>(this, content, [this] { return herd_; });
    if (table_.compact) builder_->fitToScreen(size, table_.compact());
    else content->setFixedSize(size);
    for (const CustomClass& custom : table_.customClasses) builder_->addCustomClass(text(custom.name), custom.make);
    static const std::vector<layout::ListSpec> noLists;
    builder_->build(table_.layout(), table_.lists ? table_.lists() : noLists);
    builder_->applyTabOrder();
    adoptMadeControls();
    applyTextSize();
}

// Every made control counts for the user's changes.
void EditWindow::adoptMadeControls()
{
    for (QObject* object : builder_->registry().inCreationOrder())
        if (auto* control = qobject_cast<QWidget*>(object)) watch(control);
}

// The user's language and text size; a text that outgrows its box at that
// size shrinks until it fits.
void EditWindow::applyTextSize()
{
    language::setLanguageAndFontSize(this);
    fitTextsToBoxes();
}

void EditWindow::followTextSize()
{
    // What the last fit shrank takes the new size as if it had never been shrunk.
    textFit::restoreFittedTexts(this);
    language::setFontSize(this);
    fitTextsToBoxes();
    fitOwnTexts();
    keepCaptionsToBoxes();
}

void EditWindow::fitTextsToBoxes()
{
    for (QObject* object : builder_->registry().inCreationOrder())
        if (auto* control = qobject_cast<QWidget*>(object)) textFit::fitText(control, textFit::smallestTextSize);
}

// The boxes are low for a large text size and keep a smaller one: a caption
// beside them (label, button, check box) grows no larger than most of them
// do, so captions and values read alike. After the window's own fits and
// captions, which start from the text size.
void EditWindow::keepCaptionsToBoxes()
{
    textFit::keepCaptionsTo(this, textFit::boxTextSize(builder_->registry().inCreationOrder()));
}

const layout::ControlRegistry& EditWindow::registry() const
{
    return builder_->registry();
}

void EditWindow::connectCommands()
{
    // With incremental undo on, a copy that could not be made is said before
    // the record is written or deleted, and the user may stop there.
    if (QPushButton* save = specButton(table_.saveButton))
        connect(save, &QPushButton::clicked, this, [this] {
            // A read-only herd is said before anything else; the typing stays.
            // The window's checks and its save see one-line values as stored.
            if (refusedAsReadOnly()) return;
            mysystem::cleanOneLineFields(this);
            if (typedEntriesAccepted() && startUndoCopy()) saveClicked();
        });
    if (QPushButton* remove = specButton(table_.deleteButton))
        connect(remove, &QPushButton::clicked, this, [this] {
            if (!refusedAsReadOnly() && startUndoCopy()) deleteClicked();
        });
}

void EditWindow::saveWithOneLineFieldsCleaned()
{
    if (refusedAsReadOnly()) return;
    mysystem::cleanOneLineFields(this);
    saveClicked();
}

bool EditWindow::typedEntriesAccepted() const
{
    QStringList refused;
    for (const BoxCheck& check : table_.boxChecks) {
        const layout::ControlRegistry& controls = builder_->registry();
        QObject* box = check.index < 0 ? controls.find(text(check.control)) : controls.find(text(check.control), check.index);
        const std::optional<QString> typed = typedInto(box);
        if (typed && !typed->trimmed().isEmpty() && !holds(check.entry, *typed))
            refused << language::gl(text(check.message));
    }
    if (refused.isEmpty()) return true;
    messages::msgBox(refused.join(QLatin1Char('\n')));
    return false;
}

QWidget* EditWindow::control(const QString& name) const
{
    return qobject_cast<QWidget*>(builder_->registry().find(name));
}

// The button a spec names for Save or Delete; none for "".
QPushButton* EditWindow::specButton(const char* name) const
{
    return *name ? qobject_cast<QPushButton*>(control(text(name))) : nullptr;
}

// The chooser a spec names for Add's preset; none for "".
nameChooser* EditWindow::specChooser(const char* name) const
{
    return *name ? qobject_cast<nameChooser*>(control(text(name))) : nullptr;
}

nameChooser* EditWindow::animalChooser() const
{
    return specChooser(table_.animalChooser);
}

nameChooser* EditWindow::motherChooser() const
{
    return specChooser(table_.motherChooser);
}

void EditWindow::open()
{
    runOpenStep();
    adjustSize();
    mysystem::centreMe(this);
}

bool EditWindow::reportWrite(const rowWrite::Outcome& outcome) const
{
    if (outcome.written()) return true;
    const WriteTexts& texts = table_.writeTexts;
    const char* prefix = mode_ == Mode::Add                                 ? texts.insertFailed
                         : outcome.result == rowWrite::Result::NoSuchRow ? texts.rowGone
                                                                           : texts.updateFailed;
    messages::msgBox(text(prefix) + outcome.error);
    return false;
}

bool EditWindow::refusedAsReadOnly() const { return herd_ && db::readOnlyFile::refused(herd_->connection()); }

rowWrite::Outcome EditWindow::onDatabase(const std::function<rowWrite::Outcome(db::Connection&)>& write) const
{
    if (!herd_ || !herd_->connection().isOpen())
        return rowWrite::Outcome{.error = QStringLiteral("No database is open")};
    return write(herd_->connection());
}

const User& EditWindow::settings() const
{
    static const User defaults;
    return herd_ ? herd_->user() : defaults;
}

// The undo copy before a save or delete in the window's herd, as its settings ask.
bool EditWindow::startUndoCopy() const
{
    return !herd_ || undoData::startOrAsk(herd_->path(), herd_->user(), userQuestions::confirm);
}

bool EditWindow::confirmed(const QString& question)
{
    return messages::askYesNo(question, QString(), messages::Icon::Question) == messages::Answer::Yes;
}

void EditWindow::offerEditItems(QAbstractScrollArea* area) const
{
    if (!area || !menus_) return;
    area->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(area, &QWidget::customContextMenuRequested, area, [area, bar = QPointer<const MenuAddEdit>(menus_)](const QPoint& at) {
        if (!bar) return;
        // The edit items act on the focused text: the area's.
        area->setFocus(Qt::PopupFocusReason);
        auto* menu = new QMenu(area); // the area owns it until it closes
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addActions({bar->EditCut, bar->EditCopy, bar->EditPaste, bar->EditSelectAll});
        menu->popup(area->viewport()->mapToGlobal(at));
    });
}

void EditWindow::closeSaved()
{
    publicVar.editmode = false;
    closeDone();
}

void EditWindow::closeDone()
{
    forgetChanges();
    close();
}

bool EditWindow::storedAnew(const std::function<bool()>& update, const std::function<bool()>& insert)
{
    if (mode_ == Mode::Edit) {
        if (update()) closeSaved();
        else messages::msgBox(language::gl(QStringLiteral("Record failed to update")));
        return false;
    }
    if (insert()) return true;
    messages::msgBox(language::gl(QStringLiteral("Record failed to save")));
    return false;
}

// Any change counts as the user's unless the program is writing.
void EditWindow::watch(QWidget* control)
{
    if (auto* field = qobject_cast<QLineEdit*>(control))
        connect(field, &QLineEdit::textChanged, this, &EditWindow::noteChange);
    else if (auto* area = qobject_cast<QPlainTextEdit*>(control))
        connect(area, &QPlainTextEdit::textChanged, this, &EditWindow::noteChange);
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        connect(rich, &QTextEdit::textChanged, this, &EditWindow::noteChange);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        connect(combo, &QComboBox::currentTextChanged, this, &EditWindow::noteChange);
    else if (auto* box = qobject_cast<QAbstractButton*>(control); box && box->isCheckable())
        connect(box, &QAbstractButton::toggled, this, &EditWindow::noteChange);
    else if (auto* animal = qobject_cast<nameChooser*>(control))
        connect(animal, &nameChooser::nameChanged, this, &EditWindow::noteChange);
    else if (auto* person = qobject_cast<contactChooser*>(control)) {
        connect(person->txtName, &QLineEdit::textChanged, this, &EditWindow::noteChange);
        connect(person->txtId, &QLineEdit::textChanged, this, &EditWindow::noteChange);
    } else if (auto* list = qobject_cast<QListWidget*>(control))
        connect(list, &QListWidget::itemChanged, this, &EditWindow::noteChange);
}

void EditWindow::noteChange()
{
    if (programWrites_ == 0) changed_ = true;
}

QStringList EditWindow::formState() const
{
    QStringList state;
    for (QObject* object : builder_->registry().inCreationOrder()) {
        // What the program shows in a box the user can neither type into nor
        // reach (an amount worked out from others) is no input; a field
        // filled by its picker only is.
        if (auto* control = qobject_cast<QWidget*>(object);
            control && !control->isEnabled() && control->focusPolicy() == Qt::NoFocus)
            continue;
        if (auto* field = qobject_cast<QLineEdit*>(object); field && field->isReadOnly()) continue;
        if (auto* field = qobject_cast<QLineEdit*>(object)) state << field->text();
        else if (auto* area = qobject_cast<QPlainTextEdit*>(object)) state << area->toPlainText();
        else if (auto* rich = qobject_cast<QTextEdit*>(object)) state << rich->toPlainText();
        else if (auto* combo = qobject_cast<QComboBox*>(object)) state << combo->currentText();
        else if (auto* box = qobject_cast<QAbstractButton*>(object); box && box->isCheckable())
            state << (box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        else if (auto* animal = qobject_cast<nameChooser*>(object))
            state << animal->txtName->text() << animal->txtId->text();
        else if (auto* person = qobject_cast<contactChooser*>(object))
            state << person->txtName->text() << person->txtId->text();
        else if (auto* list = qobject_cast<QListWidget*>(object))
            for (int row = 0; row < list->count(); ++row)
                state << list->item(row)->text() << QString::number(list->item(row)->checkState());
    }
    return state;
}

bool EditWindow::hasUnsavedChanges() const
{
    return changed_ && formState() != shownState_;
}

void EditWindow::forgetChanges()
{
    changed_ = false;
    shownState_ = formState();
}

EditWindow::ProgramWrite::ProgramWrite(EditWindow& window) : window_(window)
{
    ++window_.programWrites_;
}

// What the program wrote into an untouched form is what the form shows as
// loaded; into a form the user changed, it follows the user's change.
EditWindow::ProgramWrite::~ProgramWrite()
{
    if (--window_.programWrites_ == 0 && !window_.changed_) window_.shownState_ = window_.formState();
}

void EditWindow::runOpenStep()
{
    const ProgramWrite writing(*this);
    mode_ = publicVar.editmode ? Mode::Edit : Mode::Add;
    if (*table_.optionCombo) retainCboIndex = lists_.optionIndex(text(table_.optionCombo));
    setCaptionsByMode();
    prepareOpen();
    keepCaptionsToBoxes();
    forgetChanges();
}

void EditWindow::setMode(Mode mode)
{
    mode_ = mode;
    setCaptionsByMode();
}

QString EditWindow::titleByMode() const
{
    const char* title = mode_ == Mode::Edit  ? table_.editTitle
                        : *table_.addTitle   ? table_.addTitle
                        : *table_.editTitle  ? table_.defaultTitle
                                             : "";
    return *title ? language::gl(text(title)) : QString();
}

void EditWindow::setCaptionsByMode()
{
    const bool editing = mode_ == Mode::Edit;
    if (const QString title = titleByMode(); !title.isEmpty()) setWindowTitle(title);
    if (QPushButton* save = specButton(table_.saveButton))
        save->setText(language::gl(editing ? QStringLiteral("Update") : QStringLiteral("Save")));
    if (QPushButton* remove = specButton(table_.deleteButton)) remove->setVisible(editing);
}

void EditWindow::runCloseStep()
{
    publicVar.editmode = false;
    if (calendarReturn_) {
        calendarReturn_();
        return;
    }
    if (table_.rereadOptionOnClose && *table_.optionCombo)
        retainCboIndex = lists_.optionIndex(text(table_.optionCombo));
    if (table_.list != TabList::None) lists_.refillTabList(table_.list, retainCboIndex);
    if (table_.clearsRowId) lists_.clearTabRowId(table_.list);
}

void EditWindow::runCloseStepWithoutWindow(const WindowSpec& table, TabListOwner& lists)
{
    publicVar.editmode = false;
    const int option = *table.optionCombo ? lists.optionIndex(text(table.optionCombo)) : 0;
    if (table.list != TabList::None) lists.refillTabList(table.list, option);
    if (table.clearsRowId) lists.clearTabRowId(table.list);
}

bool EditWindow::mayLetGoOfTyping()
{
    if (typingLetGo_ || !hasUnsavedChanges()) return true;
    if (!mayDiscardUnsavedInput(*this)) return false;
    typingLetGo_ = true;
    return true;
}

void EditWindow::keepTyping()
{
    typingLetGo_ = false;
}

bool EditWindow::mayTakeAnotherRecord()
{
    if (!mayLetGoOfTyping()) return false;
    typingLetGo_ = false;
    forgetChanges();
    return true;
}

void EditWindow::closeEvent(QCloseEvent* event)
{
    // Every close asks before typed input goes, whoever makes it: the title
    // bar's button, Escape, a reach of the window that makes it anew, the
    // main window leaving the record's tab. The program's closes after a
    // save or delete (closeDone) and after the question was answered
    // (mayLetGoOfTyping) hold nothing unsaved. A window never shown holds
    // nothing the user typed.
    if (!closeStepDone_ && isVisible() && !mayLetGoOfTyping()) {
        event->ignore();
        return;
    }
    if (!closeStepDone_) {
        closeStepDone_ = true;
        runCloseStep();
        Q_EMIT closed();
    }
    QWidget::closeEvent(event);
}

// Escape closes the window as its title bar's button does. A popup or a
// completer open in the window takes its own Escape first.
void EditWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace editwindows
