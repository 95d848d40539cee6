#pragma once

/// The gate value tables of the game: entries with an operation, a look and a value, in an easy and a difficult list,
/// and the switches by which a level's copy is shuffled. The gates themselves add their own values.

#include "platform/Assets.h"
#include "platform/Fields.h"
#include "platform/math/Color.h"

#include <string>
#include <tuple>
#include <vector>

namespace Orvane {

enum class MathOperations { Add = 0, Subtract = 1, Multiply = 2, Divide = 3 };

enum class DegreeOfDifficultTypeForGate { Easy = 0, Difficult = 1 };

/// One entry of a table.
struct Values {
    MathOperations mathOperations = MathOperations::Add;
    /// The name of the entry's sprite.
    std::string gateSprite;
    Engine::Color gateSpriteColor = Engine::Color::White;
    int impactValue = 0;
    std::string text;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{
            Field("mathOperations", &Values::mathOperations),
            Field("gateSprite", &Values::gateSprite),
            Field("gateSpriteColor", &Values::gateSpriteColor),
            Field("impactValue", &Values::impactValue),
            Field("text", &Values::text),
        };
    }
};

struct Easy : Values {};
struct Difficult : Values {};

struct Evaluations {
    std::vector<Easy> easyList;
    std::vector<Difficult> difficultList;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("easyList", &Evaluations::easyList),
                          Field("difficultList", &Evaluations::difficultList)};
    }
};

class DegreeOfDifficultForGate final : public Engine::Cloneable<DegreeOfDifficultForGate> {
public:
    Evaluations evaluations;
    bool allListShuffleActive = false;
    bool easyListShuffle = false;
    bool difficultListShuffle = false;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{
            Field("evaluations", &DegreeOfDifficultForGate::evaluations),
            Field("allListShuffleActive", &DegreeOfDifficultForGate::allListShuffleActive),
            Field("easyListShuffle", &DegreeOfDifficultForGate::easyListShuffle),
            Field("difficultListShuffle", &DegreeOfDifficultForGate::difficultListShuffle),
        };
    }
};

} // namespace Orvane
