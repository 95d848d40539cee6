/*
 * Builds a small interface over a plain backdrop, brings up popups, feedback labels and the finger
 * overlay, and checks a few pixels of the rendered frame. The tests first let time pass so that
 * the controls have appeared, then call `Shoot`, which renders the present state without running a
 * frame, and compare sampled pixels through `IsNear`. A sample either has to match a control's
 * colour or has to differ from the backdrop's, which shows that something was drawn there.
 */
#include "content/feedback/FeedbackTemplates.h"
#include "content/finger/FingerOverlayTemplate.h"
#include "content/hud/SettingsButtonTemplate.h"
#include "content/popups/PopupTemplates.h"
#include "core/CoreTest.h"
#include "core/data/DataService.h"
#include "core/save/SaveService.h"
#include "host/GlContext.h"
#include "host/render/GlRenderer.h"
#include "interface/feedback/FeedbackService.h"
#include "interface/music/MusicService.h"
#include "interface/panels/PanelService.h"
#include "interface/popups/PopupService.h"
#include "interface/sound/SoundService.h"
#include "platform/Input.h"
#include "platform/Ui.h"

#include <cstdlib>
#include <filesystem>

namespace Testing {
namespace {

using namespace Orvane;
using namespace ::Host;
namespace Ui = Engine::Ui;

/// The popups, feedback labels and the finger overlay over a plain backdrop, drawn off screen as a player would see
/// them. With VYRA_SCREENSHOTS naming a folder, each frame is also saved there.
class ControlsLook : public CoreTest {
protected:
    ControlsLook() { settings.device.screenSize = {540, 960}; }

    void SetUp() override
    {
        CoreTest::SetUp();
        GameObject& services = NewObject("Services");
        services.AddComponent<DataSystem::DataService>();
        services.AddComponent<SoundSystem::SoundService>();
        services.AddComponent<MusicSystem::MusicService>();

        GameObject& backdrop = NewObject("Backdrop");
        backdrop.AddComponent<Ui::CanvasScaler>();
        // Sorts the backdrop behind the interface's canvas.
        backdrop.AddComponent<Ui::Canvas>().sortingOrder = -1;
        GameObject& fill = backdrop.CreateChild("Fill");
        fill.AddComponent<Ui::RectTransform>().Stretch();
        // The tests repeat this colour as 6E, 9B, D1 to tell whether a pixel is still bare
        // backdrop; change them together.
        fill.AddComponent<Ui::Image>().SetColor(Color::Rgb(0x6E9BD1));

        GameObject& root = NewObject("Interface");
        root.AddComponent<Ui::CanvasScaler>();
        root.AddComponent<Ui::Canvas>();
        root.AddComponent<PanelSystem::PanelService>();
        popups = root.AddComponent<PopupSystem::PopupService>();
        popups->popupPrefabs = Content::PopupTemplates();
        feedbacks = root.AddComponent<FeedbackSystem::FeedbackService>();
        feedbacks->feedbackPrefabs = Content::FeedbackTemplates();
        Content::SettingsButtonTemplate().Instantiate(root.GetTransform());
    }

    /// The frame as drawn now, saved under `name` when asked to.
    Image Shoot(const std::string& name)
    {
        renderer.Render();
        Image image = renderer.ReadPixels();
        if (const char* folder = std::getenv("VYRA_SCREENSHOTS"))
            SavePng(image, (std::filesystem::path(folder) / (name + ".png")).string());
        return image;
    }

    static bool IsNear(Color32 pixel, Color32 wanted, int tolerance = 12)
    {
        // Each colour channel must be within the tolerance by itself, and alpha is ignored. With
        // the default of 12, white accepts channels from 243 up.
        return std::abs(pixel.r - wanted.r) <= tolerance && std::abs(pixel.g - wanted.g) <= tolerance &&
               std::abs(pixel.b - wanted.b) <= tolerance;
    }

    // Declared before the renderer, so it is made first and destroyed last: the renderer needs a
    // context for its whole life.
    const GlContext context{{.title = "Tests", .size = {540, 960}, .isVisible = false}};
    GlRenderer renderer;
    Ref<PopupSystem::PopupService> popups;
    Ref<FeedbackSystem::FeedbackService> feedbacks;
};

TEST_F(ControlsLook, TheSettingsPopupShowsItsCardAndSwitches)
{
    Frames();
    // A tap is a press, a frame and a release at the same point. The half second afterwards gives
    // the popup time to open.
    Input::PressFinger(0, {62, 898});
    Frames();
    Input::ReleaseFinger(0, {62, 898});
    Advance(0.5);
    ASSERT_TRUE(popups->IsVisible<PopupSystem::SettingsPopup>());
    const Image image = Shoot("settings-popup");
    EXPECT_TRUE(IsNear(image.AtScreen(270, 640), {255, 255, 255, 255})) << "the card";
    // The wider tolerance of 40 still tells on from off: red may be 23 to 103 here, and 145 to 225
    // for the grey expected below.
    EXPECT_TRUE(IsNear(image.AtScreen(368, 590), {0x3F, 0xCF, 0x5E, 255}, 40)) << "the sound switch, on";
    EXPECT_FALSE(IsNear(image.AtScreen(20, 20), {0x6E, 0x9B, 0xD1, 255})) << "the shade over the backdrop";

    // Taps the three switches, which lie 110 apart; of these, the first one's look is checked
    // afterwards.
    for (Vector2 at : {Vector2{398, 575}, Vector2{398, 465}, Vector2{398, 355}}) {
        Input::PressFinger(0, at);
        Frames();
        Input::ReleaseFinger(0, at);
        Frames();
    }
    Advance(0.4);
    const Image off = Shoot("settings-popup-off");
    EXPECT_TRUE(IsNear(off.AtScreen(430, 592), {0xB9, 0xC0, 0xD0, 255}, 40)) << "the sound switch, off";
}

TEST_F(ControlsLook, EveryOtherPopupHasALook)
{
    popups->Show<PopupSystem::NoInternetPopup>();
    Advance(0.5);
    EXPECT_TRUE(IsNear(Shoot("no-internet-popup").AtScreen(270, 640), {255, 255, 255, 255}));
    // Hiding the popup and waiting keeps it out of the next one's picture.
    popups->HideAll();
    Advance(0.5);

    popups->Show<PopupSystem::LoadingPopup>();
    Advance(0.5);
    // No pixel is checked for this popup; the frame is just drawn, and saved if a folder is named.
    Shoot("loading-popup");
    popups->HideAll();
    Advance(0.5);

    popups->Show<PopupSystem::TransitionPopup>();
    Advance(0.5);
    EXPECT_TRUE(IsNear(Shoot("transition-popup").AtScreen(270, 480), {0x3F, 0x51, 0xD9, 255}));
}

TEST_F(ControlsLook, FeedbackLabelsPopOverTheGame)
{
    const Ref<FeedbackSystem::TextFeedback> word = feedbacks->Create<FeedbackSystem::TextFeedback>();
    word->SetText("AWESOME!");
    // Offsets of 220 and -220 keep the word and the face clear of the label between them.
    word->SetAppearPosition({0, 220});
    word->Appear();
    const Ref<ColoredTextFeedback> colored = feedbacks->Create<ColoredTextFeedback>();
    colored->SetText("+25");
    colored->SetColor(Color::Rgb(0xFFD23F));
    colored->SetCharacterSpacing(10);
    colored->Appear();
    const Ref<FeedbackSystem::EmojiFeedback> emoji = feedbacks->Create<FeedbackSystem::EmojiFeedback>();
    emoji->SetEmoji(FeedbackSystem::EmojiType::PartyFace);
    emoji->SetAppearPosition({0, -220});
    emoji->Appear();
    Advance(0.3);
    const Image image = Shoot("feedback");
    // The face was placed 220 below the middle of a screen 960 high: 480 - 220 = 260. The two text
    // labels are drawn but not sampled.
    EXPECT_FALSE(IsNear(image.AtScreen(270, 260), {0x6E, 0x9B, 0xD1, 255})) << "the face";
}

TEST_F(ControlsLook, TheFingerOverlayDrawsAHand)
{
    SaveSystem::SaveService::Set("Vyra.FingerController.IsActive", true);
    SaveSystem::SaveService::Set("Vyra.FingerController.IsAlwaysActive", true);
    const Ref<FingerSystem::FingerController> overlay = Content::FingerOverlayTemplate().Instantiate(Scenes::Active());
    overlay->SetImageIndex(1);

    // It goes at the end of its first frame, before a test can draw it, so the look is drawn as its fade ends: the
    // hand over the finger, its shadow down and to the left.
    overlay->handImage->SetAlpha(1);
    overlay->shadowImage->SetAlpha(0.25f);
    overlay->handImage->GetTransform().SetPosition({300, 400, 0});
    overlay->shadowImage->GetTransform().SetPosition({294, 388, 0});
    // The draw lists are normally rebuilt in a frame's layout pass, but a frame would remove the
    // overlay. Without this call the picture would not show the alphas and positions just set.
    Ui::RebuildNow();
    const Image image = Shoot("finger-overlay");
    // Sampled 20 below the position given to the hand.
    EXPECT_FALSE(IsNear(image.AtScreen(300, 380), {0x6E, 0x9B, 0xD1, 255})) << "the finger";

    Frames();
    // The reference tests false once its object is destroyed, so it can still be asked here.
    EXPECT_FALSE(overlay) << "gone at its first update, as it was made";
}

} // namespace
} // namespace Testing
