/*
 * Drives one enemy through its idle, move, follow, patrol and attack states and checks what
 * entering, updating and leaving them does. The fixture holds the original states, while the enemy
 * works on copies of its own. ChangeState therefore takes an original, or a temporary of the same
 * class, and picks the matching copy. Tests change the state by hand and then either call
 * StateUpdate directly or let time pass.
 */
#include "CombatLevel.h"
#include "gameplay/enemies/states/EnemyAttackState.h"
#include "gameplay/enemies/states/EnemyFollowState.h"
#include "gameplay/enemies/states/EnemyIdleState.h"
#include "gameplay/enemies/states/EnemyMoveState.h"
#include "gameplay/enemies/states/EnemyPatrolState.h"
#include "gameplay/enemies/states/EnemyRadar.h"
#include "gameplay/enemies/states/EnemySettings.h"
#include "platform/Spline.h"
#include "platform/Time.h"

namespace {

using namespace Testing;
using namespace Orvane;

template <class State>
std::shared_ptr<State> Named(const char* name)
{
    auto state = std::make_shared<State>();
    state->name = name;
    return state;
}

/// One enemy far down the track, with every state but the attack, a radar and a follower on a track of its own.
class EnemyStates : public CombatLevel {
protected:
    void SetUp() override
    {
        CombatLevel::SetUp();
        patrol->patrolMoveSpeed = 4;
        patrol->patrolStartPos = {-2, 0};
        patrol->patrolEndPos = {2, 0};
        patrol->patrolStartRot = {0, 90, 0};
        settings->name = "EnemySettings";
        // Must be set before BuildFightLevel, which calls it while placing the enemy, so that the
        // states and the radar are there when the enemy wakes.
        dressEnemy = [this](Enemy& enemy) {
            // The copies keep this order, and the tests index them by it: 0 is idle, 1 move, 2
            // follow and 3 patrol.
            enemy.states = {idle, move, follow, patrol};
            enemy.initialState = idle;
            enemy.enemySettings = settings;
            enemy.enemyRadar = enemy.GetGameObject().AddComponent<EnemyRadar>();
            auto& follower = enemy.GetGameObject().AddComponent<SplineFollower>();
            follower.SetTrack(AddTrack("Patrol", {{0, 100}, {0, 110}}));
        };
        BuildFightLevel({{100, 0, 50}});
        StartGame();
    }

    Enemy& Subject() const { return GetEnemy(0); }
    SplineFollower& EnemyFollower() const { return *Subject().SplineFollower(); }

    float AngleToPlayer() const
    {
        const Transform& skin = *Subject().skinTrans;
        Vector3 toPlayer = GetPlayer().GetTransform().Position() - skin.Position();
        // Heights are dropped from both directions, so the angle measures the turn about the
        // vertical axis alone.
        toPlayer.y = 0;
        Vector3 facing = skin.Forward();
        facing.y = 0;
        return Angle(facing, toPlayer);
    }

    // This name and the one of follow carry a bracketed ending on purpose, to show what the copies
    // make of it.
    std::shared_ptr<EnemyIdleState> idle = Named<EnemyIdleState>("EnemyIdleState(Clone)");
    std::shared_ptr<EnemyMoveState> move = Named<EnemyMoveState>("EnemyMoveState");
    std::shared_ptr<EnemyFollowState> follow = Named<EnemyFollowState>("Follow (slow)");
    std::shared_ptr<EnemyPatrolState> patrol = Named<EnemyPatrolState>("EnemyPatrolState");
    std::shared_ptr<EnemySettings> settings = std::make_shared<EnemySettings>();
};

TEST_F(EnemyStates, AreCopiedAtTheFirstUpdateAndNeverEnteredInTheGame)
{
    // The game asks for the initial state before the copies exist.
    EXPECT_EQ(Subject().CurrentState(), nullptr);
    const auto& copies = Subject().StateBases();
    ASSERT_EQ(copies.size(), 4u);
    EXPECT_EQ(copies[0]->name, "EnemyIdleState");
    // The name is cut at the opening bracket, and the space before it stays: \"Follow (slow)\"
    // becomes \"Follow \".
    EXPECT_EQ(copies[2]->name, "Follow ");
    // A copy of its own lets the enemy change a state without touching the shared original.
    EXPECT_NE(copies[0], idle);
    EXPECT_EQ(Subject().GetEnemyRadar()->player, Ref<CharacterBase>(GetPlayer()));
    EXPECT_EQ(Subject().GetEnemyRadar()->enemy, Ref<EnemyBase>(Subject()));
    EXPECT_EQ(Subject().GetEnemyRadar()->gameManager, manager);
}

TEST_F(EnemyStates, EnterByClassTakeThePlayerFromTheirEnemyAndIgnoreAStateTheyLack)
{
    Subject().ChangeState(*idle);
    const std::shared_ptr<EnemyStateBase> current = Subject().CurrentState();
    ASSERT_EQ(current, Subject().StateBases()[0]);
    EXPECT_EQ(current->player, Ref<CharacterBase>(GetPlayer()));
    EXPECT_EQ(current->enemySettings, settings);
    EXPECT_TRUE(Subject().Animator()->GetBool("Idle"));
    EXPECT_FALSE(Subject().Animator()->GetBool("Run"));

    // The current state is not entered again.
    Subject().Animator()->SetBool("Idle", false);
    Subject().ChangeState(*idle);
    EXPECT_FALSE(Subject().Animator()->GetBool("Idle"));

    // The enemy has no attack state: nothing changes, nothing is left.
    Subject().ChangeState(EnemyAttackState());
    EXPECT_EQ(Subject().CurrentState(), current);
}

TEST_F(EnemyStates, IdleWatchesThePlayerAndFollowTurnsNoFasterThanItsSpeed)
{
    Subject().ChangeState(*idle);
    Subject().skinTrans->SetRotation(Euler(0, 90, 0));
    // One update is enough for idle to face the player, even from a quarter turn away.
    Subject().CurrentState()->StateUpdate();
    EXPECT_LT(AngleToPlayer(), 0.5f);

    Subject().ChangeState(*follow);
    EXPECT_FALSE(EnemyFollower().IsEnabled());
    EXPECT_EQ(Subject().StateBases()[2]->player, Ref<CharacterBase>(GetPlayer()));
    // Faces up the track, away from the runner, so there is nearly a half turn to make.
    Subject().skinTrans->SetRotation(Euler(0, 0, 0));
    const float before = AngleToPlayer();
    Subject().CurrentState()->StateUpdate();
    // Follow turns by at most 500 degrees a second. At 60 frames a second that is about 8.3
    // degrees an update, so a half turn takes some 22 of the 100 updates below.
    EXPECT_NEAR(before - AngleToPlayer(), 500 * Time::Delta(), 0.01f);
    for (int i = 0; i < 100; ++i)
        Subject().CurrentState()->StateUpdate();
    EXPECT_LT(AngleToPlayer(), 0.5f);
}

TEST_F(EnemyStates, PatrolWalksToAndFroAndTurnsAboutAtEachEndUntilItIsLeft)
{
    Subject().ChangeState(*patrol);
    EXPECT_EQ(EnemyFollower().MotionOffset(), Vector2(-2, 0));
    EXPECT_EQ(EnemyFollower().RotationOffset(), Vector3(0, 90, 0));
    EXPECT_TRUE(Subject().Animator()->GetBool("Run"));

    // Four units at four a second, then the turn about over half a second.
    Advance(1.01);
    // From -2 to 2 at 4 units a second takes one second, and the extra hundredth carries it just
    // past the end.
    EXPECT_NEAR(EnemyFollower().MotionOffset().x, 2, 0.1f);
    Advance(0.5);
    EXPECT_NEAR(EnemyFollower().RotationOffset().y, -90, 1e-3f);
    // Already half way back when the turn is done, so the enemy walks while it turns.
    EXPECT_NEAR(EnemyFollower().MotionOffset().x, 0, 0.1f);
    Advance(0.5);
    EXPECT_NEAR(EnemyFollower().MotionOffset().x, -2, 0.1f);
    Advance(0.5);
    EXPECT_NEAR(EnemyFollower().RotationOffset().y, 90, 1e-3f);

    Subject().ChangeState(*move);
    EXPECT_EQ(dynamic_cast<EnemyMoveState&>(*Subject().CurrentState()).enemySplineFollower,
              Ref<SplineFollower>(EnemyFollower()));
    // Leaving the patrol has to stop its motion as well. If it went on, half a second would move
    // the offset by up to 2 units.
    const Vector2 left = EnemyFollower().MotionOffset();
    Advance(0.5);
    EXPECT_EQ(EnemyFollower().MotionOffset(), left);
}

TEST_F(EnemyStates, AttackStrikesOnEntry)
{
    // Added straight to the enemy's own list, because the copies have been made by now and the
    // list is where ChangeState looks.
    Subject().StateBases().push_back(std::make_shared<EnemyAttackState>());
    Subject().ChangeState(EnemyAttackState());
    Advance(0.1);
    EXPECT_EQ(Subject().Animator()->CurrentStateName(), "Attack");
}

} // namespace
