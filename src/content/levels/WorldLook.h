#pragma once

/// The world's look as a designer tunes it in data/tuning/world.json: the palettes and the fog, and which palette a
/// level plays in.

#include "content/levels/Palette.h"
#include "platform/math/Vector.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Orvane::Content {

/// Where the land's pieces stand. Distances are from the nearest track's centre line, or along a track.
struct SceneryTuning {
    float treeClearance = 9;
    float bushClearance = 7;
    float hillClearance = 16;
    /// Along the track between chances of something near the road on each side, and how likely each chance is.
    float nearSpacing = 4.5f;
    float nearChance = 0.75f;
    float nearReach = 34;
    /// Of what stands near the road, the shares of trees and bushes; rocks are the rest.
    float treeShare = 0.62f;
    float bushShare = 0.2f;
    float hillSpacing = 22;
    Engine::Vector2 hillRadius{12, 26};
    /// From the hill's edge.
    Engine::Vector2 hillDistance{30, 75};
    float cloudSpacing = 38;
    Engine::Vector2 cloudDistance{28, 70};
    Engine::Vector2 cloudHeight{14, 26};

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("treeClearance", &SceneryTuning::treeClearance),
                          Field("bushClearance", &SceneryTuning::bushClearance),
                          Field("hillClearance", &SceneryTuning::hillClearance),
                          Field("nearSpacing", &SceneryTuning::nearSpacing),
                          Field("nearChance", &SceneryTuning::nearChance),
                          Field("nearReach", &SceneryTuning::nearReach),
                          Field("treeShare", &SceneryTuning::treeShare),
                          Field("bushShare", &SceneryTuning::bushShare),
                          Field("hillSpacing", &SceneryTuning::hillSpacing),
                          Field("hillRadius", &SceneryTuning::hillRadius),
                          Field("hillDistance", &SceneryTuning::hillDistance),
                          Field("cloudSpacing", &SceneryTuning::cloudSpacing),
                          Field("cloudDistance", &SceneryTuning::cloudDistance),
                          Field("cloudHeight", &SceneryTuning::cloudHeight)};
    }
};

struct WorldLook {
    /// Distances from the camera.
    float fogStart = 45;
    float fogEnd = 150;
    SceneryTuning scenery;
    std::vector<Palette> palettes;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("fogStart", &WorldLook::fogStart), Field("fogEnd", &WorldLook::fogEnd),
                          Field("scenery", &WorldLook::scenery), Field("palettes", &WorldLook::palettes)};
    }
};

/// Read once a run.
const WorldLook& World();

/// The palette of a level: by the number in its id ("L3" is the third), so that neighbouring levels differ; an id
/// without a number is spread over the palettes by its letters.
const Palette& PaletteFor(std::string_view levelId);

/// Sets the sky, fog and ambient light of the scene to the palette, and puts a sun of its colour under `root`.
void ApplyLook(Engine::GameObject& root, const Palette& palette);

} // namespace Orvane::Content
