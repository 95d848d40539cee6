#pragma once

/// The framework's own installer, which runs after the service installers: the signal bus, the run-time copy of the
/// settings and the popup close signal, then the persistent framework handler, made now, with the hosts of the
/// product-analytics and attribution clients beneath it.

#include "platform/injection/SceneContext.h"
#include "platform/scene/Template.h"

class SdkObjectCreator;

namespace Orvane::Framework {
class VyraFrameworkHandler;
} // namespace Orvane::Framework

namespace Orvane::Framework::Installers {

class VyraFrameworkInjectorInstaller final : public Engine::Injection::MonoInstaller {
public:
    /// Makes the framework handler from its template, injected.
    class Factory {
    public:
        Factory(Engine::Injection::Container& container, Engine::Template<VyraFrameworkHandler> handlerTemplate,
                Engine::Scene& scene)
            : _container(container), _template(std::move(handlerTemplate)), _scene(scene)
        {}

        VyraFrameworkHandler& Create();

    private:
        Engine::Injection::Container& _container;
        Engine::Template<VyraFrameworkHandler> _template;
        Engine::Scene& _scene;
    };

    /// Makes an instance of an SDK host template, injected.
    class SdkGameObjectPlaceholderFactory {
    public:
        SdkGameObjectPlaceholderFactory(Engine::Injection::Container& container, Engine::Scene& scene)
            : _container(container), _scene(scene)
        {}

        SdkObjectCreator& Create(const Engine::Template<SdkObjectCreator>& hostTemplate);

    private:
        Engine::Injection::Container& _container;
        Engine::Scene& _scene;
    };

    /// Adds the framework injector that it needs beside it.
    void OnAttach() override;
    void InstallBindings(Engine::Injection::Container& container) override;

    Engine::Template<VyraFrameworkHandler> vyraFrameworkPrefab;
    Engine::Template<SdkObjectCreator> gameAnalyticsPrefab;
    Engine::Template<SdkObjectCreator> adjustPrefab;
};

/// Installs the service installers of the framework: analytics, tracking consent and remote configuration.
class VyraFrameworkInstaller final : public Engine::Injection::MonoInstaller {
public:
    void InstallBindings(Engine::Injection::Container& container) override;
};

} // namespace Orvane::Framework::Installers
