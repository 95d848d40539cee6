/*
 * Reads two limits from text such as "-1.5, 1.5" and sets them as the player's sideways range.
 * Init has to run first to supply the player; without one, a change is ignored.
 */
#include "gameplay/track/MotionClampChanger.h"

#include "gameplay/GameManager.h"
#include "gameplay/characters/Player.h"
#include "platform/Log.h"

#include <charconv>
#include <optional>

namespace Orvane {

using namespace Engine;

namespace {

// Accepts a single finite number with spaces around it. Trailing characters, as in "1.5x", give
// nullopt, and so do empty text and values out of range.
std::optional<float> ParseDecimal(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // std::from_chars doesn't accept a leading plus sign, so it is removed here.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

void MotionClampChanger::Init(GameManager& manager)
{
    gameManager = manager;
    characterBase = manager.GetPlayer();
}

void MotionClampChanger::ChangeClampValue(std::string_view changeValue)
{
    if (!characterBase || changeValue.empty())
        return;
    const std::size_t comma = changeValue.find(',');
    const std::optional<float> min =
        comma == std::string_view::npos ? std::nullopt : ParseDecimal(changeValue.substr(0, comma));
    const std::optional<float> max =
        comma == std::string_view::npos ? std::nullopt : ParseDecimal(changeValue.substr(comma + 1));
    // Both limits must parse or neither is applied. "1,2,3" fails because everything after the
    // first comma, "2,3", is read as one number.
    if (!min || !max) {
        Log::Error("\"{}\" is not two limits like \"-1.5,1.5\"", changeValue);
        return;
    }
    characterBase->SetLimitedMotionPositionX({*min, *max});
}

} // namespace Orvane
