/*
 * Registers loaders for the settings assets, which turn JSON files into shared objects when an
 * asset is asked for by name. The two serializers let a settings field hold a sprite or a currency
 * while the file holds just its name. The level setup comes from one of two loaders, chosen at
 * registration: the full one picks its sets out of a common pool of levels, the other wraps a
 * single level file. Both give the asset the same name, so code that loads it need not know which
 * one ran.
 */
#include "content/settings/SettingsAssets.h"

#include "content/levels/LevelFiles.h"
#include "core/registry/VyraSettings.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "levels/currency/CurrencyScriptable.h"
#include "levels/level/LevelSetup.h"
#include "platform/Json.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Sprite.h"

#include <algorithm>

/// A settings file names a sprite of data/sprites/.
template <>
struct nlohmann::adl_serializer<std::shared_ptr<const Engine::Ui::Sprite>> {
    static void from_json(const Engine::Json& json, std::shared_ptr<const Engine::Ui::Sprite>& sprite)
    {
        // A null in the file means no sprite; a value that is neither null nor a string throws.
        sprite = json.is_null() ? nullptr : Engine::Ui::Sprites::Load(json.get<std::string>());
    }
};

/// A settings file names a currency of data/currencies/ by its file name.
template <>
struct nlohmann::adl_serializer<std::shared_ptr<Orvane::CurrencySystem::CurrencyScriptable>> {
    static void from_json(const Engine::Json& json,
                          std::shared_ptr<Orvane::CurrencySystem::CurrencyScriptable>& currency)
    {
        // Unlike a sprite, a currency can't be left out with null: get throws on anything but a
        // string, and a name that loads nothing throws below, so a bad file fails while it is read
        // and not later in play.
        currency = Engine::Resources::Load<Orvane::CurrencySystem::CurrencyScriptable>(json.get<std::string>());
        if (!currency)
            throw Engine::JsonError(fmt::format("{} names no currency of data/currencies", Engine::ToText(json)));
    }
};

namespace Orvane::Content {

namespace {

// Fills a default-made T from the file. The name is set after the fields, so it holds whatever the
// file contains.
template <class T>
std::shared_ptr<T> ReadSettings(std::string_view file, std::string_view name)
{
    auto settings = std::make_shared<T>();
    Engine::ReadFields(Engine::ReadDataFile(fmt::format("settings/{}", file)), *settings);
    settings->name = std::string(name);
    return settings;
}

/// A set named in the setup file by its id and the ids of its levels, which are taken from the pool.
std::shared_ptr<LevelSystem::LevelSet> ReadSet(const Engine::Json& json,
                                               const std::vector<std::shared_ptr<LevelSystem::LevelBase>>& pool)
{
    auto set = std::make_shared<LevelSystem::LevelSet>();
    set->id = json.value("id", "");
    set->name = set->id;
    for (const std::string& id : json.value("levels", std::vector<std::string>())) {
        // An id that the pool lacks is logged and skipped, so one wrong entry shortens the set but
        // doesn't stop the load. If two levels share an id, the first in the pool is taken.
        const auto level = std::ranges::find_if(pool, [&](const auto& candidate) { return candidate->ID() == id; });
        if (level != pool.end())
            set->AddLevel(*level);
        else
            Engine::Log::Error("The level set {} names the level {}, which is not in data/levels.", set->id, id);
    }
    return set;
}

} // namespace

// The three set entries are required, as at() throws when one is missing, but the pool's id may be
// left out and is then "Pool". All sets point to the same level objects, so a change to a level
// through one set shows in the others.
std::shared_ptr<LevelSystem::LevelSetup> LoadLevelSetup()
{
    const Engine::Json json = Engine::ReadDataFile("settings/VyraLevelSetup.json");
    auto setup = std::make_shared<LevelSystem::LevelSetup>();
    setup->name = "VyraLevelSetup";
    const auto pool = LoadLevelFiles();

    setup->poolSet = std::make_shared<LevelSystem::LevelSet>();
    setup->poolSet->id = json.at("poolSet").value("id", "Pool");
    setup->poolSet->name = setup->poolSet->id;
    setup->poolSet->levels = pool;
    setup->fallbackSet = ReadSet(json.at("fallbackSet"), pool);
    setup->targetSet = ReadSet(json.at("targetSet"), pool);
    return setup;
}

std::shared_ptr<LevelSystem::LevelSetup> LoadSingleLevelSetup(const std::string& file)
{
    const auto level = LoadLevelFile(file);
    if (!level)
        return nullptr;
    // Repeatable, so that a counter past the end of the one-level set still finds it.
    level->canRepeat = true;
    auto setup = std::make_shared<LevelSystem::LevelSetup>();
    setup->name = "VyraLevelSetup";
    // Each call makes a new set with its own id around the one shared level.
    const auto only = [&](std::string id) {
        auto set = std::make_shared<LevelSystem::LevelSet>();
        set->id = std::move(id);
        set->name = set->id;
        set->AddLevel(level);
        return set;
    };
    setup->poolSet = only("Pool");
    setup->fallbackSet = only("Fallback");
    setup->targetSet = only("Target");
    return setup;
}

void RegisterSettingsAssets(const std::string& onlyLevelFile)
{
    Engine::Resources::Register<VyraSettings>(
        "VyraSettings", [] { return ReadSettings<VyraSettings>("VyraSettings.json", "VyraSettings"); });
    Engine::Resources::Register<VyraFrameworkSettings>("VyraFrameworkSettings", [] {
        return ReadSettings<VyraFrameworkSettings>("VyraFrameworkSettings.json", "VyraFrameworkSettings");
    });
    // The choice is made once, here. The file name is captured by value because the loader runs
    // later, when the caller's string may be gone.
    if (onlyLevelFile.empty())
        Engine::Resources::Register<LevelSystem::LevelSetup>("VyraLevelSetup", &LoadLevelSetup);
    else
        Engine::Resources::Register<LevelSystem::LevelSetup>(
            "VyraLevelSetup", [onlyLevelFile] { return LoadSingleLevelSetup(onlyLevelFile); });
}

} // namespace Orvane::Content
