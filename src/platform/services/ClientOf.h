#pragma once

#include "platform/runtime/Global.h"

namespace Engine::Services::Detail {

/// The client that the host provided for `Interface`, or else the engine's own `Fallback`.
template <class Interface, class Fallback>
Interface& ClientOr()
{
    if (Interface* provided = FindGlobal<Interface>())
        return *provided;
    return Global<Fallback>();
}

} // namespace Engine::Services::Detail
