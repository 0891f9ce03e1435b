// Opening and closing the animal record window.

#include "windows/records/frmaddrecord.h"

#include "windows/editwindows/unsavedinput.h"
#include "windows/records/choicecombos.h"
#include "windows/records/customfields.h"
#include "windows/records/formbinding.h"
#include "windows/records/recordevents.h"
#include "base/builtinpictures.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "data/animals/animal.h"
#include "data/db/readonlyfile.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/longtext.h"
#include "widgets/namechooser.h"
#include "widgets/windowplacement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextDocument>
#include <QTextEdit>

void frmAddRecord::Event_Open()
{
    // The build applied the language and the text size already.
    if (publicVar.editmode && publicVar.A)
        setWindowTitle(language::gl(QStringLiteral("Edit")) + QStringLiteral(": ") + publicVar.A->titleName);
    else
        setWindowTitle(language::gl(QStringLiteral("Add Record")));
    cvsAnimalType->setPicture(displayGraphics::getIcon(herd_ ? herd_->user().animalType : QString()));
    openFormRules();
    txtDOB->setToolTip(language::gl(QStringLiteral("Enter the date in the same format as your system Short Date")) +
                       QLatin1Char('\n') + mysystem::cShortDate(QDateTime::currentDateTime()));
    // The pickers start with every animal of the right sex, not only the
    // user's own stock.
    for (const auto& [chooser, sex] : {std::pair{picFather, "male"}, std::pair{picMother, "female"}}) {
        chooser->findSex = QString::fromLatin1(sex);
        chooser->listMine = false;
    }
    txtName->setFocus();
}

// The opening steps of the form's own rules, after the language step, so
// their texts are not translated again.
void frmAddRecord::openFormRules()
{
    customFields_->getUserSettings();
    choiceCombos_->fillSexChoices();
    choiceCombos_->showCountryColourWord();
}

void frmAddRecord::closeEvent(QCloseEvent* event)
{
    // Every close asks before typed input goes, whoever makes it; the
    // program's closes after a save or delete (closeDone) and after the
    // question was answered hold nothing unsaved. No keeps the window as it
    // stands. A window never shown holds nothing the user typed.
    if (isVisible() && !mayDropInput()) {
        event->ignore();
        return;
    }
    publicVar.editmode = holdEditMode_;
    // Before the page is filled again below: it shows the animal given back.
    giveBackCurrentAnimal();
    RecordEvents& events = RecordEvents::instance();
    if (updateCalendar) {
        // Only an animal that was stored can be missing from the calendar.
        if (saved_ && !chkOwner->isChecked())
            messages::msgBox(language::gl(QStringLiteral(
                "This animal has been saved but it wont appear in the calendar as it does not have status - 'I am the owner'")));
        Q_EMIT events.calendarRequested();
    } else if (pageToRefresh.compare(QLatin1String("Cage"), Qt::CaseInsensitive) == 0) {
        Q_EMIT events.cageListRequested(cageSortBy);
    } else if (cboSex->isEnabled()) {
        Q_EMIT events.refreshTabRequested();
    }
    QMainWindow::closeEvent(event);
}

void frmAddRecord::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool frmAddRecord::closeShared()
{
    frmAddRecord* open = sharedIfOpen();
    if (!open) return true;
    if (!open->close()) return false;
    sharedSlot().clear(); // the closed window deletes itself later
    return true;
}

// A window waiting to save many animals, or a chart's missing parent, is
// no window for one animal: it closes and a fresh one takes its place.
bool frmAddRecord::closeSharedIfBusyElsewhere()
{
    if (frmAddRecord* open = sharedIfOpen();
        open && (open->mode_ == records::RecordMode::MultiEdit || !open->linkRecordafterSave.isEmpty()))
        return closeShared();
    return true;
}

void frmAddRecord::rememberShownInput()
{
    shownInput_ = records::readForm(*this, localGroupList, records::FormNote::LeftOut);
    txtAwards->document()->setModified(false);
    inputLetGo_ = false;
}

bool frmAddRecord::hasUnsavedInput() const
{
    // A note of millions of letters is never taken back whole to be compared.
    return !inputLetGo_ && (longText::typedInto(*txtAwards)
                            || records::readForm(*this, localGroupList, records::FormNote::LeftOut) != shownInput_);
}

bool frmAddRecord::mayDropInput()
{
    if (hasUnsavedInput() && !editwindows::mayDiscardUnsavedInput(*this)) return false;
    inputLetGo_ = true;
    return true;
}

void frmAddRecord::closeDone()
{
    inputLetGo_ = true;
    close();
}

bool frmAddRecord::mayLetGoOfTyping()
{
    return mayDropInput();
}

void frmAddRecord::keepTyping()
{
    inputLetGo_ = false;
}

// An open window turned to adding would keep what it shows (a stored
// animal, a sibling made from one, a new animal typed in) and save it as the
// new one: a fresh, empty window takes its place, after the question where
// the open one holds typing.
frmAddRecord* frmAddRecord::openForNewAnimal(std::shared_ptr<Herd> herd)
{
    if (refusesNewRecords(herd)) return nullptr;
    if (frmAddRecord* open = sharedIfOpen()) {
        if (!open->mayDropInput() || !closeShared()) return nullptr;
    }
    publicVar.editmode = false;
    frmAddRecord* window = shared(std::move(herd));
    if (!window) return nullptr;
    window->standInForCurrentAnimal();
    mysystem::centreMe(window, false);
    return window;
}

bool frmAddRecord::refusesNewRecords(const std::shared_ptr<Herd>& herd)
{
    return herd && db::readOnlyFile::refused(herd->connection());
}

void frmAddRecord::standInForCurrentAnimal()
{
    // A window already adding keeps the animal it took the place of.
    if (standIn_ && publicVar.A == standIn_) return;
    animalBefore_ = publicVar.A;
    standIn_ = std::make_shared<Animal>();
    publicVar.A = standIn_;
}

void frmAddRecord::giveBackCurrentAnimal()
{
    if (standIn_ && publicVar.A == standIn_) publicVar.A = animalBefore_;
    animalBefore_.reset();
    standIn_.reset();
}

frmAddRecord* frmAddRecord::openForSimilar(std::shared_ptr<Herd> herd)
{
    // Opened and filled as an edit of the current animal, then turned into
    // a new one.
    if (refusesNewRecords(herd)) return nullptr;
    if (frmAddRecord* open = sharedIfOpen(); open && !open->mayDropInput()) return nullptr;
    publicVar.editmode = true;
    frmAddRecord* window = closeSharedIfBusyElsewhere() ? shared(std::move(herd)) : nullptr;
    if (!window) {
        publicVar.editmode = false;
        return nullptr;
    }
    window->txtName->clear();
    window->fillfrmAdd();
    window->txtName->clear();
    window->startAdding();
    window->setWindowTitle(language::gl(QStringLiteral("Add Record")));
    window->rememberShownInput();
    publicVar.editmode = false;
    return window;
}

frmAddRecord* frmAddRecord::openForEdit(std::shared_ptr<Herd> herd, const QString& id)
{
    // The animal loaded takes the place of what the open window holds.
    if (frmAddRecord* open = sharedIfOpen(); open && !open->mayDropInput()) return nullptr;
    publicVar.editmode = true;
    const bool openBefore = sharedIfOpen() != nullptr;
    frmAddRecord* window = closeSharedIfBusyElsewhere() ? shared(std::move(herd)) : nullptr;
    if (!window) return nullptr;
    if (!window->fillfrmAdd(id, FormRead::AsideWhenLong)) {
        // No window opened empty: one made for this animal goes again.
        if (!openBefore) (void)closeShared();
        return nullptr;
    }
    return window;
}
