#pragma once

/// The keyframed clips of the bodies, on the bones of `Skeleton.h`, and the times of their events: the runner's in
/// RunnerClips.cpp, its wings' in WingClips.cpp, the enemies' and the boss's in FoeClips.cpp. Enemy clips turn bones
/// only, so that they fit a devil of any size.

#include <memory>

namespace Engine {
class AnimationClip;
}

namespace Orvane::Content::BodyClips {

/// An attack strikes at its hit frame, well before the runner, at ten units a second, reaches what it strikes.
inline constexpr float AttackHit = 0.2f;
inline constexpr float AttackLength = 0.5f;
/// The push: the runner falls back, is checked for life while it lies, and is on its feet before the clip ends.
inline constexpr float PushFall = 0.15f;
inline constexpr float PushAliveCheck = 0.6f;
inline constexpr float PushGetUp = 1.15f;
inline constexpr float PushLength = 1.3f;
/// An enemy's blow lands while the runner it saw is still in its ray.
inline constexpr float EnemyHit = 0.2f;
inline constexpr float EnemyAttackLength = 0.55f;

std::shared_ptr<Engine::AnimationClip> Idle();
std::shared_ptr<Engine::AnimationClip> Run();
/// -1 a swing to the left, 0 a punch straight ahead, +1 a swing to the right.
std::shared_ptr<Engine::AnimationClip> Attack(int side);
std::shared_ptr<Engine::AnimationClip> Push();
/// Flailing down a crack.
std::shared_ptr<Engine::AnimationClip> Fall();
std::shared_ptr<Engine::AnimationClip> Cheer();

/// Wings that bob at rest, and beat harder the larger `strength`.
std::shared_ptr<Engine::AnimationClip> WingsIdle();
std::shared_ptr<Engine::AnimationClip> WingsBeat(float strength);

std::shared_ptr<Engine::AnimationClip> EnemyIdle();
std::shared_ptr<Engine::AnimationClip> EnemyRun();
/// A stab with the right arm.
std::shared_ptr<Engine::AnimationClip> EnemyAttack();
/// The beaten boss, flung through the air.
std::shared_ptr<Engine::AnimationClip> BossDead();
/// The boss jolted by a wall.
std::shared_ptr<Engine::AnimationClip> BossImpact();

} // namespace Orvane::Content::BodyClips
