#pragma once

/// The registry through which any code finds a service by its class, and the template's settings.

#include "core/registry/IService.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/scene/Scenes.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Orvane {

template <class T>
class BaseService;
class VyraSettings;

class Vyra {
public:
    /// The first service registered under `T` stays; a later one is refused with a line in the log.
    template <class T>
    static void AddService(T& service)
    {
        Engine::Ref<IService>& entry = State().services[typeid(T)];
        if (entry) {
            Engine::Log::Info(Engine::FullTypeName(typeid(T)) + " service is already registered.");
            return;
        }
        entry = &service;
    }

    /// A service that exists but has not started yet is found in the loaded scenes and started now.
    template <class T>
    static Engine::Ref<T> GetService()
    {
        if (Engine::Ref<T> found = Find<T>())
            return found;
        const Engine::Ref<BaseService<T>> waiting = Engine::FindComponent<BaseService<T>>();
        if (!waiting) {
            Engine::Log::Info("There is no service like : " + Engine::FullTypeName(typeid(T)));
            return {};
        }
        waiting->Init();
        return Find<T>();
    }

    /// Looks in the registry alone.
    template <class T>
    static bool HasService()
    {
        return bool(Find<T>());
    }

    /// Only the service registered under `T` leaves: a refused duplicate that goes leaves the entry alone.
    template <class T>
    static void RemoveService(T& service)
    {
        auto& services = State().services;
        if (const auto entry = services.find(typeid(T)); entry != services.end() && entry->second.Get() == &service)
            services.erase(entry);
    }

    /// Loaded by name once it is there: a read that finds nothing tries again the next time.
    static std::shared_ptr<VyraSettings> Settings();

private:
    struct Registry {
        std::unordered_map<std::type_index, Engine::Ref<IService>> services;
        std::shared_ptr<VyraSettings> settings;
    };

    static Registry& State();

    template <class T>
    static Engine::Ref<T> Find()
    {
        auto& services = State().services;
        const auto entry = services.find(typeid(T));
        return entry == services.end() ? Engine::Ref<T>() : entry->second.template As<T>();
    }
};

} // namespace Orvane
