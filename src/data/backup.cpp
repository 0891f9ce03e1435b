#include "data/backup.h"

namespace backupOptions {

void backupLocal()
{
}

} // namespace backupOptions
