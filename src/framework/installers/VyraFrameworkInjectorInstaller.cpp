/*
 * Fills the container and then builds the framework's objects from it in the same call. The order
 * in `InstallBindings` matters: the shared bindings come first, then the two factories, and only
 * then are the factories resolved to make the handler and the client hosts, which are injected
 * from what is bound by that time. `VyraFrameworkInstaller` only passes the container on to the
 * service installers.
 */
#include "framework/installers/VyraFrameworkInjectorInstaller.h"

#include "framework/VyraFrameworkHandler.h"
#include "framework/analytics/AnalyticsInstaller.h"
#include "framework/apptracking/AppTrackingInstaller.h"
#include "framework/config/VyraRemoteConfig.h"
#include "framework/installers/SdkObjectCreator.h"
#include "framework/installers/VyraFrameworkInjector.h"
#include "framework/popup/VyraPopup.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Orvane::Framework::Installers {

using Engine::Injection::Container;

VyraFrameworkHandler& VyraFrameworkInjectorInstaller::Factory::Create()
{
    return _container.Instantiate(_template, _scene);
}

SdkObjectCreator& VyraFrameworkInjectorInstaller::SdkGameObjectPlaceholderFactory::Create(
    const Engine::Template<SdkObjectCreator>& hostTemplate)
{
    return _container.Instantiate(hostTemplate, _scene);
}

void VyraFrameworkInjectorInstaller::OnAttach()
{
    // Checked first, so an injector that is already on the object is kept and no second one
    // appears.
    if (!GetComponent<VyraFrameworkInjector>())
        AddComponent<VyraFrameworkInjector>();
}

void VyraFrameworkInjectorInstaller::InstallBindings(Container& container)
{
    // Another installer may have bound the bus or the settings earlier; such a binding is kept and
    // not doubled.
    if (!container.HasBinding<Engine::Injection::SignalBus>())
        container.Bind<Engine::Injection::SignalBus>().AsSingle();
    if (!container.HasBinding<VyraFrameworkSettings>())
        container.Bind<VyraFrameworkSettings>().FromResourceCopy("VyraFrameworkSettings").AsSingle();
    // `VyraPopup::Close` fires this signal on the bus.
    container.Signals().DeclareSignal<Popup::VyraPopupOnCloseSignal>();

    Engine::Scene& scene = GetScene();
    // The template is copied into the lambda, but the scene is held by reference, there and in the
    // factory, so the scene has to outlive both.
    container.Bind<Factory>()
        .FromMethod([handlerTemplate = vyraFrameworkPrefab, &scene](Container& made) {
            return std::make_shared<Factory>(made, handlerTemplate, scene);
        })
        .AsSingle();
    container.Bind<SdkGameObjectPlaceholderFactory>()
        .FromMethod(
            [&scene](Container& made) { return std::make_shared<SdkGameObjectPlaceholderFactory>(made, scene); })
        .AsSingle();

    // Made before the hosts, because its transform becomes their parent.
    VyraFrameworkHandler& handler = container.Resolve<Factory>().Create();
    auto& hosts = container.Resolve<SdkGameObjectPlaceholderFactory>();
    for (const Engine::Template<SdkObjectCreator>* host : {&gameAnalyticsPrefab, &adjustPrefab}) {
        // A template left unset skips its client; the other one is still made.
        if (!*host)
            continue;
        Engine::GameObject& object = hosts.Create(*host).GetGameObject();
        object.SetActive(true);
        // Beneath the handler, a host shares its lifetime. Keeping the world placement means that
        // the new parent does not move it.
        object.GetTransform().SetParent(&handler.GetTransform(), Engine::Keep::WorldPlacement);
    }
}

void VyraFrameworkInstaller::InstallBindings(Container& container)
{
    Analytics::AnalyticsInstaller::Install(container);
    AppTracking::AppTrackingInstaller::Install(container);
    Config::RemoteConfigInstaller::Install(container);
}

} // namespace Orvane::Framework::Installers
