/*
 * Does all its work on entry: it brakes the follower, switches animation and camera, and hides the
 * progress bar. A yaw tween then carries the rest, and its completion tells the game manager to
 * finish the game.
 */
#include "gameplay/states/FinishState.h"

#include "gameplay/GameManager.h"
#include "gameplay/bars/ProgressBarBase.h"
#include "gameplay/cameras/CameraFollower.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/states/Steering.h"
#include "platform/Scene.h"
#include "platform/Spline.h"
#include "platform/Tween.h"

namespace Orvane {

using namespace Engine;

void FinishState::OnEnter()
{
    CharacterBase& character = *characterBase;
    character.SetSplineFollowSpeed(0, true, 0.1f, Ease::OutSine);
    character.PlayWonAnimation();
    Steering::ChangeCamera(cameraFollower, CameraFollower::FinishCamera);
    Tweens::Play("Finish");
    if (const Ref<ProgressBarBase> bar = character.progressBarBase())
        bar->GetGameObject().SetActive(false);

    // The runner turns about to face the finish camera.
    const Ref<Engine::SplineFollower> follower = splineFollower;
    // Pitch and roll stay as they were at entry; only yaw is tweened to 180.
    const Vector3 atEntry = follower->RotationOffset();
    Tweens::Value(character, atEntry.y, 180.f, 0.25f,
                  [follower, atEntry](float yaw) {
                      if (follower)
                          follower->SetRotationOffset({atEntry.x, yaw, atEntry.z});
                  })
        .SetEase(Ease::OutSine)
        .SetDelay(0.1f)
        .OnComplete(character, [] {
            // Runs about 0.35 s after the tween is set up: 0.1 s of delay plus 0.25 s of turning.
            if (const Ref<GameManager> manager = Vyra::GetService<GameManager>())
                manager->FinishGameAsync(false);
        });
}

} // namespace Orvane
