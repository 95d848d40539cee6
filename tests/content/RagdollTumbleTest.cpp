/*
 * Kills characters in different ways and watches their ragdolls on the physics clock. Each run
 * builds a floor and one character, measures its joints at rest, applies the death, then samples
 * the limbs every frame. Stretch and depth are judged by their worst value over the whole tumble,
 * speed and distance only by the state at the end. The rest lengths must be taken before the kill,
 * since they are what later distances are compared with.
 */
#include "content/characters/EnemyTemplates.h"
#include "content/characters/RunnerTemplate.h"
#include "gameplay/bars/ProgressBarBase.h"
#include "gameplay/deaths/RagdollDeath.h"
#include "gameplay/upgrades/CharacterUpgrade.h"
#include "platform/Physics.h"
#include "platform/Tween.h"
#include "support/EngineTest.h"

#include <functional>

namespace Testing {
namespace {

using namespace Orvane;

/// A character thrown as its death throws it, onto a floor of its own: the joints must hold, nothing may sink through
/// the floor, and the body must come to rest near where it landed.
struct Throw {
    const char* name;
    // The lambdas in Throws return std::ref because a plain lambda return would drop the reference
    // and yield a GameObject by value; the wrapper converts back to a reference here.
    std::function<GameObject&()> make;
    std::function<void(GameObject&)> kill;
    /// How far the body may end up from where it stood, in units of its own size.
    float reach;
};

class RagdollTumble : public EngineTest, public ::testing::WithParamInterface<int> {
protected:
    // A template because enemies, the boss and the runner are separate owner types. The upgrade is
    // initialised first, as the progress bar is then given it, and the same value goes to both the
    // bar and the upgrade check.
    template <class Owner>
    static GameObject& Dressed(Owner& owner, int value)
    {
        CharacterUpgrade& upgrade = *owner.GetGameObject().template GetComponent<CharacterUpgrade>();
        upgrade.Init(owner);
        owner.progressBarBase()->Init(upgrade, value);
        upgrade.CheckUpgrade(value, 0, 0, Ease::InOutBack);
        return owner.GetGameObject();
    }

    static std::vector<Throw> Throws()
    {
        return {
            {"a weak enemy struck from the left",
             [] { return std::ref(Dressed(Content::EnemyTemplate(4).Instantiate(Scenes::Active()), 4)); },
             [](GameObject& enemy) { enemy.GetComponent<Enemy>()->Death(-1); }, 12},
            {"a strong enemy struck head on",
             [] { return std::ref(Dressed(Content::EnemyTemplate(120).Instantiate(Scenes::Active()), 120)); },
             [](GameObject& enemy) { enemy.GetComponent<Enemy>()->Death(0); }, 12},
            {"the boss landing from its flight",
             [] { return std::ref(Dressed(Content::BossTemplate(150).Instantiate(Scenes::Active()), 150)); },
             [](GameObject& boss) {
                 // This throw works the ragdoll directly instead of calling Death, and activates
                 // it before any force or torque is applied.
                 RagdollDeath& ragdoll = *boss.GetComponent<RagdollDeath>();
                 ragdoll.ActivateRagdoll();
                 ragdoll.ForceToRagdoll(Forward, 700);
                 ragdoll.TorqueToRagdoll(Normalized(Vector3{0, 0.75f, 0.75f}), 700);
             },
             6},
            {"the runner hit by a saw",
             [] { return std::ref(Dressed(Content::RunnerTemplate(30).Instantiate(Scenes::Active()), 30)); },
             [](GameObject& runner) {
                 RagdollDeath& ragdoll = *runner.GetComponent<RagdollDeath>();
                 ragdoll.ActivateRagdoll();
                 ragdoll.ForceToRagdoll(Up + Right * 0.7f, 1000);
                 ragdoll.TorqueToRagdoll({0, 1, -1}, 1000);
             },
             12},
        };
    }
};

TEST_P(RagdollTumble, HoldsTogetherAndSettlesOnTheFloor)
{
    const Throw thrown = Throws()[std::size_t(GetParam())];
    GameObject& floor = NewObject("Floor");
    auto& ground = floor.AddComponent<BoxCollider>();
    // Two units thick and centred one below the object, so the top face lies at the object's own
    // height, the zero that the sinking check measures from.
    ground.SetSize({200, 2, 200});
    ground.SetCenter({0, -1, 0});

    GameObject& character = thrown.make();
    Frames(3);
    const Ref<RagdollDeath> ragdoll = character.GetComponent<RagdollDeath>();
    // The limbs, each with the length of its joint to its parent at rest.
    struct Link {
        Ref<RigidBody> body;
        Ref<Transform> parent;
        float length;
    };
    std::vector<Link> links;
    float size = 0;
    for (const Ref<RigidBody>& body : ragdoll->RagdollRigidbodies()) {
        const Ref<LimitedJoint> joint = body->GetComponent<LimitedJoint>();
        // A body without a joint gets no parent and a length of 0; the parent checks below keep
        // that 0 from being divided by.
        const Ref<Transform> parent = joint ? joint->ConnectedBody()->GetTransform() : Ref<Transform>();
        const float length = parent ? Distance(body->GetTransform().Position(), parent->Position()) : 0;
        links.push_back({body, parent, length});
        // The height of the highest body above the floor, used to scale the limits to the
        // character. With a size of 1.8, a limb may dip to just above -0.09, must end slower than
        // 0.54, and with a reach of 12 must lie within 21.6 units of the start.
        size = std::max(size, body->GetTransform().Position().y);
    }
    // Also stops a ragdoll with no bodies from passing, since the loops below would then check
    // nothing.
    ASSERT_GT(links.size(), 6u) << thrown.name;
    const Vector3 start = character.GetTransform().Position();

    thrown.kill(character);
    float worstStretch = 0;
    float lowest = 1e9f;
    // 360 frames, the six seconds named in the message below.
    for (int step = 0; step < 6 * 60; ++step) {
        Frames();
        for (const Link& link : links) {
            // A body whose reference has become empty is skipped from then on, but its earlier
            // samples still count.
            if (!link.body)
                continue;
            const Vector3 at = link.body->GetTransform().Position();
            lowest = std::min(lowest, at.y);
            if (link.parent)
                worstStretch = std::max(worstStretch, Distance(at, link.parent->Position()) / link.length);
        }
    }

    // A joint 0.4 long at rest fails once its ends are 0.5 apart, even for a single frame.
    EXPECT_LT(worstStretch, 1.25f) << thrown.name << ": a joint tore";
    EXPECT_GT(lowest, -0.05f * size) << thrown.name << ": a limb sank into the floor";
    for (const Link& link : links) {
        if (!link.body || !link.parent)
            continue;
        EXPECT_LT(Length(link.body->Velocity()), 0.3f * size) << thrown.name << ": still moving after six seconds";
        const Vector3 at = link.body->GetTransform().Position();
        // Heights are flattened to zero, so falling over does not count as distance travelled.
        EXPECT_LT(Distance(Vector3{at.x, 0, at.z}, Vector3{start.x, 0, start.z}), thrown.reach * size)
            << thrown.name << ": thrown too far";
    }
    log.TakeErrors();
}

// Range leaves out its end, giving the indices 0 to 3 of the entries in Throws. A new entry runs
// only if the end is raised with it.
INSTANTIATE_TEST_SUITE_P(Characters, RagdollTumble, ::testing::Range(0, 4));

} // namespace
} // namespace Testing
