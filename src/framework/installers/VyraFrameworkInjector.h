#pragma once

/// The first of the first scene's components: it takes the scene's injection context over, adds the framework's
/// installers to it and runs it, so that the framework exists before anything else wakes. In a scene loaded after
/// the framework exists it installs nothing.

#include "platform/injection/SceneContext.h"
#include "platform/scene/Component.h"

#include <climits>

namespace Orvane::Framework {

class VyraFrameworkInjector final : public Engine::Component {
public:
    static constexpr int ExecutionOrder = INT_MIN;

    /// The scene's context, remembered from the first lookup, whose automatic run that lookup switches off. None when
    /// the scene has none.
    Engine::Injection::SceneContext* Context();

    static void SetContextAutoRun(Engine::Injection::SceneContext& context, bool isActive);

    /// With two or more contexts in the scene, a warning, and none of them runs by itself.
    void ValidateScene();

    void Awake() override;

private:
    std::vector<Engine::Injection::SceneContext*> SceneContexts() const;

    Engine::Ref<Engine::Injection::SceneContext> _context;
};

} // namespace Orvane::Framework
