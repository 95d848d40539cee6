/*
 * Checks the level bars over characters: the number they hold, the text that counts towards it,
 * and their scale, facing and position. A change sets the held number at once while the text
 * catches up over the given time, so the tests advance the clock before they read the final text.
 * The runner's own bar is reached through the fixture; an enemy bar and a standard bar are built
 * by hand.
 */
#include "TrackTest.h"
#include "gameplay/bars/EnemyProgressBar.h"
#include "gameplay/bars/PlayerProgressBar.h"
#include "gameplay/bars/ProgressBarBase.h"
#include "gameplay/bars/StandardProgressBar.h"
#include "gameplay/upgrades/CharacterUpgrade.h"
#include "platform/Ui.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

#include <limits>

namespace Testing {
namespace {

using namespace Orvane;

class LevelBars : public TrackTest {
protected:
    // Looked up through the runner on each call, so a test that adds another runner reads the new
    // one's bar.
    ProgressBarBase& Bar() { return *runner->progressBarBase(); }
    std::string Text() { return Bar().levelText->Text(); }
    float BackgroundScale() { return Bar().bg->GetTransform().LocalScale().x; }
};

struct ChangeCase {
    int start;
    int change;
    int value;
};

class LevelBarChange : public LevelBars, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(LevelBarChange, HoldsTheClampedSumAndCountsTheTextToIt)
{
    const auto [start, change, value] = GetParam();
    AddRunner(10, 0, start, 0);
    runner->SetProgressBar(change, 0.5f);
    EXPECT_EQ(Bar().currentProgressBarValue(), value);
    Advance(0.6);
    EXPECT_EQ(Text(), "Lv." + std::to_string(value));
}

// Sums are clamped to the range 0 to 9999: 3 - 20 gives 0 and 9990 + 50 gives 9999. 9000 plus the
// largest int does not fit in an int, so a plain int addition before the clamp would overflow.
INSTANTIATE_TEST_SUITE_P(Changes, LevelBarChange,
                         ::testing::Values(ChangeCase{1, 10, 11}, ChangeCase{12, -5, 7}, ChangeCase{3, -20, 0},
                                           ChangeCase{9990, 50, 9999}, ChangeCase{5, 0, 5},
                                           ChangeCase{9000, std::numeric_limits<int>::max(), 9999},
                                           ChangeCase{9000, std::numeric_limits<int>::min(), 0}));

TEST_F(LevelBars, ShowTheWholeStartLevelAboveTheirMaximum)
{
    AddRunner(10, 0, 1, 0);
    // Set before Init, which then holds 100 out of the 500 but still writes the full 500 as text.
    Bar().maxProgressBarValue = 100;
    CharacterUpgrade& upgrade = *runner->characterUpgrade();
    Bar().Init(upgrade, 500);
    EXPECT_EQ(Text(), "Lv.500");
    EXPECT_EQ(Bar().currentProgressBarValue(), 100);

    GameObject& enemy = NewObject("Enemy");
    EnemyProgressBar& enemyBar = enemy.AddComponent<EnemyProgressBar>();
    enemyBar.maxProgressBarValue = 100;
    enemyBar.levelText = enemy.AddComponent<TextMesh>();
    enemyBar.Init(upgrade, 500);
    // An enemy's bar must keep both its number and its text through this change and the reset
    // after it.
    enemyBar.SetProgressBar(-400, 0.5f);
    enemyBar.ResetProgressBar();
    Advance(0.5);
    EXPECT_EQ(enemyBar.levelText->Text(), "Lv.500");
    EXPECT_EQ(enemyBar.currentProgressBarValue(), 100);
}

TEST_F(LevelBars, ASecondChangeFinishesTheFirstCountAndCountsOnFromThere)
{
    AddRunner(10, 0, 1, 0);
    runner->SetProgressBar(10, 0.5f);
    Advance(0.2);
    EXPECT_NE(Text(), "Lv.11");
    // The first count has run 0.2 of its 0.5 seconds. The new change snaps the text to 1 + 10 =
    // 11, then counts to 11 + 20 = 31 over a fresh half second.
    runner->SetProgressBar(20, 0.5f);
    EXPECT_EQ(Text(), "Lv.11");
    Advance(0.25);
    EXPECT_NE(Text(), "Lv.31");
    Advance(0.3);
    EXPECT_EQ(Text(), "Lv.31");
}

TEST_F(LevelBars, AResetPunchesOnlyFromZero)
{
    for (const int start : {0, 40}) {
        AddRunner(10, 0, start, 0);
        Frames();
        Bar().ResetProgressBar();
        EXPECT_EQ(Bar().currentProgressBarValue(), 1);
        float widest = 0;
        // The punch is a passing swell, so the widest scale is gathered frame by frame and not
        // read once at the end.
        for (int frame = 0; frame < 20; ++frame) {
            Frames();
            widest = std::max(widest, BackgroundScale());
        }
        if (start == 0)
            EXPECT_GT(widest, 1.05f);
        else
            EXPECT_FLOAT_EQ(widest, 1);
        EXPECT_EQ(Text(), "Lv.1");
    }
}

TEST_F(LevelBars, HideTheirBackgroundAndStayParallelToTheScreen)
{
    AddRunner(10, 0, 1, 0);
    Frames(2);
    const Transform& camera = FindWithTag("MainCamera")->GetTransform();
    // Forward alone would let the bar roll about the view axis; the matching up direction rules
    // that out.
    EXPECT_NEAR(Dot(Bar().GetTransform().Forward(), camera.Forward()), 1, 1e-4f);
    EXPECT_NEAR(Dot(Bar().GetTransform().Up(), camera.Up()), 1, 1e-4f);

    Bar().SetProgressBarScale(0);
    EXPECT_EQ(BackgroundScale(), 0);
}

TEST_F(LevelBars, AStandardBarFollowsItsCharacterWithAnEmptyFill)
{
    AddRunner(10, 0, 1, 0);
    StandardProgressBar& bar = Build([](GameObject& root) -> StandardProgressBar& {
        root.AddComponent<ParentConstraint>();
        auto& standard = root.AddComponent<StandardProgressBar>();
        standard.maxProgressBarValue = 99;
        GameObject& canvas = root.CreateChild("Canvas");
        canvas.AddComponent<Ui::Canvas>().renderMode = Ui::RenderMode::WorldSpace;
        standard.countText = canvas.CreateChild("Count").AddComponent<Ui::Text>();
        standard.characterNameText = canvas.CreateChild("Name").AddComponent<Ui::Text>();
        standard.filledImage = canvas.CreateChild("Fill").AddComponent<Ui::Image>();
        return standard;
    });
    // Given before Init. The text shows 42, yet the fill stays at 0 and not at 42/99.
    bar.SetCurrentProgressBarValue(42);
    bar.Init(*runner);
    bar.SetCharacterNameText("Knight");
    EXPECT_EQ(bar.countText->GetText(), "42");
    EXPECT_EQ(bar.characterNameText->GetText(), "Knight");
    EXPECT_EQ(bar.filledImage->FillAmount(), 0);

    runner->SplineFollower().SetFollowSpeed(10);
    Advance(1);
    EXPECT_NEAR(bar.GetTransform().Position().z, runner->GetTransform().Position().z, 1e-3f);
}

} // namespace
} // namespace Testing
