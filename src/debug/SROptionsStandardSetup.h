#pragma once

/// The template's page of the debug console: game state, levels, time scale, currency, score, the save, quality and
/// the remote-config override page, each acting on its service while the game runs.

#include "platform/Console.h"

#include <memory>
#include <string>

class SROptionsStandardSetup final : public Engine::OptionContainer {
public:
    static constexpr const char* ForcePoolSetKey = "VyraStandardSetup.SROptions.ForcePoolSet";

    std::vector<Engine::Option> Options() override;

    void LoadGameScene();
    void LoadMetaScene();
    void StartGame();
    void WinGame();
    void FailGame();
    void SkipGame();
    /// The game state as its number, Ready (0) to Skipped (5).
    int GameState() const;
    /// Raises the game-state event even for the state the game is in.
    void SetGameState(int state);
    int Level() const;
    /// Clamped to 0 .. 9999999, then the level for it is chosen.
    void SetLevel(int level);
    /// Logs the registry's line when there is no level service.
    std::string LevelId() const;
    float TimeScale() const;
    /// A scale that is negative or not finite is refused.
    void SetTimeScale(float scale);
    bool ForcePoolSet() const;
    void SetForcePoolSet(bool isForced);

    /// 0 without a first currency, which also ignores writes.
    double Currency() const;
    void SetCurrency(double amount);
    double CurrentScore() const;
    /// Below 0 is stored as 0.
    void SetCurrentScore(double score);
    double BestScore() const;
    void SetBestScore(double score);

    void ClearPlayerPrefs();
    void DeleteSave();

    void DecreaseQualityLevel();
    void IncreaseQualityLevel();
    void EnableMSAA();
    void DisableMSAA();

    void AddRemoteConfigSettings();
    void RemoveRemoteConfigSettings();
};
