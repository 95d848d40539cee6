/*
 * Drives the buttons with a simulated finger and checks what comes out: sounds, haptic pulses, log
 * lines, raised events and the look. A typical case subscribes counters, taps, and then reads
 * Heard and Pulses. Both clear what they report, so a reading covers just what happened since the
 * one before. Toggles add a state, which is their own or that of a service, and the drawer and the
 * switch look are followed through their animations with Advance.
 */
#include "ButtonTest.h"
#include "core/data/DataService.h"
#include "interface/buttons/ButtonHaptic.h"
#include "interface/buttons/ButtonSound.h"
#include "interface/buttons/CustomToggleButtonBehaviour.h"
#include "interface/buttons/DefaultButton.h"
#include "interface/buttons/DefaultToggleButton.h"
#include "interface/buttons/ToggleHapticButton.h"
#include "interface/buttons/ToggleMusicButton.h"
#include "interface/buttons/ToggleSettingsButton.h"
#include "interface/buttons/ToggleSoundButton.h"
#include "platform/Tween.h"

namespace Testing {
namespace {

using namespace Orvane::ButtonSystem;
using Orvane::DataSystem::DataService;

/// Counts the raises of one event.
struct Counter {
    // The handler keeps a pointer to this counter, so the counter must stay where it is and
    // outlive the last raise of the event.
    void Listen(Event<>& event, const Object& owner)
    {
        event.Subscribe(owner, [this] { ++count; });
    }

    int count = 0;
};

using Buttons = ButtonTest;

TEST_F(Buttons, AClickSoundsPulsesLogsAndRaises)
{
    auto& button = NewButton<DefaultButton>();
    Counter clicks;
    Counter downs;
    Counter ups;
    clicks.Listen(button.OnPointerClickEvent(), button);
    downs.Listen(button.OnPointerDownEvent(), button);
    ups.Listen(button.OnPointerUpEvent(), button);

    // The button is 200 by 100 around the centre, so it spans 170 to 370 across and 430 to 530 up,
    // and this point hits its middle.
    Input::PressFinger(0, {270, 480});
    Frames();
    // Read between press and release, so that the sound of the press is heard apart from those of
    // the release; Heard also stops it.
    EXPECT_EQ(Heard(), Names{"ButtonDown"});
    Input::ReleaseFinger(0, {270, 480});
    Frames();
    // Heard walks the service's list, so the order here is that of the list and does not show
    // which sound began first.
    EXPECT_EQ(Heard(), (Names{"ButtonUp", "ButtonTap"}));
    EXPECT_EQ(Pulses(), Kinds{HapticKind::Selection});
    // Without a description the log falls back on the type: the object itself is called just
    // Button.
    EXPECT_EQ(log.Count("Button clicked: DefaultButton"), 1);
    EXPECT_EQ(clicks.count, 1);
    EXPECT_EQ(downs.count, 1);
    EXPECT_EQ(ups.count, 1);

    button.description = "Play";
    button.playDownSound = false;
    button.playUpSound = false;
    button.triggerHaptic = false;
    Tap();
    // Tap runs two frames of 1/60 s and the tones last a second, so a sound begun by the press
    // would still be playing here.
    EXPECT_EQ(Heard(), Names{"ButtonTap"});
    EXPECT_TRUE(Pulses().empty());
    EXPECT_EQ(log.Count("Button clicked: Play"), 1);
}

TEST_F(Buttons, ANonInteractableClickOnlySoundsInactiveAndWarns)
{
    auto& button = NewButton<DefaultButton>();
    Counter clicks;
    Counter downs;
    Counter ups;
    clicks.Listen(button.OnPointerClickEvent(), button);
    downs.Listen(button.OnPointerDownEvent(), button);
    ups.Listen(button.OnPointerUpEvent(), button);
    button.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());

    Tap();
    EXPECT_EQ(Heard(), (Names{"ButtonDown", "ButtonUp", "ButtonInactive"}));
    EXPECT_EQ(Pulses(), Kinds{HapticKind::Warning});
    EXPECT_FALSE(log.Has("Button clicked"));
    EXPECT_EQ(clicks.count, 0);
    // Only the click is held back: the pointer events are raised whether or not the button is
    // interactable.
    EXPECT_EQ(downs.count, 1);
    EXPECT_EQ(ups.count, 1);
}

TEST_F(Buttons, WithoutASoundServiceTheClickGoesOnInSilence)
{
    auto& button = NewButton<DefaultButton>();
    Counter clicks;
    clicks.Listen(button.OnPointerClickEvent(), button);
    // The music service sits on the same object and goes with it. From here on sounds and music
    // dangle, so Heard must not be called.
    DestroyImmediate(sounds->GetGameObject());
    Frames();

    Tap();
    EXPECT_EQ(clicks.count, 1);
    EXPECT_EQ(Pulses(), Kinds{HapticKind::Selection});
}

TEST_F(Buttons, APlainToggleNamesItsStateBeforeTheFlipAndShowsTheNewOne)
{
    auto& toggle = NewButton<DefaultToggleButton>();
    GameObject& label = toggle.GetGameObject().CreateChild("Label");
    label.AddComponent<RectTransform>();
    toggle.buttonText = label.AddComponent<Text>();
    toggle.buttonIcon = toggle.GetComponent<Image>();
    toggle.useText = true;
    toggle.useColor = true;
    toggle.useGameObject = true;
    toggle.enabledGameObject = toggle.GetGameObject().CreateChild("On");
    toggle.disabledGameObject = toggle.GetGameObject().CreateChild("Off");
    Counter ons;
    Counter offs;
    ons.Listen(toggle.OnToggleOnEvent(), toggle);
    offs.Listen(toggle.OnToggleOffEvent(), toggle);

    toggle.Initialize(true);
    EXPECT_EQ(toggle.buttonText->GetText(), "ON");
    EXPECT_TRUE(toggle.enabledGameObject->IsActiveSelf());
    EXPECT_FALSE(toggle.disabledGameObject->IsActiveSelf());

    Tap();
    EXPECT_FALSE(toggle.ToggleState());
    // The toggle went from on to off, yet the sound is ButtonEnabled: it is chosen by the state
    // before the flip. The event, the text and the objects follow the state after it.
    EXPECT_EQ(Heard(), (Names{"ButtonDown", "ButtonUp", "ButtonEnabled"}));
    EXPECT_EQ(offs.count, 1);
    EXPECT_EQ(ons.count, 0);
    EXPECT_EQ(toggle.buttonText->GetText(), "OFF");
    // Off is shown by the icon's opacity, which drops to a fifth while the colour stays white.
    EXPECT_EQ(toggle.buttonIcon->GetColor(), (Color{1, 1, 1, 0.2f}));
    EXPECT_FALSE(toggle.enabledGameObject->IsActiveSelf());
    EXPECT_TRUE(toggle.disabledGameObject->IsActiveSelf());

    // A toggle that is not interactable still flips.
    toggle.SetInteractable(false);
    Tap();
    EXPECT_TRUE(toggle.ToggleState());
    // ButtonInactive takes the place of the sound for the state, though the flip and its event go
    // ahead.
    EXPECT_EQ(Heard(), (Names{"ButtonDown", "ButtonUp", "ButtonInactive"}));
    EXPECT_EQ(ons.count, 1);
    EXPECT_EQ(toggle.buttonText->GetText(), "ON");
}

TEST_F(Buttons, InitialisingAToggleShowsOnlyTheLookInUse)
{
    auto& toggle = NewButton<DefaultToggleButton>();
    GameObject& label = toggle.GetGameObject().CreateChild("Label");
    label.AddComponent<RectTransform>();
    toggle.buttonText = label.AddComponent<Text>();
    GameObject& icon = toggle.GetGameObject().CreateChild("Icon");
    icon.AddComponent<RectTransform>();
    toggle.buttonIcon = icon.AddComponent<Image>();
    toggle.enabledGameObject = toggle.GetGameObject().CreateChild("On");
    toggle.useIcon = true;
    // A part is required when its look is in use but the field is empty. The icon is in use and
    // set, so it is not; the text further down is in use and null, so it is.
    EXPECT_FALSE(toggle.IsButtonIconRequired());
    toggle.useText = false;

    toggle.Initialize(false);
    EXPECT_TRUE(icon.IsActiveSelf());
    // The label is set but its look is not in use, so Initialize hides it rather than leaving it
    // as it was.
    EXPECT_FALSE(label.IsActiveSelf());
    EXPECT_FALSE(toggle.enabledGameObject->IsActiveSelf());

    toggle.buttonText = nullptr;
    toggle.useText = true;
    EXPECT_TRUE(toggle.IsButtonTextRequired());
}

TEST_F(Buttons, TheSoundToggleIsSilentTurningSoundOffAndSaysSoTurningItOn)
{
    auto& toggle = NewButton<ToggleSoundButton>();
    Frames();
    Tap();
    EXPECT_FALSE(sounds->IsSoundEnabled());
    // Sound goes off with the release, so a sound begun by the press must have fallen silent by
    // now too.
    EXPECT_TRUE(Heard().empty());

    Tap();
    EXPECT_TRUE(sounds->IsSoundEnabled());
    // Down and up come while sound is still off and are lost. The switch turns before the sound
    // for the state is played, so that one is heard.
    EXPECT_EQ(Heard(), Names{"ButtonEnabled"});
    EXPECT_TRUE(toggle.ToggleState());
}

TEST_F(Buttons, TheHapticToggleSwitchesBeforeItsPulse)
{
    // The toggle is given no reference to this service, yet it is this one's switch that it flips.
    auto& data = NewObject("Data").AddComponent<DataService>();
    NewButton<ToggleHapticButton>();
    Frames();
    Tap();
    EXPECT_FALSE(data.IsHapticEnabled());
    // The switch is off before the pulse is tried, so turning haptics off gives none. Turning them
    // on below gives one for the same reason.
    EXPECT_TRUE(Pulses().empty());
    // Here the sound names the new state, unlike that of the plain toggle.
    EXPECT_EQ(Heard(), (Names{"ButtonDown", "ButtonUp", "ButtonDisabled"}));

    Tap();
    EXPECT_TRUE(data.IsHapticEnabled());
    EXPECT_EQ(Pulses(), Kinds{HapticKind::Selection});
    EXPECT_EQ(Heard(), (Names{"ButtonDown", "ButtonUp", "ButtonEnabled"}));
}

TEST_F(Buttons, BoundTogglesFlipTheirSwitchEvenWhenNotInteractable)
{
    auto& toggle = NewButton<ToggleMusicButton>();
    GameObject& label = toggle.GetGameObject().CreateChild("Label");
    label.AddComponent<RectTransform>();
    toggle.buttonText = label.AddComponent<Text>();
    toggle.useText = true;
    Counter offs;
    offs.Listen(toggle.OnToggleOffEvent(), toggle);
    // Initialize is not called here: within a frame the toggle takes its state from the music
    // service and shows it.
    Frames();
    EXPECT_EQ(toggle.buttonText->GetText(), "ON");

    toggle.SetInteractable(false);
    Tap();
    EXPECT_FALSE(music->IsMusicEnabled());
    EXPECT_EQ(toggle.buttonText->GetText(), "OFF");
    EXPECT_EQ(offs.count, 1);
    EXPECT_EQ(Pulses(), Kinds{HapticKind::Warning});
    EXPECT_EQ(Heard(), (Names{"ButtonDown", "ButtonUp", "ButtonInactive"}));
    // No click is logged, so the flip and its event do not depend on a click that was let through.
    EXPECT_FALSE(log.Has("Button clicked"));
}

TEST_F(Buttons, TheSettingsDrawerOpensClosesAndClosesByItself)
{
    auto& drawer = NewButton<ToggleSettingsButton>();
    GameObject& icon = drawer.GetGameObject().CreateChild("Icon");
    drawer.iconTransform = icon.AddComponent<RectTransform>();
    drawer.parentTransform = drawer.GetComponent<RectTransform>();
    drawer.parentTransform->SetSizeDelta({128, 128});
    Counter opens;
    Counter closes;
    opens.Listen(drawer.OnToggleOnEvent(), drawer);
    closes.Listen(drawer.OnToggleOffEvent(), drawer);
    const auto iconTurn = [&] { return icon.GetTransform().LocalRotation(); };

    Tap({270, 480});
    Advance(0.4);
    EXPECT_TRUE(drawer.ToggleState());
    EXPECT_EQ(drawer.parentTransform->SizeDelta(), (Vector2{128, 256}));
    // A quaternion and its negative stand for the same turn, so the absolute dot product is 1 when
    // the rotations match, whichever sign the animation ends on.
    EXPECT_NEAR(std::abs(glm::dot(iconTurn(), Euler({0, 0, 180}))), 1, 1e-4);
    EXPECT_EQ(Heard(), (Names{"ButtonDown", "ButtonUp", "ButtonEnabled"}));
    EXPECT_EQ(opens.count, 1);

    Advance(1.6);
    // This is 40 above the centre. The closed drawer reaches 64 above it, so the same point also
    // serves to open it again.
    Tap({270, 520});
    Advance(0.4);
    EXPECT_FALSE(drawer.ToggleState());
    EXPECT_EQ(drawer.parentTransform->SizeDelta(), (Vector2{128, 128}));
    EXPECT_NEAR(std::abs(glm::dot(iconTurn(), NoRotation)), 1, 1e-4);
    EXPECT_EQ(Heard(), (Names{"ButtonDown", "ButtonUp", "ButtonDisabled"}));
    EXPECT_EQ(closes.count, 1);

    // The first open's routine was stopped by the close: this open stays the full five seconds.
    Tap({270, 520});
    // The first open was about 2.4 s earlier, so its five seconds would run out some 2.6 s into
    // this one. Still being open after 4.8 s shows that the old wait is gone.
    Advance(4.8);
    EXPECT_TRUE(drawer.ToggleState());
    Advance(0.3);
    EXPECT_FALSE(drawer.ToggleState());
    EXPECT_EQ(closes.count, 1) << "closing by itself raises nothing";
    // The state changes at once but the size is animated, so the closing needs this time before it
    // can be measured.
    Advance(0.4);
    EXPECT_EQ(drawer.parentTransform->SizeDelta(), (Vector2{128, 128}));
}

TEST_F(Buttons, TheSwitchLookSlidesWithEachFlipOnceHoweverOftenItWasReenabled)
{
    auto& toggle = NewButton<DefaultToggleButton>();
    GameObject& object = toggle.GetGameObject();
    auto& look = object.AddComponent<CustomToggleButtonBehaviour>();
    look.ball = object.CreateChild("Ball").GetTransform();
    look.ballOnPosition = object.CreateChild("On", {40, 0, 0}).GetTransform();
    look.ballOffPosition = object.CreateChild("Off", {-40, 0, 0}).GetTransform();
    look.background = toggle.GetComponent<Image>();
    // The loop goes over the addresses of the two fields, so that each new label is stored in the
    // look itself.
    for (auto* label : {&look.onText, &look.offText}) {
        GameObject& text = object.CreateChild("Label");
        text.AddComponent<RectTransform>();
        *label = text.AddComponent<Text>();
    }
    EXPECT_EQ(look.onBackgroundColor, (Color{234 / 255.f, 250 / 255.f, 231 / 255.f, 1}));
    Frames();
    // The first frame puts the knob at its off place directly, with no slide to wait for.
    EXPECT_EQ(look.ball->LocalPosition(), (Vector3{-40, 0, 0}));
    EXPECT_EQ(look.background->GetColor(), look.offBackgroundColor);
    EXPECT_FLOAT_EQ(look.onText->Alpha(), 0);
    EXPECT_FLOAT_EQ(look.offText->Alpha(), 1);

    // Switching the look off and on again must not leave two subscriptions: a flip handled twice
    // could start eight tweens instead of four.
    look.SetEnabled(false);
    look.SetEnabled(true);
    Tap();
    // The count is that of the tween system and not of this look, so a tween started by anything
    // else would show up in it as well.
    const int running = Tweens::ActiveCount();
    EXPECT_EQ(running, 4) << "the background, the knob and the two labels";
    Frames();
    EXPECT_EQ(look.ball->LocalPosition(), (Vector3{-40, 0, 0})) << "each waits 0.05 s";
    // Long enough for the wait and the slide together, so the end values can be compared exactly.
    Advance(0.25);
    EXPECT_EQ(look.ball->LocalPosition(), (Vector3{40, 0, 0}));
    EXPECT_EQ(look.background->GetColor(), look.onBackgroundColor);
    EXPECT_FLOAT_EQ(look.onText->Alpha(), 1);
    EXPECT_FLOAT_EQ(look.offText->Alpha(), 0);

    // Disabled, it no longer follows the toggle.
    look.SetEnabled(false);
    Tap();
    Advance(0.3);
    // The tap turned the toggle off, so a look still listening would have moved the knob back to
    // -40.
    EXPECT_EQ(look.ball->LocalPosition(), (Vector3{40, 0, 0}));
}

TEST_F(Buttons, AddOnsGiveAPlainButtonItsSoundsAndPulses)
{
    GameObject& object = canvas->GetGameObject().CreateChild("Plain");
    object.AddComponent<RectTransform>().SetSizeDelta({200, 100});
    object.AddComponent<Image>();
    auto& sound = object.AddComponent<ButtonSound>();
    object.AddComponent<ButtonHaptic>();
    // No Button was added by hand: the add-ons bring one along, or there would be nothing to find
    // here.
    object.GetComponent<Button>()->SetInteractable(false);

    Tap();
    EXPECT_EQ(Heard(), Names{"ButtonTap"});
    // The add-ons do not heed the interactable switch: one tap still gives the tap sound and two
    // pulses, with no warning pulse.
    EXPECT_EQ(Pulses(), (Kinds{HapticKind::SoftImpact, HapticKind::SoftImpact}));

    // Until now only the tap sound was on. The three switches are independent and are read at the
    // time of the tap.
    sound.playTapSound = false;
    sound.playDownSound = true;
    sound.playUpSound = true;
    Tap();
    EXPECT_EQ(Heard(), (Names{"ButtonDown", "ButtonUp"}));
}

} // namespace
} // namespace Testing
