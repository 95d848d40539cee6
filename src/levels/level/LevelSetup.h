#pragma once

/// The three authored level sets (the pool of all levels, a fallback and a target) and the active set built from the
/// level-order text: the pool in that order, or else the fallback, or else the pool itself.

#include "levels/level/LevelSet.h"

namespace Orvane::LevelSystem {

class LevelSetup final : public Engine::Cloneable<LevelSetup> {
public:
    /// The saved debug flag that forces the pool.
    static constexpr std::string_view ForcePoolSetKey = "VyraStandardSetup.SROptions.ForcePoolSet";

    bool ForcePoolSet() const;

    /// Decided on each read; a set built from the text is kept, and a text that gave none is tried again.
    std::shared_ptr<LevelSet> Set();

    void SetLevelSetupJson(std::string newLevelSetupJson) { _levelSetupJson = std::move(newLevelSetupJson); }

    /// The levels of `levelSetToUse` in the order `jsonToUse` gives. None, with a line in the log, when there is
    /// nothing to build from; an empty set when no id matches.
    static std::shared_ptr<LevelSet> GenerateLevelSet(const std::shared_ptr<LevelSet>& levelSetToUse,
                                                      const std::string& jsonToUse);

    std::shared_ptr<LevelSet> poolSet;
    std::shared_ptr<LevelSet> fallbackSet;
    std::shared_ptr<LevelSet> targetSet;

private:
    std::string _levelSetupJson;
    std::shared_ptr<LevelSet> _generatedSet;
};

} // namespace Orvane::LevelSystem
