#pragma once

/// The definition of one currency: its key in the save store, how the panel shows it, and how its flights are split
/// into flying pieces.

#include "interface/vyraflow/VyraFlowPiece.h"
#include "platform/Assets.h"
#include "platform/Fields.h"
#include "platform/scene/Template.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

namespace Engine::Ui {
struct Sprite;
} // namespace Engine::Ui

namespace Orvane::CurrencySystem {

class CurrencyScriptable final : public Engine::Cloneable<CurrencyScriptable> {
public:
    /// The fields that tuning data can set; the icon and the piece are pictures and templates, set by whoever builds
    /// the asset.
    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{
            Field("key", &CurrencyScriptable::key),
            Field("willAbbrivate", &CurrencyScriptable::willAbbrivate),
            Field("willFormat", &CurrencyScriptable::willFormat),
            Field("specialFormat", &CurrencyScriptable::specialFormat),
            Field("willTrackVyraFlow", &CurrencyScriptable::willTrackVyraFlow),
            Field("vyraPerPoint", &CurrencyScriptable::vyraPerPoint),
            Field("maxVyraAmount", &CurrencyScriptable::maxVyraAmount),
        };
    }

    /// Ends the save key.
    std::string key;
    /// None leaves the panel's own image.
    std::shared_ptr<const Engine::Ui::Sprite> icon;
    Engine::Template<VyraFlow::VyraFlowPiece> vyraPiece;
    /// Written with the k, m, b suffixes.
    bool willAbbrivate = false;
    /// Without abbreviation: with thousands separators.
    bool willFormat = false;
    /// Put around the number text, which is its {0}; ignored when blank.
    std::string specialFormat;
    /// Whether a panel of this currency turns its flights into flying pieces.
    bool willTrackVyraFlow = true;
    double vyraPerPoint = 10;
    /// The most pieces of one flight.
    std::uint32_t maxVyraAmount = 50;
};

} // namespace Orvane::CurrencySystem
