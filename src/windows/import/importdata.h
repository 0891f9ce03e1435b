#pragma once
// The imports of one whole table from another herd's file, started outside
// the import window: the designer's templates and the address book's
// contacts. The chosen file is read through a copy in the Import folder,
// opened for reading only; every name question is asked before anything is
// written, and the accepted rows are written in one transaction.
#include <functional>
#include <memory>

class Herd;

namespace ImportData {

// The designer's Import into `herd`: asks for the file, copies the templates
// the user accepts and, when some came, runs `showMyTemplates` (the
// designer's list refilled and its "My Templates" tab shown). Nothing
// without a herd.
void importTemplates(const std::shared_ptr<Herd>& herd, const std::function<void()>& showMyTemplates);

// The contacts window's Import into `herd`.
void importContacts(const std::shared_ptr<Herd>& herd);

} // namespace ImportData
