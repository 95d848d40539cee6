/*
 * Tests the extensions that animate a panel's alpha, scale, size and loading images. A panel hands
 * Appear and Disappear on to its extensions and counts as visible or hidden once they are done, so
 * some tests go through the panel while others drive a fade directly to control delay and
 * duration. An extension needs its Initialize call before use: panels built with a setup callback
 * get it done for them, and extensions added later are initialized by hand.
 */
#include "PanelTest.h"
#include "interface/panels/extensions/FadePanelExtension.h"
#include "interface/panels/extensions/MaskFadePanelExtension.h"
#include "interface/panels/extensions/RectSizePanelExtension.h"
#include "interface/panels/extensions/ScalePanelExtension.h"
#include "platform/Tween.h"
#include "platform/ui/Image.h"

namespace Testing {
namespace {

using namespace Orvane::PanelSystem;
using Orvane::Tests::RecordingPanel;

using PanelExtension = PanelTest;

TEST_F(PanelExtension, StartsFromItsHiddenOrShownLook)
{
    auto& hidden = MakePanel("Hidden", [](GameObject& root, RecordingPanel&) {
        root.AddComponent<FadePanelExtension>();
        root.AddComponent<ScalePanelExtension>();
        root.AddComponent<RectSizePanelExtension>();
    });
    auto& shown = MakePanel("Shown", [](GameObject& root, RecordingPanel&) {
        root.AddComponent<FadePanelExtension>().isVisibleAtStart = true;
        root.AddComponent<ScalePanelExtension>().isVisibleAtStart = true;
        root.AddComponent<RectSizePanelExtension>().isActiveAtStart = true;
    });
    EXPECT_EQ(hidden.Extensions().size(), 3u);
    EXPECT_FLOAT_EQ(hidden.GetCanvasGroup()->Alpha(), 0);
    EXPECT_EQ(hidden.GetTransform().LocalScale(), Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(shown.GetCanvasGroup()->Alpha(), 1);
    EXPECT_EQ(shown.GetTransform().LocalScale(), Vector3(1, 1, 1));

    // The size is set by a tween of no length.
    EXPECT_EQ(shown.GetRectTransform()->SizeDelta(), Vector2(100, 100));
    Frames(1);
    EXPECT_EQ(hidden.GetRectTransform()->SizeDelta(), Vector2(0, 0));
    EXPECT_EQ(shown.GetRectTransform()->SizeDelta(), Vector2(512, 512));
}

TEST_F(PanelExtension, AnimatesItsValueToEachDirectionsEnd)
{
    auto& panel = MakePanel("Panel", [](GameObject& root, RecordingPanel&) {
        root.AddComponent<FadePanelExtension>().appearFade = 0.8f;
        auto& scale = root.AddComponent<ScalePanelExtension>();
        scale.appearScale = {2, 2, 1};
        // OutBack overshoots its target before settling, so the exact scale checked below also
        // shows that the tween was allowed to finish.
        scale.appearEase = Ease::OutBack;
        // One number serves both axes: 64 becomes a size of 64 by 64.
        root.AddComponent<RectSizePanelExtension>().disappearSize = 64;
    });
    panel.Appear();
    EXPECT_TRUE(RunUntil([&] { return panel.IsVisible(); }, 1));
    EXPECT_FLOAT_EQ(panel.GetCanvasGroup()->Alpha(), 0.8f);
    EXPECT_EQ(panel.GetTransform().LocalScale(), Vector3(2, 2, 1));
    EXPECT_EQ(panel.GetRectTransform()->SizeDelta(), Vector2(512, 512));

    panel.Disappear();
    EXPECT_TRUE(RunUntil([&] { return !panel.IsVisible(); }, 1));
    EXPECT_FLOAT_EQ(panel.GetCanvasGroup()->Alpha(), 0);
    EXPECT_EQ(panel.GetTransform().LocalScale(), Vector3(0, 0, 0));
    EXPECT_EQ(panel.GetRectTransform()->SizeDelta(), Vector2(64, 64));
}

TEST_F(PanelExtension, GivenTimingOverridesItsOwnAndAbsentTimingUsesIt)
{
    auto& panel = MakePanel();
    auto& fade = panel.AddComponent<FadePanelExtension>();
    // The panel already exists when this extension is added, so it has to be tied to its owner by
    // hand.
    fade.Initialize(Ref<IPanel>(panel));
    fade.appearDelay = 1;
    auto& group = *panel.GetCanvasGroup();

    // An explicit delay of 0 wins over the authored second.
    fade.Appear(0.f, std::nullopt);
    Advance(0.1);
    EXPECT_GT(group.Alpha(), 0);
    EXPECT_TRUE(fade.IsAppearing());
    // The fade ends within 0.4 s of the call, long before the authored delay of 1 s would have let
    // it begin.
    EXPECT_TRUE(RunUntil([&] { return !fade.IsAppearing(); }, 0.3));

    // The first fade left the group opaque; without this reset the check for 0 during the delay
    // could not hold.
    group.SetAlpha(0);
    fade.Appear(std::nullopt, std::nullopt);
    Advance(0.9);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    EXPECT_TRUE(RunUntil([&] { return !fade.IsAppearing(); }, 0.5));

    // A duration of 0 ends at the tween library's next update.
    fade.Disappear(0.f, 0.f);
    EXPECT_TRUE(fade.IsDisappearing());
    Frames(1);
    EXPECT_FALSE(fade.IsDisappearing());
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
}

TEST_F(PanelExtension, ARestartGoesOnFromWhereTheFirstStopped)
{
    auto& panel = MakePanel();
    auto& fade = panel.AddComponent<FadePanelExtension>();
    // Given no panel, the extension finds the one on its own object.
    fade.Initialize({});
    EXPECT_EQ(fade.Panel(), Ref<IPanel>(panel));
    auto& group = *panel.GetCanvasGroup();

    fade.Appear(std::nullopt, 1.f);
    Advance(0.5);
    const float halfway = group.Alpha();
    EXPECT_NEAR(halfway, 0.5f, 0.05f);

    fade.Appear(std::nullopt, 1.f);
    Frames(1);
    EXPECT_GE(group.Alpha(), halfway);
    // The restart gets its full second again and not the half that was left: after about 0.6 s it
    // is still running, and it ends within the next 0.5 s.
    Advance(0.6);
    EXPECT_TRUE(fade.IsAppearing());
    EXPECT_LT(group.Alpha(), 1);
    EXPECT_TRUE(RunUntil([&] { return !fade.IsAppearing(); }, 0.5));
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
}

TEST_F(PanelExtension, TheOtherDirectionStopsItAndClearsItsFlag)
{
    auto& panel = MakePanel();
    auto& fade = panel.AddComponent<FadePanelExtension>();
    fade.Initialize({});
    fade.Appear(std::nullopt, std::nullopt);
    Advance(0.1);
    fade.Disappear(std::nullopt, std::nullopt);
    EXPECT_FALSE(fade.IsAppearing());
    EXPECT_TRUE(fade.IsDisappearing());
    EXPECT_TRUE(RunUntil([&] { return !fade.IsDisappearing(); }, 0.5));
    // Leaves time for the stopped appear to show itself if it were still alive, by raising its
    // flag or the alpha again.
    Advance(0.5);
    EXPECT_FALSE(fade.IsAppearing());
    EXPECT_FLOAT_EQ(panel.GetCanvasGroup()->Alpha(), 0);
}

TEST_F(PanelExtension, KeepsItsFirstOwner)
{
    auto& first =
        MakePanel("First", [](GameObject& root, RecordingPanel&) { root.AddComponent<FadePanelExtension>(); });
    auto& second = MakePanel("Second");
    auto& fade = *first.GetComponent<FadePanelExtension>();
    // Acts as a tell-tale: if the second Initialize were carried out, this flag would turn the
    // alpha to 1. The first owner and an alpha of 0 show that it was ignored.
    fade.isVisibleAtStart = true;
    fade.Initialize(Ref<IPanel>(second));
    EXPECT_EQ(fade.Panel(), Ref<IPanel>(first));
    EXPECT_FLOAT_EQ(first.GetCanvasGroup()->Alpha(), 0);
}

TEST_F(PanelExtension, ListedOnAnotherObjectItAnimatesThatObject)
{
    Ref<FadePanelExtension> fade;
    auto& panel = MakePanel("Panel", [&](GameObject& root, RecordingPanel& made) {
        // The extension sits on a child, not on the panel's own object, so it is listed explicitly
        // to reach the panel. Its fade then works on the child's canvas group.
        fade = root.CreateChild("Glow").AddComponent<FadePanelExtension>();
        made.extensions = {fade};
    });
    ASSERT_EQ(panel.Extensions().size(), 1u);
    EXPECT_EQ(fade->Panel(), Ref<IPanel>(panel));
    panel.Appear();
    EXPECT_TRUE(RunUntil([&] { return panel.IsVisible(); }, 1));
    EXPECT_FLOAT_EQ(fade->GetCanvasGroup()->Alpha(), 1);
    EXPECT_FLOAT_EQ(panel.GetCanvasGroup()->Alpha(), 1);
}

/// The loading screen's animation, with its three images.
class MaskFade : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        panel = MakePanel("Loading", [&](GameObject& root, RecordingPanel&) {
            auto& mask = root.AddComponent<MaskFadePanelExtension>();
            mask.backgroundImage = root.CreateChild("Background").AddComponent<Ui::Image>();
            mask.loadingImage = root.CreateChild("Loading").AddComponent<Ui::Image>();
            mask.coloredLoadingImage = root.CreateChild("Colored").AddComponent<Ui::Image>();
            // The offset and the scale of 3 are deliberately wrong starting values. The extension
            // has to reset them to (0, 0) and 1, which the first test checks.
            root.GetComponent<Ui::RectTransform>()->SetAnchoredPosition({10, 10});
            mask.loadingImage->GetTransform().SetLocalScale({3, 3, 3});
        });
        mask = panel->GetComponent<MaskFadePanelExtension>();
    }

    /// How long the direction's flag stays up, in frames.
    int FramesWhile(bool (MaskFadePanelExtension::*flag)() const)
    {
        int frames = 0;
        while (((*mask).*flag)() && frames < 600) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    Ref<RecordingPanel> panel;
    Ref<MaskFadePanelExtension> mask;
};

TEST_F(MaskFade, RunsItsOwnTimingWhateverThePanelPasses)
{
    EXPECT_EQ(mask->loadingImage->GetTransform().LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(panel->GetRectTransform()->AnchoredPosition(), Vector2(0, 0));
    // The images are cleared by hand so that the alphas read below must come from the animation.
    mask->backgroundImage->SetAlpha(0);
    mask->coloredLoadingImage->SetAlpha(0);

    // A delay of 2 s and a duration of 5 s would leave everything at its start during the samples
    // below, so obeying them would fail the test.
    panel->Appear(2.f, 5.f);
    // A quarter of a second is 15 frames, which the frame count below adds back. By now the
    // background is opaque and the coloured image has not begun to show.
    Advance(0.25);
    EXPECT_FLOAT_EQ(mask->backgroundImage->Alpha(), 1);
    EXPECT_FLOAT_EQ(mask->coloredLoadingImage->Alpha(), 0);
    // 0.55 s in all: 33 frames at 60 a second, counted from the call.
    EXPECT_NEAR(15 + FramesWhile(&MaskFadePanelExtension::IsAppearing), 33, 1);
    EXPECT_FLOAT_EQ(mask->coloredLoadingImage->Alpha(), 1);
    EXPECT_TRUE(RunUntil([&] { return panel->IsVisible(); }, 0.1));

    panel->Disappear(0.f, 0.f);
    // 48 frames are 0.8 s. The zero delay and duration passed in would have ended it at the next
    // update.
    EXPECT_NEAR(FramesWhile(&MaskFadePanelExtension::IsDisappearing), 48, 1);
    EXPECT_EQ(mask->loadingImage->GetTransform().LocalScale(), Vector3(40, 40, 40));
    EXPECT_EQ(mask->coloredLoadingImage->GetTransform().LocalScale(), Vector3(40, 40, 40));
    EXPECT_FLOAT_EQ(mask->coloredLoadingImage->Alpha(), 0);
    EXPECT_FLOAT_EQ(mask->backgroundImage->Alpha(), 0);
    EXPECT_TRUE(RunUntil([&] { return !panel->IsVisible(); }, 0.1));
    EXPECT_FALSE(panel->IsCanvasOn());
}

TEST_F(MaskFade, ShrinksBackFromWhereAnInterruptedDisappearLeftIt)
{
    panel->Disappear();
    // Stops 0.5 s into the 0.8 s of the disappear, with the images already grown past their normal
    // scale.
    Advance(0.5);
    EXPECT_GT(mask->coloredLoadingImage->GetTransform().LocalScale().x, 1);
    panel->Appear();
    // Appear has to end the opposite direction at once, or both would write to the same images.
    EXPECT_FALSE(mask->IsDisappearing());
    EXPECT_TRUE(RunUntil([&] { return panel->IsVisible(); }, 1));
    EXPECT_EQ(mask->loadingImage->GetTransform().LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(mask->coloredLoadingImage->GetTransform().LocalScale(), Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(mask->backgroundImage->Alpha(), 1);
}

} // namespace
} // namespace Testing
