// The search list's commands: its context menu, the deletion of the selected
// animals, and the print and export buttons of the Filters page. They read the
// animals from the rows' tags, whichever model the list shows.
//
// The windows and services these commands hand over to (record copy, bulk
// mating, waiting list, export, list printing) come with later parts of the
// program; until then the small versions below stand in for them.
#include "windows/mainwindow/frmtree.h"

#include "data/publicvar.h"
#include "widgets/controls/recordlistmodel.h"
#include "data/groups.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_files.h"
#include "widgets/windowplacement.h"
#include "data/animal.h"
#include "data/database.h"
#include "data/dataconnect.h"
#include "data/identifiers.h"
#include "data/lookups.h"
#include "widgets/namechooser.h"

#include <QAbstractItemModel>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>

namespace {

// ---- The list's animals ----

// A row's animal id: its tag, which the search model gives as Qt::UserRole
// and the plain record-list model under its own tag role.
QString rowId(const QAbstractItemModel& model, int row)
{
    const QModelIndex index = model.index(row, 0);
    QVariant tag = model.data(index, Qt::UserRole);
    if (!tag.isValid()) tag = model.data(index, RecordListModel::TagRole);
    return tag.toString();
}

QStringList listedIds(const RecordList& list)
{
    QStringList ids;
    const QAbstractItemModel* model = list.model();
    if (!model) return ids;
    const int rows = model->rowCount();
    ids.reserve(rows);
    for (int row = 0; row < rows; ++row) ids << rowId(*model, row);
    return ids;
}

// The ids of the selected rows, top to bottom, whatever order they were
// selected in.
QStringList selectedIds(const RecordList& list)
{
    QStringList ids;
    const QAbstractItemModel* model = list.model();
    const QItemSelectionModel* selection = list.selectionModel();
    if (!model || !selection) return ids;
    std::set<int> rows;
    for (const QItemSelectionRange& range : selection->selection())
        for (int row = range.top(); row <= range.bottom(); ++row) rows.insert(row);
    for (const int row : rows) ids << rowId(*model, row);
    return ids;
}

bool databaseOpen()
{
    return !publicVar.DataPath.isEmpty();
}

void askForDatabase()
{
    messages::msgBox(language::gl(QStringLiteral("Please open a database first")));
}

// The title names of many animals in one query, so long lists stay quick.
QHash<QString, QString> titleNames()
{
    QHash<QString, QString> names;
    std::unique_ptr<RecordSet> rs =
        dataConnect::GetRecordset(QStringLiteral("SELECT id, prefix, name, suffix FROM tree"));
    for (; rs && !rs->eof(); rs->moveNext()) {
        const QStringList parts = {dataConnect::GetFieldString(rs.get(), QStringLiteral("prefix")),
                                   dataConnect::GetFieldString(rs.get(), QStringLiteral("name")),
                                   dataConnect::GetFieldString(rs.get(), QStringLiteral("suffix"))};
        names.insert(dataConnect::GetFieldString(rs.get(), QStringLiteral("id"), true),
                     parts.join(QLatin1Char(' ')).simplified());
    }
    return names;
}

// The parent id a row of `tree` records ("father" or "mother"); empty for none.
QString parentId(const QString& id, const QString& which)
{
    const bool father = which.compare(QLatin1String("father"), Qt::CaseInsensitive) == 0;
    const std::unique_ptr<RecordSet> rs = dataConnect::GetRecordset(
        father ? QStringLiteral("SELECT fatherId AS parent FROM tree WHERE id = ?")
               : QStringLiteral("SELECT motherId AS parent FROM tree WHERE id = ?"),
        {id});
    return dataConnect::GetFieldString(rs.get(), QStringLiteral("parent"), true).trimmed();
}

// ---- Deleting one animal ----

// Deletes one animal: its row, the parent links that name it and its stored
// pictures go together, so a failure leaves the animal whole; its picture
// files go once that is done. With `ask` the user confirms first. Failures
// are shown with their message and give false.
// Stands in for frmTree::deleteThisRecord until the record bar's actions come.
bool deleteAnimal(const QString& id, bool ask)
{
    try {
        if (ask) {
            const QString question = language::gl(QStringLiteral("Are you sure you want to delete ")) +
                                     QLatin1Char(' ') + dataConnect::getName(id, QStringLiteral("titlename"));
            if (messages::askYesNo(question, QStringLiteral("Delete Record?"), messages::Icon::Question) !=
                messages::Answer::Yes)
                return false;
        }
        const std::shared_ptr<db::Connection> connection = publicVar.db;
        if (!connection || !connection->isOpen()) throw std::runtime_error("No database is open");

        // Loaded before its row goes: the picture files are found by its names.
        Animal animal;
        animal.setAnimal(id, true);

        db::Transaction transaction(*connection);
        bool done = transaction.isActive() &&
                    dataConnect::DeleteRecord(QStringLiteral("tree"), {QStringLiteral("id = ?"), {id}});
        // An id that matches no animal has no links or pictures to remove, and
        // pictures stored without an owner must not go in its place.
        if (done && !animal.id.isEmpty()) {
            done = dataConnect::DeleteField(QStringLiteral("tree"), {QStringLiteral("fatherId = ?"), {id}},
                                            QStringLiteral("fatherId")) &&
                   dataConnect::DeleteField(QStringLiteral("tree"), {QStringLiteral("motherId = ?"), {id}},
                                            QStringLiteral("motherId")) &&
                   dataConnect::DeleteRecord(QStringLiteral("pictures"), {QStringLiteral("nameId = ?"), {id}});
        }
        if (!done || !transaction.commit()) {
            const QString reason = connection->lastError();
            throw std::runtime_error((reason.isEmpty() ? QStringLiteral("Error deleting record") : reason).toStdString());
        }
        animal.DeletePictures();
        return true;
    } catch (const std::exception& error) {
        messages::msgBox(QString::fromStdString(error.what()));
        return false;
    }
}

// ---- Copying the current animal ----

// Stores a copy of the animal under the first free "name(n)", without its
// registration number. Stands in for the record window's duplicateRecord.
void duplicateAnimal(const QString& id)
{
    if (id.isEmpty() || !publicVar.db || !publicVar.db->isOpen()) return;
    db::Connection& connection = *publicVar.db;
    const std::unique_ptr<RecordSet> rs =
        dataConnect::GetRecordset(QStringLiteral("SELECT name FROM tree WHERE id = ?"), {id});
    if (!rs) return;
    const QString storedName = dataConnect::GetFieldString(rs.get(), QStringLiteral("name"), true);
    QString copyName;
    for (int number = 1;; ++number) {
        copyName = storedName + QLatin1Char('(') + QString::number(number) + QLatin1Char(')');
        if (!dataConnect::GetRecordset(QStringLiteral("SELECT 1 FROM tree WHERE name = ? LIMIT 1"), {copyName}))
            break;
    }
    QStringList columns;
    for (const QString& column : identifiers::tableColumns(connection, QStringLiteral("tree")))
        if (column.compare(QLatin1String("id"), Qt::CaseInsensitive) != 0) columns << identifiers::quote(column);
    const QString list = columns.join(QStringLiteral(", "));

    db::Transaction transaction(connection);
    if (!connection.exec(QStringLiteral("INSERT INTO tree (%1) SELECT %1 FROM tree WHERE id = ?").arg(list), {id}))
        return;
    const qint64 copy = connection.lastInsertId();
    if (!connection.exec(QStringLiteral("UPDATE tree SET name = ?, tag = '' WHERE id = ?"), {copyName, copy})) return;
    transaction.commit();
}

// ---- Windows the commands open ----

// The single instance of a window of the main window, made on first use.
template <typename Window>
Window* sharedWindow(QPointer<Window>& instance)
{
    if (!instance) instance = new Window(mysystem::mainWindow());
    return instance;
}

// The bulk mating window's list of females. Stands in for frmAddBulkMating.
class BulkMatingWindow : public QWidget {
public:
    explicit BulkMatingWindow(QWidget* parent) : QWidget(parent, Qt::Window)
    {
        setObjectName(QStringLiteral("frmAddBulkMating"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(language::gl(QStringLiteral("Add Bulk Matings")));
        lstFemales = new QListWidget(this);
        lstFemales->setObjectName(QStringLiteral("lstFemales"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(lstFemales);
        resize(320, 360);
    }

    // Adds the females among the selected animals; females already listed stay.
    void fillBulkMatingList(const QStringList& ids)
    {
        for (const QString& id : ids) {
            if (dataConnect::getSex(id).compare(QLatin1String("female"), Qt::CaseInsensitive) != 0) continue;
            if (listed(id)) continue;
            auto* row = new QListWidgetItem(dataConnect::getName(id, QStringLiteral("titleName")), lstFemales);
            row->setData(Qt::UserRole, id);
        }
        mysystem::centreMe(this, false);
    }

    QListWidget* lstFemales = nullptr;

private:
    bool listed(const QString& id) const
    {
        for (int row = 0; row < lstFemales->count(); ++row)
            if (lstFemales->item(row)->data(Qt::UserRole).toString() == id) return true;
        return false;
    }
};

// One waiting-list entry. Stands in for frmAddWaiting: its fields, without
// the save that belongs to the sales part of the program.
class WaitingEntryWindow : public QWidget {
public:
    explicit WaitingEntryWindow(QWidget* parent) : QWidget(parent, Qt::Window)
    {
        setObjectName(QStringLiteral("frmAddWaiting"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(language::gl(QStringLiteral("Add Waiting Information")));
        txtOffpringName = new QLineEdit(this);
        txtOffpringName->setObjectName(QStringLiteral("txtOffpringName"));
        picFather = new nameChooser(this);
        picFather->setObjectName(QStringLiteral("picFather"));
        picFather->findSex = QStringLiteral("male");
        picMother = new nameChooser(this);
        picMother->setObjectName(QStringLiteral("picMother"));
        picMother->findSex = QStringLiteral("female");
        txtDateDue = new QLineEdit(this);
        txtDateDue->setObjectName(QStringLiteral("txtDateDue"));
        auto* form = new QFormLayout(this);
        form->addRow(language::gl(QStringLiteral("Name")), txtOffpringName);
        form->addRow(language::gl(QStringLiteral("Father")), picFather);
        form->addRow(language::gl(QStringLiteral("Mother")), picMother);
        form->addRow(language::gl(QStringLiteral("Date Due")), txtDateDue);
    }

    QLineEdit* txtOffpringName = nullptr;
    nameChooser* picFather = nullptr;
    nameChooser* picMother = nullptr;
    QLineEdit* txtDateDue = nullptr;
};

// Setting a chooser's id shows that animal's title name beside it.
void chooseParent(nameChooser* chooser, const QString& id)
{
    chooser->setChosen(id.isEmpty() ? QString() : dataConnect::getName(id, QStringLiteral("titleName")), id);
}

// The export window: which records to export, their preview, and the CSV
// file they go to. Stands in for frmExport until the export part comes.
class ExportWindow : public QWidget {
public:
    enum Records { CurrentRecord = 0, CurrentAndAncestors = 1, SearchList = 2, AllRecords = 3 };

    explicit ExportWindow(QWidget* parent) : QWidget(parent, Qt::Window)
    {
        setObjectName(QStringLiteral("frmExport"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(language::gl(QStringLiteral("Export")));
        auto* layout = new QVBoxLayout(this);
        optExportGroup = new QButtonGroup(this);
        const std::array<const char*, 4> captions = {"Current Record Only", "Current Record and Ancestors",
                                                     "Search List Contents", "All records"};
        for (int member = 0; member < static_cast<int>(captions.size()); ++member) {
            auto* option = new QRadioButton(language::gl(QString::fromLatin1(captions[member])), this);
            option->setObjectName(QStringLiteral("optExport"));
            option->setProperty("index", member);
            optExportGroup->addButton(option, member);
            optExport.push_back(option);
            layout->addWidget(option);
        }
        // Also when code sets a member, as the records to export follow it.
        connect(optExportGroup, &QButtonGroup::idToggled, this, [this](int member, bool on) {
            if (on) chooseRecords(member);
        });
        lstPreview = new QListWidget(this);
        lstPreview->setObjectName(QStringLiteral("lstPreview"));
        layout->addWidget(lstPreview);
        auto* fileRow = new QHBoxLayout;
        txtFileName = new QLineEdit(language::gl(QStringLiteral("Export")), this);
        txtFileName->setObjectName(QStringLiteral("txtFileName"));
        btnExport = new QPushButton(language::gl(QStringLiteral("Export to CSV format")), this);
        btnExport->setObjectName(QStringLiteral("btnExport"));
        fileRow->addWidget(txtFileName);
        fileRow->addWidget(btnExport);
        layout->addLayout(fileRow);
        lblSaved = new QLabel(this);
        lblSaved->setObjectName(QStringLiteral("lblSaved"));
        lblSaved->setTextFormat(Qt::PlainText);
        layout->addWidget(lblSaved);
        connect(btnExport, &QPushButton::clicked, this, [this] { exportCSV(); });
        resize(420, 440);
    }

    // Chooses the records and refreshes the preview, also when the member was
    // chosen already: the list may have changed since.
    void chooseRecords(int member)
    {
        choice_ = member;
        {
            const QSignalBlocker blocker(optExportGroup);
            if (QAbstractButton* option = optExportGroup->button(member)) option->setChecked(true);
        }
        ids_ = recordsFor(member);
        const QHash<QString, QString> names = titleNames();
        lstPreview->clear();
        for (const QString& id : ids_) {
            auto* row = new QListWidgetItem(names.value(id), lstPreview);
            row->setData(Qt::UserRole, id);
        }
    }

    int choice() const { return choice_; }

    std::vector<QRadioButton*> optExport;
    QButtonGroup* optExportGroup = nullptr;
    QListWidget* lstPreview = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* btnExport = nullptr;
    QLabel* lblSaved = nullptr;

private:
    static QStringList recordsFor(int member)
    {
        QStringList ids;
        const QString current = publicVar.A ? publicVar.A->id : QString();
        switch (member) {
        case CurrentRecord:
            if (!current.isEmpty()) ids << current;
            break;
        case CurrentAndAncestors:
            // Breadth first; an animal met twice (or a loop in the data) is listed once.
            if (!current.isEmpty()) ids << current;
            for (int next = 0; next < ids.size(); ++next) {
                for (const char* which : {"father", "mother"}) {
                    const QString parent = parentId(ids.at(next), QString::fromLatin1(which));
                    if (!parent.isEmpty() && !ids.contains(parent)) ids << parent;
                }
            }
            break;
        case SearchList:
            if (frmTree* main = frmTree::existing()) ids = listedIds(*main->lstSearch);
            break;
        default: {
            std::unique_ptr<RecordSet> rs = dataConnect::GetRecordset(QStringLiteral("SELECT id FROM tree ORDER BY id"));
            for (; rs && !rs->eof(); rs->moveNext())
                ids << dataConnect::GetFieldString(rs.get(), QStringLiteral("id"), true);
            break;
        }
        }
        return ids;
    }

    // The file goes into the export folder, under the cleaned name the user
    // typed; the whole file is written or none of it.
    void exportCSV()
    {
        const QString folderPath = publicVar.exportFolder.isEmpty() ? publicVar.VelmoranFolder : publicVar.exportFolder;
        QDir folder(folderPath);
        if (folderPath.isEmpty() || !folder.mkpath(QStringLiteral("."))) {
            messages::msgBox(language::gl(QStringLiteral("Cannot write the file")));
            return;
        }
        const QString path = folder.absoluteFilePath(csvFileName(txtFileName->text()));
        const QString canonicalFolder = QFileInfo(folder.absolutePath()).canonicalFilePath();
        if (QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath() != canonicalFolder) {
            messages::msgBox(language::gl(QStringLiteral("Cannot write the file")));
            return;
        }
        const auto quoted = [](const QString& cell) { return QLatin1Char('"') + mysystem::clean(cell) + QLatin1Char('"'); };
        QString text = quoted(QStringLiteral("Id")) + QLatin1Char(',') + quoted(language::gl(QStringLiteral("Name"))) +
                       QLatin1Char('\n');
        const QHash<QString, QString> names = titleNames();
        for (const QString& id : ids_) text += quoted(id) + QLatin1Char(',') + quoted(names.value(id)) + QLatin1Char('\n');

        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
            messages::msgBox(language::gl(QStringLiteral("Cannot write the file")) + QStringLiteral(" - ") +
                             file.errorString());
            return;
        }
        lblSaved->setText(QDir::toNativeSeparators(path));
    }

    // The program's file-name cleaning, without leading dots, which would
    // hide the file.
    static QString csvFileName(const QString& typed)
    {
        QString name = mysystem::formatFileName(typed);
        while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
        if (name.isEmpty()) name = QStringLiteral("_");
        return name + QStringLiteral(".csv");
    }

    int choice_ = -1;
    QStringList ids_;
};

QPointer<BulkMatingWindow> bulkMatingWindow;
QPointer<WaitingEntryWindow> waitingEntryWindow;
QPointer<ExportWindow> exportWindow;

// The topmost selected animal serves as the model of the offspring a buyer
// waits for: its parents are the planned parents, its birth date the due date.
void addToWaitingList(const RecordList& list)
{
    const QStringList ids = selectedIds(list);
    if (ids.isEmpty()) return;
    const QString id = ids.first();
    publicVar.editmode = false;
    WaitingEntryWindow* window = sharedWindow(waitingEntryWindow);
    mysystem::centreMe(window, false);
    window->txtOffpringName->setText(dataConnect::getName(id, QStringLiteral("titleName")));
    chooseParent(window->picFather, parentId(id, QStringLiteral("father")));
    chooseParent(window->picMother, parentId(id, QStringLiteral("mother")));
    window->txtDateDue->setText(mysystem::cShortDate(dataConnect::GetDob(id)));
}

// ---- Printing the names ----

// Prints the title name of every row's animal under the title, on landscape
// paper chosen in the printer dialog; a cancelled dialog prints nothing.
// Stands in for the list printer of the reports part.
void printNamesOfList(RecordList* list, int firstColumn, const QString& title, int width)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, mysystem::mainWindow());
    if (dialog.exec() != QDialog::Accepted) return;

    const QHash<QString, QString> names = titleNames();
    const QStringList ids = listedIds(*list);
    const QStringList headings = list->headings();
    const QList<int> widths = list->actualColumnWidths();
    const int listWidth = width > 0 ? width : std::max(1, list->width());

    QPainter painter(&printer);
    QFont font = painter.font();
    font.setPointSize(10);
    const QRect page = painter.viewport();
    const double scale = static_cast<double>(page.width()) / listWidth;

    // The columns that print, with their place on the paper.
    struct Column {
        int index;
        int left;
        int width;
    };
    std::vector<Column> columns;
    int left = 0;
    for (int column = firstColumn; column < widths.size(); ++column) {
        if (widths.at(column) == 0) continue;
        const int columnWidth = static_cast<int>(widths.at(column) * scale);
        columns.push_back({column, left, columnWidth});
        left += columnWidth;
    }

    const auto header = [&](int& y) {
        QFont bold = font;
        bold.setBold(true);
        painter.setFont(bold);
        const int line = painter.fontMetrics().height();
        painter.drawText(QRect(0, y, page.width(), line), Qt::AlignLeft, title);
        y += line;
        for (const Column& column : columns)
            painter.drawText(QRect(column.left, y, column.width, line), Qt::AlignLeft, headings.value(column.index));
        y += line;
        painter.drawLine(0, y, page.width(), y);
        y += line / 2;
        painter.setFont(font);
    };

    int y = 0;
    header(y);
    const int line = painter.fontMetrics().height();
    for (const QString& id : ids) {
        if (y + line > page.height()) {
            printer.newPage();
            y = 0;
            header(y);
        }
        for (const Column& column : columns)
            painter.drawText(QRect(column.left, y, column.width, line), Qt::AlignLeft, names.value(id));
        y += line;
    }
}

frmTree::ListPrinter& listPrinter()
{
    static frmTree::ListPrinter printer;
    return printer;
}

// The context menu's items, in order, shown as they stand.
const std::array<const char*, 6> contextItems = {"Edit",         "Delete",           "Duplicate",
                                                 "Create Group", "Add Bulk Matings", "Add To Waiting List"};

} // namespace

frmTree::ListPrinter frmTree::setListPrinter(ListPrinter printer)
{
    return std::exchange(listPrinter(), std::move(printer));
}

// ---- Context menu ----

bool frmTree::lstSearch_ConstructContextualMenu(QMenu* base, int, int)
{
    try {
        for (const char* item : contextItems) base->addAction(QString::fromLatin1(item));
        return true;
    } catch (const std::exception&) {
        // No half-built menu is shown.
        base->clear();
        return false;
    }
}

bool frmTree::lstSearch_ContextualMenuAction(QAction* hitItem)
{
    try {
        const QString chosen = hitItem ? hitItem->text() : QString();
        const auto is = [&chosen](const char* item) {
            return chosen.compare(QLatin1String(item), Qt::CaseInsensitive) == 0;
        };
        if (is("Edit")) {
            editRecords();
        } else if (is("Delete")) {
            if (databaseOpen())
                deleteBulkRecords();
            else
                askForDatabase();
        } else if (is("Duplicate")) {
            if (databaseOpen())
                duplicateAnimal(publicVar.A ? publicVar.A->id : QString());
            else
                askForDatabase();
        } else if (is("Create Group")) {
            lists::createGroup(lstSearch->selectionModel(), true);
        } else if (is("Add Bulk Matings")) {
            sharedWindow(bulkMatingWindow)->fillBulkMatingList(selectedIds(*lstSearch));
        } else if (is("Add To Waiting List")) {
            addToWaitingList(*lstSearch);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- Bulk delete ----

void frmTree::deleteBulkRecords()
{
    try {
        const QStringList ids = selectedIds(*lstSearch);
        if (ids.isEmpty()) {
            messages::msgBox(
                language::gl(QStringLiteral("Please select one or more records from the Search list to delete")));
            return;
        }
        // One animal is asked about by name; several are asked about once.
        bool ask = true;
        if (ids.size() > 1) {
            const QString question = language::gl(QStringLiteral("Are you sure you want to permanently delete")) +
                                     QLatin1Char(' ') + QString::number(ids.size()) + QLatin1Char(' ') +
                                     language::gl(QStringLiteral("records from your database")) + QLatin1Char('?');
            if (messages::askYesNo(question, QStringLiteral("Delete Bulk Record?"), messages::Icon::Question) !=
                messages::Answer::Yes)
                return;
            ask = false;
        }

        QStringList deleted;
        for (const QString& id : ids)
            if (deleteAnimal(id, ask)) deleted << id;
        if (!deleted.isEmpty()) treeChanged = true;
        if (!ask && deleted.size() != 1)
            messages::msgBox(QString::number(deleted.size()) + QLatin1Char(' ') +
                             language::gl(QStringLiteral("records deleted")));

        if (chkRecent->isChecked())
            loadRecentList();
        else
            searchCharacter();

        // A deleted current animal is no longer shown: the sections show no animal.
        if (publicVar.A && !publicVar.A->id.isEmpty() && deleted.contains(publicVar.A->id)) {
            publicVar.A = std::make_shared<Animal>();
            lblSubjectAnimal->clear();
            refreshTab();
        }
    } catch (const std::exception&) {
        // What was deleted stays deleted; the list is left as it was.
    }
}

// ---- Print and export of the list ----

bool frmTree::cmdPrintList_MouseDown(int, int)
{
    return true;
}

// The title restates the filter the list was filled with.
void frmTree::cmdPrintList_MouseUp(int, int)
{
    try {
        const QChar blank(QLatin1Char(' '));
        QString title = language::gl(QStringLiteral("List of names where")) + blank + cboSearch->currentText() +
                        blank + language::gl(QStringLiteral("is")) + blank + cboBreed->currentText();
        if (!cboSearch2->currentText().isEmpty()) {
            static const std::array<const char*, 3> comparisons = {"is", "contains", "is not"};
            const int option = std::clamp(checkSearchOption(), 0, 2);
            title += blank + language::gl(QStringLiteral("and")) + blank + cboSearch2->currentText() + blank +
                     language::gl(QString::fromLatin1(comparisons[static_cast<size_t>(option)])) + blank +
                     cboBreed2->currentText();
        }
        if (listPrinter())
            listPrinter()(lstSearch, 0, title, 0);
        else
            printNamesOfList(lstSearch, 0, title, 0);
    } catch (const std::exception&) {
    }
}

bool frmTree::cmdExportSearch_MouseDown(int, int)
{
    return true;
}

void frmTree::cmdExportSearch_MouseUp(int, int)
{
    try {
        ExportWindow* window = sharedWindow(exportWindow);
        mysystem::centreMe(window, false);
        window->chooseRecords(ExportWindow::SearchList);
    } catch (const std::exception&) {
    }
}
