/*
 * Sets up a scene's container in a fixed order, bindings before injection, then ticks it each
 * frame.
 */
#include "platform/injection/SceneContext.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Engine::Injection {

void SceneContext::Awake()
{
    if (autoRun)
        Run();
}

void SceneContext::Run()
{
    if (_hasRun)
        return;
    // Set before the installers run, so one that calls `Run` again returns at once instead of
    // replacing the container in use.
    _hasRun = true;
    _container = std::make_unique<Container>();
    _container->Bind<SceneContext>().FromInstance(*this);
    for (const Ref<MonoInstaller>& installer : installers) {
        if (installer)
            installer->InstallBindings(*_container);
    }
    for (Transform* root : std::vector<Transform*>(GetScene().Roots()))
        _container->InjectInto(root->GetGameObject());
}

void SceneContext::Update()
{
    if (_container)
        _container->Tick();
}

} // namespace Engine::Injection
