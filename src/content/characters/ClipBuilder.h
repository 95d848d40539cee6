#pragma once

/// Builds the keyframed clips of the bodies: bone turns and moves through smooth keys, face blend shapes, and events.

#include "content/characters/Skeleton.h"
#include "platform/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <string_view>

namespace Orvane::Content {

class ClipBuilder {
public:
    using Keys = std::initializer_list<Engine::Vector3Curve::Point>;

    ClipBuilder(float length, bool isLooping);

    /// Local Euler angles in degrees, through the keys.
    ClipBuilder& Turn(std::string_view bone, Keys keys);
    ClipBuilder& Move(std::string_view bone, Keys keys);
    /// The weight of the body mesh's blend shape `shape`, 0 to 100, through the points.
    ClipBuilder& Face(std::string_view shape, std::initializer_list<Engine::Vector2> points);
    ClipBuilder& Event(float time, std::string name);

    std::shared_ptr<Engine::AnimationClip> Done() { return _clip; }

    /// The hips at `height` above the feet, at size 1.
    static Engine::Vector3 HipsAt(float height) { return {0, height, 0}; }
    static constexpr Engine::Vector3 Rest{0, Bones::HipsHeight, 0};

private:
    Engine::BoneTrack& Track(std::string_view bone);

    std::shared_ptr<Engine::AnimationClip> _clip = std::make_shared<Engine::AnimationClip>();
};

} // namespace Orvane::Content
