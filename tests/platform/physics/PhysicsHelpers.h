#pragma once

#include "platform/Physics.h"
#include "platform/Time.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

namespace Testing {

/// Writes down the names of the colliders whose trigger contacts its object hears.
class TriggerLog final : public Component {
public:
    void OnTriggerEnter(Collider& other) override { enters.push_back(other.Name()); }
    void OnTriggerExit(Collider& other) override { exits.push_back(other.Name()); }

    std::vector<std::string> enters;
    std::vector<std::string> exits;
};

/// Moves its object by its transform every frame, as a track follower does.
class Mover final : public Component {
public:
    void Update() override { GetTransform().SetPosition(GetTransform().Position() + velocity * Time::Delta()); }

    Vector3 velocity{0, 0, 0};
};

/// A static box whose top is at height 0.
inline GameObject& NewFloor()
{
    GameObject& floor = Scenes::Active().CreateObject("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({40, 1, 40});
    return floor;
}

} // namespace Testing
