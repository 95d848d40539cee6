/*
 * Turns the JSON text of a level into a LevelFile, or refuses it with an error that names the file
 * and the member at fault. ParseLevelFile does the work: Reader checks types and ranges, tracks
 * are read before the objects that stand on them, and RouteCheck runs last over the finished
 * level. ReadLevelFile adds reading from disk and throws on failure, LoadLevelFile logs the
 * failure instead, and LoadLevelFolder keeps whatever loads.
 */
#include "gameplay/levelfiles/LevelFile.h"

#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/spline/SplineCurve.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

namespace Orvane::LevelFiles {

namespace {

using Engine::Json;

// The order must match the values of ObjectKind: NameOf uses the value as an index and KindNamed
// casts an index back. A name out of place would silently load as another kind.
constexpr std::array KindNames{"gates", "enemy",   "pickup", "saw",      "roller", "crack", "pitchfork",
                               "wall",  "columns", "limits", "junction", "finish", "boss"};

/// How far a branch may pass from its junction's point and still start there.
constexpr float JunctionReach = 0.5f;
/// Coordinates beyond this are mistakes, and would lose the precision that the road needs.
constexpr double MaxCoordinate = 100000;
// Bounds the values of a columns object as well as those of gates.
constexpr std::size_t MaxGates = 4;
constexpr int MaxWalls = 20;

/// Walks a file's members and says which one is at fault.
class Reader {
public:
    explicit Reader(std::string path) : _path(std::move(path)) {}

    // Never returns, so callers go on without an else. A missing position reads like "Level file
    // a.json is refused: objects[2].at: missing".
    [[noreturn]] void Fail(const std::string& member, std::string_view problem) const
    {
        throw LevelFileError(fmt::format("Level file {} is refused: {}: {}", _path, member, problem));
    }

    const Json& Require(const Json& object, const std::string& member, std::string_view name) const
    {
        const auto found = object.find(name);
        if (found == object.end())
            Fail(Join(member, name), "missing");
        return *found;
    }

    // For optional members: null means absent, and the caller keeps its default. A member written
    // as JSON null is present, so it goes on to the type check and is refused there.
    const Json* Find(const Json& object, std::string_view name) const
    {
        const auto found = object.find(name);
        return found == object.end() ? nullptr : &*found;
    }

    // Returns its argument, as Array does, so that a check can wrap the lookup it guards.
    const Json& Object(const Json& json, const std::string& member) const
    {
        if (!json.is_object())
            Fail(member, "must be an object");
        return json;
    }

    const Json& Array(const Json& json, const std::string& member) const
    {
        if (!json.is_array())
            Fail(member, "must be a list");
        return json;
    }

    std::string String(const Json& json, const std::string& member) const
    {
        if (!json.is_string())
            Fail(member, "must be a text");
        return json.get<std::string>();
    }

    bool Bool(const Json& json, const std::string& member) const
    {
        if (!json.is_boolean())
            Fail(member, "must be true or false");
        return json.get<bool>();
    }

    // Both ends of the range are allowed. The test is written as a negated "inside", which also
    // refuses a value that is not a number.
    double Number(const Json& json, const std::string& member, double min, double max) const
    {
        if (!json.is_number())
            Fail(member, "must be a number");
        const double value = json.get<double>();
        if (!(value >= min && value <= max))
            Fail(member, fmt::format("{} is out of range: it must be from {} to {}", Engine::ToText(json), min, max));
        return value;
    }

    // Judges the value, not the spelling: 3.0 passes as 3, 3.5 is refused. The range check comes
    // first, so the cast to int cannot overflow.
    int Whole(const Json& json, const std::string& member, int min, int max) const
    {
        const double value = Number(json, member, min, max);
        if (value != std::floor(value))
            Fail(member, fmt::format("{} must be a whole number", Engine::ToText(json)));
        return int(value);
    }

    // An empty member stands for the top of the file, so the result is "id" there but
    // "objects[2].at" further down.
    static std::string Join(const std::string& member, std::string_view name)
    {
        return member.empty() ? std::string(name) : fmt::format("{}.{}", member, name);
    }

    static std::string Index(const std::string& member, std::size_t index)
    {
        return fmt::format("{}[{}]", member, index);
    }

private:
    std::string _path;
};

// Track points are flat pairs: the y of a Vector2 is z in the world, and the height is 0.
Engine::SplineCurve CurveOf(const Track& track)
{
    std::vector<Engine::Vector3> points;
    points.reserve(track.points.size());
    for (const Engine::Vector2 point : track.points)
        points.emplace_back(point.x, 0.f, point.y);
    return Engine::SplineCurve(std::move(points));
}

// Needs z to grow strictly: [0, 0] then [3, 10] is accepted, [0, 0] then [3, 0] is not. The
// comparison uses the stored floats, so two numbers that round to the same float are refused as
// well.
Track ReadTrack(const Reader& reader, const Json& json, const std::string& member, std::string name)
{
    Track track{std::move(name), {}};
    reader.Array(json, member);
    if (json.size() < 2)
        reader.Fail(member, "a track needs two points or more");
    for (std::size_t i = 0; i < json.size(); ++i) {
        const std::string pointMember = Reader::Index(member, i);
        const Json& point = reader.Array(json[i], pointMember);
        if (point.size() != 2)
            reader.Fail(pointMember, "a point is [x, z]");
        const auto x = float(reader.Number(point[0], Reader::Index(pointMember, 0), -MaxCoordinate, MaxCoordinate));
        const auto z = float(reader.Number(point[1], Reader::Index(pointMember, 1), -MaxCoordinate, MaxCoordinate));
        if (!track.points.empty() && z <= track.points.back().y)
            reader.Fail(pointMember, "a track heads along +z: each point must lie further in z than the one before");
        track.points.emplace_back(x, z);
    }
    return track;
}

// Reads the list that gates and columns share, with the value range set by the caller: gates may
// subtract, columns start at 0.
std::vector<int> ReadValues(const Reader& reader, const Json& object, const std::string& member, int min, int max)
{
    const std::string valuesMember = Reader::Join(member, "values");
    const Json& json = reader.Array(reader.Require(object, member, "values"), valuesMember);
    if (json.empty() || json.size() > MaxGates)
        reader.Fail(valuesMember, fmt::format("there must be from 1 to {} values", MaxGates));
    std::vector<int> values;
    for (std::size_t i = 0; i < json.size(); ++i)
        values.push_back(reader.Whole(json[i], Reader::Index(valuesMember, i), min, max));
    return values;
}

/// Reads the members that only some kinds have.
void ReadKindMembers(const Reader& reader, const Json& json, const std::string& member, LevelObject& object)
{
    const auto optional = [&](std::string_view name) { return reader.Find(json, name); };
    const auto required = [&](std::string_view name) -> const Json& { return reader.Require(json, member, name); };
    const auto name = [&](std::string_view memberName) { return Reader::Join(member, memberName); };

    switch (object.kind) {
    case ObjectKind::Gates:
        object.values = ReadValues(reader, json, member, -MaxLevel, MaxLevel);
        if (const Json* shuffle = optional("shuffle"))
            object.shuffle = reader.Bool(*shuffle, name("shuffle"));
        break;
    case ObjectKind::Enemy: object.health = reader.Whole(required("health"), name("health"), 0, MaxLevel); break;
    case ObjectKind::Pickup:
        if (const Json* value = optional("value"))
            object.value = reader.Whole(*value, name("value"), -MaxLevel, MaxLevel);
        break;
    case ObjectKind::Wall:
        if (const Json* text = optional("text"))
            object.text = reader.String(*text, name("text"));
        break;
    case ObjectKind::Columns: object.values = ReadValues(reader, json, member, 0, MaxLevel); break;
    case ObjectKind::Limits:
        object.min = float(reader.Number(required("min"), name("min"), -RoadWidth / 2, RoadWidth / 2));
        // The lower bound is the min just read, so min has to be read first. Equal limits are
        // allowed; a min of 1 with a max of 0.5 is refused.
        object.max = float(reader.Number(required("max"), name("max"), object.min, RoadWidth / 2));
        break;
    case ObjectKind::Junction: {
        const std::string branchesMember = name("branches");
        const Json& branches = reader.Array(required("branches"), branchesMember);
        if (branches.empty())
            reader.Fail(branchesMember, "a junction needs a branch or more");
        for (std::size_t i = 0; i < branches.size(); ++i) {
            const std::string branchMember = Reader::Index(branchesMember, i);
            const Json& branch = reader.Object(branches[i], branchMember);
            Branch read;
            const auto limit = [&](std::string_view limitName, double min) {
                return float(reader.Number(reader.Require(branch, branchMember, limitName),
                                           Reader::Join(branchMember, limitName), min, RoadWidth / 2));
            };
            read.min = limit("min", -RoadWidth / 2);
            read.max = limit("max", read.min);
            // Only read as text here. ParseLevelFile checks later that the track exists and meets
            // the junction.
            read.track =
                reader.String(reader.Require(branch, branchMember, "track"), Reader::Join(branchMember, "track"));
            object.branches.push_back(std::move(read));
        }
        break;
    }
    case ObjectKind::Boss:
        object.health = reader.Whole(required("health"), name("health"), 0, MaxLevel);
        if (const Json* walls = optional("walls"))
            object.walls = reader.Whole(*walls, name("walls"), 0, MaxWalls);
        break;
    // The remaining kinds have no members of their own.
    default: break;
    }
}

/// Follows every way a runner can go from its start, and refuses the first that never ends the level.
class RouteCheck {
public:
    // Builds each curve once, since routes may cross a track many times. The reader and the level
    // are held by reference and must outlive the check.
    RouteCheck(const Reader& reader, const LevelFile& level) : _reader(reader), _level(level)
    {
        for (const Track& track : level.tracks)
            _curves.emplace(track.name, CurveOf(track));
    }

    void Run() { Follow("main", StartDistance, false, {}); }

private:
    // Walks one track from a distance to the next object that ends or forks the way, and calls
    // itself for each branch. The route is passed by value, so every branch extends its own copy
    // and an error lists just the tracks on that way.
    void Follow(const std::string& track, double from, bool includesFrom, std::vector<std::string> route)
    {
        route.push_back(track);
        // A place already visited needs no second walk, because a dead end there would have
        // thrown. This also stops tracks that lead back into each other from recursing without
        // end. Distances are compared in thousandths: 12.3456 becomes 12346.
        if (!_visited.insert({track, std::llround(from * 1000)}).second)
            return;

        const LevelObject* next = nullptr;
        for (const LevelObject& object : _level.objects) {
            // After a junction that keeps its own track, the object at this distance is the
            // junction itself and must not be found again, or the way beyond it would go
            // unchecked. A runner arriving from another track does meet what stands exactly at the
            // joining point.
            const bool isAhead = object.at > from || (includesFrom && object.at >= from);
            const bool endsOrForks = object.kind == ObjectKind::Finish || object.kind == ObjectKind::Boss ||
                                     object.kind == ObjectKind::Junction;
            // The nearest object wins, whatever the order in the file; at equal distances the
            // earlier entry does.
            if (object.track == track && isAhead && endsOrForks && (!next || object.at < next->at))
                next = &object;
        }

        if (!next) {
            std::string way;
            for (const std::string& name : route)
                way += (way.empty() ? "" : " -> ") + name;
            _reader.Fail(fmt::format("tracks.{}", track), fmt::format("the way {} reaches no finish or boss", way));
        }
        // A finish or boss closes this way.
        if (next->kind != ObjectKind::Junction)
            return;

        // The curve takes a fraction of its length, so a junction at 25 on a track of 100 is
        // evaluated at 0.25. A track without length uses 0, which avoids dividing by zero.
        const Engine::Vector3 fork = _curves.at(track).EvaluatePosition(
            _curves.at(track).Length() > 0 ? next->at / _curves.at(track).Length() : 0);
        for (const Branch& branch : next->branches) {
            if (branch.track == track) {
                Follow(track, next->at, false, route);
                continue;
            }
            // The lookup finds a curve because ParseLevelFile has already refused branches to
            // unknown tracks.
            const Engine::SplineCurve& curve = _curves.at(branch.track);
            // Projecting gives the fraction nearest to the fork, and the length turns it into a
            // distance. A branch can be joined midway, and a finish before that point does not
            // count for this route.
            const double distance = curve.Project(fork) * curve.Length();
            Follow(branch.track, distance, true, route);
        }
    }

    const Reader& _reader;
    const LevelFile& _level;
    std::map<std::string, Engine::SplineCurve> _curves;
    std::set<std::pair<std::string, long long>> _visited;
};

} // namespace

// Throws std::out_of_range for a value beyond the table.
std::string_view NameOf(ObjectKind kind)
{
    return KindNames.at(std::size_t(kind));
}

std::optional<ObjectKind> KindNamed(std::string_view name)
{
    const auto known = std::find(KindNames.begin(), KindNames.end(), name);
    if (known == KindNames.end())
        return std::nullopt;
    return ObjectKind(known - KindNames.begin());
}

const Track* LevelFile::FindTrack(std::string_view name) const
{
    const auto found =
        std::find_if(tracks.begin(), tracks.end(), [&](const Track& track) { return track.name == name; });
    return found == tracks.end() ? nullptr : &*found;
}

// Throws LevelFileError at the first problem, so a level that comes back has passed all checks.
// The path only labels the level and its errors; nothing is read from it.
LevelFile ParseLevelFile(std::string_view text, const std::string& path)
{
    const Reader reader(path);
    Json json;
    try {
        json = Engine::ParseJson(text);
    } catch (const Engine::JsonError& error) {
        // Turns the parser's error into the one that callers of this function handle.
        reader.Fail("(file)", fmt::format("not JSON: {}", error.what()));
    }
    reader.Object(json, "(file)");

    LevelFile level;
    level.path = path;
    level.id = reader.String(reader.Require(json, "", "id"), "id");
    if (level.id.empty())
        reader.Fail("id", "must not be empty");
    if (const Json* canRepeat = reader.Find(json, "canRepeat"))
        level.canRepeat = reader.Bool(*canRepeat, "canRepeat");
    if (const Json* headerText = reader.Find(json, "headerText"))
        level.headerText = reader.String(*headerText, "headerText");
    if (const Json* startLevel = reader.Find(json, "startLevel"))
        level.startLevel = reader.Whole(*startLevel, "startLevel", 0, MaxLevel);

    const Json& tracks = reader.Object(reader.Require(json, "", "tracks"), "tracks");
    // The main track is required and comes first in the list, wherever it stands in the file; the
    // loop skips it so that it is not added twice.
    level.tracks.push_back(ReadTrack(reader, reader.Require(tracks, "tracks", "main"), "tracks.main", "main"));
    for (const auto& [name, points] : tracks.items()) {
        if (name != "main")
            level.tracks.push_back(ReadTrack(reader, points, "tracks." + name, name));
    }

    // Measured once, because every object is checked against the length of its track.
    std::map<std::string, double> lengths;
    for (const Track& track : level.tracks)
        lengths[track.name] = CurveOf(track).Length();

    const Json& objects = reader.Array(reader.Require(json, "", "objects"), "objects");
    bool hasBoss = false;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const std::string member = Reader::Index("objects", i);
        const Json& item = reader.Object(objects[i], member);
        LevelObject object;

        const std::string kindMember = Reader::Join(member, "kind");
        const std::string kind = reader.String(reader.Require(item, member, "kind"), kindMember);
        const std::optional<ObjectKind> known = KindNamed(kind);
        if (!known)
            reader.Fail(kindMember, fmt::format("\"{}\" is not a kind of object", kind));
        object.kind = *known;

        if (const Json* track = reader.Find(item, "track"))
            object.track = reader.String(*track, Reader::Join(member, "track"));
        // Also covers objects that name no track and keep the default. It must precede the length
        // lookup, which would quietly add a length of 0 for an unknown name.
        if (!level.FindTrack(object.track))
            reader.Fail(Reader::Join(member, "track"), fmt::format("there is no track \"{}\"", object.track));

        // On a track of length 80, positions from 0 to 80 are accepted, both ends included.
        object.at =
            reader.Number(reader.Require(item, member, "at"), Reader::Join(member, "at"), 0, lengths[object.track]);
        if (const Json* x = reader.Find(item, "x"))
            object.x = float(reader.Number(*x, Reader::Join(member, "x"), -RoadWidth / 2, RoadWidth / 2));

        // The members that depend on the kind come next, since the junction test below needs the
        // branches they fill in.
        ReadKindMembers(reader, item, member, object);

        if (object.kind == ObjectKind::Boss) {
            if (hasBoss)
                reader.Fail(kindMember, "a level has one boss at most");
            hasBoss = true;
        }
        if (object.kind == ObjectKind::Junction) {
            const Engine::SplineCurve curve = CurveOf(*level.FindTrack(object.track));
            // Finds the junction's point the same way as RouteCheck does, so both judge the same
            // place.
            const Engine::Vector3 fork = curve.EvaluatePosition(curve.Length() > 0 ? object.at / curve.Length() : 0);
            for (std::size_t b = 0; b < object.branches.size(); ++b) {
                const std::string trackMember = fmt::format("{}.branches[{}].track", member, b);
                const Track* branch = level.FindTrack(object.branches[b].track);
                if (!branch)
                    reader.Fail(trackMember, fmt::format("there is no track \"{}\"", object.branches[b].track));
                const Engine::SplineCurve branchCurve = CurveOf(*branch);
                // Measures from the fork to the closest point of the branch's curve: a gap of 0.4
                // passes, 0.6 is refused. The branch may therefore start at the fork or run
                // through it.
                if (Engine::Distance(branchCurve.EvaluatePosition(branchCurve.Project(fork)), fork) > JunctionReach)
                    reader.Fail(trackMember, fmt::format("the track \"{}\" does not start at or run through the "
                                                         "junction's point",
                                                         branch->name));
            }
        }
        level.objects.push_back(std::move(object));
    }

    // Has to wait for the whole list, because a way may end at an object that comes later in the
    // file.
    RouteCheck(reader, level).Run();
    return level;
}

LevelFile ReadLevelFile(const std::string& path)
{
    std::string text;
    try {
        text = Engine::Files::Read(path);
    } catch (const std::exception& error) {
        // A read failure becomes a LevelFileError too, so callers have one type to catch for a bad
        // file.
        throw LevelFileError(fmt::format("Level file {} is refused: (file): {}", path, error.what()));
    }
    return ParseLevelFile(text, path);
}

// For callers that can do without the level: a refusal goes to the log and the result is empty.
// Exceptions of other types still pass through.
std::optional<LevelFile> LoadLevelFile(const std::string& path)
{
    try {
        return ReadLevelFile(path);
    } catch (const LevelFileError& error) {
        Engine::Log::Error(error.what());
        return std::nullopt;
    }
}

// One refused file does not stop the rest. The levels keep the order of the listing, and their ids
// are not compared with each other.
std::vector<LevelFile> LoadLevelFolder(const std::string& folder)
{
    std::vector<LevelFile> levels;
    for (const std::string& path : Engine::Files::List(folder, ".json")) {
        if (std::optional<LevelFile> level = LoadLevelFile(path))
            levels.push_back(std::move(*level));
    }
    return levels;
}

} // namespace Orvane::LevelFiles
