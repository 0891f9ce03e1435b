/*
 * Fills the typed control members from the registry, then checks that the numbered sets are
 * complete, so that a gap is reported at binding and not when a member is first used.
 */
#include "windows/records/layout/recordcontrols.h"

#include <stdexcept>
#include <string>

namespace recordwindow {
namespace {

// Every member from the first index to the last, made and of its kind.
template <typename Type>
void requireMembers(const std::vector<Type*>& members, int first, int last, const char* name)
{
    // A vector that is too short and a null entry both count as missing. Indexes outside the range
    // are not looked at, so the custom field sets may have a null at 0.
    for (int index = first; index <= last; ++index)
        if (index >= static_cast<int>(members.size()) || !members[static_cast<std::size_t>(index)])
            throw std::runtime_error(std::string("control set member missing: ") + name + ' ' + std::to_string(index));
}

} // namespace

void Controls::bindControls(const ::layout::ControlRegistry& controls)
{
    OSTREVANE_RECORD_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_RECORD_SETS(OSTREVANE_BIND_SET)
    requireMembers(txtAge, firstAgeBox, lastAgeBox, addRecordControls("txtAge"));
    requireMembers(cboCustomField, firstCustomField, lastCustomField, addRecordControls("cboCustomField"));
    requireMembers(lblcustomName, firstCustomField, lastCustomField, addRecordControls("lblcustomName"));
}

} // namespace recordwindow
