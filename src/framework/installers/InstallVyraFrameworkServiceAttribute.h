#pragma once

/// Marks a plain installer class of a framework service, which installs through its static `Install(container)`.

#include "platform/Log.h"
#include "platform/object/TypeName.h"

namespace Engine::Injection {
class Container;
} // namespace Engine::Injection

namespace Orvane::Framework::Attributes {

struct InstallVyraFrameworkServiceAttribute {
    /// Runs the installer's `Install`; a line in the log when it has none.
    template <class Installer>
    static void InvokeInstaller(Engine::Injection::Container& container)
    {
        if constexpr (requires { Installer::Install(container); })
            Installer::Install(container);
        else
            Engine::Log::Info("Method of {} is missing", Engine::TypeName(typeid(Installer)));
    }
};

} // namespace Orvane::Framework::Attributes
