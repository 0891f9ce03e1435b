// The Animal section's Journal page: dated notes about the current animal or
// the whole herd, narrowed by period, year or animal and by a search text, and
// the full note of the clicked entry beside the list.
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/stoppedlist.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "data/animals/animal.h"
#include "data/animals/animalnames.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/lists/journal.h"
#include "widgets/publicvar.h"
#include "widgets/controls/recordrowsource.h"

#include <QHash>
#include <QSignalBlocker>
#include <QStringBuilder>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Columns of lstJournal.
constexpr int idColumn = 0;
constexpr int sortKeyColumn = 1;
constexpr int dateColumn = 2;

// Option rows of cboJournalOptions.
constexpr int lastYearOption = 0;
constexpr int yearOption = 1;
constexpr int animalOption = 2;

lists::journal::Filter filterFor(int option)
{
    switch (option) {
    case lastYearOption: return lists::journal::Filter::LastTwelveMonths;
    case yearOption: return lists::journal::Filter::Year;
    case animalOption: return lists::journal::Filter::Animal;
    default: return lists::journal::Filter::All;
    }
}

// One fill's entries in list order, written into cells as the list asks;
// the names of their animals are read as the rows are shown.
class JournalRowSource : public RecordRowSource {
public:
    // The names are read from `herd` while it stays open.
    JournalRowSource(lists::journal::Entries entries, db::SameOpening herd) : entries_(std::move(entries))
    {
        std::vector<std::optional<qint64>> animalOfRow;
        animalOfRow.reserve(static_cast<size_t>(entries_.size()));
        for (int row = 0; row < entries_.size(); ++row)
            animalOfRow.push_back(entries_.general(row) ? std::nullopt : entries_.animal(row));
        names_.emplace(std::move(animalOfRow), animalNames::Form::Title, std::move(herd));
    }

    int rowCount() const override { return entries_.size(); }
    bool waiting() const override { return names_->waiting(); }

    QStringList cells(int row) const override
    {
        const QString& date = entries_.date(row);
        const QString& time = entries_.time(row);
        const QString& sortPart = timeSortPart(time);
        return {QString::number(entries_.id(row)), sortPart.isEmpty() ? QString() : QString(date % sortPart),
                QString(shortDate(date) % QStringLiteral(" - ") % time),
                entries_.general(row) ? generalEntry_ : animalName(row), entries_.note(row)};
    }

private:
    // Empty when no animal has the stored id.
    QString animalName(int row) const
    {
        QString name = names_->nameOfRow(row);
        if (!names_->error().isEmpty() && !nameErrorLogged_) {
            Error::writeErrorLog(QStringLiteral("frmTree.FillJournalList"), names_->error());
            nameErrorLogged_ = true;
        }
        return name;
    }

    // Entries share their dates and times: each is turned into its texts once.
    const QString& shortDate(const QString& date) const
    {
        auto known = shortDates_.constFind(date);
        if (known == shortDates_.cend()) known = shortDates_.insert(date, mysystem::convSqlToShortDate(date));
        return *known;
    }
    // The time's part of the sort key: makeSqlDateTime(date, time) is the
    // date, a blank and this part, or nothing for a time without minutes.
    const QString& timeSortPart(const QString& time) const
    {
        auto known = timeSortParts_.constFind(time);
        if (known == timeSortParts_.cend())
            known = timeSortParts_.insert(time, mysystem::makeSqlDateTime(QString(), time));
        return *known;
    }

    lists::journal::Entries entries_;
    mutable std::optional<animalNames::NamesAsShown> names_;
    mutable QHash<QString, QString> shortDates_;
    mutable QHash<QString, QString> timeSortParts_;
    mutable bool nameErrorLogged_ = false;

    const QString generalEntry_ = QStringLiteral("* ") + language::gl(QStringLiteral("General Entry"));
};

} // namespace

void AnimalSection::connectJournalHandlers()
{
    // A press on "Date" sorts by the hidden date-and-time text beside it.
    lstJournal->setSortKeyColumn(dateColumn, sortKeyColumn);
    connect(cboJournalOptions, &QComboBox::currentIndexChanged, this, &AnimalSection::cboJournalOptions_Change);
    connect(cboYearJournal, &QComboBox::currentTextChanged, this, &AnimalSection::cboYearJournal_Change);
    // The main window refills the years as the list opens, keeping the year
    // chosen; passing over the combo changes nothing.
    connect(txtSearch, &QLineEdit::textChanged, this, &AnimalSection::txtSearch_TextChange);
    connect(lstJournal, &RecordList::cellClick, this, [this](int row, int, int, int) { lstJournal_CellClick(row); });
}

void AnimalSection::LoadJournal()
{
    {
        // One fill below, not one per change of the rows.
        const QSignalBlocker quiet(cboJournalOptions);
        links_.optionCombos.cboLoadOptions(cboJournalOptions);
        txtJournal->clear();
        const bool named = publicVar.A && !publicVar.A->name.isEmpty();
        cboJournalOptions->setCurrentIndex(named ? animalOption : lastYearOption);
    }
    fillJournalList(cboJournalOptions->currentIndex());
}

void AnimalSection::formatListJournal()
{
    lstJournal->clearRows();
    // Marked newest first while empty, so the first press on "Date" lists
    // oldest first without the fill reordering the query's rows.
    lstJournal->sortByColumn(sortKeyColumn, Qt::DescendingOrder);
    txtJournal->clear();
}

void AnimalSection::fillJournalList(int option)
{
    formatListJournal();
    cboYearJournal->setVisible(option == yearOption);
    const std::shared_ptr<Herd> herd = links_.host.openHerd();
    if (!herd || !herd->connection().isOpen()) return;
    lists::journal::Request request;
    request.filter = filterFor(option);
    request.animalId = publicVar.A ? publicVar.A->id : QString();
    request.searchText = txtSearch->text();
    request.yearText = cboYearJournal->currentText();
    request.now = journalClock();
    // The rows read later come from this herd, and from no other once it has closed.
    mainwindow::fillUnlessStopped(*lstJournal, [&] {
        return std::make_shared<JournalRowSource>(lists::journal::entries(herd->connection(), request),
                                                  db::SameOpening(herd->sharedConnection()));
    });
}

void AnimalSection::cboJournalOptions_Change()
{
    fillJournalList(cboJournalOptions->currentIndex());
}

void AnimalSection::cboYearJournal_Change()
{
    fillJournalList(cboJournalOptions->currentIndex());
}

void AnimalSection::txtSearch_TextChange()
{
    fillJournalList(cboJournalOptions->currentIndex());
}

void AnimalSection::lstJournal_CellClick(int row)
{
    links_.host.showAnimalRecordButtons(mainwindow::AnimalRecordButtons::JournalEntry);
    currentJournalId = lstJournal->cell(row, idColumn);
    const std::shared_ptr<Herd> herd = links_.host.openHerd();
    if (currentJournalId.isEmpty() || !herd || !herd->connection().isOpen()) return;
    // An entry without a note must not leave another entry's note on show.
    txtJournal->setPlainText(lists::journal::note(herd->connection(), currentJournalId));
}
