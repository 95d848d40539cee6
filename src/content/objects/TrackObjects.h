#pragma once

/// The templates of the objects that a level file places along a track, one for each kind, made from that kind's
/// members. Each is built facing +z, the way the runner comes, with its origin where the file puts it: on the
/// track at the object's distance and `x`. Those that span the road are centred on it.

#include "gameplay/columns/ColumnSetValue.h"
#include "gameplay/gates/GateSetValue.h"
#include "gameplay/objects/BibleCollectable.h"
#include "gameplay/objects/CrackObstacle.h"
#include "gameplay/objects/FinishPlatform.h"
#include "gameplay/objects/PitchforkObstacle.h"
#include "gameplay/objects/RollerObstacle.h"
#include "gameplay/objects/SawObstacle.h"
#include "gameplay/objects/Wall.h"
#include "gameplay/states/StateChanger.h"
#include "platform/scene/Template.h"

#include <string>
#include <vector>

namespace Orvane::Content {

/// `gates`: doors side by side across the road, left to right, with dividers between them.
Engine::Template<GateSetValue> GatesTemplate(std::vector<int> values, bool shuffle);
/// `pickup`.
Engine::Template<BibleCollectable> PickupTemplate(int value);
/// `saw`.
Engine::Template<SawObstacle> SawTemplate();
/// `roller`.
Engine::Template<RollerObstacle> RollerTemplate();
/// `crack`.
Engine::Template<CrackObstacle> CrackTemplate();
/// `pitchfork`: it waits off the road on the side nearer its `x`, and stabs as far as `x`.
Engine::Template<PitchforkObstacle> PitchforkTemplate(float x);
/// `wall`. A wall on the boss's platform shows its emblem higher and in the bonus colour.
Engine::Template<Wall> WallTemplate(std::string text, bool isOnBonusPlatform = false);
/// `columns`: tanks side by side across the road, with the values left to right before their shuffle.
Engine::Template<ColumnSetValue> ColumnsTemplate(std::vector<int> values);
/// `finish`: the finish line, and the scenery that comes to life as the runner crosses it.
Engine::Template<StateChanger> FinishTemplate();
/// The boss's platform, which begins at its origin: the boss stands `BossDistance()` along it, and its flight
/// breaks the platform's `walls` on the way to the end.
Engine::Template<FinishPlatform> BossPlatformTemplate(int walls);
float BossDistance();

} // namespace Orvane::Content
