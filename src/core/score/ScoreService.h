#pragma once

/// A running score for games that count points: the current and previous score in memory, the final and best score in
/// the save store.

#include "core/registry/BaseService.h"
#include "platform/object/Event.h"

namespace Orvane::Services {

class ScoreService final : public BaseService<ScoreService> {
public:
    static constexpr int ExecutionOrder = -99;

    std::string SaveKeyPrefix() const override { return "Vyra.ScoreService"; }

    double CurrentScore() const { return _currentScore; }
    /// A negative score is stored as 0.
    void SetCurrentScore(double score) { _currentScore = score < 0 ? 0 : score; }
    double PreviousScore() const { return _previousScore; }
    void SetPreviousScore(double score) { _previousScore = score; }

    double FinalScore() const;
    void SetFinalScore(double score);
    double BestScore() const;
    void SetBestScore(double score);
    bool HasNewBestScore() const { return FinalScore() > BestScore(); }

    /// Never below 0; raises the best score with it.
    void Add(int amount);
    /// Clears every score, the saved best one too.
    void Reset();

    Engine::Event<> OnScoreAdded;
    Engine::Event<> OnScoreReset;

private:
    double _currentScore = 0;
    double _previousScore = 0;
};

} // namespace Orvane::Services
