/*
 * Turns the order of a list of levels into JSON text and back, matching levels by id. Writing
 * first strips the list of nulls and repeated ids. Reading looks each id up among the levels the
 * set holds now and replaces the list only when at least one matches, so a bad text leaves the set
 * as it was. Parsing and ordering are free functions, which the generation in LevelSetup also
 * uses.
 */
#include "levels/level/LevelSet.h"

#include "platform/Json.h"
#include "platform/Log.h"

#include <algorithm>

namespace Orvane::LevelSystem {

// The level pointers are copied, so both sets share the same level objects, while clearing or
// adding levels in one leaves the other's list alone.
LevelSet::LevelSet(const LevelSet& other)
    : Cloneable(other), id(other.id), levelSetJson(other.levelSetJson), levels(other.levels)
{}

const LevelSet::Dictionary* LevelSet::levelDictionary()
{
    if (levels.empty())
        return nullptr;
    // The pointer returned below is to this member, so it is good only while the set lives.
    if (_levelDictionary.empty())
        _levelDictionary = GenerateDictionary();
    return &_levelDictionary;
}

LevelSet::Dictionary LevelSet::GenerateDictionary() const
{
    Dictionary dictionary;
    for (const auto& level : levels) {
        // try_emplace leaves an existing key alone, which makes the first level of an id win.
        if (level && !level->ID().empty())
            dictionary.try_emplace(level->ID(), level);
    }
    return dictionary;
}

void LevelSet::ClearLevels()
{
    levels.clear();
}

void LevelSet::AddLevel(std::shared_ptr<LevelBase> level)
{
    levels.push_back(std::move(level));
}

std::string LevelSet::SerializeLevelSet()
{
    if (levels.empty()) {
        Engine::Log::Warning("There are no levels to serialize. Returning empty string!");
        return {};
    }
    std::vector<std::shared_ptr<LevelBase>> kept;
    for (const auto& level : levels) {
        if (!level) {
            Engine::Log::Error("Levels list includes null elements. Will remove null values!");
            continue;
        }
        // Compares pointers as well as ids: two different levels with one id are reported, while
        // the same level listed twice is dropped below without a message.
        const auto sameId = [&](const auto& other) { return other && other != level && other->ID() == level->ID(); };
        if (std::ranges::any_of(levels, sameId))
            Engine::Log::Error("There are more than one level with id:" + level->ID() + ". Will remove duplicates!");
        // Of levels with the ids A, B, A the first two stay.
        if (std::ranges::none_of(kept, [&](const auto& other) { return other->ID() == level->ID(); }))
            kept.push_back(level);
    }
    levels = std::move(kept);

    Engine::Json json = Engine::Json::array();
    for (const auto& level : levels)
        json.push_back({{"id", level->ID()}});
    levelSetJson = Engine::ToText(json);
    Engine::Log::Info("Serialization succeeded!");
    return levelSetJson;
}

void LevelSet::DeserializeLevelSet()
{
    if (levelSetJson.empty()) {
        Engine::Log::Error("Level set json is null or empty!");
        return;
    }
    // Generated afresh rather than taken from levelDictionary(), whose kept copy may be older than
    // the current levels.
    const Dictionary dictionary = GenerateDictionary();
    if (dictionary.empty()) {
        Engine::Log::Warning("Level dictionary is null or empty!");
        return;
    }
    std::vector<IDContainer> order;
    try {
        order = ParseLevelOrder(levelSetJson);
    } catch (const Engine::JsonError& error) {
        Engine::Log::Error(error.what());
        Engine::Log::Error("Specified string is not a valid JSON string that defines a level set!");
        return;
    }
    if (order.empty()) {
        Engine::Log::Error("Deserialized level set is null or empty!");
        return;
    }
    std::vector<std::shared_ptr<LevelBase>> ordered = LevelsInOrder(order, dictionary);
    if (ordered.empty()) {
        Engine::Log::Warning("There are no levels with IDs that matches the JSON definition!");
        return;
    }
    // Levels that the text does not name are gone from the set after this.
    levels = std::move(ordered);
    Engine::Log::Info("Deserialization succeeded!");
}

std::string LevelSet::GetJson(bool serializeIfEmpty)
{
    // When it serializes, the call also cleans the list and stores the text; without the flag an
    // empty text is returned as it is.
    return levelSetJson.empty() && serializeIfEmpty ? SerializeLevelSet() : levelSetJson;
}

std::vector<std::shared_ptr<LevelBase>> LevelsInOrder(const std::vector<LevelSet::IDContainer>& order,
                                                      const LevelSet::Dictionary& dictionary)
{
    std::vector<std::shared_ptr<LevelBase>> levels;
    // Views into the ids of `order`, which stays unchanged during the loop.
    std::vector<std::string_view> used;
    for (const LevelSet::IDContainer& element : order) {
        // With L1 and L2 in the dictionary, the order L2, L9, L2, L1 gives L2, L1.
        if (element.id.empty() || std::ranges::find(used, element.id) != used.end())
            continue;
        const auto found = dictionary.find(element.id);
        if (found == dictionary.end() || !found->second)
            continue;
        levels.push_back(found->second);
        used.push_back(element.id);
    }
    return levels;
}

std::vector<LevelSet::IDContainer> ParseLevelOrder(std::string_view json)
{
    // A syntax error leaves here as an exception; both callers catch it and log it.
    const Engine::Json parsed = Engine::ParseJson(json);
    // A null list is an empty one: there is nothing in it to play.
    if (parsed.is_null())
        return {};
    if (!parsed.is_array())
        throw Engine::JsonError("A level order is a list of objects, not " + std::string(parsed.type_name()));
    std::vector<LevelSet::IDContainer> order;
    for (const Engine::Json& element : parsed) {
        if (!element.is_object())
            throw Engine::JsonError("A level order holds objects, not " + std::string(element.type_name()));
        const auto id = element.find("id");
        // An element without a usable id still counts, so `[{}]` gives one entry with an empty id,
        // not an empty list; LevelsInOrder passes over it later.
        order.push_back({id != element.end() && id->is_string() ? id->get<std::string>() : std::string()});
    }
    return order;
}

} // namespace Orvane::LevelSystem
