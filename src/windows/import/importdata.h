#pragma once
// The imports of one whole table from another herd's file, started outside
// the import window: the designer's templates and the address book's
// contacts. The chosen file is read through a copy in the Import folder,
// opened for reading only; every name question is asked before anything is
// written, and the accepted rows are written in one transaction.
#include <functional>

namespace ImportData {

// The designer's Import: asks for the file, copies the templates the user
// accepts and, when some came, runs `showMyTemplates` (the designer's list
// refilled and its "My Templates" tab shown).
void importTemplates(const std::function<void()>& showMyTemplates);

// The contacts window's Import.
void importContacts();

} // namespace ImportData
