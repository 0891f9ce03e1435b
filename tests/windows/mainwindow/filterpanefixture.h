#pragma once
// The open Filters page of the search pane over a small herd that covers
// every status, driven through the real window, for the tests of its lists
// and fills.
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/searchpane.h"

#include "widgets/publicvar.h"
#include "data/lists/choicelists.h"
#include "data/search/searchlist.h"
#include "base/validate.h"
#include "data/animals/animal.h"
#include "data/db/dataconnect.h"
#include "data/db/databaseevents.h"
#include "base/workerthreads.h"
#include "data/db/user.h"
#include "data/herd/herd.h"
#include "windows/mainwindow/mainwindowfixture.h"
#include "support/scriptedmessages.h"

#include <QDate>
#include <QEnterEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace filterpane {

using Names = QStringList;

inline QString yearsAgo(int years) { return QDate::currentDate().addYears(-years).toString(QStringLiteral("yyyy-MM-dd")); }
inline QString monthsAgo(int months)
{
    return QDate::currentDate().addMonths(-months).toString(QStringLiteral("yyyy-MM-dd"));
}

inline QStringList rowsOf(const QComboBox* box)
{
    QStringList rows;
    for (int i = 0; i < box->count(); ++i) rows << box->itemText(i);
    return rows;
}

inline QStringList tagsOf(const QComboBox* box)
{
    QStringList tags;
    for (int i = 0; i < box->count(); ++i) tags << box->itemData(i).toString();
    return tags;
}

inline Names sorted(Names names)
{
    names.sort();
    return names;
}

// The statuses of the first value list, in their order.
inline const Names statusRows = {"My Cavies",       "All Records",  "Age < 12 Months", "Age > 12 Months", "Leased",
                          "Retired",         "For Sale",     "Sold Stock",      "Not My Stock",    "Deceased Stock",
                          "Purchased Stock", "Has a photo (stored)", "Orphan Record"};

// The open Filters page over a small herd that covers every status.
class FilterPane : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        herdSettings().animalType = QStringLiteral("Cavies");
        herdSettings().lifeYears = 10;
        model = qobject_cast<lists::SearchListModel*>(window->searchPane().lstSearch->model());
        if (!model) {
            model = new lists::SearchListModel(window->searchPane().lstSearch);
            window->searchPane().lstSearch->setExternalModel(model, lists::SearchListModel::IdRole);
        }

        ash = animal("Ash", {{"breed", "Rex"}, {"colour", "Black"}, {"leased", "True"}});
        animal("Bree", {{"breed", "Satin"}, {"colour", "black"}, {"retired", "True"}, {"dob", monthsAgo(2)}});
        animal("Cole", {{"breed", "Rex"}, {"colour", QVariant()}, {"owner", "False"}, {"dob", yearsAgo(5)},
                        {"fatherId", ""}, {"motherId", ""}});
        animal("Dove", {{"breed", "Satin"}, {"deceased", "True"}, {"dob", yearsAgo(4)}});
        animal("Emmy", {{"deceased", "True"}, {"dob", ""}});  // marked deceased, no date of birth
        animal("Finn", {{"dob", yearsAgo(20)}});               // beyond the life expectancy
        animal("Gale", {{"breed", "abyssinian"}, {"dob", ""}});
        animal("Hope", {{"breed", "Rex"}, {"sold", "True"}, {"dob", yearsAgo(2)}});
        exec("INSERT INTO soldStock (nameId, SoldTo) VALUES (?, 'Kim'), (?, ''), (?, ''), (?, ''), ('999', '')",
             {id("Hope"), ash, ash, id("Cole")});
        exec("INSERT INTO purchases (nameId) VALUES (?), (?)", {id("Cole"), id("Bree")});
        exec("INSERT INTO pictures (nameId, pic0) VALUES (?, ?)", {id("Bree"), QByteArray("jpeg")});

        showPage(1);
        setTick(false);  // the layout ticks it; the cases that need it tick it
    }

    void exec(const QString& sql, const QVariantList& values = {})
    {
        ASSERT_TRUE(herdConnection().exec(sql, values)) << sql.toStdString();
    }

    // Adds an animal: the breeder's own living, unsold stock born three years
    // ago with both parents recorded, unless the columns say otherwise.
    QString animal(const QString& name, const QVariantMap& columns = {})
    {
        QVariantMap row{{"name", name},       {"prefix", ""},      {"suffix", ""},      {"sex", "female"},
                        {"breed", ""},        {"colour", ""},      {"dob", yearsAgo(3)}, {"deceased", "False"},
                        {"sold", "False"},    {"owner", "True"},   {"leased", "False"}, {"retired", "False"},
                        {"fatherId", "901"},  {"motherId", "902"}, {"DateAdded", "2024-01-01"}};
        for (auto it = columns.begin(); it != columns.end(); ++it) row[it.key()] = it.value();
        const QStringList placeholders(row.size(), QStringLiteral("?"));
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (%1) VALUES (%2)")
                                           .arg(row.keys().join(", "), placeholders.join(", ")),
                                       row.values()));
        return QString::number(herdConnection().lastInsertId());
    }
    QString id(const QString& name)
    {
        auto rs = dataConnect::GetRecordset(herdConnection(), QStringLiteral("SELECT id FROM tree WHERE name = ?"), {name});
        return dataConnect::GetFieldString(rs.get(), QStringLiteral("id"));
    }

    void showPage(int page)
    {
        window->searchPane().tabSearch->setValue(page);
        ASSERT_EQ(window->searchPane().tabSearch->value(), page);
    }

    // Opening a combo's list, as a click on its arrow does.
    static void open(ComboBox* box)
    {
        box->showPopup();
        box->hidePopup();
    }
    // Picking a row of an open list. A pick of the row already shown is a
    // fresh pick here, so that every case starts its own fill.
    static void choose(ComboBox* box, const QString& text)
    {
        open(box);
        const int row = box->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        ASSERT_GE(row, 0) << text.toStdString() << " is not offered";
        if (box->currentIndex() == row) {
            const QSignalBlocker blocker(box);
            box->setCurrentIndex(-1);
        }
        box->setCurrentIndex(row);
        ASSERT_EQ(box->currentText(), text);
    }
    void chooseOption(int index) { window->searchPane().optContains.at(std::size_t(index))->click(); }
    // Typing into a box that has the focus, as the user does.
    void type(ComboBox* box, const QString& text)
    {
        window->activateWindow();
        box->setFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClicks(box, text);
    }
    void setTick(bool on) { window->searchPane().optCStock->setChecked(on); }

    Names listed() const
    {
        Names names;
        for (int row = 0; row < model->rowCount(); ++row) names << model->row(row).name;
        return names;
    }
    // The animals that the kept condition selects on `tree`, by name.
    Names keptSelection() const
    {
        Names names;
        const dataConnect::Condition& kept = window->searchPane().searchSQLWhere;
        auto rs = dataConnect::GetRecordset(herdConnection(), QStringLiteral("SELECT name FROM tree ") + kept.text
                                                + QStringLiteral(" ORDER BY name"),
                                            kept.values);
        for (; rs && !rs->eof(); rs->moveNext()) names << dataConnect::GetFieldString(rs.get(), QStringLiteral("name"));
        return names;
    }

    lists::SearchListModel* model = nullptr;
    QString ash;
};

inline const Names myStock = {"Ash", "Bree", "Finn", "Gale"};
inline const Names everyone = {"Ash", "Bree", "Cole", "Dove", "Emmy", "Finn", "Gale", "Hope"};

} // namespace filterpane
