// One row table per option combo. Every fixed text is translated by itself;
// the separators and the animal's title name never are.
#include "windows/mainwindow/optionrows.h"

#include "base/language.h"

#include <functional>
#include <map>
#include <optional>

namespace optionrows {
namespace {

using language::gl;

// The chosen animal's title name; none while no animal is chosen.
using Title = std::optional<QString>;
// What builds a combo's rows.
using RowTable = std::function<QStringList(const Title& title)>;

// A row that names the animal after `text` and `separator`, or the placeholder.
QString animalRow(const Title& title, const char* text, const char* placeholder, const char* separator = " ")
{
    return title ? gl(text) + QString::fromLatin1(separator) + *title : gl(placeholder);
}

const char* const chooseName = "Choose a name from the Search list";

RowTable recordsFor(const char* animalText)
{
    return [animalText](const Title& title) {
        return QStringList{gl("All Records - Last 12 months"), gl("Year"), animalRow(title, animalText, chooseName),
                           gl("All Records")};
    };
}

// Without an animal the two rows of the animal give way to one placeholder,
// and "All Records" moves up to row 3.
QStringList treatments(const Title& title)
{
    if (!title) return recordsFor("Treatments for")(title);
    return {gl("All Records - Last 12 months"), gl("Year"), animalRow(title, "Treatments for", chooseName),
            animalRow(title, "Not done for", chooseName), gl("Not done for All Records"), gl("All Records")};
}

QStringList sold(const Title& title)
{
    return {gl("All Records - Last 12 months"), gl("Year"), animalRow(title, "Sale of", chooseName),
            animalRow(title, "Sale of offspring of", chooseName), gl("All Records")};
}

QStringList waiting(const Title& title)
{
    return {gl("All Records - Last 12 months"), gl("Year"), animalRow(title, "Offspring of", chooseName),
            gl("Received"), gl("Not Received"), gl("All Records")};
}

QStringList produce(const Title& title)
{
    return {gl("All Records - Last 12 months"), gl("Year"),
            animalRow(title, "Records containing", "Choose a name to list produce amounts"), gl("All Records"),
            animalRow(title, "Monthly average", "Choose a name to display monthly average", " - "),
            gl("Monthly average - All records")};
}

QStringList expenditure(const Title& title)
{
    return {gl("All Records - Last 12 months"), gl("All Records - Fiscal Year (ends)"),
            animalRow(title, "Records containing", chooseName), gl("All Records - General Expenses"),
            gl("All Records")};
}

QStringList forSale(const Title&)
{
    return {gl("All for sale"), gl("Awaiting payment"), gl("Future available")};
}

QStringList weight(const Title& title)
{
    return {animalRow(title, "Records containing", chooseName), gl("Compare with all records"), gl("Year")};
}

QStringList diet(const Title& title)
{
    const QString subject = title ? *title : gl("Select a name from the search list");
    const auto period = [&](const char* word) { return subject + QStringLiteral(" (") + gl(word) + QLatin1Char(')'); };
    return {period("Today"), period("Week"), gl("All Records (Today)"), gl("All Records (Week)")};
}

QStringList heat(const Title& title)
{
    QStringList rows{gl("All Records - Last 12 months"), gl("All Records")};
    if (title) rows << gl("Heat Record") + QStringLiteral("  - ") + *title;
    return rows;
}

QStringList matings(const Title& title)
{
    return {gl("All Records - Last 12 months"),
            gl("Year Mated"),
            gl("Year Born"),
            animalRow(title, "Records where parent is", chooseName),
            title ? gl("Records where offspring is") + QLatin1Char(' ') + *title : QStringLiteral(" "),
            gl("All Records"),
            gl("Mate")};
}

const std::map<QString, RowTable>& tables()
{
    // Keyed by the lower-case control name.
    static const std::map<QString, RowTable> byName = {
        {QStringLiteral("cbojournaloptions"), recordsFor("Journal for")},
        {QStringLiteral("cboshowoptions"), recordsFor("Shows for")},
        {QStringLiteral("cbopurchaseoptions"), recordsFor("Purchase of")},
        {QStringLiteral("cbovaccinationoptions"), treatments},
        {QStringLiteral("cbosaleoptions"), sold},
        {QStringLiteral("cbowaitingoptions"), waiting},
        {QStringLiteral("cboproduceoptions"), produce},
        {QStringLiteral("cbofinanceoptions"), expenditure},
        {QStringLiteral("cboforsaleoptions"), forSale},
        {QStringLiteral("cboweightoptions"), weight},
        {QStringLiteral("cbodietoptions"), diet},
        {QStringLiteral("cboheatoptions"), heat},
        {QStringLiteral("cbobreedoptions"), matings},
    };
    return byName;
}

} // namespace

QStringList forCombo(const QString& comboName, const QString& animalName, const QString& titleName)
{
    const auto table = tables().find(comboName.toLower());
    if (table == tables().end()) return {};
    return table->second(animalName.isEmpty() ? Title() : Title(titleName));
}

QStringList years(int currentYear, int extra)
{
    QStringList rows;
    for (int year = currentYear + extra; year >= currentYear - 50; --year) rows << QString::number(year);
    return rows;
}

} // namespace optionrows
