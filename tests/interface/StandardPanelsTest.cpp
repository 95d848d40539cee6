/*
 * Tests the loading panel and the panel that hides itself. The loading fixture registers settings
 * with a sprite and a color, then builds the panel between two siblings with a switched-off
 * camera, so that its look, its place on top and its hold on the camera can all be seen to change.
 * The hidden panel tests count seconds from the end of each appear, because each appear starts a
 * ten second wait of its own.
 */
#include "PanelTest.h"
#include "core/registry/VyraSettings.h"
#include "interface/panels/HiddenPanel.h"
#include "interface/panels/LoadingPanel.h"
#include "interface/panels/extensions/MaskFadePanelExtension.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Image.h"

namespace Testing {
namespace {

using Orvane::PanelSystem::HiddenPanel;
using Orvane::PanelSystem::LoadingPanel;
using Orvane::PanelSystem::MaskFadePanelExtension;

// Differs from white, the color of an untouched image, so a test can tell which image was tinted.
const Color LoadingColor{0.2f, 0.4f, 0.6f, 1};

class Loading : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        // Registered before the panel is made, because the panel takes its sprite and color from
        // the settings when it is created.
        Resources::Register<Orvane::VyraSettings>("VyraSettings", [this] {
            auto made = std::make_shared<Orvane::VyraSettings>();
            made->loadingSprite = sprite;
            made->loadingColor = LoadingColor;
            return made;
        });
        camera = NewObject("LoadingCamera");
        camera->SetActive(false);
        // With this panel before the loading panel and "Later" after it, the loading panel does
        // not start as the last child, so a move to the top can be seen.
        MakePanel("Sibling");
        panel = MakePanel<LoadingPanel>("Loading", [this](GameObject& root, LoadingPanel& loading) {
            auto& mask = root.AddComponent<MaskFadePanelExtension>();
            mask.backgroundImage = root.AddComponent<Ui::Image>();
            // The mask extension and the panel are given the same image objects, so what the panel
            // sets on them is what the extension shows.
            mask.loadingImage = loading.loadingImage = root.CreateChild("Logo").AddComponent<Ui::Image>();
            mask.coloredLoadingImage = loading.coloredLoadingImage =
                root.CreateChild("Colored").AddComponent<Ui::Image>();
            loading.tempCamera = camera;
        });
        MakePanel("Later");
    }

    // Initialized with the fixture and therefore ready before SetUp registers the settings that
    // refer to it.
    std::shared_ptr<const Ui::Sprite> sprite = std::make_shared<Ui::Sprite>(Ui::Sprite{"loading", {64, 64}});
    Ref<GameObject> camera;
    Ref<LoadingPanel> panel;
};

TEST_F(Loading, TakesItsLookFromTheSettings)
{
    EXPECT_EQ(panel->loadingImage->GetSprite(), sprite);
    EXPECT_EQ(panel->coloredLoadingImage->GetSprite(), sprite);
    EXPECT_EQ(panel->coloredLoadingImage->GetColor(), LoadingColor);
    // Only the colored image takes the color of the settings. The plain one gets the sprite and
    // stays white.
    EXPECT_EQ(panel->loadingImage->GetColor(), Color::White);
}

TEST_F(Loading, ComesOnTopWithItsCameraAndLeavesWithIt)
{
    const auto isOnTop = [&] { return service->GetTransform().Children().back() == &panel->GetTransform(); };
    ASSERT_FALSE(isOnTop());
    panel->Appear();
    EXPECT_TRUE(isOnTop());
    EXPECT_TRUE(camera->IsActiveSelf());
    EXPECT_TRUE(RunUntil([&] { return panel->IsVisible(); }, 1));

    // A newer panel now covers the loading panel, so the check at the end passes only if the
    // disappear brings it to the top again.
    MakePanel("Newer");
    panel->Disappear();
    // The camera stays on while the panel is still fading and goes off only once it is hidden.
    EXPECT_TRUE(camera->IsActiveSelf());
    EXPECT_TRUE(RunUntil([&] { return !panel->IsVisible(); }, 2));
    EXPECT_TRUE(isOnTop());
    EXPECT_FALSE(camera->IsActiveSelf());
}

TEST_F(Loading, IsFoundByTheRegistry)
{
    EXPECT_EQ(service->Get<LoadingPanel>(), panel);
}

using Hidden = PanelTest;

TEST_F(Hidden, HidesTenSecondsAfterItHasAppeared)
{
    auto& panel = MakePanel<HiddenPanel>("Hidden");
    panel.Appear();
    Frames(2);
    ASSERT_TRUE(panel.IsVisible());
    // The wait is counted from the end of the appear: nothing has happened by 9.9 s, and at 10 s
    // the disappear starts.
    Advance(9.9);
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_FALSE(panel.IsDisappearing());
    Advance(0.1);
    EXPECT_TRUE(panel.IsDisappearing());
    Frames(2);
    EXPECT_FALSE(panel.IsVisible());
}

TEST_F(Hidden, KeepsTheWaitOfEachAppear)
{
    // Leaving out the few single frames, the first wait runs from 0 to 10 s and the second, begun
    // by the appear at 5 s, to 15 s. The panel is still visible at 9.9 s and hidden at 10.1 s.
    // Shown a third time, it is visible at 14.9 s and hidden at 15.1 s, long before a wait of its
    // own could end.
    auto& panel = MakePanel<HiddenPanel>("Hidden");
    panel.Appear();
    Frames(2);
    Advance(3);
    panel.Disappear();
    Advance(2);
    // Shown again, it still hides on the first wait, and then on the second.
    panel.Appear();
    Frames(2);
    Advance(4.9);
    EXPECT_TRUE(panel.IsVisible());
    Advance(0.2);
    EXPECT_FALSE(panel.IsVisible());
    panel.Appear();
    Frames(2);
    Advance(4.8);
    EXPECT_TRUE(panel.IsVisible());
    Advance(0.2);
    EXPECT_FALSE(panel.IsVisible());
}

TEST_F(Hidden, AWaitThatOutlivesThePanelDoesNothing)
{
    auto& panel = MakePanel<HiddenPanel>("Hidden");
    panel.Appear();
    Frames(2);
    const int before = RunningTaskCount();
    Destroy(panel.GetGameObject());
    Frames(1);
    // The wait is a running task, and a lower count shows that it ended with its panel. The 11 s
    // below go past the moment at which it would have fired.
    EXPECT_LT(RunningTaskCount(), before);
    Advance(11);
    EXPECT_TRUE(service->Panels().empty());
}

} // namespace
} // namespace Testing
