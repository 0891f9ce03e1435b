// Duplicating the current animal: the copy is a new animal under the first
// free "name(n)", made in a hidden window of its own, so neither the source
// row nor an open record window's unsaved input changes.

#include "recordwindowfixture.h"

#include "widgets/publicvar.h"
#include "data/animals/animal.h"
#include "windows/records/recordevents.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>

#include <memory>

namespace {

// Counts the record windows that are shown while it lives.
class ShowCounter : public QObject {
public:
    // Installed on the application object, the filter sees the events of every widget, so a record
    // window made later inside the tested call is watched without being known here.
    ShowCounter() { qApp->installEventFilter(this); }
    ~ShowCounter() override { qApp->removeEventFilter(this); }
    ShowCounter(const ShowCounter&) = delete;
    ShowCounter& operator=(const ShowCounter&) = delete;
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Counts Show events, not windows: one window hidden and shown again adds two. The event
        // type is compared first, so the cast runs only for Show events.
        if (event->type() == QEvent::Show && qobject_cast<frmAddRecord*>(watched)) ++shown;
        // False lets the event go on to its receiver; true would swallow it and change the
        // behaviour being watched.
        return false;
    }
};

class DuplicateRecordTest : public RecordWindowFixture {
protected:
    void SetUp() override
    {
        RecordWindowFixture::SetUp();
        // The herd's own words for the sexes differ from the 'male' that addAnimal() stores, so a
        // copy that took the word over instead of the stored value would fail the sex comparison.
        herdSettings().male = QStringLiteral("Buck");
        herdSettings().female = QStringLiteral("Doe");
        herdSettings().storePhotos = QStringLiteral("False");
    }

    // The tag 'R-1' and the other fixed values give the copy something to keep or drop. The id is
    // read from the connection straight after the insert, because a further insert would change
    // it.
    QString addAnimal(const QString& name, const QString& microchip = QString())
    {
        db.exec(QStringLiteral("INSERT INTO tree (prefix, name, suffix, sex, tag, microchip, colour, dob, grouped) "
                               "VALUES ('Ch.', ?, '', 'male', 'R-1', ?, 'Agouti', '2020-04-01', 'Show')"),
                {name, microchip});
        return QString::number(db.connection().lastInsertId());
    }
    // A sale lives in two tables: the flag and date on the animal's row, the price in soldstock,
    // tied to the animal by nameId. A faithful copy needs both.
    void sell(const QString& id)
    {
        db.exec(QStringLiteral("UPDATE tree SET sold = 'True', datesold = '2024-06-01' WHERE id = ?"), {id});
        db.exec(QStringLiteral("INSERT INTO soldstock (nameId, DateSold, Price) VALUES (?, '2024-06-01', '250')"),
                {id});
    }
    // duplicateRecord() is given no animal id, so the source is set here. The animal is loaded
    // from its stored row, which means calling this after the inserts and updates it should
    // reflect.
    void makeCurrent(const QString& id)
    {
        publicVar.A = std::make_shared<Animal>();
        publicVar.A->setAnimal(db.connection(), herdSettings(), id, true, nullptr);
    }

    // Every column of the rows the query gives, as text.
    QStringList rows(const QString& sql, const QVariantList& values = {})
    {
        // The result is flat, one "column=value" entry per column and row after row, so two
        // snapshots compare with a single ==. NULL becomes "<null>" and stays distinct from an
        // empty text.
        QStringList result;
        db::Statement s = db.connection().prepare(sql);
        if (!s.isValid() || !s.bindAll(values)) return {QStringLiteral("<failed>")};
        while (s.step() == db::Statement::Step::Row)
            for (int column = 0; column < s.columnCount(); ++column)
                result << s.columnName(column) + QLatin1Char('=') + (s.isNull(column) ? QStringLiteral("<null>") : s.text(column));
        return result;
    }
    QString value(const QString& sql, const QVariantList& values = {})
    {
        const QStringList found = rows(sql, values);
        return found.isEmpty() ? QStringLiteral("<none>") : found.front().section(QLatin1Char('='), 1);
    }
    // Hidden windows count too, as does one whose deletion is still queued. That is why callers
    // deliver the DeferredDelete events before they ask.
    static int recordWindows()
    {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) count += qobject_cast<frmAddRecord*>(widget) ? 1 : 0;
        return count;
    }
};

TEST_F(DuplicateRecordTest, TheCopyIsANewAnimalWithAFreeNameNoTagAndItsOwnSale)
{
    const QString rex = addAnimal(QStringLiteral("Rex"), QStringLiteral("985112"));
    sell(rex);
    // Takes the number 1 in other letters. The copy must therefore become "Rex(2)", which shows
    // that the search for a free name ignores case.
    addAnimal(QStringLiteral("REX(1)"));
    makeCurrent(rex);
    const QStringList sourceBefore = rows(QStringLiteral("SELECT * FROM tree WHERE id = ?"), {rex});
    const QStringList saleBefore = rows(QStringLiteral("SELECT * FROM soldstock WHERE nameId = ?"), {rex});
    // The spy must exist before the call, since it records only signals sent after its
    // construction.
    QSignalSpy added(&RecordEvents::instance(), &RecordEvents::animalAdded);

    ASSERT_TRUE(frmAddRecord::duplicateRecord(herd()));

    EXPECT_EQ(msgs.texts(), QStringList{}) << "only the source carries the microchip: nothing is asked";
    ASSERT_EQ(added.size(), 1);
    // The signal's first argument is the new animal's id, the test's only handle on the copy.
    const QString copy = added.front().at(0).toString();
    EXPECT_NE(copy, rex);
    EXPECT_EQ(value(QStringLiteral("SELECT name FROM tree WHERE id = ?"), {copy}), QStringLiteral("Rex(2)"));
    // The source has the tag 'R-1'. A NULL would read as "<null>", so an empty text is expected in
    // the column.
    EXPECT_EQ(value(QStringLiteral("SELECT tag FROM tree WHERE id = ?"), {copy}), QString());
    for (const char* column : {"microchip", "prefix", "sex", "colour", "dob", "grouped", "sold", "datesold"})
        EXPECT_EQ(value(QStringLiteral("SELECT %1 FROM tree WHERE id = ?").arg(QLatin1String(column)), {copy}),
                  value(QStringLiteral("SELECT %1 FROM tree WHERE id = ?").arg(QLatin1String(column)), {rex}))
            << column;
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM soldstock WHERE nameId = ?"), {copy}), QStringLiteral("1"));
    // Compared as a number, so that "250" and "250.0" are both accepted as the same price.
    EXPECT_EQ(value(QStringLiteral("SELECT Price FROM soldstock WHERE nameId = ?"), {copy}).toDouble(), 250.0);
    EXPECT_EQ(value(QStringLiteral("SELECT DateSold FROM soldstock WHERE nameId = ?"), {copy}), QStringLiteral("2024-06-01"));
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM tree WHERE id = ?"), {rex}), sourceBefore);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM soldstock WHERE nameId = ?"), {rex}), saleBefore);
}

TEST_F(DuplicateRecordTest, AnOpenRecordWindowKeepsItsUnsavedInputAndNoWindowIsShownOrLeft)
{
    const QString rex = addAnimal(QStringLiteral("Rex"));
    const QString bella = addAnimal(QStringLiteral("Bella"));
    // Edit mode is switched on for the open window; duplicating works through a window of its own
    // and must hand this shared flag back unchanged.
    publicVar.editmode = true;
    frmAddRecord* window = frmAddRecord::openForEdit(herd(), bella);
    window->control<QLineEdit>(QStringLiteral("txtCallName"))->setText(QStringLiteral("typed, not saved"));
    makeCurrent(rex);
    // Delivers what opening the window has queued before the counter starts, so that only shows
    // caused by the duplication can count.
    QCoreApplication::sendPostedEvents();
    const ShowCounter shows;

    ASSERT_TRUE(frmAddRecord::duplicateRecord(herd()));
    // A plain round of posted events does not run deferred deletions outside an event loop, so
    // they are asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(shows.shown, 0) << "the copy's window is never shown";
    EXPECT_EQ(recordWindows(), 1) << "the copy's window is gone";
    ASSERT_EQ(frmAddRecord::sharedIfOpen(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->mode(), records::RecordMode::Edit);
    EXPECT_EQ(window->id(), bella);
    EXPECT_EQ(window->control<QLineEdit>(QStringLiteral("txtName"))->text(), QStringLiteral("Bella"));
    EXPECT_EQ(window->control<QLineEdit>(QStringLiteral("txtCallName"))->text(), QStringLiteral("typed, not saved"));
    EXPECT_TRUE(publicVar.editmode) << "the open window's edit mode stays";
    // addAnimal() sets no callname, so the column is still NULL unless the typed text was saved
    // along the way.
    EXPECT_EQ(value(QStringLiteral("SELECT callname FROM tree WHERE id = ?"), {bella}), QStringLiteral("<null>"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM tree WHERE name = 'Rex(1)'")), QStringLiteral("1"));
}

TEST_F(DuplicateRecordTest, ARefusedValidationSavesNothingAndLeavesNoWindow)
{
    const QString rex = addAnimal(QStringLiteral("Rex"), QStringLiteral("985112"));
    // Two animals now share the microchip and the copy would be the third. With a single carrier,
    // as in the first test, no question comes.
    addAnimal(QStringLiteral("Other"), QStringLiteral("985112"));
    makeCurrent(rex);
    const QString before = value(QStringLiteral("SELECT count(*) FROM tree"));
    // The microchip question about the third animal, answered No.
    msgs.answer(messages::Answer::No);

    EXPECT_FALSE(frmAddRecord::duplicateRecord(herd()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.shown().front().title, QStringLiteral("Duplicate Microchip Number"));
    // The count was taken after both inserts, so an equal count means that the refused copy left
    // no row behind.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM tree")), before);
    EXPECT_EQ(recordWindows(), 0);
}

} // namespace
