#pragma once

/// Meshes of simple solids, centred on their origin, in one colour, with outward normals.

#include "platform/render/Mesh.h"

#include <memory>

namespace Engine::Shapes {

std::shared_ptr<Mesh> Box(Vector3 size = One, Color color = Color::White);
/// Faces its -z side, as a picture does.
std::shared_ptr<Mesh> Quad(Vector2 size = Vector2(1), Color color = Color::White);
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, Color color = Color::White, int segments = 16);
/// Stands along +y.
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1, Color color = Color::White, int segments = 16);

} // namespace Engine::Shapes
