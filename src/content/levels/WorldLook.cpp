/*
 * Loads the look's tuning once, picks a palette from it by level id and writes that palette into
 * the current scene look. PaletteFor and ApplyLook both read through World, so they share one
 * cached copy, and the palette reference points into it.
 */
#include "content/levels/WorldLook.h"

#include "platform/Assets.h"
#include "platform/Json.h"
#include "platform/render/Light.h"
#include "platform/render/SceneLook.h"
#include "platform/scene/GameObject.h"

#include <cctype>
#include <cstdint>

namespace Orvane::Content {

using namespace Engine;

const WorldLook& World()
{
    return *Resources::Cached("WorldLook", [] {
        WorldLook look;
        ReadFields(ReadDataFile("tuning/world.json"), look);
        // PaletteFor takes a remainder by the number of palettes, so there must be at least one.
        if (look.palettes.empty())
            look.palettes.emplace_back();
        return look;
    });
}

const Palette& PaletteFor(std::string_view levelId)
{
    const std::vector<Palette>& palettes = World().palettes;
    std::uint32_t number = 0;
    bool hasNumber = false;
    std::uint32_t letters = 0;
    for (const char c : levelId) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            // All digits join into one number, so "L1-2" reads as 12. The remainder keeps the next
            // step, at most 1000002 * 10 + 9, within 32 bits.
            number = (number * 10 + std::uint32_t(c - '0')) % 1000003u;
            hasNumber = true;
        } else {
            letters = letters * 31 + static_cast<unsigned char>(c);
        }
    }
    // "L1" is the first level, and plays in the first palette.
    const std::uint32_t index = hasNumber ? (number + palettes.size() - 1) : letters;
    // With four palettes "L3" gives 3 + 4 - 1 = 6, and 6 % 4 = 2, the third. Adding the size first
    // keeps "L0" from going below zero.
    return palettes[index % palettes.size()];
}

void ApplyLook(GameObject& root, const Palette& palette)
{
    SceneLook& look = SceneLook::Current();
    look.skyTop = palette.skyTop;
    look.skyHorizon = palette.skyHorizon;
    look.skyBottom = palette.skyBottom;
    look.fog = true;
    // The same colour as the sky's horizon, so that distant land fades into the sky.
    look.fogColor = palette.skyHorizon;
    look.fogStart = World().fogStart;
    look.fogEnd = World().fogEnd;
    look.ambient = palette.ambient;

    // High and from behind the runner's left shoulder, so that what faces the runner is lit and the sides read.
    GameObject& sunObject = root.CreateChild("Sun");
    sunObject.GetTransform().SetLocalEulerAngles({50, 25, 0});
    auto& sun = sunObject.AddComponent<Light>();
    sun.type = LightType::Directional;
    sun.color = palette.sunColor;
    sun.intensity = palette.sunIntensity;
}

} // namespace Orvane::Content
