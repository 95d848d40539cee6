#pragma once

/// An ordered list of levels, which can write its order as a level-order text and read it back.

#include "levels/level/LevelBase.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Orvane::LevelSystem {

class LevelSet final : public Engine::Cloneable<LevelSet> {
public:
    /// One element of a level-order text: `[{"id": "L1"}, {"id": "L2"}]`.
    struct IDContainer {
        std::string id;
    };

    using Dictionary = std::map<std::string, std::shared_ptr<LevelBase>, std::less<>>;

    const std::string& ID() const { return id; }
    const std::vector<std::shared_ptr<LevelBase>>& Levels() const { return levels; }

    /// None for a set without levels. Built on first use, by id, the first level of an id winning; once it has keys it
    /// is kept, whatever happens to the levels afterwards.
    const Dictionary* levelDictionary();
    const Dictionary* LevelDictionary() { return levelDictionary(); }
    Dictionary GenerateDictionary() const;

    void ClearLevels();
    void AddLevel(std::shared_ptr<LevelBase> level);

    // Authoring: the set's own order as a level-order text.
    std::string SerializeLevelSet();
    void DeserializeLevelSet();
    void SetJson(std::string newLevelSetJson) { levelSetJson = std::move(newLevelSetJson); }
    std::string GetJson(bool serializeIfEmpty);
    template <class List>
    static bool IsListValid(const List* list)
    {
        return list && !list->empty();
    }

    /// Copies what is saved, and leaves the dictionary to be built anew.
    LevelSet() = default;
    LevelSet(const LevelSet& other);
    LevelSet& operator=(const LevelSet&) = delete;

    std::string id;
    std::string levelSetJson;
    std::vector<std::shared_ptr<LevelBase>> levels;

private:
    Dictionary _levelDictionary;
};

/// The levels of `dictionary` named by a level-order text, in its order: ids that are empty, repeated, unknown or
/// of a missing level are passed over.
std::vector<std::shared_ptr<LevelBase>> LevelsInOrder(const std::vector<LevelSet::IDContainer>& order,
                                                      const LevelSet::Dictionary& dictionary);

/// Parses a level-order text. A text that is not JSON, or not a list of objects, throws `Engine::JsonError`; "null" is
/// an empty list. An element without a text "id" gets an empty one.
std::vector<LevelSet::IDContainer> ParseLevelOrder(std::string_view json);

} // namespace Orvane::LevelSystem
