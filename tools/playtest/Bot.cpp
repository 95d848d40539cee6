#include "Bot.h"

#include "RoadView.h"
#include "gameplay/GameManager.h"
#include "gameplay/bars/ProgressBarBase.h"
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
/// How far along the branches of a fork ahead the bot looks before it picks one, as a player sees down each road.
constexpr float Sight = 90;
/// Nearer to a fork than this, the bot keeps to the offsets of the branch it picked.
constexpr float Commit = 30;
/// Room kept inside the ends of a branch's range of offsets.
constexpr float LaneMargin = 0.4f;
/// Room kept between the runner's middle and the edge of a hazard.
constexpr float Clearance = 1.1f;
/// A hazard this close ahead, or beside the runner, blocks the way across.
constexpr float Alongside = 7;
constexpr float Step = 0.1f;
/// The runner's ray strikes an enemy that stands this close to straight ahead.
constexpr float StrikeReach = 0.35f;
/// Closer than this, a hazard counts in full: the runner needs about this much road to step aside.
constexpr float DodgeDistance = 8;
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
    if (sighting.isNarrow)
        return std::abs(x - sighting.middle) < StrikeReach;
    return x > sighting.left + 0.3f && x < sighting.right - 0.3f;
}

/// A hazard far ahead can still be stepped round later: it must not outweigh a gain close by.
float Urgency(float distance)
{
    return std::exp(-std::max(distance - DodgeDistance, 0.f) / 2);
}

/// How surely the runner at `x` would touch a hazard that covers it: where no way is clear, the bot still keeps as
/// far from the edges as it can.
float Closeness(const Sighting& hazard, float x)
{
    const float outside = std::max(hazard.left - x, x - hazard.right);
    return outside < Clearance / 2 ? 1.f : 0.3f;
}

bool IsEnemy(const Sighting& sighting)
{
    return sighting.strength > 0 && !sighting.isBoss;
}

/// Whether the obstacles that overlap `hazard` along the road leave no room across it from `low` to `high`.
bool ClosesTheRoad(const std::vector<Sighting>& road, const Sighting& hazard, float low, float high)
{
    std::vector<std::pair<float, float>> closed;
    for (const Sighting& other : road) {
        if (other.isHazard && !IsEnemy(other) && other.nearDistance < hazard.farDistance + 2 &&
            other.farDistance > hazard.nearDistance - 2)
            closed.emplace_back(other.left - Clearance, other.right + Clearance);
    }
    std::sort(closed.begin(), closed.end());
    float open = low;
    for (const auto& [from, to] : closed) {
        if (from > open)
            break;
        open = std::max(open, to);
    }
    return open >= high;
}

/// What taking `branch` promises: the runner's level at the end of what can be seen of it, from the best door of
/// each group, the good pickups and the enemies it can beat; far less when a row of obstacles closes the way or the
/// boss is too strong.
float Prospect(const Branch& branch, int level, float low, float high)
{
    std::vector<Sighting> road = branch.road;
    std::sort(road.begin(), road.end(),
              [](const Sighting& a, const Sighting& b) { return a.nearDistance < b.nearDistance; });
    float value = float(level);
    bool isClosed = false;
    for (std::size_t i = 0; i < road.size(); ++i) {
        const Sighting& sighting = road[i];
        if (sighting.isGate) {
            // The doors of one group stand side by side: the runner passes the best of them.
            int best = sighting.gain;
            while (i + 1 < road.size() && road[i + 1].isGate && road[i + 1].nearDistance < sighting.nearDistance + 1.5f)
                best = std::max(best, road[++i].gain);
            value = std::max(0.f, value + float(best));
        } else if (sighting.isBoss) {
            if (float(sighting.strength) > value)
                value -= 1e5f;
        } else if (IsEnemy(sighting)) {
            if (float(sighting.strength) <= value)
                value += float(sighting.strength);
        } else if (sighting.isHazard) {
            isClosed = isClosed || ClosesTheRoad(road, sighting, low, high);
        } else if (sighting.gain > 0) {
            value += float(sighting.gain);
        }
    }
    return isClosed ? value - 1e6f : value;
}

/// The offsets that take the most promising branch of the fork, within the runner's limits.
std::optional<std::pair<float, float>> ChooseLane(const Fork& fork, int level, float low, float high, float current,
                                                  std::vector<Sighting>& road)
{
    const Branch* chosen = nullptr;
    float chosenScore = 0;
    for (const Branch& branch : fork.branches) {
        if (branch.max < low || branch.min > high)
            continue;
        // Of two as good, the one that the runner is lined up for.
        const bool isLinedUp = current >= branch.min && current <= branch.max;
        const float score = Prospect(branch, level, low, high) + (isLinedUp ? 0.5f : 0);
        if (!chosen || score > chosenScore) {
            chosen = &branch;
            chosenScore = score;
        }
    }
    if (!chosen)
        return std::nullopt;
    road.insert(road.end(), chosen->road.begin(), chosen->road.end());
    const float from = chosen->min > low ? chosen->min + LaneMargin : low;
    const float to = chosen->max < high ? chosen->max - LaneMargin : high;
    if (from > to)
        return std::pair{(chosen->min + chosen->max) / 2, (chosen->min + chosen->max) / 2};
    return std::pair{from, to};
}

} // namespace

float Bot::ChooseLosingOffset(Player& player) const
{
    const RoadAhead ahead = LookAhead(player, Reach, Sight);
    const Vector2 limits = player.LimitedMotionPositionX();
    const float low = std::min(limits.x, limits.y);
    const float high = std::max(limits.x, limits.y);
    const float current = player.CurrentHorizontalValue();
    float best = current;
    float bestScore = -1e30f;
    for (float x = low; x <= high + 1e-4f; x += Step) {
        float score = -0.05f * std::abs(x - current);
        for (const Sighting& sighting : ahead.road) {
            if (!Covers(sighting, x))
                continue;
            const float weight = Weight(sighting.nearDistance);
            // A stronger enemy only pushes the runner back, again and again: an obstacle ends the game.
            if (sighting.isHazard && !IsEnemy(sighting))
                score += 1000 * weight;
            else if (!sighting.isHazard)
                score -= float(sighting.gain) * weight;
        }
        if (score > bestScore + 1e-4f) {
            bestScore = score;
            best = x;
        }
    }
    return best;
}

float Bot::ChooseOffset(Player& player) const
{
    const RoadAhead ahead = LookAhead(player, Reach, Sight);
    std::vector<Sighting> road = ahead.road;
    const Vector2 limits = player.LimitedMotionPositionX();
    const float low = std::min(limits.x, limits.y);
    const float high = std::max(limits.x, limits.y);
    const float current = player.CurrentHorizontalValue();
    const Ref<ProgressBarBase> bar = player.progressBarBase();
    const int level = bar ? bar->currentProgressBarValue() : 1;
    const std::optional<std::pair<float, float>> lane =
        ahead.fork ? ChooseLane(*ahead.fork, level, low, high, current, road) : std::nullopt;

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
    // Close to the fork only the chosen branch's offsets are open; farther off, the others merely cost.
    const bool isCommitted = lane && ahead.fork->distance < Commit;
    if (isCommitted) {
        from = std::max(from, lane->first);
        to = std::min(to, lane->second);
    }
    if (from > to)
        from = to = std::clamp(current, isCommitted ? lane->first : low, isCommitted ? lane->second : high);

    float best = std::clamp(current, from, to);
    float bestScore = -1e30f;
    for (float x = from; x <= to + 1e-4f; x += Step) {
        float score = -0.05f * std::abs(x - current) - 0.01f * std::abs(x);
        if (lane && (x < lane->first || x > lane->second))
            score -= 100 * Weight(ahead.fork->distance);
        for (const Sighting& sighting : road) {
            if (sighting.isBoss || !Covers(sighting, x))
                continue;
            const float weight = Weight(sighting.nearDistance);
            score += sighting.isHazard ? -1000 * Urgency(sighting.nearDistance) * Closeness(sighting, x)
                                       : float(sighting.gain) * weight;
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
    Steer(*player, _goal == Goal::Win ? ChooseOffset(*player) : ChooseLosingOffset(*player));
}

} // namespace Playtest
