/*
 * Holds the sizes, speeds and colours that the object templates build from. Each struct pairs
 * default values with a static Fields() list, which ties a name in the JSON to a member pointer.
 * ObjectTuning gathers the structs into one tree, and Tuning() hands that tree out read-only. A
 * new setting needs both a member and an entry in Fields(); with the member alone, the reader
 * doesn't know of it and the default stays.
 */
#pragma once

/// What a designer tunes of the track objects, read from data/tuning/objects.json.

#include "platform/Fields.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

#include <tuple>
#include <vector>

namespace Orvane::Content {

// Shared by gates, dividers and edge posts, so a change of height or dividerWidth moves all three
// together.
struct GateTuning {
    float height = 3;
    // Triggers are 0.4 deeper than this, 0.7 by default, and the gate's title stands this far in
    // front of the pane.
    float depth = 0.3f;
    // Applies to the door and to its second material. The bar across the top stays opaque.
    float doorAlpha = 0.5f;
    // Also used for a gate whose value is zero.
    Engine::Color positiveColor = Engine::Color::White;
    Engine::Color negativeColor = Engine::Color::White;
    float titleSize = 1;
    // Taken off the width of each gate: two gates on a road of 8 are 3.7 wide each, not 4. The
    // post's shaft and ball are sized from it too.
    float dividerWidth = 0.3f;

    // The strings are the keys in the JSON, so renaming one here means renaming it in the data
    // file as well.
    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("height", &GateTuning::height),
                          Field("depth", &GateTuning::depth),
                          Field("doorAlpha", &GateTuning::doorAlpha),
                          Field("positiveColor", &GateTuning::positiveColor),
                          Field("negativeColor", &GateTuning::negativeColor),
                          Field("titleSize", &GateTuning::titleSize),
                          Field("dividerWidth", &GateTuning::dividerWidth)};
    }
};

// The drawn size and the trigger size are set apart. By default the trigger is larger on each
// axis, 1.2 against 0.8 across, so tuning one doesn't adjust the other.
struct PickupTuning {
    Engine::Vector3 size{0.8f, 1, 0.25f};
    Engine::Vector3 triggerSize{1.2f, 2, 1};
    Engine::Color color = Engine::Color::White;
    Engine::Color glowColor = Engine::Color::White;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("size", &PickupTuning::size), Field("triggerSize", &PickupTuning::triggerSize),
                          Field("color", &PickupTuning::color), Field("glowColor", &PickupTuning::glowColor)};
    }
};

// The default spin of 540 degrees a second is one and a half turns a second.
struct SawTuning {
    float radius = 1;
    float thickness = 0.15f;
    /// Degrees a second.
    float spinSpeed = 540;
    Engine::Color color = Engine::Color::White;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("radius", &SawTuning::radius), Field("thickness", &SawTuning::thickness),
                          Field("spinSpeed", &SawTuning::spinSpeed), Field("color", &SawTuning::color)};
    }
};

struct RollerTuning {
    float length = 2;
    float radius = 0.6f;
    float rotateSpeed = 200;
    float increaseAmount = 200;
    Engine::Color color = Engine::Color::White;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("length", &RollerTuning::length), Field("radius", &RollerTuning::radius),
                          Field("rotateSpeed", &RollerTuning::rotateSpeed),
                          Field("increaseAmount", &RollerTuning::increaseAmount), Field("color", &RollerTuning::color)};
    }
};

struct PitchforkTuning {
    float range = 2.5f;
    float tineLength = 1;
    float width = 0.8f;
    Engine::Color color = Engine::Color::White;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("range", &PitchforkTuning::range), Field("tineLength", &PitchforkTuning::tineLength),
                          Field("width", &PitchforkTuning::width), Field("color", &PitchforkTuning::color)};
    }
};

struct CrackTuning {
    // The trigger covers exactly this area. The width also sets the flame, whose main cone has a
    // radius of half of it, and the spread of the embers, 0.4 of it.
    Engine::Vector2 size{2, 2.5f}; ///< Across and along the road.
    // Colours the hole only.
    Engine::Color color = Engine::Color::Black;
    // Shared by the rim, the flame, the embers and the sparks, so they change colour together.
    Engine::Color flameColor = Engine::Color::White;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("size", &CrackTuning::size), Field("color", &CrackTuning::color),
                          Field("flameColor", &CrackTuning::flameColor)};
    }
};

struct WallTuning {
    float height = 3;
    float depth = 0.5f;
    int bricksAcross = 8;
    int bricksUp = 4;
    Engine::Color color = Engine::Color::White;
    Engine::Color standardPentagramColor = Engine::Color::White;
    Engine::Color bonusPentagramColor = Engine::Color::White;
    float textSize = 0.6f;
    /// How far ahead of the wall the runner's touch begins its attack, so that the blow lands before the runner reaches
    /// the wall.
    float approach = 3.5f;

    // The entries don't follow the order of the members, and needn't: each one carries its own
    // name and member pointer.
    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("height", &WallTuning::height),
                          Field("approach", &WallTuning::approach),
                          Field("depth", &WallTuning::depth),
                          Field("bricksAcross", &WallTuning::bricksAcross),
                          Field("bricksUp", &WallTuning::bricksUp),
                          Field("color", &WallTuning::color),
                          Field("standardPentagramColor", &WallTuning::standardPentagramColor),
                          Field("bonusPentagramColor", &WallTuning::bonusPentagramColor),
                          Field("textSize", &WallTuning::textSize)};
    }
};

// The list of colours is empty unless the data fills it, so code that picks a colour by place must
// check the size first.
struct ColumnTuning {
    float height = 3;
    float extractionSpeed = 20;
    /// The liquid's colours, by the column's place in its group.
    std::vector<Engine::Color> colors;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("height", &ColumnTuning::height),
                          Field("extractionSpeed", &ColumnTuning::extractionSpeed),
                          Field("colors", &ColumnTuning::colors)};
    }
};

// The distances add up along the road. With the defaults and three walls, the boss stands at 8,
// the walls at 13, 18 and 23, and the end point at 29.
struct PlatformTuning {
    /// From the platform's start to the boss.
    float bossDistance = 8;
    /// From the boss to the first wall, and between walls.
    float wallSpacing = 5;
    /// From the last wall to the end point.
    float endLength = 6;
    float height = 0.4f;
    Engine::Color color = Engine::Color::White;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("bossDistance", &PlatformTuning::bossDistance),
                          Field("wallSpacing", &PlatformTuning::wallSpacing),
                          Field("endLength", &PlatformTuning::endLength), Field("height", &PlatformTuning::height),
                          Field("color", &PlatformTuning::color)};
    }
};

// The defaults for enemyScale and enemyNearScale are equal, so an enemy's bar doesn't shrink until
// the data sets them apart.
struct LevelBarTuning {
    // The size before scaling. The bar's scale acts on a parent object, so background and text
    // grow together.
    Engine::Vector2 size{1.4f, 0.5f};
    float textSize = 0.4f;
    // Copied into each bar when it is built.
    int maxProgressBarValue = 9999;
    Engine::Color color = Engine::Color::Black;
    /// An enemy's bar is larger than the runner's: it is read from far ahead.
    float enemyScale = 1;
    /// What an enemy's bar shrinks to as the runner comes up to it.
    float enemyNearScale = 1;
    /// The runner's bar is read close up, just above it, and should not hide the road ahead.
    float playerScale = 1;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("size", &LevelBarTuning::size),
                          Field("textSize", &LevelBarTuning::textSize),
                          Field("maxProgressBarValue", &LevelBarTuning::maxProgressBarValue),
                          Field("color", &LevelBarTuning::color),
                          Field("enemyScale", &LevelBarTuning::enemyScale),
                          Field("enemyNearScale", &LevelBarTuning::enemyNearScale),
                          Field("playerScale", &LevelBarTuning::playerScale)};
    }
};

// The bar scale of a stage multiplies with the bar's own, since they sit on nested objects: 1.5 on
// a player scale of 0.8 shows as 1.2.
struct StageTuning {
    Engine::Vector2 range{0, 0};
    float skinScale = 1;
    float progressBarScale = 1;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("range", &StageTuning::range), Field("skinScale", &StageTuning::skinScale),
                          Field("progressBarScale", &StageTuning::progressBarScale)};
    }
};

struct ObjectTuning {
    // The finish line and the gates both measure from this width, with the road centred on x = 0,
    // so its edges are at -4 and 4 by default.
    float roadWidth = 8;
    GateTuning gates;
    PickupTuning pickup;
    SawTuning saw;
    RollerTuning roller;
    PitchforkTuning pitchfork;
    CrackTuning crack;
    WallTuning wall;
    ColumnTuning columns;
    PlatformTuning platform;
    LevelBarTuning levelBar;
    // Empty by default, so there are no stages unless the data lists them.
    std::vector<StageTuning> stages;

    // Most entries here are structs with a Fields() list of their own, so the JSON nests in the
    // same way: "gates" holds an object with "height", "depth" and so on.
    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("roadWidth", &ObjectTuning::roadWidth), Field("gates", &ObjectTuning::gates),
                          Field("pickup", &ObjectTuning::pickup),       Field("saw", &ObjectTuning::saw),
                          Field("roller", &ObjectTuning::roller),       Field("pitchfork", &ObjectTuning::pitchfork),
                          Field("crack", &ObjectTuning::crack),         Field("wall", &ObjectTuning::wall),
                          Field("columns", &ObjectTuning::columns),     Field("platform", &ObjectTuning::platform),
                          Field("levelBar", &ObjectTuning::levelBar),   Field("stages", &ObjectTuning::stages)};
    }
};

/// Read once a run.
const ObjectTuning& Tuning();

} // namespace Orvane::Content
