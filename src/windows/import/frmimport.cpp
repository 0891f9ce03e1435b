#include "windows/import/frmimport.h"

#include "base/choosers.h"
#include "base/desktop.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/programsettings.h"
#include "base/progress.h"
#include "data/herd/connectdata.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/undodata.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "engine/exchange/importsource.h"
#include "engine/exchange/listcsv.h"
#include "widgets/choiceboxes.h"
#include "widgets/runinbackground.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"
#include "widgets/userquestions.h"
#include "widgets/windowplacement.h"
#include "windows/import/frmtablechoices.h"
#include "windows/import/textimports.h"

#include <QCloseEvent>
#include <QDir>
#include <QApplication>
#include <QScrollBar>

#include <algorithm>

#include <optional>
#include <utility>

namespace {

const toolwindow::CustomClass importClasses[] = {
    {"QProgressBar", [](QWidget* parent) -> QWidget* {
         auto* bar = new QProgressBar(parent);
         bar->setRange(0, 100);
         bar->setValue(0);
         return bar;
     }},
};

// The window's one instance stays reachable until it is deleted.
const toolwindow::Spec importSpec{
    .name = toolwindow::toolWindows("frmImport"),
    .title = "Import",
    .layout = importwindow::controls,
    .lists = importwindow::lists,
    .designWidth = importwindow::designWidth,
    .designHeight = importwindow::designHeight,
    .content = toolwindow::Content::OnWindow,
    .menuBar = false,
    .texts = toolwindow::Texts::LanguageOnly,
    .release = toolwindow::Release::OnDelete,
    .customClasses = importClasses,
};

using language::gl;

// Records copied between two looks at Stop.
constexpr int recordsPerSlice = 25;

frmImport::CsvImport& csvImport()
{
    static frmImport::CsvImport import = [](const QString& delimiter, bool parentsByName) {
        if (frmImport* window = frmImport::openWindow()) importwindow::importCsvFile(*window, delimiter, parentsByName);
    };
    return import;
}

frmImport::LogOpener& logOpener()
{
    // The closing message names the log already: no second box when the
    // desktop opens nothing.
    static frmImport::LogOpener opener = [](const QString& path) { (void)desktop::openWrittenFile(path); };
    return opener;
}

// What a grown window keeps clear of its screen's edge.
constexpr int screenMargin = 8;

// The refused parents the closing box names of each reason.
constexpr size_t refusedInTheBox = 5;

// The closing words of an import: its summary, the rows it added under the
// names the user chose them by (the chooser's groups in its order, then the
// sale rows under the window's own box), and where its log is.
QString importedText(const exchange::ImportOutcome& outcome, const QString& saleBox, const QString& log)
{
    QStringList lines{gl(outcome.summary())};
    const auto line = [&lines](const QString& label, int added) {
        lines << label + QStringLiteral(": ") + QString::number(added);
    };
    for (int index = 0; index < exchange::tableGroupCount; ++index) {
        const auto group = static_cast<exchange::TableGroup>(index);
        for (const auto& [table, added] : outcome.added) {
            if (exchange::countedGroupOf(table) == group) line(gl(frmTableChoices::caption(group)), added);
        }
    }
    for (const auto& [table, added] : outcome.added) {
        if (exchange::countedGroupOf(table)) continue;
        line(exchange::isSaleTable(table) ? saleBox : table, added);
    }
    // The box stays within a small screen: a few names of each reason, the
    // window's lines and the log holding the rest.
    if (const QString refused = outcome.refusedSummary(refusedInTheBox); !refused.isEmpty()) lines << refused;
    if (!log.isEmpty()) lines << gl(QStringLiteral("Log file:")) + QLatin1Char(' ') + QDir::toNativeSeparators(log);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

frmImport* frmImport::showWindow(std::shared_ptr<Herd> herd, std::function<void()> onClosed)
{
    frmImport* window = sharedWindow(herd, [&herd] { return new frmImport(std::move(herd)); });
    window->onClosed_ = std::move(onClosed);
    window->showCentred();
    return window;
}

frmImport* frmImport::openWindow()
{
    return windowIfOpen();
}

frmImport::CsvImport frmImport::setCsvImport(CsvImport import)
{
    return std::exchange(csvImport(), std::move(import));
}

frmImport::LogOpener frmImport::setLogOpener(LogOpener opener)
{
    return std::exchange(logOpener(), std::move(opener));
}

frmImport::frmImport(std::shared_ptr<Herd> herd) : ToolWindow(importSpec, std::move(herd), nullptr)
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_IMPORT_CONTROLS(OSTREVANE_BIND_CONTROL)
    connectHandlers();
    openWindowState();
}

frmImport::~frmImport() = default;

void frmImport::connectHandlers()
{
    connect(cmdOpen, &QPushButton::clicked, this, &frmImport::cmdOpen_Action);
    connect(cmdOpenCSV, &QPushButton::clicked, this, &frmImport::cmdOpenCSV_Action);
    connect(cmdImport, &QPushButton::clicked, this, &frmImport::cmdImport_Action);
    connect(cmdSelectAll, &QPushButton::clicked, this, [this] {
        ChooseSelect(true);
        lblSuccessful->clear();
    });
    connect(cmdClear, &QPushButton::clicked, this, [this] {
        ChooseSelect(false);
        lblSuccessful->clear();
    });
    // A tick on one duplicate rule unticks the other; an untick changes nothing.
    connect(chkDuplicatesPrefName, &QCheckBox::clicked, this, [this](bool on) {
        if (on) chkDuplicatesName->setChecked(false);
    });
    connect(chkDuplicatesName, &QCheckBox::clicked, this, [this](bool on) {
        if (on) chkDuplicatesPrefName->setChecked(false);
    });
    const auto statusBoxes = [this] {
        chkBreeder->setEnabled(!chkMyRecords->isChecked());
        chkOwner->setEnabled(!chkMyRecords->isChecked());
    };
    connect(chkMyRecords, &QCheckBox::clicked, this, statusBoxes);
    connect(chkImportTree, &QCheckBox::clicked, this, statusBoxes);
    connect(lstImport, &QAbstractItemView::pressed, this, [this] { lblSuccessful->clear(); });
}

void frmImport::openWindowState()
{
    finishFrame();
    // The closing lines can be many (every parent refused): they scroll in
    // the label's place, which reaches down to the window's edge.
    const QRect label = lblSuccessful->geometry();
    resultArea_ = new QScrollArea(this);
    resultArea_->setObjectName(QStringLiteral("resultArea"));
    resultArea_->setFrameShape(QFrame::NoFrame);
    resultArea_->setWidgetResizable(true);
    resultArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resultArea_->setGeometry(label.left(), label.top(), importwindow::designWidth - label.left() - 8,
                             importwindow::designHeight - label.top() - 4);
    lblSuccessful->setWordWrap(true);
    lblSuccessful->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblSuccessful->setTextFormat(Qt::PlainText);
    resultArea_->setWidget(lblSuccessful);
    resultArea_->viewport()->setAutoFillBackground(false);
    lblSuccessful->setAutoFillBackground(false);
    resultArea_->show();
    // The design boxes are narrow for this platform's fonts: a slightly
    // smaller text reads better than a clipped one.
    textFit::fitTexts(this, 8);
    lists::fillDelimiterList(cboDelimiter);
    lblDirections->setText(QStringLiteral("(1) ") + gl(QStringLiteral("Select the type of data to Import")) + QLatin1Char('\n')
                           + gl(QStringLiteral("Tip: Follow the steps in the help file for a successful result.")));
    lblQbxDirections->setText(QStringLiteral("(2) ") + gl(QStringLiteral("Select records from the list")) + QLatin1Char('\n')
                              + QStringLiteral("(3) ") + gl(QStringLiteral("Choose Options")) + QLatin1Char('\n')
                              + QStringLiteral("(4) ") + gl(QStringLiteral("Click Import")));
    // The directions wrap: at a large text size their lines must fit the
    // box's height too.
    for (Label* directions : {lblDirections, lblQbxDirections}) {
        QFont font = directions->font();
        while (font.pointSize() > 8 && directions->heightForWidth(directions->width()) > directions->height()) {
            font.setPointSize(font.pointSize() - 1);
            directions->setFont(font);
        }
    }
}

void frmImport::setContentHeight(int height)
{
    setFixedSize(importwindow::designWidth, height);
    if (resultArea_) {
        const QRect label = resultArea_->geometry();
        resultArea_->setGeometry(label.left(), label.top(), label.width(), std::max(0, height - label.top() - 4));
    }
}

void frmImport::showResult(const QString& text)
{
    lblSuccessful->setText(text);
    const int width = resultArea_->viewport()->width();
    const int needed = lblSuccessful->heightForWidth(width) + 2 * resultArea_->frameWidth();
    const int designArea = importwindow::designHeight - resultArea_->y() - 4;
    // As far as the screen lets the window grow; the rest scrolls.
    const QRect available = mysystem::availableArea(this);
    const QRect frame = mysystem::frameRect(this);
    const int room = available.isValid() ? available.bottom() - frame.bottom() + (frame.top() - available.top()) : 0;
    const int grow = std::clamp(needed - designArea, 0, std::max(room - screenMargin, 0));
    setContentHeight(importwindow::designHeight + grow);
    // Grown, the window moves up as far as it must to stay on its screen.
    if (grow > 0 && isVisible() && available.isValid()) {
        const QRect grown = mysystem::frameRect(this);
        if (grown.bottom() > available.bottom()) move(x(), y() - (grown.bottom() - available.bottom()));
    }
    resultArea_->verticalScrollBar()->setValue(0);
}

bool frmImport::selectedAll() const
{
    const int rows = lstImport->model() ? lstImport->model()->rowCount() : 0;
    return rows > 0 && lstImport->selectedRows().size() == rows;
}

void frmImport::ChooseSelect(bool selected)
{
    if (selected)
        lstImport->selectAll();
    else
        lstImport->clearSelection();
}

void frmImport::cmdOpen_Action()
{
    lblSuccessful->clear();
    setContentHeight(importwindow::designHeight);
    FindDatabaseFile();
}

void frmImport::cmdOpenCSV_Action()
{
    lblSuccessful->clear();
    setContentHeight(importwindow::textFileHeight);
    // The Ahnentafel entry names no character: every file is refused.
    const QString name = cboDelimiter->currentText();
    const QString delimiter = exchange::isAhnentafel(name) ? QStringLiteral("Ahnentafel File") : QString(exchange::delimiterFor(name));
    if (csvImport()) csvImport()(delimiter, chkfuzzyParent->isChecked());
}

void frmImport::FindDatabaseFile()
{
    const QString chosen = choosers::chooseOpenFile(QStringLiteral("Select a Velmoran database (.qbx) file"),
                                                    publicVar.VelmoranFolder,
                                                    QStringLiteral("Database Files (*.qbx)"));
    const auto ready = [this] {
        cmdOpen->setEnabled(true);
        lblSuccessful->clear();
    };
    if (chosen.isEmpty()) return ready();
    lblSuccessful->setText(gl(QStringLiteral("Filling list please wait.")));
    lblSuccessful->repaint();
    cmdOpen->setEnabled(false);
    lblSuccessful->setText(gl(QStringLiteral("Processing - this may take a while")));

    const QByteArray key = programSettings::databaseKey();
    const exchange::SourceCopy copy = exchange::copyIntoImportFolder(chosen, publicVar.importFolder, key);
    db::Connection source;
    if (copy.path.isEmpty() || !exchange::openSource(source, copy.path, key)) {
        messages::msgBox(gl(QStringLiteral("Please choose a file to import")));
        return ready();
    }
    matchingCustomfields = herd() && exchange::sameCustomfields(source, herd()->connection());
    if (!matchingCustomfields
        && messages::askYesNo(gl(QStringLiteral("Custom field names and order do not match in this database and will "
                                                "not be imported. Do you want to continue?")),
                              gl(QStringLiteral("Import Error")))
               != messages::Answer::Yes) {
        source.close();
        close();
        return;
    }
    exchange::SourceListing listing = exchange::listAnimals(source);
    source.close();
    if (!listing.ok) messages::msgBox(listing.error);
    lstImport->setRows(std::move(listing.rows));
    sourcePath_ = copy.path;
    grpList->setEnabled(true);
    grpImport->setEnabled(true);
    ready();
}

void frmImport::cmdImport_Action()
{
    if (lstImport->selectedRows().isEmpty()) {
        messages::msgBox(gl(QStringLiteral("Select at least one record to import")));
        cmdImport->setEnabled(true);
        return;
    }
    if (!chkImportTree->isChecked() && !selectedAll()) {
        const QString question =
            gl(QStringLiteral("You have chosen not to import ancestors. Imported animals may have missing ancestors."))
            + QLatin1Char('\n') + gl(QStringLiteral("Do you want to continue")) + QLatin1Char('?');
        if (messages::askYesNo(question, QStringLiteral("No Ancestors"), messages::Icon::Question)
            != messages::Answer::Yes)
            return;
    }
    frmTableChoices::showFor(QLatin1String(toolwindow::toolWindows("frmImport")));
}

// Produce and the settings are never read by an import.
bool frmImport::takesGroup(exchange::TableGroup group) const
{
    return group != exchange::TableGroup::Produce && group != exchange::TableGroup::Settings;
}

QMetaObject::Connection frmImport::onTableRunEnded(QObject* receiver, std::function<void()> slot)
{
    return connect(this, &frmImport::tableRunEnded, receiver, std::move(slot));
}

// With the selection cleared, a second OK would run nothing.
void frmImport::closeTableChooser()
{
    frmTableChoices* chooser = frmTableChoices::openWindow();
    if (chooser && openTableChoiceCaller(chooser->frmCaller) == this) chooser->close();
}

std::vector<ImportRecord> frmImport::selectedRecords() const
{
    std::vector<ImportRecord> records;
    QList<int> rows = lstImport->selectedRows();
    std::sort(rows.begin(), rows.end());
    for (const int row : rows)
        records.push_back({lstImport->cell(row, 0), lstImport->cell(row, 1), lstImport->cell(row, 2), row});
    return records;
}

exchange::ImportOptions frmImport::options(const exchange::TableChoices& choices) const
{
    exchange::ImportOptions options;
    options.duplicatesPrefName = chkDuplicatesPrefName->isChecked();
    options.duplicatesName = chkDuplicatesName->isChecked();
    options.importTree = chkImportTree->isChecked();
    options.keepSold = chkKeepSold->isChecked();
    options.myRecords = chkMyRecords->isChecked();
    options.breeder = chkBreeder->isChecked();
    options.owner = chkOwner->isChecked();
    options.selectedAll = selectedAll();
    options.matchingCustomfields = matchingCustomfields;
    options.choices = choices;
    options.confirm = userQuestions::confirm;
    return options;
}

namespace {

// What the run needs, taken on the GUI thread before it starts.
struct ImportJob {
    User user;
    QString sourcePath;
    QByteArray key;
    std::vector<ImportRecord> records;
    exchange::ImportOptions options;
    QString processing; // translated words of the progress lines
    QString importing;
};

// The whole import on the worker's own writing connection to the herd's
// file, in one transaction: Stop at any of its steps (a slice of records, a
// table of the clean-up), or a failure, rolls it back.
// `label` gets the lines the window shows under its list.
exchange::ImportOutcome importOn(db::Connection& target, const ImportJob& job, const std::atomic<bool>& stop,
                                 const background::Report& report, const exchange::ProgressText& label)
{
    // The passes over the herd read it as often as on its own connection.
    (void)dataConnect::useHerdCache(target);
    exchange::DatabaseImport import(target, job.user, job.sourcePath, job.key, job.records, job.options);
    import.skipUndoCopy(); // taken, and asked about, on the GUI thread
    import.setProgress(label);
    import.setStop(&stop);
    import.setSteps([&report](const QString& step, int maximum, int value) {
        report({step, maximum, value, true});
    });
    // The relinking of the clean-up reports through the wait window too.
    const progress::Forward relinking(
        [&report](const QString& message, int maximum, int value) { report({message, maximum, value}); });
    if (!import.start()) return import.stop();
    for (;;) {
        if (stop.load()) return import.stop();
        if (const ImportRecord* next = import.current()) {
            const int position = import.done();
            if (position % 50 == 0 || position + 1 == import.total())
                label(job.processing + QStringLiteral(" %1/%2 - %3 %4")
                                           .arg(position + 1)
                                           .arg(import.total())
                                           .arg(next->subjectPrefix, next->subjectName));
            // The first record begins the step; the others keep the pace.
            const QString animal = (next->subjectPrefix + QLatin1Char(' ') + next->subjectName).trimmed();
            QString line = job.importing + QStringLiteral(" %1/%2 - %3").arg(position + 1).arg(import.total()).arg(animal);
            if (import.outcome().duplicates > 0) line += QLatin1Char('\n') + gl(import.outcome().summary());
            report({line, import.total(), position, position == 0});
        }
        if (!import.step(recordsPerSlice)) break;
    }
    if (import.failed() || stop.load()) return import.stop();
    return import.finish();
}

} // namespace

void frmImport::importDatabase(const exchange::TableChoices& choices)
{
    if (running()) return; // that run reports its own end
    std::vector<ImportRecord> records = selectedRecords();
    if (!herd() || sourcePath_.isEmpty() || records.empty()) {
        Q_EMIT tableRunEnded();
        return;
    }
    lblSuccessful->clear();
    running_ = true;
    setRunning(true);
    ImportJob job{herd()->user(), sourcePath_, programSettings::databaseKey(), std::move(records),
                  options(choices), gl(QStringLiteral("Processing")), gl(QStringLiteral("Importing"))};
    // One auto-save copy for the whole import, asked about here; the worker asks nothing.
    if (!undoData::startOrAsk(herd()->connection().path(), job.user, job.options.confirm)) {
        exchange::ImportOutcome declined;
        declined.end = exchange::ImportOutcome::End::Stopped;
        return endRun(declined);
    }
    job.options.confirm = {};
    const QPointer<Label> shown(lblSuccessful);
    const exchange::ProgressText label = [shown](const QString& text) {
        QMetaObject::invokeMethod(
            qApp, [shown, text] { if (shown) shown->setText(text); }, Qt::QueuedConnection);
    };
    // A long write: one writer at a time, the herd's own connection idle
    // and the wait window modal until the run hands back.
    background::WaitWindow wait;
    wait.message = job.processing + QStringLiteral(" ...");
    const background::OnFile file{herd()->sharedConnection(), job.key, true};
    const QPointer<frmImport> self(this);
    background::runInBackground<exchange::ImportOutcome>(
        this, file,
        [job = std::move(job), label](db::Connection& connection, const std::atomic<bool>& stop,
                                      const background::Report& report) {
            return importOn(connection, job, stop, report, label);
        },
        wait,
        [self](background::Outcome<exchange::ImportOutcome> outcome) {
            if (!self) return;
            exchange::ImportOutcome ended;
            if (outcome.failed())
                ended.error = outcome.failure(); // a file that did not open, or a writer running already
            else
                ended = std::move(*outcome.evenIfStopped()); // it says itself whether it stopped before its commit
            self->endRun(ended);
        });
}

void frmImport::endRun(const exchange::ImportOutcome& outcome)
{
    const exchange::ImportOutcome result = outcome;
    running_ = false;
    setRunning(false);

    // The chooser's OK would run the same import again: it goes with the run.
    closeTableChooser();
    switch (result.end) {
    case exchange::ImportOutcome::End::Imported: {
        QPalette red = lblSuccessful->palette();
        red.setColor(QPalette::WindowText, QColor(255, 0, 0));
        lblSuccessful->setPalette(red);
        const QString refused = result.refusedSummary();
        showResult(refused.isEmpty() ? gl(result.summary()) : gl(result.summary()) + QLatin1Char('\n') + refused);
        ChooseSelect(false);
        const QString log = Error::logFilePath();
        messages::msgBox(importedText(result, chkKeepSold->text(), log), gl(QStringLiteral("Import")));
        if (!log.isEmpty() && logOpener()) logOpener()(log);
        break;
    }
    case exchange::ImportOutcome::End::Stopped:
        showResult(gl(QStringLiteral("Import stopped: nothing was imported")));
        break;
    case exchange::ImportOutcome::End::Failed:
        showResult(QString());
        messages::msgBox(gl(QStringLiteral("The import failed and nothing was imported.")) + QLatin1Char('\n') + result.error,
                         gl(QStringLiteral("Import Error")), messages::Icon::Warning);
        break;
    }
    Q_EMIT tableRunEnded();
}

void frmImport::setRunning(bool on)
{
    cmdImport->setText(on ? gl(QStringLiteral("Processing")) + QStringLiteral(" ...") : gl(QStringLiteral("Import")));
    for (QWidget* control : {static_cast<QWidget*>(cmdImport), static_cast<QWidget*>(cmdOpen),
                             static_cast<QWidget*>(cmdOpenCSV), static_cast<QWidget*>(cmdSelectAll),
                             static_cast<QWidget*>(cmdClear), static_cast<QWidget*>(lstImport)})
        control->setEnabled(!on);
    // No other write while the import holds its transaction.
    if (QWidget* main = mysystem::mainWindow()) main->setEnabled(!on);
}

void frmImport::closeEvent(QCloseEvent* event)
{
    if (running()) {
        event->ignore();
        return;
    }
    ToolWindow::closeEvent(event);
    if (onClosed_) onClosed_();
}
