/*
 * Copies the material on the first call to GetMaterial, and keeps the renderer in the roster from
 * OnEnable to OnDisable.
 */
#include "platform/render/Renderer.h"

#include "platform/scene/Roster.h"

namespace Engine {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    _material = std::move(material);
    _isOwnMaterial = false;
}

Material& Renderer::GetMaterial()
{
    // With no shared material a new default one is made, so the returned reference has an object
    // behind it.
    if (!_isOwnMaterial) {
        auto own = _material ? std::static_pointer_cast<Material>(_material->Copy()) : std::make_shared<Material>();
        own->name = (_material ? _material->name : std::string("Default")) + " (Instance)";
        _material = std::move(own);
        _isOwnMaterial = true;
    }
    return *_material;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material)
{
    _material = std::move(material);
    // Null is not owned, so the next GetMaterial makes a new one.
    _isOwnMaterial = _material != nullptr;
}

void Renderer::OnEnable()
{
    Roster<Renderer>::Join(*this);
}

void Renderer::OnDisable()
{
    Roster<Renderer>::Leave(*this);
}

} // namespace Engine
