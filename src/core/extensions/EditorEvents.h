#pragma once

/// Events of one argument whose listeners a scene binds, one kind for each kind of argument. They add nothing to the
/// engine's event.

#include "platform/math/Color.h"
#include "platform/math/Rotation.h"
#include "platform/object/Event.h"

#include <memory>
#include <string>

namespace Engine {
class AudioClip;
class GameObject;
class Transform;
namespace Ui {
struct Sprite;
} // namespace Ui
} // namespace Engine

namespace Orvane {

class IntEvent final : public Engine::Event<int> {};
class FloatEvent final : public Engine::Event<float> {};
class StringEvent final : public Engine::Event<const std::string&> {};
class BoolEvent final : public Engine::Event<bool> {};
class Vector3Event final : public Engine::Event<Engine::Vector3> {};
class Vector2Event final : public Engine::Event<Engine::Vector2> {};
class GameObjectEvent final : public Engine::Event<Engine::GameObject*> {};
class QuaternionEvent final : public Engine::Event<Engine::Quaternion> {};
class TransformEvent final : public Engine::Event<Engine::Transform*> {};
class ColorEvent final : public Engine::Event<Engine::Color> {};
class TextureEvent final : public Engine::Event<const Engine::Ui::Sprite*> {};
class AudioClipEvent final : public Engine::Event<std::shared_ptr<const Engine::AudioClip>> {};

} // namespace Orvane
