#pragma once

/// The won menu's confetti: bursts of coloured flakes from both lower corners of the screen, drawn by the interface
/// camera, with their look in the "confetti" entry of "data/tuning/menus.json".

#include "platform/object/Ref.h"

#include <vector>

namespace Engine {
class GameObject;
class ParticleSystem;
} // namespace Engine

namespace Orvane::Content {

/// Made under the interface camera of the scene `menu` is in; none when that scene has no such camera.
std::vector<Engine::Ref<Engine::ParticleSystem>> AddConfetti(Engine::GameObject& menu);

} // namespace Orvane::Content
