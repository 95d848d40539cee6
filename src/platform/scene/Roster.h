#pragma once

#include "platform/runtime/Global.h"

#include <algorithm>
#include <vector>

namespace Engine {

/// The enabled components of one kind in order of creation, for an engine system to walk. A component joins in
/// `OnEnable` and leaves in `OnDisable`, so a walk that calls game code works on a copy.
template <class T>
class Roster {
public:
    static const std::vector<T*>& Members() { return Global<Roster>()._members; }

    static void Join(T& member) { Global<Roster>()._members.insert(PlaceOf(member), &member); }

    static void Leave(T& member)
    {
        std::vector<T*>& members = Global<Roster>()._members;
        if (const auto place = PlaceOf(member); place != members.end() && *place == &member)
            members.erase(place);
    }

private:
    static auto PlaceOf(const T& member)
    {
        return std::lower_bound(Members().begin(), Members().end(), member.InstanceID(),
                                [](const T* other, int id) { return other->InstanceID() < id; });
    }

    std::vector<T*> _members;
};

} // namespace Engine
