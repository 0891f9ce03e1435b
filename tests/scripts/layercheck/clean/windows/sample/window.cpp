// What the checks let pass: texts that only look like SQL or names, SQL in a
// comment, and a name through a checked list.
#include <QString>

// SELECT id FROM tree WHERE id = ? stays in the data layer.
QString caption()
{
    window.field(sampleControls("txtName"))->setText(QStringLiteral("Select the animals from the list"));
    return QStringLiteral("Update the records");
}
