#pragma once

/// The plain pieces that the track objects are made of: solids, trigger boxes, labels and particle effects.

#include "platform/Scene.h"
#include "platform/math/Color.h"

#include <memory>
#include <string>

namespace Engine {
class BoxCollider;
class Material;
class Mesh;
class ParticleSystem;
class TextMesh;
} // namespace Engine

namespace Orvane::Content::Parts {

/// The lit material that the solids share; their meshes carry their colours.
std::shared_ptr<Engine::Material> Lit();
/// A see-through material of its own.
std::shared_ptr<Engine::Material> Transparent(Engine::Color color);

Engine::GameObject& Solid(Engine::Transform& parent, std::string name, std::shared_ptr<Engine::Mesh> mesh,
                          Engine::Vector3 localPosition, std::shared_ptr<Engine::Material> material = Lit());

/// A trigger box on the track objects' layer.
Engine::BoxCollider& Trigger(Engine::GameObject& object, Engine::Vector3 size, Engine::Vector3 center);

/// Text in the world that reads toward a runner coming along +z.
Engine::TextMesh& Label(Engine::Transform& parent, std::string name, std::string text, float size,
                        Engine::Vector3 localPosition, Engine::Color color = Engine::Color::White);

/// A puff of `count` particles that plays when asked.
Engine::ParticleSystem& Burst(Engine::Transform& parent, std::string name, Engine::Color color, int count, float speed,
                              float size);

/// A cone with flat faces on its base at the origin, pointing up (+y): a spike, a tree's crown.
std::shared_ptr<Engine::Mesh> Cone(float radius, float height, Engine::Color color, int segments = 6);

/// A shower of paper in the festive colours, which plays when asked, with all its colours.
Engine::ParticleSystem& Confetti(Engine::Transform& parent, const std::string& name, float spread);

/// A steady stream that plays as soon as its object is active.
Engine::ParticleSystem& Glow(Engine::Transform& parent, std::string name, Engine::Color color, float rate, float speed,
                             float size);

} // namespace Orvane::Content::Parts
