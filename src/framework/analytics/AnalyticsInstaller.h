#pragma once

/// Binds the analytics facade with the helpers it holds; the container ticks the facade once a frame.

namespace Engine::Injection {
class Container;
} // namespace Engine::Injection

namespace Orvane::Framework::Analytics {

class AnalyticsInstaller {
public:
    static void Install(Engine::Injection::Container& container);
};

} // namespace Orvane::Framework::Analytics
