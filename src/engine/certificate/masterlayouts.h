#pragma once
// The master templates beside Basic: each one is Basic's value set with its
// own differences, and most bring a layout of their own (a position list in
// the layout surface's control order).

#include "engine/certificate/mastertemplates.h"

namespace certificate {

// The values of `master` made from Basic's values; Basic itself comes back
// unchanged.
TemplateValues masterFromBasic(MasterTemplate master, TemplateValues basic);

// The line Basic, the default form and the four- and five-generation layouts
// leave for a signature.
QString certificationLine();

} // namespace certificate
