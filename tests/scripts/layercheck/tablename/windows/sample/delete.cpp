// A window file that deletes records by naming their table.
#include <QString>

void deleteChosen(const QStringList& ids)
{
    rowDeletion::deleteByIds(connection, user, QStringLiteral("journal"), ids);
}
