#pragma once

/// A state of a runner's movement: what it does on entry, with each finger and every frame. States are assets, and
/// each character runs its own copies.

#include "platform/Assets.h"
#include "platform/Input.h"
#include "platform/object/Ref.h"

#include <memory>

namespace Engine {
class SplineFollower;
}

namespace Orvane {

class CameraFollower;
class CharacterBase;
class CharacterSettings;
class GameManager;

class CharacterStateBase : public Engine::Asset {
public:
    /// Binds the state to the character that enters it.
    void SetCharacter(CharacterBase& character);

    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnFingerUpdate(const Engine::Finger& /*finger*/) {}
    virtual void StateUpdate() = 0;
    virtual void StateLateUpdate() = 0;

    /// Forgets a finger's movement, once touch input is off.
    virtual void ClearDrag() {}

protected:
    Engine::Ref<CharacterBase> characterBase;
    Engine::Ref<Engine::SplineFollower> splineFollower;
    std::shared_ptr<CharacterSettings> characterSettings;
    Engine::Ref<CameraFollower> cameraFollower;
    Engine::Ref<GameManager> gameManager;
};

} // namespace Orvane
