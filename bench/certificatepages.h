#pragma once
// What the certificate benchmarks draw: an animal of the herd with five full
// generations, and the page the designer shows for it with a template's
// values.

#include "engine/certificate/certificaterenderer.h"
#include "engine/certificate/templatevalues.h"

#include <QString>

#include <memory>

class Herd;

namespace certificatepages {

// The last animal of the herd whose five generations of ancestors are all
// recorded; empty when there is none.
QString fullyPedigreedAnimal(const Herd& herd);

// The page as the designer draws it after the values were applied: the
// layout surface filled for the animal in print mode with the values'
// settings, their layout on it, and their background picture; read from `herd`.
certificate::Certificate pageFor(const std::shared_ptr<Herd>& herd, const certificate::TemplateValues& values,
                                 const QString& id);

} // namespace certificatepages
