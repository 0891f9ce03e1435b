// The heading tables of the tab lists. Key headings are fixed texts; every
// other word passes through the language file by itself, and the species'
// words are shown as stored.
#include "windows/mainwindow/listheadings.h"

#include "base/language.h"

namespace listheadings {
namespace {

// Skips the language file, so the heading reads the same in any user language, and marks the
// column as hidden.
Column key(const char* text)
{
    return {QString::fromLatin1(text), true};
}

Column word(const char* text)
{
    return {language::gl(QString::fromLatin1(text)), false};
}

// For text that is already final: a settings word, or a heading put together from parts translated
// beforehand.
Column asStored(const QString& text)
{
    return {text, false};
}

// A column with an empty heading that is not a key; it holds a position so that the columns after
// it keep theirs.
Column none()
{
    return {};
}

} // namespace

Columns journal()
{
    return {key("id"), key("SQLDate"), word("Date"), word("Name"), word("Entry")};
}

Columns shows()
{
    // Only "Entries" is looked up; the "# " is added afterwards and needs no entry in the language
    // file.
    return {key("id"),       key("SQLShowDate"), word("Name"),
            word("Show"),    word("Show Date"),  word("Class"),
            asStored(QStringLiteral("# ") + language::gl(QStringLiteral("Entries"))),
            word("Judge"),   word("Place"),      word("Points"),
            word("Awards"),  none()};
}

Columns documents()
{
    // This list has no id column; its hidden date is column 0.
    return {key("SQLDate"), word("Name"), word("Date"), word("Document")};
}

Columns reminders()
{
    return {key("id"),       key("SQLDate"), word("Date"), word("Name"), word("Treatment"),
            word("Category"), word("Age"),   word("Done"), word("Notes")};
}

Columns diet()
{
    return {key("id"), word("Day"), word("Time"), word("Cage"), word("Name"), word("Feed")};
}

Columns weight(const SpeciesWords& words)
{
    // Column 1 holds the animal's name for the chart; it stays hidden and
    // keeps its untranslated heading.
    const QString weightHeading =
        language::gl(QStringLiteral("Weight")) + QStringLiteral(" (") + words.weightMeasure + QLatin1Char(')');
    // With a stored measure of "lb" and no translation the heading reads "Weight (lb)".
    return {key("id"),         {QStringLiteral("Name"), false}, key("SQLDate"), word("Date"), word("Age Weighed"),
            asStored(weightHeading), word("Pregnant"), word("Notes")};
}

Columns heat(const SpeciesWords& words)
{
    // The hidden dates in columns 1 to 4 stand in the same order as the shown ones in columns 6 to
    // 9.
    return {key("id"),       key("sqlProestrus"), key("sqlEstrus"),   key("sqlDiestrus"),
            key("sqlAnestrus"), asStored(words.female), word("Proestrus"), word("Estrus"),
            word("Diestrus"), word("Anestrus"),   word("Next Cycle")};
}

Columns litters(const SpeciesWords& words)
{
    // The dam before the sire, unlike the Matings list.
    return {key("id"), word("DOB"), asStored(words.mother), asStored(words.father),
            word("Offspring"), word("Sex"), word("Age")};
}

Columns produce()
{
    return {key("id"), word("Name"), word("Produce"), key("sqlDate"), word("Date"), word("Amount"), word("Notes")};
}

Columns expenditure()
{
    return {key("id"),       key("SQLDate"), word("Date"),    word("Name"),   word("Category"),
            word("Details"), word("Expense"), word("Income"), none(),         none()};
}

Columns matings(const SpeciesWords& words, bool eggLayer, const QString& eventHeading)
{
    // These eleven columns, 0 to 10, are common to both kinds of species.
    Columns columns = {key("id"),       key("sqlMated"),  {QStringLiteral("    "), false},
                       key("sqlRemoveMale"), key("sqlCheck"), key("sqlNestbox"),
                       key("sqlDue"),   key("sqlWean"),   key("sqlRebreed"),
                       asStored(words.father), asStored(words.mother)};
    // Both branches must add seven columns, 11 to 17, so that the event heading lands on column 18
    // either way. The blanks put "Hatched" on column 15, where the other branch has "Due".
    if (eggLayer) {
        columns.insert(columns.end(), {word("Layed"), none(), none(), none(), word("Hatched"), none(), none()});
    } else {
        columns.insert(columns.end(),
                       {word("Mated"), asStored(language::gl(QStringLiteral("Remove")) + QLatin1Char(' ') + words.male),
                        word("Check Pregnant"), word("Nestbox"), word("Due"), word("Wean"), word("Breed Again")});
    }
    columns.insert(columns.end(), {asStored(eventHeading), word("Details"), word("Notes")});
    return columns;
}

QString multiSelectHint()
{
#ifdef Q_OS_MACOS
    // The whole sentence is the lookup key, so the two platform texts need separate translations.
    return language::gl(QStringLiteral("Cmd + click multiple rows to select for delete, double-click to view or edit."));
#else
    return language::gl(QStringLiteral("Ctrl + click multiple rows to select for delete, double-click to view or edit."));
#endif
}

bool isKeyHeading(const QString& heading)
{
    // The "Id" ending is matched with its capital: "NameId" is a key, but "Paid" is not. The other
    // two tests ignore case, so "SQLDate" and "sqlMated" both count.
    return heading.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0
           || heading.endsWith(QLatin1String("Id"), Qt::CaseSensitive)
           || heading.startsWith(QLatin1String("sql"), Qt::CaseInsensitive);
}

} // namespace listheadings
