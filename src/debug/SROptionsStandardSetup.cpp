/*
 * Lists the rows of the template's console page and carries out each one by a short call into the
 * service behind it. Most methods fetch their service through Guarded at the moment of use and do
 * nothing, or answer 0, when it is not registered, so the page can be open in a scene that lacks
 * some services. The time scale, the preferences, the save and the remote-config page are reached
 * through static calls or free functions instead. The page holds no state of its own.
 */
#include "debug/SROptionsStandardSetup.h"

#include "core/optimization/OptimizationService.h"
#include "core/registry/Vyra.h"
#include "core/save/SaveService.h"
#include "core/score/ScoreService.h"
#include "debug/RemoteConfigOptions.h"
#include "levels/currency/CurrencyService.h"
#include "levels/game/GameService.h"
#include "levels/level/LevelService.h"
#include "levels/scenes/SceneService.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Time.h"

#include <algorithm>
#include <cmath>

using namespace Orvane;

std::vector<Engine::Option> SROptionsStandardSetup::Options()
{
    using S = SROptionsStandardSetup;
    // The choice names stand in the order of the state numbers, Ready at 0 to Skipped at 5. A new
    // state needs a name here and a wider clamp in SetGameState.
    return Engine::OptionTable<S>(*this)
        .Button("Game", "LoadGameScene", &S::LoadGameScene)
        .Button("Game", "LoadMetaScene", &S::LoadMetaScene)
        .Button("Game", "StartGame", &S::StartGame)
        .Button("Game", "WinGame", &S::WinGame)
        .Button("Game", "FailGame", &S::FailGame)
        .Button("Game", "SkipGame", &S::SkipGame)
        .Value<int>("Game", "GameState", &S::GameState, &S::SetGameState)
        .Choices({"Ready", "Playing", "Paused", "Won", "Failed", "Skipped"})
        .Value<int>("Game", "Level", &S::Level, &S::SetLevel)
        .ReadOnly<std::string>("Game", "LevelId", &S::LevelId)
        .Value<float>("Game", "TimeScale", &S::TimeScale, &S::SetTimeScale)
        .Value<bool>("Game", "ForcePoolSet", &S::ForcePoolSet, &S::SetForcePoolSet)
        .Value<double>("Currency", "Currency", &S::Currency, &S::SetCurrency)
        .Value<double>("Score", "CurrentScore", &S::CurrentScore, &S::SetCurrentScore)
        .Value<double>("Score", "BestScore", &S::BestScore, &S::SetBestScore)
        .Button("Save", "ClearPlayerPrefs", &S::ClearPlayerPrefs)
        .Button("Save", "DeleteSave", &S::DeleteSave)
        .Button("Quality", "DecreaseQualityLevel", &S::DecreaseQualityLevel)
        .Button("Quality", "IncreaseQualityLevel", &S::IncreaseQualityLevel)
        .Button("Quality", "EnableMSAA", &S::EnableMSAA)
        .Button("Quality", "DisableMSAA", &S::DisableMSAA)
        .Button("RemoteConfig", "AddRemoteConfigSettings", &S::AddRemoteConfigSettings)
        .Button("RemoteConfig", "RemoveRemoteConfigSettings", &S::RemoveRemoteConfigSettings)
        .Build();
}

namespace {

/// The registered service, or none: a guarded option never finds and starts one that is waiting in a scene.
template <class T>
Engine::Ref<T> Guarded()
{
    // HasService has to be asked first, because GetService may go looking for a service. The empty
    // reference tests as false, so callers check the result before they use it.
    return Vyra::HasService<T>() ? Vyra::GetService<T>() : Engine::Ref<T>();
}

} // namespace

using GameSystem::GameService;
using LevelSystem::LevelService;
using SceneSystem::SceneService;

void SROptionsStandardSetup::LoadGameScene()
{
    if (const auto scenes = Guarded<SceneService>()) {
        // Cleared before the reload is asked for, so that a true left from an earlier request no
        // longer stands when the reload begins.
        scenes->SetShouldLoadMetaScene(false);
        scenes->CleanAndReload();
    }
}

void SROptionsStandardSetup::LoadMetaScene()
{
    if (const auto scenes = Guarded<SceneService>())
        scenes->LoadMetaScene(true);
}

void SROptionsStandardSetup::StartGame()
{
    if (const auto game = Guarded<GameService>())
        game->StartGame();
}

void SROptionsStandardSetup::WinGame()
{
    if (const auto game = Guarded<GameService>())
        game->WinGame();
}

void SROptionsStandardSetup::FailGame()
{
    if (const auto game = Guarded<GameService>())
        game->FailGame();
}

void SROptionsStandardSetup::SkipGame()
{
    if (const auto game = Guarded<GameService>())
        game->SkipGame();
}

int SROptionsStandardSetup::GameState() const
{
    const auto game = Guarded<GameService>();
    // Without a game service the row shows 0, the same number as Ready.
    return game ? int(game->CurrentGameState()) : 0;
}

void SROptionsStandardSetup::SetGameState(int state)
{
    // The clamp comes before the cast, so no number outside the named states reaches the service:
    // 9 becomes 5 (Skipped) and -1 becomes 0 (Ready).
    if (const auto game = Guarded<GameService>())
        game->SetCurrentGameState(GameSystem::GameState(std::clamp(state, 0, 5)));
}

int SROptionsStandardSetup::Level() const
{
    const auto levels = Guarded<LevelService>();
    return levels ? levels->CurrentLevelNumber() : 0;
}

void SROptionsStandardSetup::SetLevel(int level)
{
    const auto levels = Guarded<LevelService>();
    if (!levels)
        return;
    // The number goes in first, because SetCurrentLevel takes no argument and chooses the level
    // for the number already stored.
    levels->SetCurrentLevelNumber(std::clamp(level, 0, 9999999));
    levels->SetCurrentLevel();
    // Both rows are announced, since a new number also brings another level id, and only after the
    // level is chosen, so that a listener reading them back gets the new values. Without a level
    // service nothing changes and nothing is announced.
    OnPropertyChanged("Level");
    OnPropertyChanged("LevelId");
}

std::string SROptionsStandardSetup::LevelId() const
{
    // This getter asks the registry directly instead of through Guarded, so a read without a
    // registered service goes through the registry's own lookup and its log line. A service that
    // has no level chosen yet also gives an empty id.
    const auto levels = Vyra::GetService<LevelService>();
    if (!levels || !levels->CurrentLevel())
        return {};
    return levels->CurrentLevel()->ID();
}

float SROptionsStandardSetup::TimeScale() const
{
    return Engine::Time::Scale();
}

void SROptionsStandardSetup::SetTimeScale(float scale)
{
    // The finite check is needed for NaN, which would pass the second test because NaN < 0 is
    // false. A scale of 0 is accepted and holds scaled time still.
    if (!std::isfinite(scale) || scale < 0) {
        Engine::Log::Warning("A time scale of {} is refused.", scale);
        return;
    }
    Engine::Time::SetScale(scale);
}

bool SROptionsStandardSetup::ForcePoolSet() const
{
    // The flag lives in the save under its key, not in a member, and reads as false until it has
    // been written.
    return SaveSystem::SaveService::Get(ForcePoolSetKey, false);
}

void SROptionsStandardSetup::SetForcePoolSet(bool isForced)
{
    SaveSystem::SaveService::Set(ForcePoolSetKey, isForced);
}

double SROptionsStandardSetup::Currency() const
{
    const auto currencies = Guarded<CurrencySystem::CurrencyService>();
    // The row stands for the currency at index 0 alone. A missing service and a missing currency
    // both end as an empty reference, so one test below covers both.
    const auto first = currencies ? currencies->GetCurrency(0) : Engine::Ref<CurrencySystem::VyraCurrency>();
    return first ? first->Currency() : 0;
}

void SROptionsStandardSetup::SetCurrency(double amount)
{
    const auto currencies = Guarded<CurrencySystem::CurrencyService>();
    // The amount is handed on as typed; unlike SetCurrentScore, this method puts no floor under
    // it.
    if (const auto first = currencies ? currencies->GetCurrency(0) : Engine::Ref<CurrencySystem::VyraCurrency>())
        first->SetCurrency(amount, false);
}

double SROptionsStandardSetup::CurrentScore() const
{
    const auto scores = Guarded<Services::ScoreService>();
    return scores ? scores->CurrentScore() : 0;
}

void SROptionsStandardSetup::SetCurrentScore(double score)
{
    // A typed -5 is passed on as 0, while 12.5 goes through unchanged.
    if (const auto scores = Guarded<Services::ScoreService>())
        scores->SetCurrentScore(score < 0 ? 0 : score);
}

double SROptionsStandardSetup::BestScore() const
{
    const auto scores = Guarded<Services::ScoreService>();
    return scores ? scores->BestScore() : 0;
}

void SROptionsStandardSetup::SetBestScore(double score)
{
    // No floor at 0 is applied here, in contrast to the current score.
    if (const auto scores = Guarded<Services::ScoreService>())
        scores->SetBestScore(score);
}

void SROptionsStandardSetup::ClearPlayerPrefs()
{
    // Every preference goes, not just those behind this page. Save has to come second, so that
    // what it writes is the emptied set.
    Engine::Preferences::DeleteAll();
    Engine::Preferences::Save();
    Engine::Log::Info("PlayerPrefs cleared successfully!");
}

void SROptionsStandardSetup::DeleteSave()
{
    SaveSystem::SaveService::DeleteSave(true);
}

void SROptionsStandardSetup::DecreaseQualityLevel()
{
    // As with the other three quality buttons, a press without the service has no effect and logs
    // nothing here.
    if (const auto quality = Guarded<OptimizationService>())
        quality->DecreaseQualityLevel();
}

void SROptionsStandardSetup::IncreaseQualityLevel()
{
    if (const auto quality = Guarded<OptimizationService>())
        quality->IncreaseQualityLevel();
}

void SROptionsStandardSetup::EnableMSAA()
{
    if (const auto quality = Guarded<OptimizationService>())
        quality->EnableMSAA();
}

void SROptionsStandardSetup::DisableMSAA()
{
    if (const auto quality = Guarded<OptimizationService>())
        quality->DisableMSAA();
}

void SROptionsStandardSetup::AddRemoteConfigSettings()
{
    // The added page is held by RemoteConfigOptions; this class keeps no handle to it, so adding
    // and removing may be pressed in either order as far as this page is concerned.
    Debug::RemoteConfigOptions::AddRemoteConfigSettings();
}

void SROptionsStandardSetup::RemoveRemoteConfigSettings()
{
    Debug::RemoteConfigOptions::RemoveRemoteConfigSettings();
}
