/*
 * Checks the hand overlay that follows the finger: its settings, their place in the save data, and
 * its short life on screen. Settings go through the controller or straight into SaveService, and
 * both ways must agree. A shown overlay destroys itself within two frames, so a probe copies its
 * position, scale and opacity in LateUpdate, and the cases compare those copies after the frame.
 */
#include "interface/finger/FingerController.h"

#include "core/CoreTest.h"
#include "core/save/SaveService.h"
#include "platform/Input.h"
#include "platform/Ui.h"

#include <functional>

namespace Testing {
namespace {

using namespace Engine::Ui;
using Orvane::FingerSystem::FingerController;
using Orvane::SaveSystem::SaveService;

/// Looks at the overlay late in every frame, while it still exists.
class Probe final : public Component {
public:
    void LateUpdate() override
    {
        // An empty function would throw when called, and cases that set no look still run frames.
        if (look)
            look();
    }

    std::function<void()> look;
};

std::shared_ptr<const Sprite> HandSprite(std::string name)
{
    Sprite sprite;
    sprite.name = std::move(name);
    sprite.size = {100, 200};
    // Off the centre and different on each axis, so a pivot that was not taken over or was swapped
    // shows up.
    sprite.pivot = {0.25f, 0.75f};
    return std::make_shared<Sprite>(sprite);
}

class Finger : public CoreTest {
protected:
    Finger() { settings.device.screenSize = {540, 960}; }

    /// An overlay with three hand pictures, its images on a canvas and its corner markers at (-5, -10) and (5, 10)
    /// from the canvas's centre, which stands at the screen's.
    FingerController& NewOverlay()
    {
        return Build([this](GameObject& root) -> FingerController& {
            root.AddComponent<Canvas>();
            auto& overlay = root.AddComponent<FingerController>();
            overlay.handSprites = {HandSprite("A"), HandSprite("B"), HandSprite("C")};
            for (auto* image : {&overlay.shadowImage, &overlay.handImage}) {
                GameObject& object = root.CreateChild(image == &overlay.handImage ? "Hand" : "Shadow");
                object.AddComponent<RectTransform>();
                *image = object.AddComponent<Image>();
                // Authored transparent: the settings' own fade takes a frame.
                (*image)->SetAlpha(0);
            }
            overlay.screenPosBottomLeft = root.CreateChild("BottomLeft", {-5, -10, 0}).GetTransform();
            overlay.screenPosTopRight = root.CreateChild("TopRight", {5, 10, 0}).GetTransform();
            // A plain pointer for short access; it dangles once the overlay is destroyed.
            handImage = overlay.handImage.Get();
            return overlay;
        });
    }

    // Made while the fixture is being constructed, so it is there before SetUp and before any
    // overlay.
    Probe& probe = NewObject("Probe").AddComponent<Probe>();
    Image* handImage = nullptr;
};

TEST_F(Finger, WithoutSavedSettingsTheOverlayIsMadeHiddenAndDrawsNothing)
{
    // There is no overlay in the scene yet, so asking for the instance creates one.
    const Ref<FingerController> overlay = FingerController::Instance();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->Name(), "FingerController (Singleton)");
    EXPECT_FLOAT_EQ(overlay->Scale(), 1);
    EXPECT_FLOAT_EQ(overlay->Rotation(), 0);
    EXPECT_FALSE(overlay->IsActive());
    EXPECT_FALSE(overlay->IsAlwaysActive());
    EXPECT_EQ(overlay->ImageIndex(), 0);
    EXPECT_FALSE(overlay->GetGameObject().IsActiveSelf());

    // Without pictures it keeps what it is given, a negative index too.
    overlay->SetScale(2);
    overlay->SetImageIndex(-4);
    overlay->SetIsAlwaysActive(true);
    EXPECT_FLOAT_EQ(SaveService::Get("Vyra.FingerController.Scale", 0.f), 2);
    // Wrapping needs a number of pictures to wrap by; with none, the index is kept as written.
    EXPECT_EQ(overlay->ImageIndex(), -4);
    EXPECT_TRUE(SaveService::Get("Vyra.FingerController.IsAlwaysActive", false));
    Frames(2);
    EXPECT_TRUE(overlay);
}

TEST_F(Finger, TheImageIndexWrapsIntoThePictures)
{
    FingerController& overlay = NewOverlay();
    // With three pictures 5 leaves 2, -1 counts back to 2 and -3 comes to 0. The % operator alone
    // would give -1 for -1, which is no index.
    for (auto [written, stored] : {std::pair{5, 2}, {-1, 2}, {-3, 0}, {1, 1}}) {
        overlay.SetImageIndex(written);
        EXPECT_EQ(SaveService::Get("Vyra.FingerController.ImageIndex", 99), stored) << written;
        EXPECT_EQ(overlay.ImageIndex(), stored);
        EXPECT_EQ(handImage->GetSprite(), overlay.handSprites[std::size_t(stored)]);
        EXPECT_EQ(overlay.shadowImage->GetSprite(), overlay.handSprites[std::size_t(stored)]);
    }
    // Written past the controller, so nothing wraps it on the way in. Reading must wrap as well: 7
    // leaves 1.
    SaveService::Set("Vyra.FingerController.ImageIndex", 7);
    EXPECT_EQ(overlay.ImageIndex(), 1);
}

TEST_F(Finger, SettingsShapeHandAndShadow)
{
    FingerController& overlay = NewOverlay();
    overlay.SetScale(1.5f);
    overlay.SetRotation(30);
    for (Image* image : {handImage, overlay.shadowImage.Get()}) {
        // Checked without running a frame: the settings reach both images as soon as they are set.
        EXPECT_EQ(image->GetTransform().LocalScale(), Vector3(1.5f));
        EXPECT_EQ(image->GetRectTransform().Size(), (Vector2{100, 200}));
        EXPECT_EQ(image->GetRectTransform().Pivot(), (Vector2{0.25f, 0.75f}));
        EXPECT_NEAR(image->GetTransform().LocalEulerAngles().z, 30, 1e-3);
    }
}

TEST_F(Finger, OnceShownItFollowsTheFingerAndGoesAtItsFirstUpdate)
{
    FingerController& made = NewOverlay();
    // The overlay destroys itself during this case. The Ref can tell, while the plain reference
    // must not be used after that.
    const Ref<FingerController> overlay = made;
    EXPECT_FALSE(made.GetGameObject().IsActiveSelf());

    Vector3 hand{};
    Vector3 shadow{};
    // Outside the range of an opacity, so a probe that never ran fails the check for more than 0.
    float alpha = -1;
    probe.look = [&] {
        if (!overlay)
            return;
        hand = overlay->handImage->GetTransform().Position();
        shadow = overlay->shadowImage->GetTransform().Position();
        alpha = overlay->handImage->Alpha();
    };
    made.SetIsActive(true);
    EXPECT_TRUE(made.GetGameObject().IsActiveSelf());

    // A finger put down at the centre: the hand fades in halfway between the corners, its shadow down and left.
    Input::PressFinger(0, {270, 480});
    Frames();
    // The markers stand at 265 and 275 across and 470 and 490 up. The finger's place on the screen
    // is carried over to that box, and its middle is 270, 480.
    EXPECT_NEAR(hand.x, 270, 1e-3);
    EXPECT_NEAR(hand.y, 480, 1e-3);
    EXPECT_LT(shadow.x, hand.x);
    EXPECT_LT(shadow.y, hand.y);
    EXPECT_GT(alpha, 0);
    // Strictly between 0 and 1, so the fade has begun in this frame but has not finished.
    EXPECT_LT(alpha, 1);

    Frames();
    EXPECT_FALSE(overlay);
    EXPECT_FALSE(FingerController::HasInstance());
    // Only the object is gone: the setting stays saved for the next overlay.
    EXPECT_TRUE(SaveService::Get("Vyra.FingerController.IsActive", false));
    // Lifts the finger again and lets a frame take it in, so that no press is left over.
    Input::ReleaseFinger(0, {270, 480});
    Frames();
}

TEST_F(Finger, AlwaysActiveItShowsAtOnceAndPressesWithTheFinger)
{
    // Saved before the overlay is made, so that it finds both settings when it starts.
    SaveService::Set("Vyra.FingerController.IsActive", true);
    SaveService::Set("Vyra.FingerController.IsAlwaysActive", true);
    float scale = 0;
    Vector3 hand{};
    const Ref<FingerController> overlay = NewOverlay();
    probe.look = [&] {
        if (overlay) {
            scale = overlay->handImage->GetTransform().LocalScale().x;
            hand = overlay->handImage->GetTransform().Position();
        }
    };
    Input::PressFinger(0, {540, 0});
    Frames();
    // The hand shrinks a little under the press and must have begun to within the first frame.
    EXPECT_LT(scale, 1);
    EXPECT_GT(scale, 0.9f);
    // The finger is in the bottom right corner of the screen, so the hand goes to that corner of
    // the markers' box: 270 + 5 across and 480 - 10 up.
    EXPECT_NEAR(hand.x, 275, 1e-3);
    EXPECT_NEAR(hand.y, 470, 1e-3);
    Input::ReleaseFinger(0, {540, 0});
    Frames();
    // Being always active does not keep this object alive: it too is gone after the second frame.
    EXPECT_FALSE(overlay);
}

} // namespace
} // namespace Testing
