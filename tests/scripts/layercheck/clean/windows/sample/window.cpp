// What the checks let pass: texts that only look like SQL or names, SQL in a
// comment, and a name through a checked list.
#include <QString>

// SELECT id FROM tree WHERE id = ? stays in the data layer.
QString caption()
{
    window.field(sampleControls("txtName"))->setText(QStringLiteral("Select the animals from the list"));
    // Words that hold a table's name without being one, and the typed table.
    rowDeletion::deleteByIds(connection, user, records::Table::Journal, ids);
    showTab(QStringLiteral("journals"), "journal");
    return QStringLiteral("Update the records");
}
