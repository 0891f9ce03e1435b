// The animal's breeding and show histories.

#include "engine/describe/histories.h"

namespace describe {

QString matingHistory(Render&, const Animal&) { return {}; }
QString offspring(Render&, const Animal&) { return {}; }
QString shows(Render&, const Animal&) { return {}; }

} // namespace describe
