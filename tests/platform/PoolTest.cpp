/*
 * Checks that the pool hands out, takes back and reuses instances of a template, and what becomes
 * of them when a scene unloads. Each Piece writes its spawn and despawn calls into the fixture's
 * journal, so a test can compare their exact order. The position set by the template's builder
 * marks a newly built instance, since a reused one keeps whatever position it had.
 */
#include "platform/Pool.h"

#include "support/EngineTest.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

/// Notes every spawn and despawn in a shared journal.
class Piece final : public Component, public IPoolable {
public:
    explicit Piece(std::vector<std::string>& journal) : _journal(journal) {}

    void OnSpawn() override { _journal.push_back(Name() + ".spawn"); }
    void OnDespawn() override { _journal.push_back(Name() + ".despawn"); }

private:
    std::vector<std::string>& _journal;
};

class Pooling : public EngineTest {
protected:
    void Configure(Runtime&) override
    {
        Scenes::Register("Scenes/Main.scene", [](Scene&) {});
        Scenes::Register("Scenes/Game.scene", [](Scene& scene) { scene.CreateObject("canvas"); });
    }

    // The builder runs only when an instance is made, by which time journal exists although it is
    // declared below.
    Template<Piece> piece{"Piece", [this](GameObject& root) -> Piece& {
                              root.GetTransform().SetLocalPosition({1, 2, 3});
                              return root.AddComponent<Piece>(journal);
                          }};
    std::vector<std::string> journal;
};

TEST_F(Pooling, SpawnReusesAnIdleInstanceAsTheLastChildAndMakesOneOtherwise)
{
    Transform& parent = NewObject("parent").GetTransform();
    NewObject("first child").GetTransform().SetParent(&parent);
    const Ref<Piece> first = Pool::Spawn(piece, parent);
    const Ref<Piece> second = Pool::Spawn(piece, parent);
    ASSERT_TRUE(first && second && first != second);
    EXPECT_EQ(parent.Children().back(), &second->GetTransform());

    Pool::Despawn(first->GetGameObject());
    EXPECT_FALSE(first->GetGameObject().IsActiveSelf());
    EXPECT_EQ(first->GetTransform().Parent(), nullptr);

    Transform& other = NewObject("other").GetTransform();
    other.SetLocalPosition({10, 0, 0});
    first->GetTransform().SetLocalPosition({5, 0, 0});
    const Ref<Piece> again = Pool::Spawn(piece, other);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->GetGameObject().IsActiveSelf());
    EXPECT_EQ(again->GetTransform().Parent(), &other);
    // Reuse neither runs the builder again, which would give (1, 2, 3), nor keeps the world
    // position, which would give 5 - 10 = -5 under this parent.
    EXPECT_EQ(again->GetTransform().LocalPosition(), Vector3(5, 0, 0));
    EXPECT_THAT(journal, ElementsAre("Piece.spawn", "Piece.spawn", "Piece.despawn", "Piece.spawn"));
}

TEST_F(Pooling, DespawnAllTakesBackEverySpawnedInstanceAndSceneUnloadsTakeTheIdleOnes)
{
    Scenes::LoadAsync("Game");
    Frames();
    Transform& canvas = Scenes::Find("Game")->Roots().front()->GetTransform();
    const Ref<Piece> a = Pool::Spawn(piece, canvas);
    const Ref<Piece> b = Pool::Spawn(piece, canvas);
    Pool::Despawn(b->GetGameObject());
    // Only what DespawnAll does is to be seen: b is idle already, so just a gets the call.
    journal.clear();

    Pool::DespawnAll();
    EXPECT_THAT(journal, ElementsAre("Piece.despawn"));
    EXPECT_FALSE(a->GetGameObject().IsActiveSelf());
    // An idle instance has no parent but still belongs to the scene it was spawned in, which is
    // why the unload below destroys it.
    EXPECT_EQ(&a->GetScene(), Scenes::Find("Game").Get());

    Scenes::UnloadAsync("Game");
    Frames(2);
    EXPECT_FALSE(a || b);
    // The pool must forget destroyed instances: this spawn has to build a new one, not hand out a
    // or b.
    const Ref<Piece> fresh = Pool::Spawn(piece, NewObject("holder").GetTransform());
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->GetTransform().LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(Pooling, AnObjectFromElsewhereIsDestroyedAndAnEmptyTemplateGivesNothing)
{
    const Ref<GameObject> stranger = NewObject("stranger");
    Pool::Despawn(*stranger);
    Frames();
    EXPECT_FALSE(stranger);
    EXPECT_FALSE(Pool::Spawn(Template<Piece>(), NewObject().GetTransform()));
}

} // namespace
} // namespace Testing
