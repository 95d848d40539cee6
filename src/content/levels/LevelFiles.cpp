#include "content/levels/LevelFiles.h"

#include "content/characters/RunnerTemplate.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelCanvasTemplate.h"
#include "content/levels/LevelStage.h"
#include "gameplay/levelfiles/LevelFile.h"
#include "levels/handlers/PrefabLevelHandler.h"
#include "levels/level/PrefabLevel.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/scene/Stages.h"

#include <stdexcept>

namespace Orvane::Content {

namespace {

constexpr int MaxLevelValue = 9999;

/// The handler and the level's own canvas, in the units of `Engine::Stages::Add`.
constexpr int HandlerCost = 50;

/// Names the member that makes the file unusable.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

const Engine::Json& Require(const Engine::Json& json, std::string_view member, std::string_view where)
{
    const auto found = json.find(member);
    if (found == json.end())
        throw Refusal(fmt::format("{}{} is missing", where, member));
    return *found;
}

template <class T>
T Optional(const Engine::Json& json, std::string_view member, T fallback)
{
    const auto found = json.find(member);
    if (found == json.end())
        return fallback;
    try {
        return found->get<T>();
    } catch (const Engine::Json::exception&) {
        throw Refusal(fmt::format("{} has the wrong type", member));
    }
}

void CheckTrack(const Engine::Json& track, std::string_view name)
{
    if (!track.is_array() || track.size() < 2)
        throw Refusal(fmt::format("tracks.{} is not a list of two or more points", name));
    for (const Engine::Json& point : track) {
        if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
            throw Refusal(fmt::format("tracks.{} holds a point that is not [x, z]", name));
    }
}

void CheckObjects(const Engine::Json& objects, const Engine::Json& tracks)
{
    if (!objects.is_array())
        throw Refusal("objects is not a list");
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Engine::Json& object = objects[i];
        const std::string where = fmt::format("objects[{}].", i);
        if (!object.is_object())
            throw Refusal(fmt::format("objects[{}] is not an object", i));
        const Engine::Json& kind = Require(object, "kind", where);
        if (!kind.is_string() || !LevelFiles::KindNamed(kind.get<std::string>()))
            throw Refusal(fmt::format("{}kind is not a known kind", where));
        if (!Require(object, "at", where).is_number())
            throw Refusal(fmt::format("{}at is not a number", where));
        if (const auto track = object.find("track");
            track != object.end() && (!track->is_string() || !tracks.contains(track->get<std::string>())))
            throw Refusal(fmt::format("{}track is not a track of the level", where));
    }
}

} // namespace

std::shared_ptr<LevelSystem::LevelBase> LoadLevelFile(const std::string& path)
{
    try {
        Engine::Json json;
        try {
            json = Engine::ParseJson(Engine::Files::Read(path));
        } catch (const Engine::JsonError& error) {
            throw Refusal(fmt::format("it is not JSON ({})", error.what()));
        }
        if (!json.is_object())
            throw Refusal("it is not a JSON object");

        const Engine::Json& id = Require(json, "id", "");
        if (!id.is_string() || id.get<std::string>().empty())
            throw Refusal("id is not a text");
        const Engine::Json& tracks = Require(json, "tracks", "");
        if (!tracks.is_object())
            throw Refusal("tracks is not an object");
        CheckTrack(Require(tracks, "main", "tracks."), "main");
        for (const auto& [name, track] : tracks.items())
            CheckTrack(track, name);
        CheckObjects(Require(json, "objects", ""), tracks);

        auto level = std::make_shared<LevelSystem::PrefabLevel>();
        level->id = id.get<std::string>();
        level->name = level->id;
        level->canRepeat = Optional(json, "canRepeat", false);
        level->headerText = Optional(json, "headerText", std::string());
        const int startLevel = Optional(json, "startLevel", 1);
        if (startLevel < 0 || startLevel > MaxLevelValue)
            throw Refusal(fmt::format("startLevel is outside 0 to {}", MaxLevelValue));

        // What the checks above leave to the gameplay's own reading: ranges, kinds' members and the route.
        LevelFiles::LevelFile file;
        try {
            file = LevelFiles::ParseLevelFile(Engine::ToText(json), path);
        } catch (const LevelFiles::LevelFileError& error) {
            Engine::Log::Error(error.what());
            return nullptr;
        }

        const auto shared = std::make_shared<const LevelFiles::LevelFile>(std::move(file));
        level->prefab =
            Engine::Template<>(level->id, [path, startLevel, shared](Engine::GameObject& root, Engine::Stages& stages) {
                stages.Add(HandlerCost, [&root, path, startLevel] {
                    root.AddComponent<LevelSystem::PrefabLevelHandler>();
                    auto& stage = root.CreateChild("Stage").AddComponent<LevelStage>();
                    stage.file = path;
                    stage.startLevel = startLevel;
                    LevelCanvasTemplate().Instantiate(root.GetTransform());
                });
                LevelFiles::PlanLevel(stages, root, shared, RunnerTemplate(startLevel));
            });
        return level;
    } catch (const Refusal& refusal) {
        Engine::Log::Error("The level file {} is refused: {}.", path, refusal.what());
    } catch (const std::exception& error) {
        Engine::Log::Error("The level file {} is refused: {}.", path, error.what());
    }
    return nullptr;
}

std::vector<std::shared_ptr<LevelSystem::LevelBase>> LoadLevelFiles(const std::string& folder)
{
    std::vector<std::shared_ptr<LevelSystem::LevelBase>> levels;
    for (const std::string& path : Engine::Files::List(folder, ".json")) {
        if (auto level = LoadLevelFile(path))
            levels.push_back(std::move(level));
    }
    return levels;
}

std::vector<std::shared_ptr<LevelSystem::LevelBase>> LoadLevelFiles()
{
    return LoadLevelFiles(Engine::Files::Shipped("data/levels"));
}

} // namespace Orvane::Content
