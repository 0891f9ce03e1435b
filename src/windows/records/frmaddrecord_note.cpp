// An animal whose note is millions of letters long: its row is read aside
// while the window opens and answers (reading it here held the window for
// a tenth of a second and more: the columns stored after the note lie
// beyond it in the file), and the note goes into its box a slice per turn.
// Save waits until nothing of the form is missing.

#include "windows/records/frmaddrecord.h"

#include "base/language.h"
#include "data/db/errorlog.h"
#include "data/db/user.h"
#include "windows/records/formbinding.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/longtext.h"
#include "widgets/runinbackground.h"

#include <QPushButton>
#include <QTextEdit>

void frmAddRecord::readFormAside(const QString& id)
{
    // Nothing of an animal shown before stays, and nothing is typed over
    // meanwhile: the pages stand greyed, the Notes box saying it is loading.
    records::showForm(*this, AnimalForm{});
    localGroupList.clear();
    fillGroupsList(localGroupList, lstGroups);
    setWindowTitle(language::gl(QStringLiteral("Edit")));
    rememberShownInput();
    longText::awaitText(*txtAwards);
    readingForm_ = true;
    showReadState();
    background::WaitWindow aside;
    aside.shown = false;
    using Read = std::optional<animalRecord::LoadedAnimal>;
    formRead_ = background::runInBackground<Read>(
        this, background::OnFile{herd_->sharedConnection(), herd_->connection().file().key, false},
        [id, user = settings()](db::Connection& own, const std::atomic<bool>&, const background::Report&) -> Read {
            return animalRecord::loadAnimalForm(own, user, id);
        },
        aside,
        [this, id](background::Outcome<Read> outcome) {
            formRead_ = {};
            readingForm_ = false;
            if (outcome.failed()) (void)Error::writeErrorLog(QStringLiteral("frmAddRecord.readFormAside"), outcome.failure());
            Read* read = outcome.result();
            // Not read aside (its connection did not open, the file was held): read here.
            if (read && *read && !(*read)->id.isEmpty()) showLoaded(**read);
            else showLoaded(animalRecord::loadAnimalForm(herd_->connection(), settings(), id));
            showReadState();
        });
}

void frmAddRecord::dropFormRead()
{
    formRead_.cancel();
    formRead_ = {};
    if (!readingForm_) return;
    readingForm_ = false;
    showReadState();
}

void frmAddRecord::followNoteFill()
{
    longText::onFillChange(*txtAwards, this, [this] { showReadState(); });
    showReadState();
}

void frmAddRecord::showReadState()
{
    TabAddRecord->setEnabled(!readingForm_);
    cmdAddSimilar->setEnabled(!readingForm_);
    cmdSave->setEnabled(!readingForm_ && !longText::lacksTyping(*txtAwards));
}
