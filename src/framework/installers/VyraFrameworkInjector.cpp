/*
 * Decides in `Awake` who runs the scene's injection context and with which installers. Contexts
 * are kept from running by themselves, so that the installer list is complete before `Run` is
 * called here. If no framework handler exists yet, the installers on this object are merged with
 * those of the context, and a context is added when the scene has none. If one exists, the scene's
 * own context is run with its list unchanged. `Context` caches the lookup that both paths use.
 */
#include "framework/installers/VyraFrameworkInjector.h"

#include "framework/VyraFramework.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace Orvane::Framework {

using Engine::Injection::MonoInstaller;
using Engine::Injection::SceneContext;

SceneContext* VyraFrameworkInjector::Context()
{
    if (_context) {
        // Scenes are compared by name. A remembered context from a differently named scene is
        // dropped and this call returns null; the next call searches again.
        if (_context->GetScene().Name() == GetScene().Name())
            return _context.Get();
        _context = nullptr;
        return nullptr;
    }
    const std::vector<SceneContext*> contexts = SceneContexts();
    if (contexts.empty())
        return nullptr;
    _context = contexts.front();
    if (_context->GetScene().Name() != GetScene().Name()) {
        _context = nullptr;
        return nullptr;
    }
    // Switched off during the lookup, so whoever asks for the context takes on the duty of running
    // it.
    SetContextAutoRun(*_context, false);
    return _context.Get();
}

void VyraFrameworkInjector::SetContextAutoRun(SceneContext& context, bool isActive)
{
    Engine::Log::Info("Enable 'autoRun' for {}", context.Name());
    context.autoRun = isActive;
}

void VyraFrameworkInjector::ValidateScene()
{
    const std::vector<SceneContext*> contexts = SceneContexts();
    if (contexts.size() < 2)
        return;
    Engine::Log::Warning("There are more than one SceneContext in active scene ({}). Disabling Injector's context.",
                         GetScene().Name());
    // All are switched off, not just the extra ones; `Awake` then runs at most the first that the
    // search found.
    for (SceneContext* context : contexts)
        SetContextAutoRun(*context, false);
}

void VyraFrameworkInjector::Awake()
{
    ValidateScene();
    if (VyraFramework::FrameworkHandler()) {
        // The framework outlives scenes: a later scene gets at most its own context, never the framework again.
        SceneContext* context = Context();
        const Engine::Ref<SceneContext> own = GetComponent<SceneContext>();
        // A context on this very object is left unrun, because it would bring the framework's
        // installers in a second time.
        if (!context || (own && own.Get() == context))
            return;
        context->Run();
        return;
    }

    Engine::Log::Warning("Scene does not have a VyraFramework.");
    Engine::Log::Warning("Adding additional installers");
    SceneContext* context = Context();
    if (!context) {
        context = &GetGameObject().AddComponent<SceneContext>();
        // It is run by hand below, once its installers are set.
        context->autoRun = false;
        _context = context;
    }
    std::vector<Engine::Ref<MonoInstaller>> installers;
    const auto add = [&](const Engine::Ref<MonoInstaller>& installer) {
        if (installer && std::ranges::find(installers, installer) == installers.end())
            installers.push_back(installer);
    };
    // Installers on this object come first and duplicates are dropped: with A and B here and B and
    // C in the context, the list becomes A, B, C.
    GetGameObject().ForEachComponent<MonoInstaller>([&](MonoInstaller& installer) { add(installer); });
    for (const Engine::Ref<MonoInstaller>& installer : context->installers)
        add(installer);
    context->installers = std::move(installers);
    context->Run();
}

std::vector<SceneContext*> VyraFrameworkInjector::SceneContexts() const
{
    std::vector<SceneContext*> contexts;
    GetScene().Search([&](const Engine::GameObject& object) {
        object.ForEachComponent<SceneContext>([&](SceneContext& context) { contexts.push_back(&context); });
        return false;
    });
    return contexts;
}

} // namespace Orvane::Framework
