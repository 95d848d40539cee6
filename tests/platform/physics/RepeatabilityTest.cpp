/*
 * Plays one busy physics scene twice, with a restart between, and compares the outcomes. Play
 * builds the scene, runs it for three seconds and returns plain vectors, so the first result holds
 * no reference into the scene and can be kept across Restart. Results are compared position by
 * position, so objects must be recorded in the same order in both runs.
 */
#include "PhysicsHelpers.h"

namespace Testing {
namespace {

class Repeatability : public EngineTest {
protected:
    /// A wall of bricks blown apart onto a floor while a runner passes a gate; gives where everything ended.
    std::vector<Vector3> Play()
    {
        NewFloor();
        std::vector<Transform*> moved;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                GameObject& brick = NewObject("Brick");
                // The spacing equals the brick size, so neighbours start out touching and the
                // blast has to be resolved through many contacts at once.
                brick.GetTransform().SetPosition({float(column) * 0.5f - 0.75f, 0.25f + float(row) * 0.5f, 3});
                brick.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
                brick.AddComponent<RigidBody>().AddExplosionForce(3200, {0.1f, 1, 2.5f}, 4);
                moved.push_back(&brick.GetTransform());
            }
        }
        GameObject& runner = NewObject("Runner");
        runner.AddComponent<RigidBody>().SetKinematic(true);
        runner.AddComponent<CapsuleCollider>();
        runner.AddComponent<Mover>().velocity = {0, 0, 10};
        runner.GetTransform().SetPosition({0, 1, -2});
        GameObject& gate = NewObject("Gate");
        gate.GetTransform().SetPosition({0, 1, 1});
        gate.AddComponent<BoxCollider>().SetTrigger(true);
        TriggerLog& log = gate.AddComponent<TriggerLog>();
        moved.push_back(&runner.GetTransform());

        Advance(3);
        std::vector<Vector3> ends;
        for (const Transform* transform : moved) {
            ends.push_back(transform->Position());
            ends.push_back(transform->Rotation() * Forward);
        }
        ends.emplace_back(float(log.enters.size()), float(log.exits.size()), 0);
        return ends;
    }
};

TEST_F(Repeatability, TheSameSceneGivesTheSameRunAfterARestart)
{
    const std::vector<Vector3> first = Play();
    Restart();
    // Memory laid out differently must change nothing.
    std::vector<std::unique_ptr<int>> clutter(100);
    // These blocks stay allocated until the test ends, so the second run has to work around them.
    for (auto& piece : clutter)
        piece = std::make_unique<int>(0);
    const std::vector<Vector3> second = Play();
    EXPECT_EQ(first, second);
    // Two runs in which the runner missed the gate would also be equal, so one enter and one exit
    // are asked for.
    EXPECT_EQ(first.back(), (Vector3{1, 1, 0}));
}

} // namespace
} // namespace Testing
