/*
 * Polls the scene's services and turns what they show into game records and trace lines. Observe
 * compares the state's name with the one from its last call: a change to Playing opens a record,
 * and a later change to Won, Failed or Skipped completes it, hands it out and clears it. A state
 * that comes and goes between two calls is not noticed. Unfinished reports a record that is still
 * open and leaves it open, while TraceLine reads the scene afresh and touches none of this.
 */
#include "GameWatch.h"

#include "core/save/SaveService.h"
#include "framework/VyraFramework.h"
#include "framework/VyraFrameworkHandler.h"
#include "framework/popup/VyraPopupHandler.h"
#include "gameplay/GameManager.h"
#include "gameplay/bars/ProgressBarBase.h"
#include "gameplay/cameras/CameraFollower.h"
#include "gameplay/characters/Player.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "gameplay/upgrades/CharacterUpgrade.h"
#include "interface/panels/PanelService.h"
#include "levels/game/GameService.h"
#include "levels/level/LevelBase.h"
#include "levels/level/LevelService.h"
#include "platform/Spline.h"
#include "platform/object/TypeName.h"
#include "platform/scene/Scenes.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Playtest {

using namespace Engine;
using namespace Orvane;
using GameSystem::GameState;

namespace {

/// The level service's saved counter, for the frames in which no level service is loaded.
constexpr const char* CounterKey = "Vyra.LevelService.CurrentLevelNumber";

int Counter()
{
    if (const Ref<LevelSystem::LevelService> levels = FindComponent<LevelSystem::LevelService>())
        return levels->CurrentLevelNumber();
    return SaveSystem::SaveService::Get<int>(CounterKey, 0);
}

std::string LevelId()
{
    const Ref<LevelSystem::LevelService> levels = FindComponent<LevelSystem::LevelService>();
    return levels && levels->CurrentLevel() ? levels->CurrentLevel()->ID() : "";
}

Ref<Player> FindPlayer()
{
    const Ref<GameManager> manager = FindComponent<GameManager>();
    return manager ? manager->GetPlayer() : Ref<Player>();
}

// 0 stands for a missing bar as well as for a bar at 0.
int Value(Player& player)
{
    const Ref<ProgressBarBase> bar = player.progressBarBase();
    return bar ? bar->currentProgressBarValue() : 0;
}

// A panel counts from the moment it starts to appear until it starts to disappear, even if it is
// still visible then.
bool IsUp(const PanelSystem::IPanel& panel)
{
    return (panel.IsVisible() || panel.IsAppearing()) && !panel.IsDisappearing();
}

} // namespace

double Rounded(double value)
{
    // Rounding -0.0004 gives -0, which equals 0, so the next line returns a plain 0 and no "-0.0"
    // reaches the JSON.
    const double rounded = std::round(value * 1000) / 1000;
    return rounded == 0 ? 0 : rounded;
}

std::optional<GameRecord> GameWatch::Snapshot()
{
    const Ref<GameSystem::GameService> game = FindComponent<GameSystem::GameService>();
    if (!game)
        return std::nullopt;
    GameRecord record;
    record.counter = Counter();
    record.levelId = LevelId();
    record.result = GameSystem::ToString(game->CurrentGameState());
    if (const Ref<Player> player = FindPlayer())
        record.value = Value(*player);
    return record;
}

std::optional<GameRecord> GameWatch::Observe(double time)
{
    const Ref<GameSystem::GameService> game = FindComponent<GameSystem::GameService>();
    const GameState state = game ? game->CurrentGameState() : GameState::Ready;
    // Without a game service the name is empty, so the service's going and its coming back both
    // count as changes.
    const std::string name = game ? GameSystem::ToString(state) : "";
    const bool isNew = name != _lastState;
    _lastState = name;
    if (!isNew)
        return std::nullopt;

    // An open record is kept when Playing comes round again: a game begun at 10, interrupted,
    // resumed at 14 and won at 30 lasts 20 seconds, not 16.
    if (state == GameState::Playing && !_playing) {
        // Playing can only come from a service that was found, as the fallback is Ready, so the
        // snapshot is filled before the next lines write to it.
        _playing = Snapshot();
        _playing->startedAt = time;
        _playing->objects = Scenes::LiveObjectCount();
        return std::nullopt;
    }
    if ((state == GameState::Won || state == GameState::Failed || state == GameState::Skipped) && _playing) {
        // The counter and level id stay as they were at the start, even if the level service has
        // moved on by now. Only the result, the time and, while there is a player, the value are
        // brought up to date.
        GameRecord ended = *_playing;
        _playing.reset();
        ended.result = name;
        ended.seconds = time - ended.startedAt;
        if (const Ref<Player> player = FindPlayer())
            ended.value = Value(*player);
        return ended;
    }
    return std::nullopt;
}

std::optional<GameRecord> GameWatch::Unfinished(double time) const
{
    if (!_playing)
        return std::nullopt;
    GameRecord record = *_playing;
    // The state's name at the last Observe, which is empty if there was no game service then.
    record.result = _lastState;
    record.seconds = time - record.startedAt;
    if (const Ref<Player> player = FindPlayer())
        record.value = Value(*player);
    return record;
}

nlohmann::ordered_json GameWatch::TraceLine(int frame, double time)
{
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["frame"] = frame;
    line["t"] = Rounded(time);
    nlohmann::ordered_json panels = nlohmann::ordered_json::array();
    if (const Ref<PanelSystem::PanelService> service = FindComponent<PanelSystem::PanelService>()) {
        for (const Ref<PanelSystem::IPanel>& panel : service->Panels()) {
            if (!panel)
                continue;
            // typeid on a reference to the object gives the class of the actual panel, not the
            // interface.
            const PanelSystem::IPanel& shown = *panel;
            if (IsUp(shown))
                panels.push_back(TypeName(typeid(shown)));
        }
    }
    if (const auto framework = Orvane::Framework::VyraFramework::FrameworkHandler()) {
        if (const auto* popups = framework->PopupHandler()) {
            for (const Ref<Orvane::Framework::Popup::VyraPopup>& popup : popups->ActivePopups()) {
                if (!popup || !popup->GetGameObject().IsActiveInHierarchy())
                    continue;
                const Orvane::Framework::Popup::VyraPopup& shown = *popup;
                panels.push_back(TypeName(typeid(shown)));
            }
        }
    }
    line["panels"] = panels;
    line["counter"] = Counter();

    const Ref<GameSystem::GameService> game = FindComponent<GameSystem::GameService>();
    const Ref<GameManager> manager = FindComponent<GameManager>();
    const Ref<Player> player = manager ? manager->GetPlayer() : Ref<Player>();
    const Ref<SplineTrack> track = player ? player->SplineFollower().Track() : Ref<SplineTrack>();
    // Null first, so that each line has the same members in the same order whatever is loaded; the
    // assignments below replace the values in place.
    for (const char* member :
         {"state", "levelId", "value", "stage", "alive", "grounded", "camera", "track", "distance", "offset"})
        line[member] = nullptr;
    if (!game || !player)
        return line;

    line["state"] = GameSystem::ToString(game->CurrentGameState());
    line["levelId"] = LevelId();
    line["value"] = Value(*player);
    const Ref<CharacterUpgrade> upgrade = player->characterUpgrade();
    line["stage"] = upgrade ? upgrade->CurrentUpgrade() : 0;
    line["alive"] = player->IsAlive();
    const Ref<PlayerDeath> death = player->playerDeath();
    line["grounded"] = death ? death->isPlayerOnGround : true;
    line["camera"] = manager->CameraFollower ? manager->CameraFollower->ActiveCameraIndex() : -1;
    // Off a track, these two stay null while the offset is still written.
    if (track) {
        line["track"] = track->GetGameObject().Name();
        line["distance"] = Rounded(track->DistanceAt(player->SplineFollower().Percent()));
    }
    line["offset"] = Rounded(player->SplineFollower().MotionOffset().x);
    return line;
}

} // namespace Playtest
