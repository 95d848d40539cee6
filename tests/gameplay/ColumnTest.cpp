/*
 * Checks the number columns that stand in a runner's way: how a group is laid out, how a column
 * drains while the runner stays in it, and how it breaks or fails the level. Group places a set of
 * columns and runs frames so that they set themselves up. Stay then hands one column a contact at
 * each physics step for a given time. Game results arrive through the game service's state event
 * and collect in finishes, and runner states are compared by name.
 */
#include "gameplay/columns/Column.h"

#include "TrackTest.h"
#include "content/objects/TrackObjects.h"
#include "gameplay/columns/ColumnSetValue.h"
#include "gameplay/columns/DegreeOfDifficultForColumn.h"
#include "levels/game/GameService.h"
#include "levels/level/LevelService.h"
#include "platform/Application.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

#include <algorithm>

namespace Testing {
namespace {

using namespace Orvane;

/// Columns never come to life in the game, since no contact that stays is handed to them. This hands them one at
/// every physics step, as such a contact would.
class StayingContact final : public Component {
public:
    void FixedUpdate() override
    {
        // Steps in which either reference is unset are skipped.
        if (column && runner)
            column->TriggerStay(*runner);
    }

    Ref<Column> column;
    Ref<CharacterBase> runner;
};

class Columns : public TrackTest {
protected:
    void SetUp() override
    {
        TrackTest::SetUp();
        GameObject& services = NewObject("Services");
        auto& game = services.AddComponent<GameSystem::GameService>();
        services.AddComponent<LevelSystem::LevelService>();
        // Stores true for a failed level and false for a won one, so a list holding a single true
        // means one failure and no win.
        game.OnGameStateChanged.Subscribe(services, [this](GameSystem::GameState state) {
            if (state == GameSystem::GameState::Won || state == GameSystem::GameState::Failed)
                finishes.push_back(state == GameSystem::GameState::Failed);
        });
        // The level's own manager, which ends the level half a second after a column asks.
        AddGameManager();
    }

    ColumnSetValue& Group(std::vector<int> values)
    {
        ColumnSetValue& group = Place(Content::ColumnsTemplate(std::move(values)), 30);
        // The columns get their values and places during these frames. A test that has to change
        // the group beforehand calls Place itself.
        Frames();
        return group;
    }

    /// The runner stays inside for `seconds`.
    void Stay(Column& column, double seconds)
    {
        auto& contact = NewObject("Contact").AddComponent<StayingContact>();
        contact.column = column;
        contact.runner = runner;
        Advance(seconds);
        // The contact would go on at every later physics step if it stayed, so a following Advance
        // would keep draining the column.
        Destroy(contact.GetGameObject());
    }

    static std::vector<float> Xs(const std::vector<Ref<Column>>& columns)
    {
        std::vector<float> xs;
        xs.reserve(columns.size());
        for (const Ref<Column>& column : columns)
            xs.push_back(column->GetTransform().Position().x);
        return xs;
    }

    std::string StateName() const { return runner->CurrentState() ? runner->CurrentState()->name : ""; }
    const std::vector<bool>& Finishes() const { return finishes; }

    std::vector<bool> finishes;
};

TEST_F(Columns, ShowTheirValuesInTheirColoursAtShuffledPlaces)
{
    const std::vector<int> values{15, 30, 45};
    // Three columns stand 8/3 apart around the middle of the track: about -2.67, 0 and 2.67.
    const std::vector<float> unshuffled{-8.f / 3, 0, 8.f / 3};
    std::vector<std::vector<float>> arrangements;
    for (int group = 0; group < 6; ++group) {
        ColumnSetValue& columns = Group(values);
        ASSERT_EQ(columns.allColumn.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const Column& column = *columns.allColumn[i];
            // The list keeps the order of the values. Shuffling moves the columns' positions, not
            // their entries.
            EXPECT_EQ(column.impactValue, values[i]);
            EXPECT_EQ(column.countText->Text(), std::to_string(values[i]));
            EXPECT_EQ(column.liquidMesh->GetMaterial().GetColor(),
                      columns.degreeOfDifficultForColumn->columnValues[i].wallColor);
        }
        const std::vector<float> xs = Xs(columns.allColumn);
        // Compares with a tolerance because the positions are floats, and in any order because
        // they are shuffled.
        EXPECT_TRUE(std::is_permutation(xs.begin(), xs.end(), unshuffled.begin(),
                                        [](float a, float b) { return std::abs(a - b) < 1e-4f; }));
        arrangements.push_back(xs);
    }
    // std::unique drops only neighbouring duplicates, so equal arrangements must first be brought
    // together. The test asks for at least two different ones among the six groups.
    std::sort(arrangements.begin(), arrangements.end());
    EXPECT_GT(std::unique(arrangements.begin(), arrangements.end()) - arrangements.begin(), 1);
}

TEST_F(Columns, BeyondTheirValuesKeepTheirPlaceWithAnError)
{
    ColumnSetValue& group = Place(Content::ColumnsTemplate({10, 20, 30}), 30);
    // Leaves two entries for three columns. This has to happen before the first frames, in which
    // the group reads them.
    group.degreeOfDifficultForColumn->columnValues.resize(2);
    Frames();
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    const Column& extra = *group.allColumn[2];
    // The third column is left out of the shuffle and keeps the rightmost place of the three.
    EXPECT_NEAR(extra.GetTransform().Position().x, 8.f / 3, 1e-4f);
    EXPECT_EQ(extra.countText->Text(), "");
    EXPECT_FALSE(extra.columnSetValue);
    // The other two share the places -8/3 and 0, both below 1, so neither can have taken the third
    // one's place.
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_LT(group.allColumn[i]->GetTransform().Position().x, 1);
}

TEST_F(Columns, IgnoreTheEntryOfAContact)
{
    AddRunner(10, 0, 5, 0);
    Column& column = *Group({20}).allColumn[0];
    column.TriggerEnter(*runner);
    Frames();
    EXPECT_EQ(column.remainingValue, 20);
    EXPECT_EQ(StateName(), "");
}

TEST_F(Columns, DrainWhileTheRunnerStaysThenBreakAndLetItRunOn)
{
    AddRunner(10, 0, 5, 0);
    runner->ChangeState("RunningState");
    ColumnSetValue& group = Group({20, 40});
    Column& column = *group.allColumn[0];

    Stay(column, 0.5);
    EXPECT_EQ(StateName(), "ColumnState");
    EXPECT_EQ(runner->SplineFollower().FollowSpeed(), 0);
    // Half of the 20 is gone after half a second. The other half needs about as long again, so the
    // further 0.6 seconds below empties the column with a little to spare.
    EXPECT_NEAR(column.remainingValue, 10, 0.5f);
    EXPECT_EQ(column.countText->Text(), std::to_string(int(column.remainingValue)));
    // With half the value drained, the fill stands about half way to fillAmountNullValue.
    EXPECT_NEAR(column.liquidMesh->GetMaterial().GetFloat("_FillAmount"), column.fillAmountNullValue / 2, 0.2f);

    Stay(column, 0.6);
    EXPECT_EQ(column.remainingValue, 0);
    EXPECT_TRUE(group.breakControl);
    EXPECT_EQ(StateName(), "RunningState");
    EXPECT_EQ(runner->SplineFollower().FollowSpeed(), 10);
    EXPECT_FALSE(column.countText->GetGameObject().IsActiveSelf());
    // The liquid outlasts the break for a moment and is hidden by the time another quarter second
    // has passed.
    EXPECT_TRUE(column.liquidParent->GetGameObject().IsActiveSelf());
    Advance(0.25);
    EXPECT_FALSE(column.liquidParent->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(column.breakableObjectParent->GetGameObject().IsActiveSelf());

    // Once one of the group has broken, none of them reacts.
    Column& other = *group.allColumn[1];
    // Breaking sets breakControl on the group, which the columns share, so this one keeps its full
    // 40.
    Stay(other, 0.5);
    EXPECT_EQ(other.remainingValue, 40);
    EXPECT_TRUE(Finishes().empty());
}

TEST_F(Columns, FailARunnerOfLevelZeroInsideAFullTank)
{
    AddRunner(10, 0, 0, 0);
    runner->ChangeState("RunningState");
    ColumnSetValue& group = Group({20});
    Stay(*group.allColumn[0], 0.2);
    // Leaves room for the manager's half second between the column's request and the end of the
    // level.
    Advance(0.5);
    EXPECT_EQ(Finishes(), std::vector<bool>{true});
    EXPECT_TRUE(group.breakControl);
    EXPECT_EQ(StateName(), "ColumnState");
    // Nothing was drained: the runner fails on the full value and stays in the column's state.
    EXPECT_EQ(group.allColumn[0]->remainingValue, 20);
}

TEST_F(Columns, OfValueZeroBreakAtOnce)
{
    AddRunner(10, 0, 3, 0);
    runner->ChangeState("RunningState");
    ColumnSetValue& group = Group({0});
    Column& column = *group.allColumn[0];
    Stay(column, 0.1);
    EXPECT_TRUE(group.breakControl);
    EXPECT_EQ(StateName(), "RunningState");
    // A share of a value of zero would be 0 / 0, which is NaN in floating point and would reach
    // the material.
    EXPECT_FALSE(std::isnan(column.liquidMesh->GetMaterial().GetFloat("_FillAmount")));
}

TEST_F(Columns, LetTheRunnerMoveOnlySideways)
{
    AddRunner(10, 0, 50, 0);
    runner->ChangeState("RunningState");
    Column& column = *Group({100}).allColumn[0];
    // A single contact is enough to enter the state, and with no further ones the column does not
    // drain during the test.
    column.TriggerStay(*runner);
    ASSERT_EQ(StateName(), "ColumnState");

    runner->OnFingerUpdate(Finger{.scaledDelta = {float(Screen::Width()) / 2, 0}});
    runner->GetCharacterSettings()->horizontalSpeed = 4;
    runner->GetCharacterSettings()->limitedMotionRotationY = {-30, 30};
    const float start = Distance();
    Advance(1);
    EXPECT_NEAR(runner->SplineFollower().MotionOffset().x, 3, 1e-3f);
    EXPECT_NEAR(Distance(), start, 1e-4f);
    // The runner turns into the drag, here past 20 degrees and within the limit of 30 set above.
    EXPECT_GT(runner->SplineFollower().RotationOffset().y, 20);

    runner->OnFingerUpdate(Finger{.isUp = true});
    Advance(1);
    EXPECT_NEAR(runner->SplineFollower().RotationOffset().y, 0, 0.1f);

    // Turning touch off forgets a drag under way, here as in the running states.
    runner->ToggleTouchEvents(true);
    // A small drag to the left. Were it still remembered after touch is turned off, the offset
    // would fall below 3 in the next second.
    runner->OnFingerUpdate(Finger{.scaledDelta = {-float(Screen::Width()) / 100, 0}});
    runner->ToggleTouchEvents(false);
    Advance(1);
    EXPECT_NEAR(runner->SplineFollower().MotionOffset().x, 3, 1e-3f);
}

} // namespace
} // namespace Testing
