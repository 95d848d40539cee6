#pragma once

/// The world's look as a designer tunes it in data/tuning/world.json: the palettes and the fog, and which palette a
/// level plays in.

#include "content/levels/Palette.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Orvane::Content {

struct WorldLook {
    /// Distances from the camera.
    float fogStart = 45;
    float fogEnd = 150;
    std::vector<Palette> palettes;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("fogStart", &WorldLook::fogStart), Field("fogEnd", &WorldLook::fogEnd),
                          Field("palettes", &WorldLook::palettes)};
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
