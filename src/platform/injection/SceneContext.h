#pragma once

#include "platform/injection/Container.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine::Injection {

/// A component whose `InstallBindings` adds bindings to the container of the context that runs it.
class MonoInstaller : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

/// A scene's container: when it runs, its installers bind in list order, then every component of the scene that takes
/// injection is injected. It runs by itself as it wakes, unless that is switched off first.
class SceneContext final : public Component {
public:
    static constexpr int ExecutionOrder = -9999;

    void Awake() override;
    void Update() override;

    /// Once; later calls do nothing.
    void Run();
    bool HasRun() const { return _hasRun; }

    bool autoRun = true;
    std::vector<Ref<MonoInstaller>> installers;

    /// Empty until it runs.
    Container* GetContainer() const { return _container.get(); }

private:
    std::unique_ptr<Container> _container;
    bool _hasRun = false;
};

} // namespace Engine::Injection
