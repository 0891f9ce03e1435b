#include "windows/frmexport.h"

#include "base/atomicfile.h"
#include "base/childpath.h"
#include "base/csv.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_files.h"
#include "data/animal.h"
#include "data/animalrelations.h"
#include "data/lists/allanimals.h"
#include "data/publicvar.h"
#include "widgets/windowplacement.h"
#include "windows/searchlistsource.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <memory>

namespace {

// The program's file-name cleaning, without leading dots, which would hide the file.
QString csvFileName(const QString& typed)
{
    QString name = mysystem::formatFileName(typed);
    while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
    if (name.isEmpty()) name = QStringLiteral("_");
    return name + QStringLiteral(".csv");
}

// The current animal and its ancestors, breadth first; an animal met twice
// (or a loop in the data) is listed once.
QStringList currentAndAncestors()
{
    QStringList ids;
    const QString current = publicVar.A ? publicVar.A->id : QString();
    if (!current.isEmpty()) ids << current;
    for (int next = 0; next < ids.size(); ++next) {
        for (const char* which : {"father", "mother"}) {
            const QString parent = animalrelations::parentId(ids.at(next), QString::fromLatin1(which));
            if (!parent.isEmpty() && !ids.contains(parent)) ids << parent;
        }
    }
    return ids;
}

QStringList allAnimals()
{
    return publicVar.db ? lists::allAnimalIds(*publicVar.db) : QStringList();
}

// The search list's animals, top to bottom; none without a main window.
QStringList searchListIds()
{
    const auto* source = dynamic_cast<const SearchListSource*>(mysystem::mainWindow());
    return source ? source->searchListIds() : QStringList();
}

} // namespace

frmExport* frmExport::shared()
{
    static QPointer<frmExport> instance;
    if (!instance) instance = new frmExport(mysystem::mainWindow());
    return instance;
}

frmExport::frmExport(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmExport"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(language::gl(QStringLiteral("Export")));
    auto* layout = new QVBoxLayout(this);
    addRecordOptions(layout);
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

void frmExport::addRecordOptions(QVBoxLayout* layout)
{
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
}

void frmExport::chooseRecords(int member)
{
    choice_ = member;
    {
        const QSignalBlocker blocker(optExportGroup);
        if (QAbstractButton* option = optExportGroup->button(member)) option->setChecked(true);
    }
    ids_ = recordsFor(member);
    const QHash<QString, QString> names = animalrelations::titleNames();
    lstPreview->clear();
    for (const QString& id : ids_) {
        auto* row = new QListWidgetItem(names.value(id), lstPreview);
        row->setData(Qt::UserRole, id);
    }
}

QStringList frmExport::recordsFor(int member) const
{
    switch (member) {
    case CurrentRecord: {
        const QString current = publicVar.A ? publicVar.A->id : QString();
        return current.isEmpty() ? QStringList() : QStringList{current};
    }
    case CurrentAndAncestors:
        return currentAndAncestors();
    case SearchList:
        return searchListIds();
    default:
        return allAnimals();
    }
}

// The file goes into the export folder, under the cleaned name the user
// typed; the whole file is written or none of it.
void frmExport::exportCSV()
{
    const QString folderPath = publicVar.exportFolder.isEmpty() ? publicVar.VelmoranFolder : publicVar.exportFolder;
    QDir folder(folderPath);
    if (folderPath.isEmpty() || !folder.mkpath(QStringLiteral("."))) {
        messages::msgBox(language::gl(QStringLiteral("Cannot write the file")));
        return;
    }
    const QString path = folder.absoluteFilePath(csvFileName(txtFileName->text()));
    if (!liesInside(folder.absolutePath(), path)) {
        messages::msgBox(language::gl(QStringLiteral("Cannot write the file")));
        return;
    }
    csv::Writer rows;
    bool complete = rows.writeRow({QStringLiteral("Id"), language::gl(QStringLiteral("Name"))});
    const QHash<QString, QString> names = animalrelations::titleNames();
    for (const QString& id : ids_) complete = complete && rows.writeRow({id, names.value(id)});
    const atomicFile::WriteResult written =
        complete ? atomicFile::writeFile(path, rows.bytes()) : atomicFile::WriteResult::failure(rows.errorString());
    if (!written) {
        messages::msgBox(language::gl(QStringLiteral("Cannot write the file")) + QStringLiteral(" - ") + written.error);
        return;
    }
    lblSaved->setText(QDir::toNativeSeparators(path));
}
