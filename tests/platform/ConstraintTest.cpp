#include "platform/Animation.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

/// Moves its object in the late update, after everything that follows it might have looked.
class LateMover final : public Component {
public:
    void LateUpdate() override { GetTransform().SetPosition(GetTransform().Position() + step); }

    Vector3 step{};
};

bool Near(Vector3 a, Vector3 b)
{
    return Distance(a, b) < 1e-4f;
}

using Constraint = EngineTest;

TEST_F(Constraint, PlacesItsObjectAsAChildOfTheSourceWouldBe)
{
    GameObject& character = NewObject("Character");
    Transform& source = character.GetTransform();
    source.SetPosition({1, 2, 3});
    source.SetLocalEulerAngles({0, 90, 0});
    source.SetLocalScale({2, 2, 2});
    LateMover& mover = character.AddComponent<LateMover>();

    GameObject& bar = NewObject("Bar");
    ParentConstraint& constraint = bar.AddComponent<ParentConstraint>();
    constraint.AddSource({source, 1, {0, 1, -2}, {0, 0, 10}});
    GameObject& child = character.CreateChild("Child");
    child.GetTransform().SetLocalPosition({0, 1, -2});
    child.GetTransform().SetLocalEulerAngles({0, 0, 10});

    Frames();
    EXPECT_TRUE(Near(bar.GetTransform().Position(), {-3, 4, 3}));
    EXPECT_TRUE(Near(bar.GetTransform().Position(), child.GetTransform().Position()));
    EXPECT_LT(Angle(bar.GetTransform().Rotation(), child.GetTransform().Rotation()), 0.01f);

    // It runs after the late updates, so a move made in one is followed in the same frame.
    mover.step = {0, 0, 1};
    Frames();
    EXPECT_TRUE(Near(bar.GetTransform().Position(), child.GetTransform().Position()));
}

TEST_F(Constraint, AveragesItsSourcesByWeightAndBlendsWithItsRestByItsOwn)
{
    Transform& a = NewObject("A").GetTransform();
    Transform& b = NewObject("B").GetTransform();
    b.SetPosition({8, 0, 0});
    b.SetLocalEulerAngles({0, 90, 0});
    GameObject& follower = NewObject("Follower");
    follower.GetTransform().SetPosition({0, 4, 0});
    ParentConstraint& constraint = follower.AddComponent<ParentConstraint>();
    constraint.sources = {{a, 1}, {b, 3}};

    Frames();
    EXPECT_TRUE(Near(follower.GetTransform().Position(), {6, 0, 0}));
    EXPECT_NEAR(follower.GetTransform().LocalEulerAngles().y, 67.5f, 1.5f); // three quarters of the way to B

    constraint.weight = 0.5f;
    Frames();
    EXPECT_TRUE(Near(follower.GetTransform().Position(), {3, 2, 0}));

    // A source that is gone no longer counts; with none left, the object stays where it is.
    constraint.weight = 1;
    DestroyImmediate(b.GetGameObject());
    Frames();
    EXPECT_TRUE(Near(follower.GetTransform().Position(), Zero));
    constraint.RemoveSource(0);
    a.SetPosition({5, 5, 5});
    Frames();
    EXPECT_TRUE(Near(follower.GetTransform().Position(), Zero));

    constraint.AddSource({a});
    constraint.constraintActive = false;
    Frames();
    EXPECT_TRUE(Near(follower.GetTransform().Position(), Zero));
}

} // namespace
} // namespace Testing
