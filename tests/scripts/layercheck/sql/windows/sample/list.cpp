// A window file that reads its own rows: the check names it.
#include <QString>

QString listSql()
{
    return QStringLiteral("SELECT id, name "
                          "FROM tree WHERE id = ?");
}
