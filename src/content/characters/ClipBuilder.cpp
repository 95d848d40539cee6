/*
 * Collects bone curves, face curves and events into one clip, each call returning the builder for
 * chaining. Done hands out that same shared clip, so a call made after it still changes the clip.
 */
#include "content/characters/ClipBuilder.h"

namespace Orvane::Content {

using namespace Engine;

namespace {

/// The skinned body under the animated object, whose face the clips move.
constexpr std::string_view BodyMesh = "Mesh";

} // namespace

ClipBuilder::ClipBuilder(float length, bool isLooping)
{
    _clip->length = length;
    _clip->isLooping = isLooping;
}

ClipBuilder& ClipBuilder::Turn(std::string_view bone, Keys keys)
{
    Track(bone).rotation = Vector3Curve::Smooth(keys);
    return *this;
}

ClipBuilder& ClipBuilder::Move(std::string_view bone, Keys keys)
{
    Track(bone).position = Vector3Curve::Smooth(keys);
    return *this;
}

ClipBuilder& ClipBuilder::Face(std::string_view shape, std::initializer_list<Vector2> points)
{
    // Appended without a search, unlike a bone's curves, and straight between its points.
    _clip->floats.push_back(
        {std::string(BodyMesh), "blendShape." + std::string(shape), AnimationCurve::Linear(points)});
    return *this;
}

ClipBuilder& ClipBuilder::Event(float time, std::string name)
{
    _clip->events.push_back({time, std::move(name)});
    return *this;
}

// Finds the bone's track or adds an empty one, so Turn and Move share it and a second Turn
// replaces the first.
BoneTrack& ClipBuilder::Track(std::string_view bone)
{
    for (BoneTrack& track : _clip->bones) {
        if (track.path == bone)
            return track;
    }
    return _clip->bones.emplace_back(BoneTrack{std::string(bone), {}, {}, {}});
}

} // namespace Orvane::Content
