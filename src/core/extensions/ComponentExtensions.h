#pragma once

/// The vertex colours of the mesh on a component's object, and the colour that mesh starts with.

#include "platform/math/Color.h"

#include <cstdint>

namespace Engine {
class Component;
class MeshFilter;
} // namespace Engine

namespace Orvane::ComponentExtensions {

/// Paints every vertex of the mesh of the object's mesh filter, in the filter's own copy of the mesh. Without a
/// filter or a mesh nothing happens.
void ChangeMeshColor(Engine::Component& comp, Engine::Color color);
void ChangeMeshColor(Engine::Component& comp, Engine::Color32 color);
/// From a code 0xRRGGBBAA.
void ChangeMeshColor(Engine::Component& comp, std::uint32_t colorCode);

} // namespace Orvane::ComponentExtensions

namespace Orvane::MeshFilterExtensions {

/// The first vertex colour of the filter's mesh; white without a mesh or vertex colours.
Engine::Color GetMeshColor(const Engine::MeshFilter& meshFilter);

} // namespace Orvane::MeshFilterExtensions
