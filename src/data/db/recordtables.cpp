#include "data/db/recordtables.h"

namespace records {

QString tableName(Table table)
{
    switch (table) {
    case Table::Animals: return QStringLiteral("tree");
    case Table::Journal: return QStringLiteral("journal");
    case Table::Shows: return QStringLiteral("shows");
    case Table::Treatments: return QStringLiteral("vaccinations");
    case Table::Diet: return QStringLiteral("diet");
    case Table::Weights: return QStringLiteral("weights");
    case Table::Heats: return QStringLiteral("heat");
    case Table::Matings: return QStringLiteral("breeding");
    case Table::Purchases: return QStringLiteral("purchases");
    case Table::Sales: return QStringLiteral("soldstock");
    case Table::Produce: return QStringLiteral("produce");
    case Table::Products: return QStringLiteral("productInfo");
    case Table::Expenditure: return QStringLiteral("expenditure");
    case Table::Waiting: return QStringLiteral("waiting");
    case Table::Contacts: return QStringLiteral("contacts");
    case Table::Reminders: return QStringLiteral("reminders");
    case Table::Pictures: return QStringLiteral("pictures");
    }
    return {};
}

} // namespace records
