#pragma once

#include "platform/scene/Prebuilt.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Stages.h"

#include <functional>

namespace Engine {

/// The part of a `Template` that does not depend on its type. Copies are the same template.
class TemplateBase {
public:
    /// A last look at the finished object before its components wake.
    using Preparation = std::function<void(GameObject&)>;

    explicit operator bool() const { return _recipe != nullptr; }
    bool operator==(const TemplateBase&) const = default;

    const std::string& Name() const { return Get().name; }

    /// The class that the builder returns, and whether that is a `U` or derives from it.
    const std::type_info& Type() const { return *Get().type; }

    template <class U>
    bool Is() const
    {
        // Catching is the one test of derivation that needs no instance.
        try {
            Get().throwPointer();
        } catch (U*) {
            return true;
        } catch (void*) {
        }
        return false;
    }

protected:
    using Plan = std::function<void(GameObject&, Stages&)>;

    struct Recipe {
        std::string name;
        std::function<Object&(GameObject&)> build;
        const std::type_info* type;
        void (*throwPointer)();
        /// Set for a template that can be built over frames: its steps, in place of `build`.
        Plan plan;
    };

    const Recipe& Get() const;
    Object& Build(GameObject& root, const Preparation& prepare) const;
    Prebuilt BuildInStages(GameObject& root) const;

    std::shared_ptr<const Recipe> _recipe;
};

/// A named way to build an object. The builder fills a fresh root and returns its `T`: a component, or the root itself.
///
///     Template<Door>("Door", [](GameObject& root) -> Door& { return root.AddComponent<Door>(); });
template <class T = GameObject>
class Template : public TemplateBase {
public:
    Template() = default;

    template <std::invocable<GameObject&> Builder>
    Template(std::string name, Builder build)
    {
        using Result = std::invoke_result_t<Builder, GameObject&>;
        static_assert(std::is_reference_v<Result> && std::derived_from<std::remove_reference_t<Result>, T>);
        using Built = std::remove_reference_t<Result>;
        _recipe = std::make_shared<Recipe>(
            Recipe{std::move(name), std::move(build), &typeid(Built), [] { throw static_cast<Built*>(nullptr); }});
    }

    /// A template whose build can be spread over frames (`Prebuild`): the plan adds the steps of the build.
    ///
    ///     Template<>("Town", [](GameObject& root, Stages& stages) {
    ///         for (int i = 0; i < 40; ++i)
    ///             stages.Add(500, [&root] { AddHouse(root); });
    ///     });
    template <class Planner>
    requires std::invocable<Planner, GameObject&, Stages&> Template(std::string name, Planner plan)
    {
        static_assert(std::same_as<T, GameObject>, "A template built over frames gives its root");
        _recipe = std::make_shared<Recipe>(Recipe{std::move(name),
                                                  {},
                                                  &typeid(GameObject),
                                                  [] { throw static_cast<GameObject*>(nullptr); },
                                                  std::move(plan)});
    }

    template <std::derived_from<T> U>
    Template(const Template<U>& other) : TemplateBase(other)
    {}

    /// Builds the object, with the local placement that the builder gives it, and then wakes it. An empty template
    /// throws; so does a builder that fails, and it leaves nothing behind.
    T& Instantiate(Transform& parent, const Preparation& prepare = {}) const
    {
        return static_cast<T&>(Build(parent.GetGameObject().CreateChild(Name()), prepare));
    }

    T& Instantiate(Scene& scene, const Preparation& prepare = {}) const
    {
        return static_cast<T&>(Build(scene.CreateObject(Name()), prepare));
    }

    /// Builds the object over the frames to come, from the next one on, as many of the plan's steps a frame as
    /// `Stages::FrameBudget` allows (a template without a plan is one step), and leaves it asleep until
    /// `Prebuilt::Wake`. A scene whose builder prebuilds an object is held back, out of the loaded scenes and asleep,
    /// until the object's steps have run; its load completes then.
    Prebuilt Prebuild(Transform& parent) const { return BuildInStages(parent.GetGameObject().CreateChild(Name())); }
};

} // namespace Engine
