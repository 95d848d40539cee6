#pragma once

/// The base of components that exist once and may be made on demand: whoever asks for the instance gets the one in the
/// loaded scenes, or a new object that carries it. `T` is the component class itself.

#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/runtime/Global.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scenes.h"

#include <mutex>

namespace Orvane::Utilities {

template <class T>
class SingletonMonobehavior : public Engine::Component {
public:
    /// None, with a line in the log, once the instance has been destroyed or the application quits.
    static Engine::Ref<T> Instance()
    {
        Statics& statics = State();
        if (statics.isShuttingDown) {
            Engine::Log::Info("[Singleton] Instance '" + Engine::FullTypeName(typeid(T)) +
                              "' already destroyed. Returning null.");
            return {};
        }

        const std::lock_guard guard(statics.lock);
        if (!statics.instance) {
            statics.instance = Engine::FindComponent<T>();
            if (!statics.instance) {
                Engine::GameObject& object =
                    Engine::Scenes::Active().CreateObject(Engine::TypeName(typeid(T)) + " (Singleton)");
                T& created = object.AddComponent<T>();
                // Inside the building of a scene the new component wakes later, and takes its place then.
                if (!statics.instance)
                    statics.instance = created;
            } else if (!statics.isInitialized) {
                statics.isInitialized = true;
                statics.instance->Init();
            }
        }
        return statics.instance;
    }

    /// Never makes anything.
    static bool HasInstance() { return State().instance && !State().isShuttingDown; }
    static bool IsInitialized() { return State().isInitialized; }
    static bool IsShuttingDown() { return State().isShuttingDown; }

    /// The instance, kept across scene loads when asked.
    static Engine::Ref<T> Instantiate(bool dontDestroyOnLoad)
    {
        if (dontDestroyOnLoad) {
            if (const Engine::Ref<T> instance = Instance())
                Engine::Scenes::KeepAcrossLoads(instance->GetTransform().Root().GetGameObject());
        }
        return Instance();
    }

    /// A second component of the class destroys itself and leaves the instance as it is.
    void Awake() override
    {
        Statics& statics = State();
        if (!statics.instance) {
            statics.instance = Self();
        } else if (statics.instance.Get() != Self()) {
            Engine::Log::Error("Another instance of " + Engine::FullTypeName(typeid(*this)) +
                               " already exists! Destroying self...");
            Engine::DestroyImmediate(*this);
            return;
        }
        if (!statics.isInitialized) {
            statics.isInitialized = true;
            Init();
        }
    }

    void OnDestroy() override
    {
        Statics& statics = State();
        if (statics.instance.Get() != Self())
            return;
        statics.isShuttingDown = true;
        statics.isInitialized = false;
        DeInit();
        statics.instance = nullptr;
    }

    void OnApplicationQuit() override
    {
        State().isShuttingDown = true;
        State().isInitialized = false;
    }

    /// Once for the instance.
    virtual void Init() {}
    /// When the instance goes.
    virtual void DeInit() {}

private:
    struct Statics {
        bool isInitialized = false;
        bool isShuttingDown = false;
        std::recursive_mutex lock;
        Engine::Ref<T> instance;
    };

    static Statics& State() { return Engine::Global<Statics>(); }

    T* Self() { return static_cast<T*>(this); }
};

} // namespace Orvane::Utilities
