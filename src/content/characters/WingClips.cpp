#include "content/characters/BodyClips.h"
#include "content/characters/ClipBuilder.h"

namespace Orvane::Content::BodyClips {

using namespace Engine;

std::shared_ptr<AnimationClip> WingsIdle()
{
    // A slow flutter; the right wing lifts about +z and the left, its mirror, about -z.
    return ClipBuilder(1.6f, true)
        .Turn("WingL", {{0, {0, 0, 0}}, {0.8f, {-8, 0, -12}}, {1.6f, {0, 0, 0}}})
        .Turn("WingR", {{0, {0, 0, 0}}, {0.8f, {-8, 0, 12}}, {1.6f, {0, 0, 0}}})
        .Done();
}

std::shared_ptr<AnimationClip> WingsBeat(float strength)
{
    // A quick downstroke and a slower recovery.
    const float up = 20 + 12 * strength;
    const float down = -15 - 8 * strength;
    return ClipBuilder(0.4f, true)
        .Turn("WingL", {{0, {0, 0, -up}}, {0.14f, {-10, 0, -down}}, {0.4f, {0, 0, -up}}})
        .Turn("WingR", {{0, {0, 0, up}}, {0.14f, {-10, 0, down}}, {0.4f, {0, 0, up}}})
        .Done();
}

} // namespace Orvane::Content::BodyClips
