/*
 * Keeps the current score in memory and the final and best scores in the save store; Add and Reset
 * raise their events last, so listeners find the new values.
 */
#include "core/score/ScoreService.h"

#include "core/save/SaveService.h"

#include <algorithm>

namespace Orvane::Services {

using SaveSystem::SaveService;

double ScoreService::FinalScore() const
{
    // The default must be a double: an int 0 would make Get throw on a saved score.
    return SaveService::Get(SaveKeyPrefix() + ".FinalScore", 0.0);
}

void ScoreService::SetFinalScore(double score)
{
    SaveService::Set(SaveKeyPrefix() + ".FinalScore", score);
}

double ScoreService::BestScore() const
{
    return SaveService::Get(SaveKeyPrefix() + ".BestScore", 0.0);
}

void ScoreService::SetBestScore(double score)
{
    SaveService::Set(SaveKeyPrefix() + ".BestScore", score);
}

void ScoreService::Add(int amount)
{
    _previousScore = _currentScore;
    // A negative amount stops at zero: 5 and -8 give 0, not -3.
    _currentScore = std::max(_currentScore + amount, 0.0);
    SetFinalScore(_currentScore);
    SetBestScore(std::max(FinalScore(), BestScore()));
    OnScoreAdded.Raise();
}

void ScoreService::Reset()
{
    _currentScore = 0;
    _previousScore = 0;
    SetFinalScore(0);
    SetBestScore(0);
    OnScoreReset.Raise();
}

} // namespace Orvane::Services
