/*
 * Turns a recipe into an object, either at once inside an assembly, so that its components wake
 * together when that closes, or as steps handed to the world. When either way fails here, it
 * destroys the root and passes the exception on.
 */
#include "platform/scene/Template.h"

#include "platform/scene/World.h"

#include <stdexcept>

namespace Engine {

const TemplateBase::Recipe& TemplateBase::Get() const
{
    if (!_recipe)
        throw std::logic_error("The template is empty");
    return *_recipe;
}

Object& TemplateBase::Build(GameObject& root, const Preparation& prepare) const
{
    World& world = World::Get();
    world.OpenAssembly();
    try {
        const Recipe& recipe = Get();
        Object* made = &root;
        if (recipe.plan) {
            Stages stages;
            recipe.plan(root, stages);
            stages.RunAll();
        } else {
            made = &recipe.build(root);
        }
        Object& built = *made;
        if (prepare)
            prepare(root);
        world.CloseAssembly();
        return built;
    } catch (...) {
        // What was half built must not wake: it goes before the assembly closes.
        world.DestroyNow(root);
        // The depth is counted, so a failed build must close too; its components are skipped
        // there, being no longer alive.
        world.CloseAssembly();
        throw;
    }
}

Prebuilt TemplateBase::BuildInStages(GameObject& root) const
{
    World& world = World::Get();
    try {
        const Recipe& recipe = Get();
        if (recipe.plan)
            return Prebuilt(world.StartStaged(root, recipe.plan));
        // Shares ownership of the recipe, as the step may outlive the template.
        return Prebuilt(world.StartStaged(root, [recipe = _recipe](GameObject& built, Stages& stages) {
            stages.Add(0, [recipe, &built] { recipe->build(built); });
        }));
    } catch (...) {
        world.DestroyNow(root);
        throw;
    }
}

} // namespace Engine
