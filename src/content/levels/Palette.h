#pragma once

/// The colours of one look of the world: sky, light, road, ground and scenery. A level plays in one of them.

#include "platform/Fields.h"
#include "platform/math/Color.h"

#include <string>
#include <tuple>
#include <vector>

namespace Orvane::Content {

struct Palette {
    std::string name;
    Engine::Color skyTop = Engine::Color::White;
    Engine::Color skyHorizon = Engine::Color::White;
    Engine::Color skyBottom = Engine::Color::White;
    Engine::Color ambient = Engine::Color::White;
    Engine::Color sunColor = Engine::Color::White;
    float sunIntensity = 0.75f;
    Engine::Color road = Engine::Color::White;
    /// Every other tile of the road, which is what shows the speed.
    Engine::Color roadTile = Engine::Color::White;
    Engine::Color line = Engine::Color::White;
    Engine::Color kerb = Engine::Color::White;
    Engine::Color kerbStripe = Engine::Color::White;
    Engine::Color ground = Engine::Color::White;
    Engine::Color groundFar = Engine::Color::White;
    std::vector<Engine::Color> hills;
    std::vector<Engine::Color> leaves;
    Engine::Color trunk = Engine::Color::White;
    Engine::Color rock = Engine::Color::White;
    Engine::Color cloud = Engine::Color::White;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("name", &Palette::name),
                          Field("skyTop", &Palette::skyTop),
                          Field("skyHorizon", &Palette::skyHorizon),
                          Field("skyBottom", &Palette::skyBottom),
                          Field("ambient", &Palette::ambient),
                          Field("sunColor", &Palette::sunColor),
                          Field("sunIntensity", &Palette::sunIntensity),
                          Field("road", &Palette::road),
                          Field("roadTile", &Palette::roadTile),
                          Field("line", &Palette::line),
                          Field("kerb", &Palette::kerb),
                          Field("kerbStripe", &Palette::kerbStripe),
                          Field("ground", &Palette::ground),
                          Field("groundFar", &Palette::groundFar),
                          Field("hills", &Palette::hills),
                          Field("leaves", &Palette::leaves),
                          Field("trunk", &Palette::trunk),
                          Field("rock", &Palette::rock),
                          Field("cloud", &Palette::cloud)};
    }
};

} // namespace Orvane::Content
