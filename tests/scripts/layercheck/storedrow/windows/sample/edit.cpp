// A window file that reads a record as a row of columns named by text.
#include <QString>

void fill(const QString& id)
{
    const StoredRow row("journal", id);
}
