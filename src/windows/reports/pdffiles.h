#pragma once
// What the windows add to the PDF files written into an animal's documents
// folder: the question whether an older file of the same name gives way, and
// the hand-off of a finished file to the desktop's viewer.

#include "engine/reports/animalpdf.h"

#include <QString>

#include <memory>

class Animal;
class Herd;

namespace pdfFiles {

// Asks whether the file gives way to the new one ("Replace file?"); No keeps
// it, and the new file is saved as `instead`.
bool replaceAsked(const QString& existing, const QString& instead);

// The animal's folder in the documents folder of `herd` (none without a
// herd), asking before an older file is replaced.
pdfs::DocumentTarget askingTarget(const Herd* herd, std::shared_ptr<const Animal> animal);

// Opens a written file in the desktop's viewer (or says where it was saved
// when nothing opens it); nothing for an empty path, whose failure was told.
// True when the desktop took it.
bool showWritten(const QString& path);

} // namespace pdfFiles
