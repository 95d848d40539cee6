#pragma once

/// A level as its file in data/levels/ gives it: tracks as lists of points on the ground, and the objects that stand
/// along them. Reading a file checks it whole, so that a level that is read can be built and played to an end.

#include "platform/math/Vector.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Orvane::LevelFiles {

enum class ObjectKind {
    Gates,
    Enemy,
    Pickup,
    Saw,
    Roller,
    Crack,
    Pitchfork,
    Wall,
    Columns,
    Limits,
    Junction,
    Finish,
    Boss
};

/// The kind's name in a file, such as "pitchfork".
std::string_view NameOf(ObjectKind kind);
/// The kind a file's name stands for; none for a name that is no kind.
std::optional<ObjectKind> KindNamed(std::string_view name);

/// A branch of a junction: the runner takes it when its offset lies within `min` to `max`.
struct Branch {
    float min = 0;
    float max = 0;
    std::string track;
};

/// One object of a level. Only the members of its kind mean anything.
struct LevelObject {
    ObjectKind kind = ObjectKind::Saw;
    double at = 0; ///< Distance along its track.
    float x = 0;   ///< To the right of the track.
    std::string track = "main";
    std::vector<int> values; ///< Gates, left to right, and columns.
    bool shuffle = false;    ///< Gates.
    int health = 0;          ///< Enemy and boss.
    int value = 5;           ///< Pickup.
    std::string text;        ///< Wall.
    float min = 0;           ///< Limits.
    float max = 0;
    std::vector<Branch> branches; ///< Junction.
    int walls = 0;                ///< Boss.
};

struct Track {
    std::string name;
    std::vector<Engine::Vector2> points; ///< x and z, at height 0.
};

struct LevelFile {
    std::string path;
    std::string id;
    bool canRepeat = false;
    std::string headerText;
    int startLevel = 1;
    std::vector<Track> tracks; ///< "main" first, then the others in name order.
    std::vector<LevelObject> objects;

    const Track* FindTrack(std::string_view name) const;
};

/// The width of the road, which every track carries.
inline constexpr float RoadWidth = 8;
/// Where the runner starts on "main", and its sideways limits until a `limits` object changes them.
inline constexpr double StartDistance = 10;
inline constexpr float StartLimit = 3;
/// What the level bar holds.
inline constexpr int MaxLevel = 9999;

/// A file that cannot be played. The message names the file and the member at fault.
class LevelFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads and checks one level. Throws `LevelFileError`.
LevelFile ParseLevelFile(std::string_view text, const std::string& path);
LevelFile ReadLevelFile(const std::string& path);

/// The same, but a file that cannot be played is logged as one error line and gives nothing.
std::optional<LevelFile> LoadLevelFile(const std::string& path);

/// Every level file of the folder, in name order, less those that cannot be played.
std::vector<LevelFile> LoadLevelFolder(const std::string& folder);

} // namespace Orvane::LevelFiles
