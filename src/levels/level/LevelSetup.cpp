/*
 * Decides which set of levels is played, and builds one from the setup text when it can. A saved
 * flag forces the pool set; otherwise the generated set comes first, then the fallback set, then
 * the pool set. The generated set holds the pool's own levels, picked and ordered by the text.
 */
#include "levels/level/LevelSetup.h"

#include "core/save/SaveService.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace Orvane::LevelSystem {

namespace {

/// A set whose levels all lack an id, or are missing, has a dictionary without entries: nothing to play.
bool HasEntries(const std::shared_ptr<LevelSet>& set)
{
    const LevelSet::Dictionary* dictionary = set ? set->levelDictionary() : nullptr;
    return dictionary && !dictionary->empty();
}

} // namespace

bool LevelSetup::ForcePoolSet() const
{
    // Off when nothing is saved.
    return SaveSystem::SaveService::Get<bool>(ForcePoolSetKey, false);
}

std::shared_ptr<LevelSet> LevelSetup::Set()
{
    if (ForcePoolSet())
        return poolSet;
    // A failed generation leaves this null, so the next call tries again; a set that was built is
    // reused, even one without levels.
    if (!_generatedSet)
        _generatedSet = GenerateLevelSet(poolSet, _levelSetupJson);
    if (HasEntries(_generatedSet))
        return _generatedSet;
    if (!fallbackSet)
        return poolSet;
    // The pool set is the last resort and is returned unchecked, so callers must expect a null or
    // empty set.
    return HasEntries(fallbackSet) ? fallbackSet : poolSet;
}

std::shared_ptr<LevelSet> LevelSetup::GenerateLevelSet(const std::shared_ptr<LevelSet>& levelSetToUse,
                                                       const std::string& jsonToUse)
{
    if (!levelSetToUse) {
        Engine::Log::Warning("Level set to use is null! Stopping...");
        return nullptr;
    }
    // Belongs to the source set and is read again below; clearing the clone's levels does not
    // touch it.
    const LevelSet::Dictionary* dictionary = levelSetToUse->levelDictionary();
    if (!dictionary || dictionary->empty()) {
        Engine::Log::Warning("Level set to use dictionary is null or empty! Stopping...");
        return nullptr;
    }
    if (jsonToUse.empty()) {
        Engine::Log::Warning("JSON to use is null or empty! Stopping...");
        return nullptr;
    }
    std::vector<LevelSet::IDContainer> order;
    try {
        order = ParseLevelOrder(jsonToUse);
    } catch (const Engine::JsonError& error) {
        Engine::Log::Error(error.what());
        Engine::Log::Error("Specified string is not a valid JSON string that defines a level set. Stopping...");
        return nullptr;
    }
    if (order.empty()) {
        Engine::Log::Error("Deserialized level set is null or empty! Stopping...");
        return nullptr;
    }

    // The clone keeps the source's id, and its own list can be emptied without changing the
    // source.
    auto set = Engine::Clone(*levelSetToUse);
    set->name = levelSetToUse->name;
    set->ClearLevels();
    // All levels go in before the dictionary is first asked for, because once built with entries
    // it is kept. A pool of L1, L2, L3 and a text naming L3, L1 give the set L3, L1.
    for (auto& level : LevelsInOrder(order, *dictionary))
        set->AddLevel(std::move(level));

    // Null here means that no id matched. The empty set is returned all the same, and Set() passes
    // over it.
    if (const LevelSet::Dictionary* generated = set->levelDictionary())
        Engine::Log::Info("Level set generation from {0} has succeed! Total level count: {1}", levelSetToUse->ID(),
                          generated->size());
    else
        Engine::Log::Warning("There are no levels with IDs that matches the JSON definition! Stopping...");
    return set;
}

} // namespace Orvane::LevelSystem
