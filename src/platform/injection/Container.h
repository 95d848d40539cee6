#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/Resources.h"
#include "platform/injection/SignalBus.h"
#include "platform/scene/Template.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine::Injection {

class Container;

/// Thrown when a required binding is missing.
class MissingBinding : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Something the container calls once per frame, once it runs: bind a class under this contract as well as its own.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

/// A component that takes what it needs from the container before it wakes. It inherits `Injected<Self>` and declares
/// `void Construct(...)` whose parameters are `T&` for what it requires, `std::shared_ptr<T>` for what it requires and
/// shares in owning, and `T*` for what it can do without.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void InjectFrom(Container& container) = 0;
};

template <class Self>
class Injected : public IInjectable {
public:
    void InjectFrom(Container& container) override;
};

/// Hands out objects by type. A binding says how its object is made (new, from an instance, as a run-time copy of a
/// settings resource, by a function) and whether it is made once (`AsSingle`, `AsCached`) or at every request.
class Container {
public:
    template <class T>
    class Binding;

    /// Binds itself, for the factories that make objects through it.
    Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// Binds `T` and, to the same object, each of `Contracts`.
    template <class T, class... Contracts>
    Binding<T> Bind()
    {
        auto entry = std::make_shared<Entry>();
        _entries[typeid(T)] = entry;
        (AddContract<T, Contracts>(entry), ...);
        return Binding<T>(*this, entry);
    }

    template <class T>
    bool HasBinding() const
    {
        return _entries.contains(typeid(T));
    }

    /// Throws `MissingBinding` when `T` is not bound.
    template <class T>
    T& Resolve()
    {
        if (T* found = TryResolve<T>())
            return *found;
        throw MissingBinding(fmt::format("Nothing is bound to {}", FullTypeName(typeid(T))));
    }

    template <class T>
    T* TryResolve()
    {
        return TryResolveShared<T>().get();
    }

    /// The same, sharing in the ownership of what is made once.
    template <class T>
    std::shared_ptr<T> ResolveShared()
    {
        if (std::shared_ptr<T> found = TryResolveShared<T>())
            return found;
        throw MissingBinding(fmt::format("Nothing is bound to {}", FullTypeName(typeid(T))));
    }

    template <class T>
    std::shared_ptr<T> TryResolveShared()
    {
        const auto entry = _entries.find(typeid(T));
        if (entry == _entries.end())
            return nullptr;
        return std::static_pointer_cast<T>(Provide(*entry->second, typeid(T)));
    }

    /// Calls `construct` on `target` with an argument resolved for each of its parameters.
    template <class Target, class... Args>
    void Call(Target& target, void (Target::*construct)(Args...))
    {
        (target.*construct)(Argument<Args>()...);
    }

    /// Builds the template and injects each of its components before any wakes.
    template <class T>
    T& Instantiate(const Template<T>& source, Transform& parent)
    {
        return source.Instantiate(parent, [this](GameObject& root) { InjectInto(root); });
    }

    template <class T>
    T& Instantiate(const Template<T>& source, Scene& scene)
    {
        return source.Instantiate(scene, [this](GameObject& root) { InjectInto(root); });
    }

    /// Injects every component of the object and its children that takes injection.
    void InjectInto(GameObject& root);

    /// Made with the first binding of the bus.
    SignalBus& Signals() { return Resolve<SignalBus>(); }

    /// Ticks everything bound as `ITickable` that has been made.
    void Tick();

private:
    struct Entry {
        std::function<std::shared_ptr<void>(Container&)> make;
        /// Runs on what `make` made once it is kept, so that two shared bindings may ask for each other.
        std::function<void(Container&, void*)> construct;
        std::shared_ptr<void> instance; ///< Kept when made once.
        bool isShared = false;
        std::vector<std::pair<std::type_index, std::function<void*(void*)>>> casts; ///< From the bound type.
        std::type_index type = typeid(void);
    };

    template <class T, class Contract>
    void AddContract(const std::shared_ptr<Entry>& entry)
    {
        static_assert(std::is_convertible_v<T*, Contract*>);
        entry->casts.emplace_back(
            typeid(Contract), [](void* object) -> void* { return static_cast<Contract*>(static_cast<T*>(object)); });
        _entries[typeid(Contract)] = entry;
    }

    template <class Parameter>
    decltype(auto) Argument()
    {
        using Plain = std::remove_cvref_t<std::remove_pointer_t<Parameter>>;
        if constexpr (std::is_pointer_v<Parameter>)
            return TryResolve<Plain>();
        else if constexpr (IsShared<Plain>::value)
            return ResolveShared<typename Plain::element_type>();
        else
            return Resolve<Plain>();
    }

    template <class P>
    struct IsShared : std::false_type {};
    template <class P>
    struct IsShared<std::shared_ptr<P>> : std::true_type {};

    /// The object as the type `as`, made if need be.
    std::shared_ptr<void> Provide(Entry& entry, const std::type_index& as);

    std::unordered_map<std::type_index, std::shared_ptr<Entry>> _entries;
    std::vector<ITickable*> _tickables;
    std::vector<std::shared_ptr<void>> _keptAlive; ///< What a transient binding made lives as long as the container.
};

template <class T>
class Container::Binding {
public:
    Binding(Container& container, std::shared_ptr<Entry> entry) : _container(container), _entry(std::move(entry))
    {
        _entry->type = typeid(T);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            FromNew();
    }

    /// Made with its default constructor, then given its `Construct` arguments if it declares that method.
    Binding& FromNew()
    {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            _entry->make = [](Container&) -> std::shared_ptr<void> { return std::make_shared<T>(); };
            if constexpr (requires { &T::Construct; }) {
                _entry->construct = [](Container& container, void* made) {
                    container.Call(*static_cast<T*>(made), &T::Construct);
                };
            }
        }
        return *this;
    }

    /// An object that someone else owns, such as a component of a scene.
    Binding& FromInstance(T& instance)
    {
        _entry->instance = std::shared_ptr<void>(std::shared_ptr<void>{}, &instance);
        _entry->isShared = true;
        _entry->make = nullptr;
        _entry->construct = nullptr;
        return *this;
    }

    Binding& FromInstance(std::shared_ptr<T> instance)
    {
        _entry->instance = std::move(instance);
        _entry->isShared = true;
        _entry->construct = nullptr;
        return *this;
    }

    /// A run-time copy of the settings resource of this name.
    Binding& FromResourceCopy(std::string name)
    {
        static_assert(std::derived_from<T, Asset>);
        _entry->make = [name = std::move(name)](Container&) -> std::shared_ptr<void> {
            const std::shared_ptr<T> stored = Resources::Load<T>(name);
            if (!stored)
                throw MissingBinding(fmt::format("There is no resource '{}' to copy", name));
            return Clone(*stored);
        };
        _entry->construct = nullptr;
        return *this;
    }

    Binding& FromMethod(std::function<std::shared_ptr<T>(Container&)> make)
    {
        _entry->make = std::move(make);
        _entry->construct = nullptr;
        return *this;
    }

    /// One object for every request.
    Binding& AsSingle()
    {
        _entry->isShared = true;
        return *this;
    }

    Binding& AsCached() { return AsSingle(); }

    /// Made now, rather than at the first request.
    void NonLazy() { _container.Resolve<T>(); }

private:
    Container& _container;
    std::shared_ptr<Entry> _entry;
};

template <class Self>
void Injected<Self>::InjectFrom(Container& container)
{
    container.Call(static_cast<Self&>(*this), &Self::Construct);
}

} // namespace Engine::Injection
