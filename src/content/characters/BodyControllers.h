#pragma once

/// The animator controllers of the bodies, each shared by every character of its kind.
///
/// Runner body: "Run", "Idle", "Won", "AttackType", "Attack", "Push", "Fall". Wings: "Run", "Idle", "UpgradeType".
/// Enemies: "Run", "Idle", "Attack"; the boss also "Dead" and "Impact".

#include <memory>

namespace Engine {
class AnimatorController;
}

namespace Orvane::Content::BodyControllers {

std::shared_ptr<const Engine::AnimatorController> Runner();
std::shared_ptr<const Engine::AnimatorController> Wings();
std::shared_ptr<const Engine::AnimatorController> Enemy();
std::shared_ptr<const Engine::AnimatorController> Boss();

} // namespace Orvane::Content::BodyControllers
