/*
 * Declares the static install step that receives the container and adds the consent service's
 * binding to it.
 */
#pragma once

/// Binds the tracking-consent service.

#include "framework/installers/InstallVyraFrameworkServiceAttribute.h"

namespace Orvane::Framework::AppTracking {

class AppTrackingInstaller : public Attributes::InstallVyraFrameworkServiceAttribute {
public:
    static void Install(Engine::Injection::Container& container);
};

} // namespace Orvane::Framework::AppTracking
