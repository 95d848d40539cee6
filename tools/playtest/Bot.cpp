#include "Bot.h"

#include "RoadView.h"
#include "gameplay/GameManager.h"
#include "gameplay/characters/CharacterSettings.h"
#include "gameplay/characters/Player.h"
#include "levels/game/GameService.h"
#include "platform/Input.h"
#include "platform/Spline.h"
#include "platform/scene/Scenes.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Playtest {

using namespace Engine;
using namespace Orvane;

namespace {

/// How far ahead the bot looks, in units of road.
constexpr float Reach = 45;
/// Room kept between the runner's middle and the edge of a hazard.
constexpr float Clearance = 1.1f;
/// A hazard this close ahead, or beside the runner, blocks the way across.
constexpr float Alongside = 7;
constexpr float Step = 0.1f;
/// The most a finger moves in one frame, in pixels.
constexpr float LongestMove = 60;

/// Nearer things count for more: the runner reaches them first and has less time to change its mind.
float Weight(float distance)
{
    return std::exp(-std::max(distance, 0.f) / 15);
}

bool Covers(const Sighting& sighting, float x)
{
    if (sighting.isHazard)
        return x > sighting.left - Clearance && x < sighting.right + Clearance;
    if (sighting.isNarrow) {
        const float middle = (sighting.left + sighting.right) / 2;
        const float reach = std::max(0.2f, (sighting.right - sighting.left) / 4);
        return std::abs(x - middle) < reach;
    }
    return x > sighting.left + 0.3f && x < sighting.right - 0.3f;
}

} // namespace

float Bot::ChooseOffset(Player& player) const
{
    const std::vector<Sighting> road = LookAhead(player, Reach);
    const Vector2 limits = player.LimitedMotionPositionX();
    const float low = std::min(limits.x, limits.y);
    const float high = std::max(limits.x, limits.y);
    const float current = player.CurrentHorizontalValue();

    // The runner cannot pass through a hazard beside it or just ahead: only the side that it is on is open.
    float from = low;
    float to = high;
    for (const Sighting& sighting : road) {
        if (!sighting.isHazard || sighting.nearDistance > Alongside)
            continue;
        if (current <= (sighting.left + sighting.right) / 2)
            to = std::min(to, std::max(low, sighting.left - Clearance));
        else
            from = std::max(from, std::min(high, sighting.right + Clearance));
    }
    if (from > to)
        from = to = std::clamp(current, low, high);

    float best = std::clamp(current, from, to);
    float bestScore = -1e30f;
    for (float x = from; x <= to + 1e-4f; x += Step) {
        float score = -0.05f * std::abs(x - current) - 0.01f * std::abs(x);
        for (const Sighting& sighting : road) {
            if (!Covers(sighting, x))
                continue;
            const float weight = Weight(sighting.nearDistance);
            score += sighting.isHazard ? -1000 * weight : float(sighting.gain) * weight;
        }
        if (score > bestScore + 1e-4f) {
            bestScore = score;
            best = x;
        }
    }
    return best;
}

void Bot::Steer(Player& player, float target)
{
    if (!_isDown) {
        _finger = {_screen.x / 2, _screen.y * 0.3f};
        Input::PressFinger(0, _finger);
        _isDown = true;
        return;
    }
    const std::shared_ptr<CharacterSettings>& settings = player.GetCharacterSettings();
    const float speed = settings && settings->HorizontalSpeed() > 0 ? settings->HorizontalSpeed() : 6;
    const float pixels =
        std::clamp((target - player.CurrentHorizontalValue()) / speed * _screen.x, -LongestMove, LongestMove);
    if (std::abs(pixels) < 0.5f)
        return;
    const float x = _finger.x + pixels;
    if (x < 10 || x > _screen.x - 10) {
        // Out of room on the screen: lift, and put the finger down again in the middle.
        Lift();
        return;
    }
    _finger.x = x;
    Input::MoveFinger(0, _finger);
}

void Bot::Lift()
{
    if (_isDown)
        Input::ReleaseFinger(0, _finger);
    _isDown = false;
}

void Bot::Act()
{
    const Ref<GameSystem::GameService> game = FindComponent<GameSystem::GameService>();
    const Ref<GameManager> manager = FindComponent<GameManager>();
    const Ref<Player> player = manager ? manager->GetPlayer() : Ref<Player>();
    const bool canSteer = game && game->CurrentGameState() == GameSystem::GameState::Playing && player &&
                          player->IsAlive() && player->IsTouchBound() && player->SplineFollower().Track();
    if (!canSteer) {
        Lift();
        return;
    }
    Steer(*player, ChooseOffset(*player));
}

} // namespace Playtest
