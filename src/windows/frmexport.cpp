#include "windows/frmexport.h"

#include "data/lineage/herdcaches.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "data/animals/animal.h"
#include "data/herd/connectdata.h"
#include "data/herd/herd.h"
#include "data/settings/customfields.h"
#include "base/programsettings.h"
#include "data/db/database.h"
#include "data/db/databaseevents.h"
#include "data/lists/exportrecords.h"
#include "data/animals/lookups.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "engine/pedigree/familytree.h"
#include "widgets/backupdialogs.h"
#include "widgets/choiceboxes.h"
#include "widgets/lplistboxprinter.h"
#include "widgets/runinbackground.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"
#include "windows/export/exportlistmodel.h"
#include "windows/exportlist.h"
#include "windows/import/frmtablechoices.h"
#include "windows/layout/layoutbuilder.h"
#include "windows/searchlistsource.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <limits>
#include "data/db/readonlyfile.h"

namespace {

using language::gl;

bool sameWord(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// Columns the list shows under headings of its own. The status flags are
// shown, and the contacts' columns are told apart from the flags "Breeder"
// and "Owner", so that the list's CSV file comes back through the import.
struct ListHeading {
    const char* column;
    const char* heading;
};
constexpr ListHeading listHeadings[] = {
    {"breederId", "Breeder Contact"}, {"ownerId", "Owner Contact"}, {"owner", "Owner"},
    {"leased", "Leased"},             {"retired", "Retired"},       {"forSale", "For Sale"},
    {"birthEstimate", "Birth Estimate"},
};

QString currentAnimalId()
{
    return publicVar.A ? publicVar.A->id : QString();
}

// The search list's animals, top to bottom; none without a main window.
QStringList searchListIds()
{
    const auto* source = dynamic_cast<const SearchListSource*>(mysystem::mainWindow());
    return source ? source->searchListIds() : QStringList();
}

// The animal and its ancestors in pedigree order, each at its first place only.
QStringList currentAndAncestors(db::Connection& connection)
{
    const QString id = currentAnimalId();
    if (id.isEmpty()) return {};
    QStringList places;
    Family_Tree::FillFamilyArray(*currentPedigree(&connection), id, places, frmExport::lastAncestorIndex,
                                 QString(), QString(), true, false);
    QStringList ids;
    for (const QString& place : std::as_const(places))
        if (!place.isEmpty()) ids << place;
    return ids;
}

// How many rows one slice of a fill reads before the window handles its
// events again.
constexpr int recordsPerSlice = 4000;
constexpr int idsPerSlice = 400;
// How long a fill waits before it looks again whether a long write has ended.
constexpr int writerWaitMs = 50;

const toolwindow::CustomClass exportClasses[] = {
    {"QProgressBar", [](QWidget* owner) -> QWidget* {
         auto* bar = new QProgressBar(owner);
         bar->setRange(0, 100);
         bar->setValue(0);
         bar->setTextVisible(false);
         return bar;
     }},
};

// The window's one instance stays reachable until it is deleted.
const toolwindow::Spec exportSpec{
    .name = toolwindow::toolWindows("frmExport"),
    .title = "Export",
    .layout = exportwindow::controls,
    .lists = exportwindow::lists,
    .designWidth = exportwindow::designWidth,
    .designHeight = exportwindow::designHeight,
    .content = toolwindow::Content::OnWindow,
    .menuBar = false,
    .texts = toolwindow::Texts::LanguageOnly,
    .release = toolwindow::Release::OnDelete,
    .customClasses = exportClasses,
};

} // namespace

// A fill of the list in progress: the animals still to read, in slices.
struct frmExport::Fill {
    std::weak_ptr<db::Connection> connection;
    lists::ExportColumns columns;
    bool allRecords = false;
    QStringList ids;     // the chosen animals (all but "All records")
    qsizetype nextId = 0;
    qint64 afterId = -1; // "All records": the last id read
    qint64 total = 0;
    qint64 done = 0;
    // Rows read but not yet shown: the list takes them in growing batches,
    // since each batch makes the view lay out all its rows again.
    lists::ExportTable staged;
};

frmExport* frmExport::shared(std::shared_ptr<Herd> herd)
{
    return sharedWindow(herd, [&herd] { return new frmExport(std::move(herd), mysystem::mainWindow()); });
}

frmExport* frmExport::openWindow()
{
    return windowIfOpen();
}

frmExport::frmExport(std::shared_ptr<Herd> herd, QWidget* parent) : ToolWindow(exportSpec, std::move(herd), parent)
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_EXPORT_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_EXPORT_SETS(OSTREVANE_BIND_SET)
    optExportGroup = controls.buttonGroup(QLatin1String(exportwindow::exportControls("optExport")));
    // Callers outside the window tell the members apart by this property.
    for (size_t member = 0; member < optExport.size(); ++member)
        optExport.at(member)->setProperty("index", static_cast<int>(member));
    listModel = new ExportListModel(this);
    lpListboxPrinter1 = new lpListboxPrinter(this);
    printList = [this](const RecordList& list, const QString& title, bool selectedOnly) {
        lpListboxPrinter1->Print(list, title, false, selectedOnly);
    };

    // Also when code sets a member: the list follows the option.
    connect(optExportGroup, &QButtonGroup::idToggled, this, [this](int member, bool on) {
        if (on) optExport_Action(member);
    });
    connect(cmdExport, &QPushButton::clicked, this, &frmExport::cmdExport_Action);
    connect(cmdPrint, &QPushButton::clicked, this, &frmExport::cmdPrint_Action);
    connect(cmdExportDatabase, &QPushButton::clicked, this, &frmExport::cmdExportDatabase_Action);
    connect(cmdExportSplit, &QPushButton::clicked, this, &frmExport::cmdExportSplit_Action);
    for (QPushButton* button : {cmdExport, cmdExportDatabase, cmdExportSplit, cmdPrint}) button->installEventFilter(this);
    openWindowState();
}

frmExport::~frmExport() = default;

void frmExport::openWindowState()
{
    finishFrame();
    textFit::fitTexts(this);
    lists::fillDelimiterList(cboDelimiter);
    fillWrapList();
    const QString id = currentAnimalId();
    if (id.isEmpty()) return;
    if (!this->herd()) return;
    const QString name = dataConnect::readAnimal(this->herd()->connection(), id).titleName();
    optExport.at(CurrentRecord)->setText(name);
    optExport.at(CurrentAndAncestors)->setText(name + QStringLiteral(" and ancestors"));
}

void frmExport::fillWrapList()
{
    cboCSVWrap->addItems({QStringLiteral("Double quotes"), QStringLiteral("Single quotes"), QStringLiteral("None")});
    cboCSVWrap->setCurrentIndex(0); // "Double Quotes" of the layout
}

// ---- the list

void frmExport::chooseRecords(int member)
{
    QAbstractButton* option = optExportGroup->button(member);
    if (!option) return;
    if (option->isChecked()) optExport_Action(member);
    else option->setChecked(true); // runs the handler as a click does
}

void frmExport::optExport_Action(int index)
{
    currentSelection = index;
    showPreview();
}

void frmExport::showPreview()
{
    ++fillRun_; // a fill still running stops at its next slice
    fill_.reset();
    ProgressBar1->setValue(0);
    makeHeaders();
    const std::shared_ptr<db::Connection> connection = herd() ? herd()->sharedConnection() : nullptr;
    if (!connection || !connection->isOpen()) return;
    auto fill = std::make_unique<Fill>();
    fill->connection = connection;
    fill->columns = lists::exportColumns(*connection);
    switch (currentSelection) {
    case CurrentRecord:
        if (!currentAnimalId().isEmpty()) fill->ids = {currentAnimalId()};
        break;
    case CurrentAndAncestors:
        fill->ids = currentAndAncestors(*connection);
        break;
    case SearchList:
        fill->ids = searchListIds();
        break;
    case AllRecords:
        fill->allRecords = true;
        fill->total = lists::exportRowCount(*connection);
        break;
    default:
        return;
    }
    if (!fill->allRecords) fill->total = fill->ids.size();
    if (fill->total == 0) return;
    ProgressBar1->setMaximum(static_cast<int>(std::min<qint64>(fill->total, std::numeric_limits<int>::max())));
    fill_ = std::move(fill);
    runFillSlice();
}

// Headings from the table's columns: the custom fields under the breeder's
// names (hidden while unnamed), the parents under the settings' words, the
// list's own headings above; columns without a heading are hidden.
void frmExport::makeHeaders()
{
    const std::shared_ptr<db::Connection> connection = herd() ? herd()->sharedConnection() : nullptr;
    if (!connection || !connection->isOpen()) return;
    const QStringList names = lists::exportColumns(*connection).names;
    if (names.isEmpty()) return;
    QStringList headings;
    QStringList widths;
    for (const QString& name : names) {
        QString heading = lists::getCustomFieldName(herd()->user(), name);
        if (sameWord(name, "ps")) heading = herdSettings() ? herdSettings()->father : gl("Father");
        else if (sameWord(name, "pd")) heading = herdSettings() ? herdSettings()->mother : gl("Mother");
        for (const ListHeading& own : listHeadings)
            if (sameWord(name, own.column)) heading = gl(own.heading);
        widths << (heading.isEmpty() ? QStringLiteral("0") : QStringLiteral("200"));
        headings << heading;
    }
    listModel->reset(headings);
    if (lstExport->externalModel() != listModel) lstExport->setExternalModel(listModel);
    lstExport->setColumnWidthsText(widths.join(QLatin1Char(',')));
}

void frmExport::runFillSlice()
{
    if (!fill_) return;
    const std::shared_ptr<db::Connection> connection = fill_->connection.lock();
    if (!connection || !herd() || connection != herd()->sharedConnection() || !connection->isOpen()) {
        fill_.reset(); // the herd was closed or changed under the fill
        ProgressBar1->setValue(0);
        return;
    }
    if (connection->writerElsewhere()) {
        // A long write holds the file: the fill goes on once it has ended.
        const quint64 run = fillRun_;
        QTimer::singleShot(writerWaitMs, this, [this, run] {
            if (run == fillRun_) runFillSlice();
        });
        return;
    }
    lists::ExportTable& slice = fill_->staged;
    if (slice.rowCount() == 0) slice.reset(static_cast<int>(fill_->columns.names.size()));
    lists::ExportReader reader(*connection, fill_->columns);
    bool more = false;
    if (fill_->allRecords) {
        const int read = reader.readAfter(fill_->afterId, recordsPerSlice, slice);
        fill_->done += std::max(read, 0);
        more = read == recordsPerSlice;
    } else {
        const QStringList ids = fill_->ids.mid(fill_->nextId, idsPerSlice);
        fill_->nextId += ids.size();
        fill_->done = fill_->nextId;
        more = reader.readIds(ids, slice) && fill_->nextId < fill_->ids.size();
    }
    if (!more) {
        listModel->appendRows(slice);
        fill_.reset();
        ProgressBar1->setValue(0);
        return;
    }
    if (slice.rowCount() >= std::max(recordsPerSlice, listModel->rowCount() / 4)) {
        listModel->appendRows(slice);
        slice.reset(slice.columnCount());
    }
    ProgressBar1->setValue(static_cast<int>(std::min<qint64>(fill_->done, ProgressBar1->maximum())));
    const quint64 run = fillRun_;
    QTimer::singleShot(0, this, [this, run] {
        if (run == fillRun_) runFillSlice();
    });
}

// ---- the buttons

void frmExport::cmdExport_Action()
{
    const Export::Outcome outcome =
        Export::exportCSV(gl("Export"), lstExport, cboDelimiter->currentText(), cboCSVWrap->currentText());
    if (outcome != Export::Outcome::Ahnentafel || !herd()) return;
    static_cast<void>(Export::exportAhnentafel(herd()->connection(), currentAnimalId(), publicVar.exportFolder));
}

void frmExport::cmdPrint_Action()
{
    const int rows = lstExport->rowCount();
    if (lstExport->externalModel() != listModel || rows == 0) {
        messages::msgBox(gl("Please choose a name from the Search list first"));
        return;
    }
    bool selectedOnly = false;
    if (rows > 1) {
        selectedOnly = !lstExport->selectedRows().isEmpty();
        if (!selectedOnly) {
            const QString question = gl("You haven't selected any rows to print.") + QLatin1Char('\n') +
                                     gl("Do you want to print the whole list") + QLatin1Char('?');
            if (messages::askYesNo(question, gl("Print List")) != messages::Answer::Yes) return;
        }
    }
    const QString title =
        gl("Print") + QStringLiteral(" - ") + mysystem::cShortDate(QDateTime::currentDateTime());
    printList(*lstExport, title, selectedOnly);
}

void frmExport::cmdExportDatabase_Action()
{
    deleteAfterExport = false;
    openTableChooser();
}

void frmExport::cmdExportSplit_Action()
{
    // A split removes the records it takes from the herd.
    if (herd() && db::readOnlyFile::refused(herd()->connection())) return;
    deleteAfterExport = true;
    openTableChooser();
}

void frmExport::openTableChooser()
{
    frmTableChoices::showFor(QLatin1String(toolwindow::toolWindows("frmExport")));
}

void frmExport::runTableChoices()
{
    exportDatabase();
    // A started export runs on a worker; its end is announced by endExport.
    if (!exporting_) Q_EMIT tableRunEnded();
}

QMetaObject::Connection frmExport::onTableRunEnded(QObject* receiver, std::function<void()> slot)
{
    return connect(this, &frmExport::tableRunEnded, receiver, std::move(slot));
}

// How a database file export ended, handed back to the window.
struct frmExport::ExportEnd {
    bool written = false;
    bool stopped = false;
    bool split = false;
    QStringList animalsGone; // in a split, the animals that left the herd
    QString target;
    QString leftBehind; // in a split, the words on what stayed behind tied to no animal
    QString error; // the reason, fit to show
    bool creationFailed = false;
    int errorCode = 0;
};

namespace {

// Rows per step: Stop is read and the progress reported between steps.
constexpr int exportRowsPerSlice = 2000;

// What the run needs, taken on the GUI thread before it starts.
struct ExportJob {
    User user;
    exchange::ExportPlan plan;
    exchange::TableChoices choices;
    bool split = false;
    QByteArray key;
    QString message;  // the wait window's line
    QString removing; // its line while a split removes the records from the herd
    QString saving;   // and while the herd's file takes the removal in
};

// The whole export on the worker's own writing connection to the herd's
// file: the new file built aside and put in place, and in a split the
// herd's rows removed, as one run; Stop between steps, or a failure, leaves
// the herd and any former file as they were.
frmExport::ExportEnd exportOn(db::Connection& herd, const ExportJob& job, const std::atomic<bool>& stop,
                              const background::Report& report, const std::function<void(int percent)>& bar)
{
    // The passes over the herd read it as often as on its own connection.
    (void)dataConnect::useHerdCache(herd);
    exchange::DatabaseExport run(herd, job.user, job.plan, job.choices, job.split, job.key);
    run.setRemovalProgress([&report, &job](int done, int total) {
        // Once all is removed the file's commit follows, which cannot tell
        // how far it got: its own line says what is waited for.
        if (done >= total)
            report({job.saving, total, total, true});
        else
            report({job.removing, total, done, done == 0});
    });
    frmExport::ExportEnd end;
    end.split = job.split;
    if (job.split) {
        end.animalsGone = job.plan.animalIds;
        end.leftBehind = exchange::leftBehindNote(job.plan.leftBehind);
    }
    end.target = run.targetPath();
    if (run.start()) {
        while (!stop.load() && run.step(exportRowsPerSlice)) {
            const qint64 total = std::max<qint64>(run.total(), 1);
            const int percent = static_cast<int>(std::min<qint64>(run.done() * 100 / total, 99));
            bar(percent / 2);
            report({job.message, 100, std::max(percent, 1)});
        }
        end.stopped = stop.load();
        end.written = !end.stopped && !run.failed() && run.finish();
    }
    if (!end.written) {
        end.error = run.error();
        end.creationFailed = run.creationFailed();
        end.errorCode = run.errorCode();
        run.abandon();
    }
    return end;
}

} // namespace

namespace {

exchange::ExportAsks exportAsks(const std::shared_ptr<Herd>& open)
{
    exchange::ExportAsks asks;
    asks.confirm = [](const userAnswers::YesNoQuestion& question) {
        return messages::askYesNo(question.text, question.title) == messages::Answer::Yes;
    };
    asks.askName = [](const QString& prompt) { return messages::askText(prompt, QString()); };
    asks.backup = [open] { backupDialogs::backupLocal(open.get()); };
    asks.afterBackupQuestion = [] {
        if (frmTableChoices* chooser = frmTableChoices::openWindow()) chooser->close();
    };
    asks.yesNoCancel = [](const userAnswers::YesNoQuestion& question) {
        return messages::askYesNoCancel(question.text, question.title);
    };
    return asks;
}

// A split's count of what it would leave behind, handed back from its worker.
struct Counted {
    std::optional<exchange::LeftBehind> left;
    QString error;
};

} // namespace

void frmExport::exportDatabase()
{
    const std::shared_ptr<db::Connection> herd = this->herd() ? this->herd()->sharedConnection() : nullptr;
    if (exporting_ || !herd || !herd->isOpen()) return;
    // Read from the model in one pass: the list shows its rows in the
    // model's order, and half a million rows read through the view one by
    // one would hold the window for tens of milliseconds.
    exchange::ExportList list;
    if (lstExport->externalModel() == listModel) {
        list.ids = listModel->ids();
        QList<int> selected = lstExport->selectedRows();
        std::sort(selected.begin(), selected.end()); // in list order
        list.selected = listModel->idsOf(selected);
    }
    const std::optional<QStringList> animals = exchange::chooseAnimals(list, exportAsks(this->herd()));
    if (!animals) return;
    if (deleteAfterExport) countLeftBehind(*animals);
    else planAndExport(*animals, nullptr);
}

// A split first counts what it would leave behind, on a worker of its own
// with the wait window's progress and Stop: read over the columns' indexes,
// a probe per moved animal and table, it takes long on a large herd. A Stop
// exports nothing and leaves the chooser open.
void frmExport::countLeftBehind(const QStringList& animals)
{
    exporting_ = true;
    setButtonsEnabled(false);
    const QString counting = gl("Counting the records of the animals to move");
    background::WaitWindow wait;
    wait.message = counting;
    const QPointer<frmExport> self(this);
    background::runInBackground<Counted>(
        this, background::OnFile{this->herd()->sharedConnection(), programSettings::databaseKey(), false},
        [animals, chosen = choices, counting](db::Connection& connection, const std::atomic<bool>& stop,
                                              const background::Report& report) {
            Counted counted;
            counted.left = exchange::countLeftBehind(connection, animals, chosen, &counted.error, &stop,
                                                     [&report, &counting](int done, int total) {
                                                         report({counting, total, done});
                                                     });
            return counted;
        },
        wait,
        [self, animals](background::Outcome<Counted> outcome) {
            if (!self) return;
            self->exporting_ = false;
            self->setButtonsEnabled(true);
            // A Stop pressed as the count came back ends the split too.
            const Counted* counted = outcome.result();
            if (outcome.failed()) {
                exchange::tellCountFailed(outcome.failure(), exportAsks(self->herd()));
            } else if (!counted) {
                // Stopped: nothing asked, nothing written.
            } else if (!counted->left) {
                exchange::tellCountFailed(counted->error, exportAsks(self->herd()));
            } else if (!counted->left->stopped && self->herd()) {
                self->planAndExport(animals, &*counted->left);
            }
            if (self && !self->exporting_) Q_EMIT self->tableRunEnded();
        });
}

void frmExport::planAndExport(const QStringList& animals, const exchange::LeftBehind* counted)
{
    const std::shared_ptr<db::Connection> herd = this->herd() ? this->herd()->sharedConnection() : nullptr;
    if (!herd || !herd->isOpen()) return;
    const std::optional<exchange::ExportPlan> plan =
        exchange::planChosen(publicVar.VelmoranFolder, this->herd()->path(), this->herd()->user(), deleteAfterExport,
                             animals, counted, exportAsks(this->herd()));
    if (!plan) return;
    for (const exchange::TableGroup group : plan->takenAlong) choices.set(group, true);

    const ExportJob job{this->herd()->user(), *plan, choices, deleteAfterExport, programSettings::databaseKey(),
                        gl("Exporting records"), gl("Removing the exported records from this database"),
                        gl("Saving the changes to this database")};
    exporting_ = true;
    setButtonsEnabled(false);
    ProgressBar1->setMaximum(100);
    ProgressBar1->setValue(0);
    const QPointer<QProgressBar> shownBar(ProgressBar1);
    const auto bar = [shownBar](int value) {
        QMetaObject::invokeMethod(
            qApp, [shownBar, value] { if (shownBar) shownBar->setValue(value); }, Qt::QueuedConnection);
    };
    // A long write: one writer at a time, the herd's own connection idle
    // and the wait window modal until the run hands back.
    background::WaitWindow wait;
    wait.message = job.message;
    wait.maximum = 100;
    const QPointer<frmExport> self(this);
    background::runInBackground<ExportEnd>(
        this, background::OnFile{herd, job.key, true},
        [job, bar](db::Connection& connection, const std::atomic<bool>& stop, const background::Report& report) {
            return exportOn(connection, job, stop, report, bar);
        },
        wait,
        [self](background::Outcome<ExportEnd> outcome) {
            if (!self) return;
            ExportEnd end;
            if (outcome.failed())
                end.error = outcome.failure();
            else
                end = std::move(*outcome.evenIfStopped()); // it says itself whether it stopped before its commit
            self->endExport(end);
        });
}

void frmExport::endExport(const ExportEnd& end)
{
    exporting_ = false;
    setButtonsEnabled(true);
    Q_EMIT tableRunEnded();
    if (!end.written) {
        ProgressBar1->setValue(0);
        if (end.stopped) return;
        if (end.creationFailed) {
            QApplication::beep();
            messages::msgBox(QStringLiteral("Database Error: ") + QString::number(end.errorCode)
                                 + QStringLiteral("\n\n") + end.error,
                             QString(), messages::Icon::Critical);
        } else {
            messages::msgBox(gl("The export did not complete. Your database and any file of that name are "
                                "unchanged.")
                                 + QStringLiteral("\n\n") + end.error,
                             QString(), messages::Icon::Warning);
        }
        return;
    }
    ProgressBar1->setValue(ProgressBar1->maximum());
    messages::msgBox(gl("Operation Completed") + QLatin1Char('\n') + QDir::toNativeSeparators(end.target)
                     + (end.leftBehind.isEmpty() ? QString() : QStringLiteral("\n\n") + end.leftBehind));
    DatabaseEvents& events = DatabaseEvents::instance();
    Q_EMIT events.removeDatabaseList();
    Q_EMIT events.listDatabases();
    // A split changed the herd the user works in: it is shown again with
    // what it now holds. A copy shows the new file among the others.
    if (end.split)
        Q_EMIT events.showHerd(end.animalsGone);
    else
        Q_EMIT events.showOpenPage();
    close();
}

void frmExport::setButtonsEnabled(bool enabled)
{
    for (QPushButton* button : {cmdExport, cmdExportDatabase, cmdExportSplit, cmdPrint}) button->setEnabled(enabled);
}

// ---- the help texts

QString frmExport::generalHelp()
{
    return gl("Move your mouse over Export buttons for more information");
}

QString frmExport::helpFor(const QString& buttonName)
{
    if (sameWord(buttonName, "cmdPrint")) return gl("Print the selected records on the list.");
    if (sameWord(buttonName, "cmdExportSplit"))
        return gl("Exports selected records to a separate Velmoran database file then deletes the exported records "
                  "from your database. ") +
               gl("This is a way to split your database into separate aspects such as two different breeds. ") +
               gl("Note that any interaction between animals in the seperate databases such as breeding, finacial "
                  "and pedigree links will be removed");
    if (sameWord(buttonName, "cmdExportDatabase"))
        return gl("Exports selected records to a separate Velmoran database file.") + QLatin1Char('\n') +
               gl("This is a good format to start a new database with the same Settings and Templates or to "
                  "exchange records with another Velmoran user.");
    if (sameWord(buttonName, "cmdExport"))
        return gl("Exports selected records to a Comma Delimiter (Text) File which can be opened in a text editor "
                  "or spreadsheet program such as Microsoft Excel.") +
               QLatin1Char('\n') +
               gl("This is a good format to exchange records with another breeder program or to analyse data "
                  "further.");
    return generalHelp();
}

bool frmExport::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) lblInfo->setText(helpFor(watched->objectName()));
    else if (event->type() == QEvent::Leave) lblInfo->setText(generalHelp());
    return ToolWindow::eventFilter(watched, event);
}
