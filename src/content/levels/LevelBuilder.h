#pragma once

/// Turns a level file into the level's template: its tracks, with a control point wherever a junction joins them, the
/// objects at their distances, and the level's game manager, camera rig and clamp changer. The player is made by the
/// game manager as a root of the game scene.

#include "gameplay/GameManager.h"
#include "gameplay/levelfiles/LevelFile.h"
#include "platform/Scene.h"

#include <memory>

namespace Orvane::LevelFiles {

/// Where an object of a level stands, and the level it belongs to.
struct Placement {
    Engine::Vector3 position{};
    Engine::Quaternion rotation = Engine::NoRotation;
    Engine::Ref<Engine::SplineTrack> track;
    double percent = 0;
};

/// Adds the steps that build the level under `root`, the object of the level's handler, in the order in which
/// `BuildLevel` builds it.
void PlanLevel(Engine::Stages& stages, Engine::GameObject& root, std::shared_ptr<const LevelFile> level,
               Engine::Template<Player> player);

/// Builds the level under `root` at once, and gives its game manager.
GameManager& BuildLevel(Engine::GameObject& root, const LevelFile& level, const Engine::Template<Player>& player);

/// The same as a template of its own.
Engine::Template<GameManager> LevelTemplate(const LevelFile& level, Engine::Template<Player> player);

/// The tracks' points with those added where junctions join them, in the file's order of tracks.
std::vector<std::vector<Engine::Vector3>> JoinedTracks(const LevelFile& level);

} // namespace Orvane::LevelFiles
