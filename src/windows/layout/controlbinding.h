#pragma once
// Hands the made controls to the members of their owner (the window or one of
// its parts), by name; a control missing or of another kind stops the start.

#include "windows/layout/layoutbuilder.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace layout {

template <typename Type>
void bindControl(const ControlRegistry& controls, Type*& member, const char* name)
{
    member = qobject_cast<Type*>(controls.find(QString::fromLatin1(name)));
    if (!member) throw std::runtime_error(std::string("control missing or of another kind: ") + name);
}

template <typename Type>
void bindSet(const ControlRegistry& controls, std::vector<Type*>& members, const char* name)
{
    members.clear();
    for (QObject* member : controls.members(QString::fromLatin1(name))) members.push_back(qobject_cast<Type*>(member));
    if (members.empty()) throw std::runtime_error(std::string("control set missing: ") + name);
}

} // namespace layout

#define OSTREVANE_BIND_CONTROL(Type, name) layout::bindControl(controls, name, #name);
#define OSTREVANE_BIND_SET(Type, name) layout::bindSet(controls, name, #name);
#define OSTREVANE_DECLARE_CONTROL(Type, name) Type* name = nullptr;
#define OSTREVANE_DECLARE_SET(Type, name) std::vector<Type*> name;
