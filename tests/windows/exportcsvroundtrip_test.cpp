// The export window's CSV file of all records read back through the import
// window's CSV import into an empty herd: every animal comes back with every
// field the list offers, under the same headings.
#include "windows/mainwindow/mainwindowfixture.h"
#include "data/db/database.h"
#include "data/herd/herd.h"

#include "base/csv.h"
#include "data/db/user.h"
#include "engine/exchange/csvgrid.h"
#include "engine/exchange/csvheadings.h"
#include "support/insertrow.h"
#include "support/scriptedchooser.h"
#include "support/scriptedmessages.h"
#include "support/urlcatcher.h"
#include "support/waitfor.h"
#include "windows/frmexport.h"
#include "windows/import/frmimport.h"

#include <QBuffer>
#include <QFile>
#include <QMenuBar>
#include <QTest>

#include <map>

namespace {

using Columns = std::vector<std::pair<QString, QString>>;

// Every field of the record window filled; the flags as it stores them.
Columns everyField(const char* name, bool on)
{
    const QString n = QString::fromLatin1(name);
    const QString yes = on ? QStringLiteral("True") : QStringLiteral("False");
    const std::vector<std::pair<const char*, QString>> fields{
        {"name", n},
        {"prefix", QStringLiteral("Ch")},
        {"suffix", n + QStringLiteral(" Jr")},
        {"colour", QStringLiteral("Black")},
        {"breed", QStringLiteral("Lab")},
        {"dob", QStringLiteral("2021-05-02")},
        {"notes", n + QStringLiteral("`s calm temperament")},
        {"cage", QStringLiteral("C4")},
        {"tag", QStringLiteral("R-") + n},
        {"deceased", yes},
        {"dateDeceased", on ? QStringLiteral("2024-01-02") : QString()},
        {"deceasedReason", on ? QStringLiteral("Old age") : QString()},
        {"health", QStringLiteral("Wormed")},
        {"journal", QStringLiteral("Shown twice")},
        {"callname", QStringLiteral("Bee")},
        {"microchip", QStringLiteral("985000") + n},
        {"sold", yes},
        {"datesold", on ? QStringLiteral("2023-03-04") : QString()},
        {"breeder", yes},
        {"owner", on ? QStringLiteral("False") : QStringLiteral("True")},
        {"coi", QStringLiteral("0.125")},
        {"BoughtFrom", QStringLiteral("Ann")},
        {"DateBought", QStringLiteral("2020-01-01")},
        {"purchasePrice", QStringLiteral("120")},
        {"leased", yes},
        {"retired", on ? QStringLiteral("False") : QStringLiteral("True")},
        {"grouped", QStringLiteral("Show,Pets")},
        {"neutered", yes},
        {"forSale", yes},
        {"birthEstimate", yes},
        // As the record window stores it: the four stage lengths joined by ".".
        {"cycle", on ? QStringLiteral("3.2.14.5") : QStringLiteral("...")},
    };
    Columns columns;
    for (const auto& [column, value] : fields) columns.emplace_back(QString::fromLatin1(column), value);
    for (int field = 1; field <= 15; ++field)
        columns.emplace_back(QStringLiteral("customField%1").arg(field), QStringLiteral("%1 value %2").arg(n).arg(field));
    return columns;
}

class ExportCsvRoundTrip : public MainWindowFixture {
protected:
    // The open file and its settings record, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    User& herdSettings() const { return window->openHerd()->user(); }

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        publicVar.exportFolder = folder.filePath(QStringLiteral("data/Export"));
        QDir().mkpath(publicVar.exportFolder);
    }
    void TearDown() override
    {
        if (frmImport* importer = frmImport::openWindow()) importer->close();
        if (frmExport* exporter = frmExport::openWindow()) exporter->close();
        MainWindowFixture::TearDown();
    }

    // The herd's custom fields named as the import names them (words capitalised).
    void nameCustomFields() const
    {
        User& user = herdSettings();
        QString* names[] = {&user.customName1,  &user.customName2,  &user.customName3,  &user.customName4,
                            &user.customName5,  &user.customName6,  &user.customName7,  &user.customName8,
                            &user.customName9,  &user.customName10, &user.customName11, &user.customName12,
                            &user.customName13, &user.customName14, &user.customName15};
        for (int n = 0; n < 15; ++n) *names[n] = QStringLiteral("Trait %1").arg(QChar(u'A' + n));
    }
    QString addContact(const QString& stored)
    {
        return insertRow(herdConnection(), QStringLiteral("contacts"), Columns{{QStringLiteral("name"), stored}});
    }
    QString addAnimal(const QString& id, Columns columns)
    {
        columns.insert(columns.begin(), {QStringLiteral("id"), id});
        return insertRow(herdConnection(), QStringLiteral("tree"), columns);
    }

    frmExport* exportWindowWithAllRecords()
    {
        window->menuBar()->findChild<QAction*>(QStringLiteral("mnuExport"))->trigger();
        frmExport* exporter = frmExport::openWindow();
        EXPECT_NE(exporter, nullptr);
        if (!exporter) return nullptr;
        QRadioButton* all = exporter->optExport.at(frmExport::AllRecords);
        QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(6, all->height() / 2));
        EXPECT_TRUE(testwait::until([exporter] { return !exporter->filling(); }, "all records listed"));
        return exporter;
    }
    // The list written by the window's CSV button, as rows of fields.
    std::vector<QStringList> exportAll(const QString& name)
    {
        frmExport* exporter = exportWindowWithAllRecords();
        if (!exporter) return {};
        const QString target = QDir(publicVar.exportFolder).filePath(name);
        const ScriptedChooser chooser([&](const QString&, const QString&, const QString&) { return target; });
        messages.answer(messages::Answer::Yes); // the whole list, none being selected
        QTest::mouseClick(exporter->cmdExport, Qt::LeftButton);
        exporter->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QFile file(target + QStringLiteral(".csv"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return csv::parse(QString::fromUtf8(file.readAll()), QLatin1Char(','));
    }
    void importThroughWindow(const QString& path)
    {
        window->menuBar()->findChild<QAction*>(QStringLiteral("mnuImport"))->trigger();
        frmImport* importer = frmImport::openWindow();
        ASSERT_NE(importer, nullptr);
        importer->cboDelimiter->setCurrentText(QStringLiteral("Comma"));
        const ScriptedChooser chooser([path](const QString&, const QString&, const QString&) { return path; });
        QTest::mouseClick(importer->cmdOpenCSV, Qt::LeftButton);
        EXPECT_TRUE(importer->lblMessage->text().startsWith(QStringLiteral("Operation completed")))
            << importer->lblMessage->text().toStdString();
        importer->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ScriptedMessages messages;
    UrlCatcher desktop;
};

// Rows by their Name field, each as heading -> field.
std::map<QString, std::map<QString, QString>> byName(const std::vector<QStringList>& rows)
{
    std::map<QString, std::map<QString, QString>> animals;
    if (rows.empty()) return animals;
    const QStringList& headings = rows.front();
    for (size_t row = 1; row < rows.size(); ++row) {
        std::map<QString, QString> fields;
        for (qsizetype column = 0; column < headings.size(); ++column)
            fields[headings.at(column)] = rows.at(row).value(column);
        animals[fields[QStringLiteral("Name")]] = fields;
    }
    return animals;
}

// The herd's animals as stored, by name, each column as column -> value (a
// null as the empty text: every reader takes the two alike); the ids of
// parents and contacts as the names they stand for, the new herd giving its
// own. The program's own bookkeeping (the row's id, the day it was added, an
// import's note of the old id) is left out.
std::map<QString, std::map<QString, QString>> storedAnimals(db::Connection& connection)
{
    const auto nameOf = [&connection](const char* table, const QString& id) {
        db::Statement name =
            connection.prepare(QStringLiteral("SELECT name FROM %1 WHERE id = ?").arg(QLatin1String(table)));
        name.bindAll({id});
        return name.step() == db::Statement::Step::Row ? name.text(0) : QStringLiteral("no such row: ") + id;
    };
    std::map<QString, std::map<QString, QString>> animals;
    db::Statement rows = connection.prepare(QStringLiteral("SELECT * FROM tree"));
    while (rows.step() == db::Statement::Step::Row) {
        std::map<QString, QString> columns;
        for (int column = 0; column < rows.columnCount(); ++column) {
            const QString name = rows.columnName(column).toLower();
            if (name == QLatin1String("id") || name == QLatin1String("dateadded") || name == QLatin1String("oldid"))
                continue;
            QString value = rows.isNull(column) ? QString() : rows.text(column);
            if (!value.isEmpty()) {
                if (name == QLatin1String("fatherid") || name == QLatin1String("motherid")) value = nameOf("tree", value);
                if (name == QLatin1String("breederid") || name == QLatin1String("ownerid"))
                    value = nameOf("contacts", value);
            }
            columns[name] = value;
        }
        animals[columns[QStringLiteral("name")]] = columns;
    }
    return animals;
}

TEST_F(ExportCsvRoundTrip, AllRecordsComeBackWholeIntoAnEmptyHerd)
{
    nameCustomFields();
    const QString ann = addContact(QStringLiteral("Ann`s Farm"));
    const QString bob = addContact(QStringLiteral("Bob Smith"));
    // Ids far from those the empty herd gives, so that a stored old id shows.
    Columns rex = everyField("Rex", false);
    rex.insert(rex.end(), {{QStringLiteral("sex"), QStringLiteral("male")}, {QStringLiteral("breederId"), ann},
                           {QStringLiteral("ownerId"), bob}});
    Columns dot = everyField("Dot", true);
    dot.insert(dot.end(), {{QStringLiteral("sex"), QStringLiteral("female")}, {QStringLiteral("breederId"), bob}});
    const QString rexId = addAnimal(QStringLiteral("501"), rex);
    const QString dotId = addAnimal(QStringLiteral("502"), dot);
    Columns bella = everyField("Bella", true);
    // Born after her parents: a namesake born on the child's day is no parent.
    // Texts a spreadsheet would run as formulas come back as they were.
    const QString formula = QStringLiteral("=HYPERLINK(\"x.example\",\"Win\")");
    for (auto& [column, value] : bella) {
        if (column == QLatin1String("dob")) value = QStringLiteral("2022-06-03");
        if (column == QLatin1String("journal")) value = formula;
        if (column == QLatin1String("cage")) value = QStringLiteral("+C4");
        if (column == QLatin1String("customField1")) value = QStringLiteral("-2+3");
    }
    bella.insert(bella.end(), {{QStringLiteral("sex"), QStringLiteral("female")}, {QStringLiteral("fatherId"), rexId},
                               {QStringLiteral("motherId"), dotId}, {QStringLiteral("ps"), QStringLiteral("Rex")},
                               {QStringLiteral("pd"), QStringLiteral("Dot")}, {QStringLiteral("ownerId"), ann}});
    addAnimal(QStringLiteral("503"), bella);

    const auto storedBefore = storedAnimals(herdConnection());
    const std::vector<QStringList> original = exportAll(QStringLiteral("herd"));
    ASSERT_EQ(original.size(), 4u);
    EXPECT_EQ(byName(original).at(QStringLiteral("Bella")).at(QStringLiteral("Journal")), QLatin1Char('\'') + formula);

    // The empty herd knows the same contacts, under other ids.
    window->OpenFile(makeDatabase(QStringLiteral("Empty.qbx")), true);
    addContact(QStringLiteral("Carl"));
    addContact(QStringLiteral("Bob Smith"));
    addContact(QStringLiteral("Ann`s Farm"));
    importThroughWindow(QDir(publicVar.exportFolder).filePath(QStringLiteral("herd.csv")));
    const std::vector<QStringList> returned = exportAll(QStringLiteral("returned"));
    // The table itself holds what it held, column by column.
    const auto storedAfter = storedAnimals(herdConnection());
    ASSERT_EQ(storedAfter.size(), storedBefore.size());
    for (const auto& [name, columns] : storedBefore) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(storedAfter.count(name), 1u);
        for (const auto& [column, value] : columns) {
            SCOPED_TRACE(column.toStdString());
            EXPECT_EQ(storedAfter.at(name).at(column), value);
        }
    }

    ASSERT_EQ(returned.size(), original.size());
    EXPECT_EQ(returned.front(), original.front()) << "the same headings, custom fields included";
    const auto before = byName(original);
    const auto after = byName(returned);
    ASSERT_EQ(after.size(), 3u);
    for (const auto& [name, fields] : before) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(after.count(name), 1u);
        const std::map<QString, QString>& back = after.at(name);
        for (const auto& [heading, field] : fields) {
            SCOPED_TRACE(heading.toStdString());
            if (heading == QLatin1String("Id") || heading == QLatin1String("FatherId")
                || heading == QLatin1String("MotherId"))
                continue; // the new herd's own ids
            EXPECT_EQ(back.at(heading), field);
        }
        EXPECT_LT(back.at(QStringLiteral("Id")).toInt(), 501) << "the old herd's ids are not kept";
    }
    // The parents came back by the linking of names, to the new herd's animals.
    const auto& bellaBack = after.at(QStringLiteral("Bella"));
    EXPECT_EQ(bellaBack.at(QStringLiteral("FatherId")), after.at(QStringLiteral("Rex")).at(QStringLiteral("Id")));
    EXPECT_EQ(bellaBack.at(QStringLiteral("MotherId")), after.at(QStringLiteral("Dot")).at(QStringLiteral("Id")));
    // Only the export's question about the whole list, twice.
    EXPECT_EQ(messages.texts(), QStringList(2, QStringLiteral("You haven't selected any rows to export.\n"
                                                              "Do you want to export the whole list?")));
}

TEST_F(ExportCsvRoundTrip, TheListOffersEveryFieldUnderAHeadingTheImportReads)
{
    nameCustomFields();
    addAnimal(QStringLiteral("1"), everyField("Rex", true));
    frmExport* exporter = exportWindowWithAllRecords();
    ASSERT_NE(exporter, nullptr);
    const QStringList headings = exporter->lstExport->headings();
    const QList<int> widths = exporter->lstExport->actualColumnWidths();
    QStringList offered;
    for (qsizetype column = 0; column < headings.size(); ++column)
        if (widths.value(column) > 0) offered << headings.at(column);
    for (const char* heading : {"Group", "Journal", "Coi", "Cycle", "Sold", "Breeder", "Owner", "Leased", "Retired",
                                "For Sale", "Neutered", "Birth Estimate", "Breeder Contact", "Owner Contact"}) {
        SCOPED_TRACE(heading);
        EXPECT_EQ(offered.count(QString::fromLatin1(heading)), 1);
    }
    // The offered headings as an empty herd's import reads them: only the
    // custom fields' names become custom fields, and nothing is left over.
    QByteArray row = offered.join(QLatin1Char(',')).toUtf8() + "\n";
    QBuffer file(&row);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    CsvGrid grid;
    ASSERT_EQ(exchange::readIntoGrid(file, QLatin1Char(','), grid).end, exchange::CsvGridRead::End::Read);
    const exchange::CsvColumnMap map = exchange::scanHeadings(grid, {});
    QStringList newFields;
    for (const auto& [field, name] : map.newCustomNames) newFields << name;
    QStringList customNames;
    for (int n = 0; n < 15; ++n) customNames << QStringLiteral("trait %1").arg(QChar(u'a' + n));
    EXPECT_EQ(newFields, customNames);
    EXPECT_TRUE(map.unassigned.isEmpty());
    EXPECT_TRUE(messages.shown().empty());
}

} // namespace
