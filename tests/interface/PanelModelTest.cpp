/*
 * Takes panels through appear and disappear and checks flags, canvas, raycast blocking, alpha and
 * the order of the recorded hooks. Most tests build a panel through MakePanel, whose lambda adds
 * extensions or sets fields before the panel wakes, then start a transition and let simulated time
 * pass before they read the result. Some tests overlap the two directions, to show that the later
 * call ends the earlier one, and one pair of panels shows a parent waiting for its child. The last
 * test uses the bare engine fixture, so that its panel finds no registry.
 */
#include "PanelTest.h"
#include "interface/panels/extensions/FadePanelExtension.h"

namespace Testing {
namespace {

using Orvane::PanelSystem::FadePanelExtension;
using Orvane::Tests::RecordingPanel;
using ::testing::ElementsAre;

using PanelModel = PanelTest;

TEST_F(PanelModel, AppearsOverFramesWithItsHooksAndCallbacksInOrder)
{
    auto& panel = MakePanel();
    panel.Listen();
    // Turned off by hand, so that the canvas check after Appear proves that the call itself turns
    // it on.
    panel.GetCanvas()->SetEnabled(false);
    EXPECT_TRUE(panel.IsInitialized());
    EXPECT_FALSE(panel.IsVisible());

    panel.Appear();
    EXPECT_TRUE(panel.IsAppearing());
    EXPECT_TRUE(panel.IsCanvasOn());
    EXPECT_TRUE(panel.BlocksRaycasts());
    // The hook runs before the callback at the start of a transition and after it at the end, so
    // the two hooks enclose the two callbacks. Disappear below keeps the same nesting.
    EXPECT_THAT(panel.calls, ElementsAre("Initialize", "PreAppear", "OnPreAppear"));

    // The frame of the call, one more, and the progress routine's.
    Frames(1);
    EXPECT_FALSE(panel.IsVisible());
    Frames(1);
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_FALSE(panel.IsAppearing());
    EXPECT_THAT(panel.calls, ElementsAre("Initialize", "PreAppear", "OnPreAppear", "OnPostAppear", "PostAppear"));

    // Emptied so that the exact match at the end sees the disappear alone, not the five entries
    // recorded so far.
    panel.calls.clear();
    panel.Disappear();
    EXPECT_TRUE(panel.IsDisappearing());
    // A panel counts as visible until its disappear has ended, so both flags are true in between.
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_TRUE(panel.IsCanvasOn());
    Frames(2);
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_FALSE(panel.IsDisappearing());
    EXPECT_FALSE(panel.IsCanvasOn());
    EXPECT_FALSE(panel.BlocksRaycasts());
    EXPECT_THAT(panel.calls, ElementsAre("PreDisappear", "OnPreDisappear", "OnPostDisappear", "PostDisappear"));
}

TEST_F(PanelModel, IgnoresASecondCallOfTheDirectionThatRuns)
{
    auto& panel = MakePanel();
    panel.Appear();
    // This call comes while the first still runs and is dropped along with its argument: the hooks
    // run once and the panel is done after the usual two frames.
    panel.Appear(0.5f);
    Frames(2);
    EXPECT_EQ(panel.Count("PreAppear"), 1);
    EXPECT_EQ(panel.Count("PostAppear"), 1);

    // A visible panel appears again in full.
    panel.Appear();
    Frames(2);
    EXPECT_EQ(panel.Count("PreAppear"), 2);
    EXPECT_EQ(panel.Count("PostAppear"), 2);
}

TEST_F(PanelModel, DisappearingWithoutHavingAppearedRunsInFullAndTurnsTheCanvasOff)
{
    // The fade starts shown here, so the alpha of 0 at the end is the work of the disappear and
    // not the starting value.
    auto& panel = MakePanel("Panel", [](GameObject& root, RecordingPanel&) {
        root.AddComponent<FadePanelExtension>().isVisibleAtStart = true;
    });
    panel.Disappear();
    EXPECT_TRUE(RunUntil([&] { return !panel.IsDisappearing(); }, 1));
    EXPECT_EQ(panel.Count("PostDisappear"), 1);
    EXPECT_FLOAT_EQ(panel.GetCanvasGroup()->Alpha(), 0);
    EXPECT_FALSE(panel.IsCanvasOn());
    EXPECT_FALSE(panel.BlocksRaycasts());
}

TEST_F(PanelModel, PassesTheDelayToItsExtensionsAndWaitsForThem)
{
    auto& panel =
        MakePanel("Panel", [](GameObject& root, RecordingPanel&) { root.AddComponent<FadePanelExtension>(); });
    panel.GetCanvas()->SetEnabled(false);
    auto& group = *panel.GetCanvasGroup();
    EXPECT_FLOAT_EQ(group.Alpha(), 0);

    panel.AppearDelayed(0.5f);
    // The canvas goes on with the call, not at the end of the delay. Until then the alpha of 0 is
    // what keeps the panel unseen.
    EXPECT_TRUE(panel.IsCanvasOn());
    // The delay ends at 0.5 s and the fade at 0.75 s. The checks fall at 0.45 s (alpha still 0),
    // 0.65 s (partly faded in) and 0.8 s (alpha 1).
    Advance(0.45);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    // The fade takes its own 0.25 s once the delay is over.
    Advance(0.2);
    EXPECT_GT(group.Alpha(), 0);
    EXPECT_LT(group.Alpha(), 1);
    EXPECT_FALSE(panel.IsVisible());
    Advance(0.15);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    // The panel becomes visible only after its extension is done, which may take it a little
    // longer than the fade, so this is polled and not read at once.
    EXPECT_TRUE(RunUntil([&] { return panel.IsVisible(); }, 0.05));
}

TEST_F(PanelModel, HandsTheCallToItsChildrenAndWaitsForThem)
{
    // The child is made first because the parent's list, filled before the parent wakes, takes its
    // address.
    auto& child =
        MakePanel("Child", [](GameObject& root, RecordingPanel&) { root.AddComponent<FadePanelExtension>(); });
    auto& parent = MakePanel("Parent", [&](GameObject&, RecordingPanel& panel) { panel.panels = {&child}; });
    ASSERT_EQ(parent.Panels().size(), 1u);

    // The 0.5 reaches the child as the length of its fade. With its own 0.25 s the child would be
    // at alpha 1 by 0.4 s, and as a delay it would end at 0.75 s, past the 0.7 s that the test
    // allows in all.
    parent.Appear(std::nullopt, 0.5f);
    EXPECT_TRUE(child.IsAppearing());
    Advance(0.4);
    EXPECT_FALSE(parent.IsVisible());
    EXPECT_LT(child.GetCanvasGroup()->Alpha(), 1);
    EXPECT_TRUE(RunUntil([&] { return parent.IsVisible(); }, 0.3));
    EXPECT_TRUE(child.IsVisible());

    parent.Disappear();
    EXPECT_TRUE(child.IsDisappearing());
    EXPECT_TRUE(RunUntil([&] { return !parent.IsVisible(); }, 1));
    EXPECT_FALSE(child.IsVisible());
}

/// The later of two overlapping calls wins, and leaves no flag set.
TEST_F(PanelModel, EndsAnAppearThatADisappearInterrupts)
{
    auto& panel =
        MakePanel("Panel", [](GameObject& root, RecordingPanel&) { root.AddComponent<FadePanelExtension>(); });
    auto& fade = *panel.GetComponent<FadePanelExtension>();
    panel.Appear();
    // At 0.1 s of a 0.25 s fade the alpha is still on its way, so the disappear cuts into a
    // running appear. The flags must switch within the call, before another frame.
    Advance(0.1);
    panel.Disappear();
    EXPECT_FALSE(panel.IsAppearing());
    EXPECT_FALSE(fade.IsAppearing());
    EXPECT_TRUE(fade.IsDisappearing());

    EXPECT_TRUE(RunUntil([&] { return !panel.IsDisappearing(); }, 1));
    // Long enough for the interrupted appear to reach its end if it were still running. It would
    // then show up as a PostAppear call.
    Advance(0.5);
    EXPECT_EQ(panel.Count("PostAppear"), 0);
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_FALSE(panel.IsCanvasOn());
    EXPECT_FLOAT_EQ(panel.GetCanvasGroup()->Alpha(), 0);

    // Both directions still answer.
    panel.Appear();
    EXPECT_TRUE(RunUntil([&] { return panel.IsVisible(); }, 1));
    EXPECT_FLOAT_EQ(panel.GetCanvasGroup()->Alpha(), 1);
}

TEST_F(PanelModel, EndsADisappearThatAnAppearInterrupts)
{
    auto& panel =
        MakePanel("Panel", [](GameObject& root, RecordingPanel&) { root.AddComponent<FadePanelExtension>(); });
    panel.Appear();
    EXPECT_TRUE(RunUntil([&] { return panel.IsVisible(); }, 1));

    panel.Disappear();
    Advance(0.1);
    panel.Appear();
    EXPECT_FALSE(panel.IsDisappearing());
    EXPECT_FALSE(panel.GetComponent<FadePanelExtension>()->IsDisappearing());
    // One second outlasts both fades, so a disappear that had survived the interruption would have
    // run its PostDisappear and turned the canvas off by now.
    Advance(1);
    EXPECT_EQ(panel.Count("PostDisappear"), 0);
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_FALSE(panel.IsAppearing());
    EXPECT_TRUE(panel.IsCanvasOn());
    EXPECT_TRUE(panel.BlocksRaycasts());
    EXPECT_FLOAT_EQ(panel.GetCanvasGroup()->Alpha(), 1);

    panel.Disappear();
    EXPECT_TRUE(RunUntil([&] { return !panel.IsVisible(); }, 1));
}

TEST_F(PanelModel, AnAppearFromThePostDisappearCallbackKeepsTheCanvasOn)
{
    auto& panel = MakePanel();
    bool again = true;
    panel.SetOnPostDisappear([&] {
        // The exchange lets the callback start an appear once only, so a further disappear would
        // be final.
        if (std::exchange(again, false))
            panel.Appear();
    });
    panel.Disappear();
    // Two frames for the disappear and two for the appear that starts inside its callback. If the
    // ending disappear turned the canvas off after the callback had run, it would undo the new
    // appear.
    Frames(4);
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_TRUE(panel.IsCanvasOn());
    EXPECT_TRUE(panel.BlocksRaycasts());
}

TEST_F(PanelModel, EntersTheRegistryWhenCreatedAndLeavesItWhenDestroyed)
{
    auto& first = MakePanel("First");
    auto& second = MakePanel("Second");
    EXPECT_EQ(service->Panels().size(), 2u);
    // The registry answers with the newest panel of the type. Once that one is destroyed, the same
    // question falls back to the older one.
    EXPECT_EQ(service->Get<RecordingPanel>(), Ref<RecordingPanel>(second));

    Destroy(second.GetGameObject());
    // The registry is read a frame after Destroy, which leaves the object time to go.
    Frames(1);
    ASSERT_EQ(service->Panels().size(), 1u);
    EXPECT_EQ(service->Get<RecordingPanel>(), Ref<RecordingPanel>(first));
}

TEST_F(PanelModel, CentersOnTheCameraWhenAskedTo)
{
    auto& panel = MakePanel("Panel", [](GameObject& root, RecordingPanel& made) {
        made.centerOnCamera = true;
        // The offset is set before the panel wakes, so a position of zero can come only from the
        // centering.
        root.GetComponent<Ui::RectTransform>()->SetAnchoredPosition({40, -70});
    });
    EXPECT_EQ(panel.GetRectTransform()->AnchoredPosition(), Vector2(0, 0));
}

using PanelWithoutRegistry = EngineTest;

TEST_F(PanelWithoutRegistry, StaysUnregisteredAndSaysWhy)
{
    // MakePanel needs the registry as a parent, which this fixture lacks, so the panel is built on
    // its own.
    auto& panel = Build([](GameObject& root) -> Orvane::Tests::RecordingPanel& {
        return root.AddComponent<Orvane::Tests::RecordingPanel>();
    });
    EXPECT_TRUE(panel.IsInitialized());
    EXPECT_EQ(log.Count("There is no service like : Orvane.PanelSystem.PanelService"), 1);

    // Without the registry it still shows and hides, and its destruction asks nothing of it.
    panel.Appear();
    Frames(2);
    EXPECT_TRUE(panel.IsVisible());
    Destroy(panel.GetGameObject());
    Frames(1);
    // The shorter text would match a complaint about any service. A count still at 1 means that
    // only the creation asked for one.
    EXPECT_EQ(log.Count("There is no service like"), 1);
}

} // namespace
} // namespace Testing
