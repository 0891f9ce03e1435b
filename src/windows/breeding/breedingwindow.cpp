// The window itself: built from its layout table, its open steps, the due
// date, the breed list, the date pickers, Save, Delete and closing.
#include "windows/breeding/breedingwindow.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "base/validate.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "widgets/choiceboxes.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/formhelpers.h"
#include "widgets/menuaddedit.h"
#include "widgets/namechooser.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace breeding {

namespace {

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

QString gl(const char* text)
{
    return language::gl(latin(text));
}

// The notes: plain text, Tab moves on, the edit items on its own menu.
QWidget* makeNotesArea(QWidget* parent)
{
    auto* area = new QPlainTextEdit(parent);
    area->setTabChangesFocus(true);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setContextMenuPolicy(Qt::CustomContextMenu);
    return area;
}

QString today()
{
    return mysystem::cShortDate(QDateTime::currentDateTime());
}

// Shrinks the control's font, down to the smallest size, while it does not fit.
template <typename DoesNotFit>
void shrinkWhile(QWidget* control, DoesNotFit doesNotFit)
{
    QFont font = control->font();
    while (font.pointSize() > textFit::smallestTextSize && doesNotFit(QFontMetrics(font))) {
        font.setPointSize(font.pointSize() - 1);
        control->setFont(font);
    }
}

// Paints a group box as a frame whose line runs through the middle of its
// caption, the caption at the standard text size (smaller when it would run
// past the frame): the controls below a caption then stay clear of both at
// every text size.
class CaptionFrame : public QObject {
public:
    explicit CaptionFrame(QGroupBox* box) : QObject(box), box_(box), caption_(box->font())
    {
        constexpr int indent = 16;
        caption_.setPointSize(textFit::standardTextSize);
        while (caption_.pointSize() > textFit::smallestTextSize
               && QFontMetrics(caption_).horizontalAdvance(box->title()) + indent > box->width())
            caption_.setPointSize(caption_.pointSize() - 1);
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_ || event->type() != QEvent::Paint) return false;
        QPainter painter(box_);
        const QFontMetrics metrics(caption_);
        const int lineAt = box_->title().isEmpty() ? 1 : metrics.height() / 2;
        painter.setPen(box_->palette().color(QPalette::Mid));
        painter.drawRoundedRect(QRectF(0.5, lineAt + 0.5, box_->width() - 1.0, box_->height() - lineAt - 1.0), 3, 3);
        if (!box_->title().isEmpty()) {
            const QRect text(8, 0, metrics.horizontalAdvance(box_->title()) + 4, metrics.height());
            painter.fillRect(text, box_->palette().color(QPalette::Window));
            painter.setFont(caption_);
            painter.setPen(box_->palette().color(QPalette::WindowText));
            painter.drawText(text, Qt::AlignCenter, box_->title());
        }
        return true;
    }

private:
    QGroupBox* box_;
    QFont caption_;
};

// A group box's bold is its caption's alone: what it holds is written plainly.
void plainInsideBoldBoxes(QWidget* control)
{
    const auto* box = qobject_cast<QGroupBox*>(control->parentWidget());
    if (!box || !box->font().bold() || qobject_cast<QGroupBox*>(control)) return;
    QFont font = control->font();
    font.setBold(false);
    control->setFont(font);
}

// The room a one-line label and a date field need beyond what the general
// rule checks: a label's line within its height, a whole date within its field.
void fitOwnRules(QWidget* control, const QStringList& dateFields)
{
    if (auto* label = qobject_cast<QLabel*>(control); label && !label->wordWrap()) {
        shrinkWhile(label, [label](const QFontMetrics& metrics) { return metrics.height() > label->height(); });
    } else if (auto* date = qobject_cast<QLineEdit*>(control); date && dateFields.contains(date->objectName())) {
        constexpr int frame = 10;
        const QString widest = mysystem::cShortDate(QDateTime(QDate(2024, 12, 28), QTime(0, 0)));
        shrinkWhile(date, [date, &widest](const QFontMetrics& metrics) {
            return metrics.horizontalAdvance(widest) + frame > date->width();
        });
    }
}

} // namespace

BreedingWindow::BreedingWindow(const BreedingSpec& spec, editwindows::TabListOwner& lists, QWidget* parent)
    : EditWindow(spec.window, lists, parent, OwnControls{}), spec_(spec)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    build();
    applyTextSize();
    connectHandlers();
    openSteps();
}

BreedingWindow::~BreedingWindow() = default;

void BreedingWindow::build()
{
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    menus_ = MenuAddEdit::attachTo(this);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(spec_.designSize);
    frame->addWidget(content);
    // The window takes the size of its menu bar and content and keeps it.
    frame->setSizeConstraint(QLayout::SetFixedSize);
    builder_ = std::make_unique<layout::Builder>(this, content);
    builder_->addCustomClass(QStringLiteral("PlainTextArea"), makeNotesArea);
    builder_->build(spec_.layout(), {});
    builder_->applyTabOrder();
    for (QObject* made : controls().inCreationOrder())
        if (auto* control = qobject_cast<QWidget*>(made)) adopt(control->objectName(), control);
}

// The user's language and text size; a control whose text outgrows its box
// at that size shrinks until it fits, the choosers' parts by their own rule.
void BreedingWindow::applyTextSize()
{
    language::setLanguageAndFontSize(this);
    for (QObject* made : controls().inCreationOrder()) {
        auto* control = qobject_cast<QWidget*>(made);
        if (!control) continue;
        if (auto* box = qobject_cast<QGroupBox*>(control)) new CaptionFrame(box); // owned by the box
        plainInsideBoldBoxes(control);
        if (qobject_cast<nameChooser*>(control))
            textFit::fitTexts(control);
        else
            fitText(control);
    }
}

// Also for a text the window writes later, from the user's size again.
void BreedingWindow::refitText(QLabel* caption) const
{
    QFont font = caption->font();
    font.setPointSize(std::max(publicVar.gIntFontSize, textFit::smallestTextSize));
    caption->setFont(font);
    fitText(caption);
}

void BreedingWindow::fitText(QWidget* control) const
{
    textFit::fitText(control, textFit::smallestTextSize);
    fitOwnRules(control, {latin(spec_.firstDate), latin(spec_.bornDate)});
}

void BreedingWindow::connectHandlers()
{
    connect(button(latin(spec_.window.saveButton)), &QPushButton::clicked, this, &BreedingWindow::startSave);
    connect(button(latin(spec_.window.deleteButton)), &QPushButton::clicked, this, &BreedingWindow::deleteRecord);
    connect(button(latin(spec_.makeRecords)), &QPushButton::clicked, this, &BreedingWindow::makeRecords);
    // The breeds recorded so far, read again each time the list opens.
    auto* breeds = controls().get<ComboBox>(QStringLiteral("cboBreed"));
    connect(breeds, &ComboBox::mouseDown, this,
            [breeds] { lists::GetList(QStringLiteral("tree"), QStringLiteral("Breed"), breeds); });
    for (const DatePicker& picker : spec_.datePickers) {
        QLineEdit* date = field(latin(picker.field));
        connect(controls().get<PictureButton>(latin(picker.button)), &PictureButton::mouseUp, this,
                [date] { mysystem::setDatePicker(date); });
    }
    if (*spec_.dueLabel) connect(field(latin(spec_.firstDate)), &QLineEdit::textChanged, this, &BreedingWindow::showDueDate);
    if (*spec_.notPregnant)
        connect(check(latin(spec_.notPregnant)), &QCheckBox::toggled, this,
                [this](bool ticked) { ShowLitterDetails(!ticked); });
    QPlainTextEdit* notes = area(QStringLiteral("txtNotes"));
    connect(notes, &QPlainTextEdit::customContextMenuRequested, this, [this, notes](const QPoint& at) {
        QMenu menu;
        menu.addActions({menus_->EditCut, menus_->EditCopy, menus_->EditPaste, menus_->EditSelectAll});
        menu.exec(notes->mapToGlobal(at));
    });
}

// After the common part (mode, kept option, titles and buttons by mode).
void BreedingWindow::openSteps()
{
    runOpenStep();
    const ProgramWrite writing(*this);
    if (const std::shared_ptr<User> settings = publicVar.U) {
        label(QStringLiteral("lblMaleTitle"))->setText(settings->father);
        label(QStringLiteral("lblFemaleTitle"))->setText(settings->mother);
        refitText(label(QStringLiteral("lblMaleTitle")));
        refitText(label(QStringLiteral("lblFemaleTitle")));
    }
    if (spec_.todayAsFirstDate) field(latin(spec_.firstDate))->setText(today());
    if (spec_.dateHints) {
        const QString hint = gl("Enter the date in the same format as your system Short Date") + QLatin1Char('\n')
                             + gl("for example - ") + today();
        field(latin(spec_.firstDate))->setToolTip(hint);
        field(latin(spec_.bornDate))->setToolTip(hint);
    }
    const std::pair<const char*, const char*> parents[] = {{"picFather", "male"}, {"picMother", "female"}};
    for (const auto& [name, sex] : parents) {
        nameChooser* parent = chooser(latin(name));
        parent->findSex = latin(sex);
        parent->listMine = true;
    }
    combo(QStringLiteral("cboBreed"))->setFocus();
}

// "Due" and the first date plus the gestation days; nothing without a date.
void BreedingWindow::showDueDate()
{
    QLabel* due = label(latin(spec_.dueLabel));
    const std::optional<QDate> date =
        breedingRecords::dueDate(textOf(spec_.firstDate), publicVar.U ? publicVar.U->gestation : QString());
    due->setText(date ? gl("Due") + QLatin1Char(' ') + mysystem::cShortDate(QDateTime(*date, QTime(0, 0)))
                      : QString());
    refitText(due);
}

void BreedingWindow::ShowLitterDetails(bool show)
{
    if (QGroupBox* births = group(latin(spec_.birthsBox))) births->setVisible(show);
}

QString BreedingWindow::textOf(const char* name) const
{
    QWidget* found = control(latin(name));
    if (auto* line = qobject_cast<QLineEdit*>(found)) return line->text();
    if (auto* box = qobject_cast<QComboBox*>(found)) return box->currentText();
    if (auto* animal = qobject_cast<nameChooser*>(found)) return animal->txtName->text();
    if (auto* text = qobject_cast<QPlainTextEdit*>(found)) return text->toPlainText();
    return {};
}

QString BreedingWindow::chosenId(const char* name) const
{
    const nameChooser* animal = chooser(latin(name));
    return animal ? animal->txtId->text() : QString();
}

// ---- Save

void BreedingWindow::startSave()
{
    if (findValidateBoxErrors() || !parentsConfirmed()) return;
    if (mode() == editwindows::Mode::Edit) {
        if (UpdateRecord())
            close();
        else
            messages::msgBox(gl("Record failed to update"));
        return;
    }
    if (!SaveRecord()) {
        messages::msgBox(gl("Record failed to save"));
        return;
    }
    const messages::Answer another = messages::askYesNo(gl(spec_.addAnother) + QLatin1Char('?'),
                                                        gl(spec_.addAnotherTitle), messages::Icon::Question);
    if (another == messages::Answer::Yes)
        addAnother();
    else
        close();
}

// The next mating of the same pair, or of one of them: the notes and the
// chosen animals stay.
void BreedingWindow::addAnother()
{
    const ProgramWrite writing(*this);
    publicVar.editmode = false;
    setMode(editwindows::Mode::Add);
    setRowId(QString());
    for (const char* name : spec_.cleared) {
        QWidget* found = control(latin(name));
        if (auto* line = qobject_cast<QLineEdit*>(found))
            line->clear();
        else if (auto* box = qobject_cast<QComboBox*>(found))
            box->setCurrentText(QString());
        else if (auto* tick = qobject_cast<QCheckBox*>(found))
            tick->setChecked(false);
    }
}

breedingRecords::Columns BreedingWindow::rowColumns() const
{
    breedingRecords::Columns columns;
    for (const Column& column : spec_.columns) {
        QString value;
        switch (column.source) {
        case Source::Text: value = textOf(column.control); break;
        case Source::Date: value = breedingRecords::sqlDate(textOf(column.control)); break;
        case Source::Notes: value = validate::rma(textOf(column.control)); break;
        case Source::Ticked: value = mysystem::GetCheckboxString(check(latin(column.control))->isChecked()); break;
        case Source::FatherId: value = chosenId("picFather"); break;
        case Source::MotherId: value = chosenId("picMother"); break;
        case Source::Due: {
            const std::optional<QDate> due =
                breedingRecords::dueDate(textOf(spec_.firstDate), publicVar.U ? publicVar.U->gestation : QString());
            if (due) value = due->toString(QStringLiteral("yyyy-MM-dd"));
            break;
        }
        }
        columns.append({latin(column.name), value});
    }
    return columns;
}

bool BreedingWindow::SaveRecord()
{
    breedingRecords::CommandCopy copy;
    return insertRow(copy);
}

bool BreedingWindow::UpdateRecord()
{
    breedingRecords::CommandCopy copy;
    return updateRow(copy);
}

bool BreedingWindow::insertRow(breedingRecords::CommandCopy& copy)
{
    if (!publicVar.db) return false;
    qint64 id = 0;
    const breedingRecords::WriteResult written = breedingRecords::insertRow(*publicVar.db, rowColumns(), copy, id);
    if (!written.ok) {
        messages::msgBox(QStringLiteral("Error saving record - ") + written.error);
        return false;
    }
    savedFemaleId_ = chosenId("picMother");
    lastInsertedId_ = id;
    return true;
}

bool BreedingWindow::updateRow(breedingRecords::CommandCopy& copy)
{
    if (!publicVar.db) return false;
    const breedingRecords::WriteResult written = breedingRecords::updateRow(*publicVar.db, rowId(), rowColumns(), copy);
    if (!written.ok) {
        if (!written.error.isEmpty()) messages::msgBox(QStringLiteral("Error Updating record - ") + written.error);
        return false;
    }
    savedFemaleId_ = chosenId("picMother");
    return true;
}

// ---- Delete

void BreedingWindow::deleteRecord()
{
    const messages::Answer sure =
        messages::askYesNo(gl("Are you sure you want to permanently delete this record") + QLatin1Char('?'),
                           gl("Delete Record"), messages::Icon::Question);
    if (sure != messages::Answer::Yes) return;
    breedingRecords::CommandCopy copy;
    if (!publicVar.db || !breedingRecords::deleteRow(*publicVar.db, rowId(), copy))
        messages::msgBox(gl("Failed to delete record"));
    close();
}

// ---- Closing

void BreedingWindow::closeEvent(QCloseEvent* event)
{
    if (!closeStepsDone_) {
        closeStepsDone_ = true;
        publicVar.editmode = false;
        closeSteps();
    }
    EditWindow::closeEvent(event);
}

void BreedingWindow::closeSteps()
{
    lists().refillTabList(editwindows::TabList::Matings, retainCboIndex);
    lists().clearTabRowId(editwindows::TabList::Matings);
}

} // namespace breeding
