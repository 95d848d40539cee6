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
        Object& built = Get().build(root);
        if (prepare)
            prepare(root);
        world.CloseAssembly();
        return built;
    } catch (...) {
        // What was half built must not wake: it goes before the assembly closes.
        world.DestroyNow(root);
        world.CloseAssembly();
        throw;
    }
}

} // namespace Engine
