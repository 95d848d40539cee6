/*
 * Plays each tutorial template on a canvas, from appearing to its removal, and judges it by the
 * pixels it paints. The test is written once against the base tutorial type; a table supplies a
 * creating function, a text and a name for each kind. It counts objects first, shows the tutorial,
 * checks bubble and hand in one picture, follows the hand for a while and then expects the scene
 * to be as it was.
 */
#include "ScreenTest.h"
#include "content/tutorials/TutorialTemplates.h"
#include "interface/panels/PanelService.h"
#include "interface/tutorials/TutorialService.h"
#include "platform/Tween.h"
#include "platform/Ui.h"

namespace Testing {
namespace {

using namespace Orvane::TutorialSystem;

const Color Backdrop{0.35f, 0.55f, 0.85f, 1};

/// Every tutorial template on the game's interface canvas, over a plain sky.
class TutorialLook : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The camera clears to the same colour that Painted later compares with, so a pixel counts
        // only if something was drawn over the sky.
        MakeBackdrop(Backdrop);
        GameObject& canvas = NewObject("Interface");
        canvas.AddComponent<Ui::CanvasScaler>();
        canvas.AddComponent<Ui::Canvas>();
        canvas.AddComponent<Orvane::PanelSystem::PanelService>();
        service = canvas.AddComponent<TutorialService>();
        service->handTutorialPrefabs = Orvane::Content::TutorialTemplates();
    }

    Ref<TutorialService> service;
};

struct Kind {
    const char* name;
    // A plain function pointer, so that one table can hold creators for different tutorial
    // classes.
    Ref<BaseHandTutorial> (*create)(TutorialService&);
    const char* text;
};

// Gives each instantiation the same signature, whatever T is, so that its address fits
// Kind::create.
template <class T>
Ref<BaseHandTutorial> CreateOf(TutorialService& service)
{
    return service.Create<T>();
}

class TutorialKind : public TutorialLook, public ::testing::WithParamInterface<Kind> {};

TEST_P(TutorialKind, ShowsItsHandAndBubbleAndLeavesNothingBehind)
{
    const Kind& kind = GetParam();
    // Taken before the tutorial is created, as the last checks expect the scene to return to this
    // number.
    const int objects = Scenes::LiveObjectCount();
    const Ref<BaseHandTutorial> tutorial = kind.create(*service);
    ASSERT_TRUE(tutorial);
    tutorial->SetAppearPosition({0, 100});
    // Only a slide has a second point to move to; for other kinds the cast gives null and this is
    // skipped.
    if (const Ref<SlideHandTutorial> slide = tutorial.As<SlideHandTutorial>())
        slide->SetTo({160, 100});
    tutorial->SetText(kind.text);
    tutorial->Appear();
    Advance(0.9);
    const Host::Image image = Draw();
    Keep(image, std::string("tutorial-") + kind.name);

    // Most of the bubble's and the hand's rectangles are painted; on an overlay canvas the world is the screen.
    const Color32 background = Color32::From(Backdrop);
    // Corners 0 and 2 are opposite, so their mean is the centre and their difference the size. A
    // box of 200 by 100 needs more than 8000 painted pixels.
    const auto expectPainted = [&](const Ui::RectTransform& rect, const char* what) {
        const auto corners = rect.WorldCorners();
        const Vector2 centre = Vector2(corners[0] + corners[2]) / 2.f;
        const Vector2 size = Vector2(corners[2] - corners[0]);
        EXPECT_GT(Painted(image, centre, size, background), int(size.x * size.y * 0.4f)) << what;
    };
    expectPainted(tutorial->textArea->GetRectTransform(), "bubble");
    if (tutorial->handImage) {
        expectPainted(tutorial->handImage->GetRectTransform(), "hand");
        // The gesture moves the hand: its corners travel.
        const auto start = tutorial->handImage->GetRectTransform().WorldCorners();
        float travelled = 0;
        for (int frame = 0; frame < 90; ++frame) {
            Frames(1);
            const auto now = tutorial->handImage->GetRectTransform().WorldCorners();
            // Keeps the largest distance seen, since a repeating gesture may be back at its start
            // on the last frame. Two corners are summed, so a plain shift of 6 counts as 12 and
            // passes.
            travelled = std::max(travelled, glm::distance(now[0], start[0]) + glm::distance(now[2], start[2]));
        }
        EXPECT_GT(travelled, 10);
    }

    tutorial->Disappear();
    Advance(0.5);
    // The reference turns false once its object is destroyed, so this checks removal and not mere
    // hiding.
    EXPECT_FALSE(tutorial);
    EXPECT_EQ(Scenes::LiveObjectCount(), objects);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(, TutorialKind,
                         ::testing::Values(Kind{"Tap", &CreateOf<TapHandTutorial>, "Tap to jump"},
                                           Kind{"Slide", &CreateOf<SlideHandTutorial>, "Slide to steer"},
                                           Kind{"TapAndHold", &CreateOf<TapAndHoldHandTutorial>, "Hold to charge"},
                                           Kind{"EightSlide", &CreateOf<EightSlideHandTutorial>, "Draw an eight"},
                                           Kind{"Text", &CreateOf<TextTutorial>, "Beat weaker enemies!"},
                                           Kind{"HeaderText", &CreateOf<HeaderTextTutorial>, "Reach the finish!"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Testing
