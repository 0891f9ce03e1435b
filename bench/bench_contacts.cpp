// The address book on a copy of the herd with 5,000 contacts added: a
// keystroke in the contacts window's search, opening the window, and a
// contact's Save with its id look-up.

#include "benchherd.h"

#include "data/lists/contactlist.h"
#include "data/records/contactsave.h"
#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "windows/contacts/frmcontacts.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLineEdit>

namespace {

constexpr int bookSize = 5000;

// Contacts with towns, categories and notes, and animals naming some of them
// as breeder and owner, as a breeder's book has.
bool addContacts(db::Connection& connection)
{
    db::Transaction transaction(connection);
    const QStringList categories{"Breeder", "Owner", "Buyer", "Judge", "Seller", "Breeder, Owner"};
    for (int i = 0; i < bookSize; ++i) {
        const QString n = QString::number(i);
        if (!connection.exec(QStringLiteral("INSERT INTO contacts (name, address, city, country, phone, email, "
                                            "category, notes) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                             {QStringLiteral("Contact ") + n, n + QStringLiteral(" High Street"),
                              QStringLiteral("Town ") + QString::number(i % 300), QStringLiteral("UK"),
                              QStringLiteral("0123 ") + n, QStringLiteral("c") + n + QStringLiteral("@mail.uk"),
                              categories.at(i % categories.size()), QStringLiteral("Met at show ") + n}))
            return false;
    }
    // The next few ids are still named by animals, as after deletions.
    if (!connection.exec(QStringLiteral("UPDATE tree SET breederId = CAST(id % 40 + (SELECT MAX(id) FROM contacts) "
                                        "AS TEXT) WHERE id % 97 = 0")))
        return false;
    return transaction.commit();
}

class ContactsHerd {
public:
    explicit ContactsHerd(const char* copyName) : herd_(true, QString::fromLatin1(copyName))
    {
        ready_ = herd_.isOpen() && addContacts(herd_.herd()->connection());
    }
    bool ready() const { return ready_; }
    const std::shared_ptr<Herd>& herd() const { return herd_.herd(); }

private:
    benchherd::ProgramHerd herd_;
    bool ready_ = false;
};

void BM_ContactSearchKeystroke(benchmark::State& state)
{
    ContactsHerd herd("contacts-search.qbx");
    if (!herd.ready()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    frmContacts* contacts = frmContacts::shared(herd.herd());
    // Arg 0: keystrokes that each match the whole book; 1: a name being typed,
    // the list narrowing as it goes.
    const QStringList typed = state.range(0) == 0 ? QStringList{"t", "to", "tow", "town"}
                                                  : QStringList{"c", "co", "contact 1", "contact 12", "contact 123"};
    int next = 0;
    for (auto _ : state) contacts->txtSearch->setText(typed.at(next++ % typed.size()));
    state.counters["rows"] = contacts->lstContacts->rowCount();
    contacts->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_ContactSearchKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The search's query and rows alone, without the list.
void BM_ContactSearchQuery(benchmark::State& state)
{
    ContactsHerd herd("contacts-query.qbx");
    if (!herd.ready()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    std::size_t rows = 0;
    for (auto _ : state) rows = contactList::search(herd.herd()->connection(), QString(), std::nullopt).size();
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ContactSearchQuery)->Unit(benchmark::kMillisecond);

void BM_ContactsWindowOpen(benchmark::State& state)
{
    ContactsHerd herd("contacts-open.qbx");
    if (!herd.ready()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    int rows = 0;
    for (auto _ : state) {
        frmContacts* contacts = frmContacts::shared(herd.herd());
        rows = contacts->lstContacts->rowCount();
        state.PauseTiming();
        contacts->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ContactsWindowOpen)->Unit(benchmark::kMillisecond);

void BM_ContactSave(benchmark::State& state)
{
    ContactsHerd herd("contacts-save.qbx");
    if (!herd.ready()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    int next = 0;
    for (auto _ : state) {
        contactRecord::ContactForm form;
        form.name = QStringLiteral("New contact ") + QString::number(next++);
        form.category = QStringLiteral("Buyer");
        const std::optional<QString> id = contactRecord::insertContact(herd.herd()->connection(), herd.herd()->user(), form);
        if (!id) {
            state.SkipWithError("the contact was not saved");
            return;
        }
        benchmark::DoNotOptimize(id);
    }
}
BENCHMARK(BM_ContactSave)->Unit(benchmark::kMillisecond);

} // namespace
