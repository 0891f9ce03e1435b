// Column headings, widths and option lists of the window's lists.
#include "windows/mainwindow/frmtree.h"

#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/breedingsection.h"
#include "windows/mainwindow/financesection.h"
#include "windows/mainwindow/healthsection.h"
#include "windows/mainwindow/listheadings.h"
#include "windows/mainwindow/openpage.h"
#include "windows/mainwindow/optionrows.h"
#include "windows/mainwindow/searchpane.h"

#include "data/db/errorlog.h"
#include "data/animals/animal.h"
#include "data/lists/columnwidths.h"
#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/controls/recordlist.h"

#include <QDate>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <array>
#include <optional>

namespace {

using listheadings::Columns;

constexpr int storedWidthListCount = 19;

void assignHeadings(RecordList* list, const Columns& columns)
{
    QStringList headings;
    for (const listheadings::Column& column : columns) headings << column.shown;
    list->setHeadings(headings);
}

listheadings::SpeciesWords speciesWords(const User& settings)
{
    return {settings.weightMeasure, settings.father, settings.mother, settings.male, settings.female};
}

bool isEggLayer(const User& settings)
{
    return settings.egglayer.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

// One stored width: the leading number of the entry, its fraction dropped;
// anything else (or a negative number) gives 0.
int storedWidth(const QString& entry)
{
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*[-+]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const QRegularExpressionMatch match = leadingNumber.match(entry);
    if (!match.hasMatch()) return 0;
    const double value = match.captured(0).trimmed().toDouble();
    return value > 0 ? static_cast<int>(value) : 0;
}

} // namespace

// ---- Headings ----

void frmTree::setColumnHeaders()
{
    if (!herd_) return;
    const User& settings = herd_->user();
    const listheadings::SpeciesWords words = speciesWords(settings);
    assignHeadings(healthSection().lstWeight, listheadings::weight(words));
    assignHeadings(healthSection().lstReminders, listheadings::reminders());
    assignHeadings(animalSection().lstJournal, listheadings::journal());
    assignHeadings(healthSection().lstDiet, listheadings::diet());
    const QString hint = listheadings::multiSelectHint();
    healthSection().lstReminders->setToolTip(hint);
    healthSection().lstWeight->setToolTip(hint);
    assignHeadings(animalSection().lstShows, listheadings::shows());
    assignHeadings(financeSection().lstExpenditure, listheadings::expenditure());
    assignHeadings(animalSection().lstDocuments, listheadings::documents());
    assignHeadings(financeSection().lstProduce, listheadings::produce());
    assignHeadings(breedingSection().lstLitters, listheadings::litters(words));
    assignHeadings(breedingSection().lstHeat, listheadings::heat(words));
    financeSection().setParentWordHeadings();

    RecordList* matings = breedingSection().lstMating;
    const bool eventNamed = !settings.customEventName.isEmpty();
    const int eventColumn = 18;
    QStringList widths(matings->columnCount(), QString());
    widths[eventColumn] = eventNamed ? QStringLiteral("175") : QStringLiteral("0");
    matings->setColumnWidthsText(widths.join(QLatin1Char(',')));
    const QString eventHeading = eventNamed ? settings.customEventName : QStringLiteral(" ");
    assignHeadings(matings, listheadings::matings(words, isEggLayer(settings), eventHeading));
    if (isEggLayer(settings)) breedingSection().hideHatchColumns();
}

// ---- Stored widths ----

namespace {

// The lists whose widths the stored value holds, in its order.
std::array<RecordList*, storedWidthListCount> storedWidthLists(const frmTree& window)
{
    return {window.animalSection().lstDocuments,     window.animalSection().lstJournal,
            window.animalSection().lstShows,         window.searchPane().lstSearch,
            window.openPage().lstRecentFiles,        window.healthSection().lstDiet,
            window.healthSection().lstReminders,     window.healthSection().lstWeight,
            window.financeSection().lstSold,         window.financeSection().lstProduce,
            window.financeSection().lstExpenditure,  window.financeSection().lstForSale,
            window.financeSection().lstPurchases,    window.financeSection().lstWaiting,
            window.breedingSection().lstLitters,     window.breedingSection().lstLitterMate,
            window.breedingSection().lstMate,        window.breedingSection().lstHeat,
            window.breedingSection().lstMating};
}

// The heading table of a list whose headings follow the settings; none for
// the lists that keep their layout headings.
std::optional<Columns> headingTableOf(const frmTree& window, const RecordList* list)
{
    const listheadings::SpeciesWords noWords;
    if (list == window.animalSection().lstJournal) return listheadings::journal();
    if (list == window.animalSection().lstShows) return listheadings::shows();
    if (list == window.animalSection().lstDocuments) return listheadings::documents();
    if (list == window.healthSection().lstReminders) return listheadings::reminders();
    if (list == window.healthSection().lstDiet) return listheadings::diet();
    if (list == window.healthSection().lstWeight) return listheadings::weight(noWords);
    if (list == window.financeSection().lstProduce) return listheadings::produce();
    if (list == window.financeSection().lstExpenditure) return listheadings::expenditure();
    if (list == window.breedingSection().lstLitters) return listheadings::litters(noWords);
    if (list == window.breedingSection().lstHeat) return listheadings::heat(noWords);
    if (list == window.breedingSection().lstMating) return listheadings::matings(noWords, false, QString());
    return std::nullopt;
}

// Which columns of a list are its hidden key columns. They are found by
// their untranslated key headings, never by the shown text, so a heading
// such as "Paid" keeps its width whatever the language.
std::vector<bool> keyColumnsOf(const frmTree& window, const RecordList* list)
{
    std::vector<bool> keys(static_cast<size_t>(list->columnCount()), false);
    if (const std::optional<Columns> table = headingTableOf(window, list)) {
        for (size_t column = 0; column < keys.size() && column < table->size(); ++column)
            keys[column] = (*table)[column].key;
        return keys;
    }
    const QStringList headings = list->headings();
    for (size_t column = 0; column < keys.size() && column < static_cast<size_t>(headings.size()); ++column)
        keys[column] = listheadings::isKeyHeading(headings.at(static_cast<int>(column)));
    return keys;
}

QString storedWidthsText(const Herd* herd)
{
    return herd ? lists::columnWidths::stored(herd->connection()) : QString();
}

} // namespace

QString frmTree::getColumnWidths() const
{
    QString widths;
    for (const RecordList* list : storedWidthLists(*this)) widths += list->actualColumnWidthsText();
    return widths;
}

void frmTree::AssignColumnWidths(const QString& widths)
{
    QString remaining = (widths.isEmpty() ? storedWidthsText(herd_.get()) : widths).trimmed();
    if (remaining.isEmpty()) return;
    for (RecordList* list : storedWidthLists(*this)) {
        const std::vector<bool> keys = keyColumnsOf(*this, list);
        QStringList applied;
        for (const bool key : keys) {
            // Every column uses up one entry, the key columns too; once the
            // entries run out the further columns are hidden.
            const qsizetype comma = remaining.indexOf(QLatin1Char(','));
            const QString entry = comma < 0 ? remaining : remaining.left(comma);
            remaining = comma < 0 ? QString() : remaining.mid(comma + 1);
            applied << QString::number(key ? 0 : storedWidth(entry));
        }
        list->setColumnWidthsText(applied.join(QLatin1Char(',')));
    }
}

// Storing the widths is a courtesy of closing: a failure here is not worth
// holding up the close for, so it goes to the error log only.
void frmTree::saveColumnWidths()
{
    // A read-only herd keeps the widths it holds.
    if (!herd_ || !herd_->connection().isOpen() || herd_->connection().readOnly()) return;
    QString error;
    if (!lists::columnWidths::store(herd_->connection(), getColumnWidths(), error))
        Error::writeErrorLog(QStringLiteral("frmTree.saveColumnWidths"), error);
}

void frmTree::DeleteColumnWidths()
{
    if (!herd_ || !herd_->connection().isOpen()) return;
    // The table holds nothing but the widths; the next close stores them anew.
    QString error;
    if (!lists::columnWidths::forget(herd_->connection(), error))
        Error::writeErrorLog(QStringLiteral("frmTree.DeleteColumnWidths"), error);
}

void frmTree::applyStoredColumnWidths()
{
    AssignColumnWidths(QString());
}

void frmTree::resetColumnWidths()
{
    DeleteColumnWidths();
    AssignColumnWidths(defaultColumnWidths);
    if (herd_ && isEggLayer(herd_->user())) breedingSection().hideHatchColumns();
}

// ---- Option and year combos ----

void frmTree::cboLoadOptions(QComboBox* combo)
{
    combo->clear();
    const Animal* animal = publicVar.A.get();
    combo->addItems(optionrows::forCombo(combo->objectName(), animal ? animal->name : QString(),
                                         animal ? animal->titleName : QString()));
    // The first row added is chosen by the box itself; the loader chooses.
    combo->setCurrentIndex(-1);
}

void frmTree::loadOptionRows(QComboBox* combo, int row)
{
    const ListFillHold hold(*this);
    cboLoadOptions(combo);
    combo->setCurrentIndex(row);
}

void frmTree::cboLoadYears(QComboBox* combo, qint64 extra)
{
    const int thisYear = QDate::currentDate().year();
    combo->clear();
    combo->addItems(optionrows::years(thisYear, static_cast<int>(extra)));
    combo->setCurrentText(QString::number(thisYear));
}

void frmTree::refreshYearCombo(QComboBox* combo, qint64 extra)
{
    const QString chosen = combo->currentText();
    {
        // The refill itself is no choice of the user's: the list stays.
        const QSignalBlocker quiet(combo);
        cboLoadYears(combo, extra);
        if (combo->findText(chosen) >= 0) combo->setCurrentText(chosen);
    }
}

// Each year combo is filled once now and again whenever its list opens,
// keeping the year chosen; the later years offered follow the list.
void frmTree::wireYearCombos()
{
    struct YearCombo {
        ComboBox* combo;
        qint64 extra;
    };
    const std::array<YearCombo, 10> yearCombos = {{
        {animalSection().cboYearJournal, 0},
        {animalSection().cboYearShow, 0},
        {healthSection().cboYearVaccination, 10},
        {healthSection().cboYearWeight, 10},
        {breedingSection().cboYearBreed, 0},
        {financeSection().cboYearPurchased, 0},
        {financeSection().cboYearSold, 0},
        {financeSection().cboYearProduce, 0},
        {financeSection().cboYearExpend, 1},
        {financeSection().cboYearWaiting, 0},
    }};
    for (const YearCombo& year : yearCombos) {
        refreshYearCombo(year.combo, year.extra);
        connect(year.combo, &ComboBox::mouseDown, this,
                [this, year](int, int) { refreshYearCombo(year.combo, year.extra); });
    }
}
