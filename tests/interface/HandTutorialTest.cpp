/*
 * Plays hand tutorials that a service builds from templates and samples them at chosen moments of
 * simulated time. A test creates a tutorial, sets its positions or text, calls Appear, moves the
 * clock with Advance, then reads position, scale and alpha. The advances follow the gesture from
 * fade-in through press, move and release, so a changed duration shifts the later samples too.
 * Disappear fades and destroys the tutorial, after which its Ref tests false.
 */
#include "TutorialFixture.h"
#include "interface/tutorials/EightSlideHandTutorial.h"
#include "interface/tutorials/HeaderTextTutorial.h"
#include "interface/tutorials/SlideHandTutorial.h"
#include "interface/tutorials/TapAndHoldHandTutorial.h"
#include "interface/tutorials/TapHandTutorial.h"
#include "interface/tutorials/TextTutorial.h"
#include "platform/Tween.h"

namespace Testing {
namespace {

// Reads the tutorial's own rect, which is what a tap moves from place to place. A slide moves its
// handContainer instead, so the slide test reads that.
Vector2 At(const BaseHandTutorial& tutorial)
{
    return tutorial.GetRectTransform()->AnchoredPosition();
}

float ContainerScale(const BaseHandTutorial& tutorial)
{
    return tutorial.handContainer->GetTransform().LocalScale().x;
}

TEST_F(TutorialTest, CreatesTheFirstTemplateOfTheKindAsTheLastChildOfItsCanvas)
{
    // The slide template comes first, so Create has to pick by type and can't simply take the
    // front of the list.
    service->handTutorialPrefabs = {PlainTutorial<SlideHandTutorial>(), PlainTutorial<TapHandTutorial>(),
                                    PlainTutorial<TapHandTutorial>()};
    NewObject("Other").GetTransform().SetParent(&service->GetTransform());
    const Ref<TapHandTutorial> tap = service->Create<TapHandTutorial>();
    ASSERT_TRUE(tap);
    EXPECT_EQ(service->GetTransform().Children().back(), &tap->GetTransform());
    EXPECT_EQ(tap->Duration(), 0.3f);
    EXPECT_EQ(service->HandTutorials().size(), 1u);
    EXPECT_FALSE(tap->IsVisible());

    // A template given by the caller goes under a canvas given by the caller.
    GameObject& other = NewObject("Other Canvas");
    const Ref<Ui::Canvas> canvas = other.AddComponent<Ui::Canvas>();
    const Ref<SlideHandTutorial> slide = service->Create<SlideHandTutorial>(canvas, PlainTutorial<SlideHandTutorial>());
    EXPECT_EQ(slide->GetTransform().Parent(), &other.GetTransform());
    // The service tracks this one too, although it sits under another canvas and its template is
    // not in handTutorialPrefabs.
    EXPECT_EQ(service->HandTutorials().size(), 2u);
}

TEST_F(TutorialTest, LogsAndMakesNothingWithoutATemplate)
{
    service->handTutorialPrefabs = {PlainTutorial<SlideHandTutorial>()};
    EXPECT_FALSE(service->Create<TapHandTutorial>());
    EXPECT_EQ(log.TakeErrors(), (std::vector<std::string>{std::string(TutorialService::MissingPrefab)}));
    EXPECT_TRUE(service->HandTutorials().empty());
}

TEST_F(TutorialTest, WalksItsPositionsInOrderOrDrawsThem)
{
    const Ref<TapHandTutorial> tap = Make<TapHandTutorial>();
    const Vector2 a{-100, 0}, b{0, 100}, c{100, 0};
    tap->SetAppearPositions({a, b, c});
    std::vector<Vector2> walked;
    for (int i = 0; i < 4; ++i)
        walked.push_back(tap->AppearPosition());
    // The walk steps before it reads: the first call goes from index 0 to 1 and gives b, the
    // second gives c, the third wraps to a.
    EXPECT_EQ(walked, (std::vector<Vector2>{b, c, a, b}));

    tap->SetAppearInOrder(false);
    for (int i = 0; i < 20; ++i) {
        const Vector2 drawn = tap->AppearPosition();
        EXPECT_TRUE(drawn == a || drawn == b || drawn == c);
    }
    tap->SetAppearPosition(c);
    EXPECT_EQ(tap->AppearPosition(), c);
    tap->SetAppearPositions({});
    // With no positions there is nothing to index, so the answer falls back to the origin.
    EXPECT_EQ(tap->AppearPosition(), Vector2(0, 0));
}

TEST_F(TutorialTest, SizesTheHandToItsSpriteAndTurnsItAboutTheSpritesPivot)
{
    const Ref<TapHandTutorial> tap = Make<TapHandTutorial>();
    for (const Ref<Ui::Image>& image : {tap->handImage, tap->shadowImage}) {
        EXPECT_EQ(image->GetRectTransform().Size(), Vector2(100, 120));
        EXPECT_EQ(image->GetRectTransform().Pivot(), Vector2(.4f, .9f));
    }
}

TEST_F(TutorialTest, ATapFadesInAndTapsAtEachPlaceInTurn)
{
    const Ref<TapHandTutorial> tap = Make<TapHandTutorial>();
    const Vector2 a{-100, 0}, b{0, 100}, c{100, 0};
    tap->SetAppearPositions({a, b, c});
    tap->Appear();
    // Appear itself takes the first step of the walk, hence b and not a.
    EXPECT_EQ(At(*tap), b);

    Advance(0.15 + 2.0 / 60);
    EXPECT_EQ(tap->GetCanvasGroup()->Alpha(), 1);
    // The press: down to 0.8 of its scale over 0.3 s, then back.
    Advance(0.3);
    EXPECT_NEAR(ContainerScale(*tap), 0.8f, 0.02f);
    EXPECT_EQ(At(*tap), b);

    // Each pass after the first moves on in 0.3 s and taps for 0.6 s; the first pass read C without going there.
    std::vector<Vector2> places;
    for (int pass = 0; pass < 4; ++pass) {
        // The clock stands at the bottom of the first press. Pass 0 needs 0.3 s to release and 0.3
        // s to move; later passes add 0.3 s for their own press, so each sample lands just after a
        // move.
        Advance(0.3 + 0.3 + (pass == 0 ? 0 : 0.3));
        places.push_back(At(*tap));
    }
    EXPECT_EQ(places, (std::vector<Vector2>{a, b, c, a}));
}

TEST_F(TutorialTest, ADisappearStopsTheGestureFadesOutAndDestroysIt)
{
    const Ref<TapAndHoldHandTutorial> hold = Make<TapAndHoldHandTutorial>();
    hold->Appear();
    Advance(1);
    hold->Disappear();
    // One second in, the press is over and the hand is held at its pressed scale. Disappear must
    // leave it there and not snap it back.
    const Vector3 scale = hold->handImage->GetTransform().LocalScale();
    Advance(0.1);
    EXPECT_EQ(hold->handImage->GetTransform().LocalScale(), scale);
    EXPECT_GT(hold->GetCanvasGroup()->Alpha(), 0);
    EXPECT_TRUE(hold->GetCanvas()->IsEnabled());

    // The fade-out outlasts the first 0.1 s and ends within 0.2 s; destruction waits for it.
    Advance(0.1);
    EXPECT_FALSE(hold);
    EXPECT_TRUE(service->HandTutorials().empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TutorialTest, ASlideGoesToItsEndAndBackWithoutEnd)
{
    const Ref<SlideHandTutorial> slide = Make<SlideHandTutorial>();
    slide->SetText("Slide!");
    slide->Appear();
    Advance(0.15 + 2.0 / 60);
    EXPECT_EQ(slide->textArea->GetRectTransform().AnchoredPosition(), Vector2(100, -150));

    // Press for 0.25 s, slide for 0.5 s, let go for 0.25 s; then the same backwards.
    Advance(0.25 + 0.5);
    EXPECT_NEAR(slide->handContainer->AnchoredPosition().x, 200, 1);
    EXPECT_NEAR(ContainerScale(*slide), 0.8f, 0.01f);
    // Release 0.25 s, press again 0.25 s, slide back 0.5 s: one second for each leg from here on.
    Advance(0.25 + 0.25 + 0.5);
    EXPECT_NEAR(slide->handContainer->AnchoredPosition().x, 0, 1);
    Advance(0.25 + 0.25 + 0.5);
    EXPECT_NEAR(slide->handContainer->AnchoredPosition().x, 200, 1);
}

TEST_F(TutorialTest, ATapAndHoldHoldsForTheCirclesGrowthThoughItsShakeIsShorter)
{
    const Ref<TapAndHoldHandTutorial> hold = Make<TapAndHoldHandTutorial>();
    hold->Appear();
    Advance(0.15 + 2.0 / 60);
    Ui::RectTransform& circle = hold->circleImage->GetRectTransform();
    // Past the 0.25 s press and 2.5 s into the growth: the shake has ended at angle 0 while the
    // hand is still pressed.
    Advance(0.25 + 2.5);
    EXPECT_GT(circle.SizeDelta().x, 50);
    EXPECT_NEAR(hold->handContainer->GetTransform().LocalEulerAngles().z, 0, 1e-3f);
    EXPECT_NEAR(hold->handImage->GetTransform().LocalScale().x, 0.8f, 1e-4f);
    // The release follows the 4 s of growth.
    Advance(1.5 + 0.25);
    EXPECT_NEAR(circle.SizeDelta().x, 0, 1);
    EXPECT_NEAR(hold->handImage->GetTransform().LocalScale().x, 1, 1e-4f);
}

TEST_F(TutorialTest, AFigureEightPlaysItsClipOncePerDuration)
{
    const Ref<EightSlideHandTutorial> eight = Make<EightSlideHandTutorial>();
    eight->SetDuration(2);
    eight->Appear();
    Advance(0.15 + 2.0 / 60);
    ASSERT_TRUE(eight->Animator());
    // Speed is the inverse of the duration: 1 / 2 gives 0.5, which spreads one second of clip over
    // two.
    EXPECT_EQ(eight->Animator()->Speed(), 0.5f);
    EXPECT_EQ(eight->handImage->Alpha(), 1);
    EXPECT_EQ(eight->shadowImage->Alpha(), 0.25f);
}

TEST_F(TutorialTest, ABlankTextHidesTheBubbleAndATextSizesItToItsLabel)
{
    const Ref<TapHandTutorial> tap = Make<TapHandTutorial>();
    tap->Appear();
    EXPECT_FALSE(tap->textArea->GetGameObject().IsActiveSelf());

    tap->SetText("Tap to jump", true);
    EXPECT_TRUE(tap->textArea->GetGameObject().IsActiveSelf());
    EXPECT_EQ(tap->textMesh->GetText(), "Tap to jump");
    Frames(1);
    const Vector2 label = tap->textMesh->GetRectTransform().Size();
    EXPECT_GT(label.x, 100);
    // The bubble is 1.35 times its label on both axes; a label 200 wide gives a bubble of 270.
    EXPECT_EQ(tap->textArea->GetRectTransform().SizeDelta(), label * 1.35f);
    EXPECT_EQ(tap->textArea->GetRectTransform().AnchoredPosition(), Vector2(0, -150));
}

struct Kind {
    const char* name;
    std::function<Ref<BaseHandTutorial>(TutorialService&)> make;
};

// Hides T behind a std::function so that types can serve as test parameters. The factory replaces
// the service's template list with a single T, leaving Create<T> one candidate.
template <class T>
Kind KindOf(const char* name)
{
    return {name, [](TutorialService& service) -> Ref<BaseHandTutorial> {
                service.handTutorialPrefabs = {PlainTutorial<T>()};
                return service.Create<T>();
            }};
}

class TutorialLife : public TutorialTest, public ::testing::WithParamInterface<std::tuple<Kind, RepeatType>> {};

TEST_P(TutorialLife, LeavesNoObjectOrTweenBehind)
{
    const auto& [kind, repeat] = GetParam();
    // Counted before the factory runs, so whatever it makes must be gone, or not count as live, by
    // the end.
    const int objects = Scenes::LiveObjectCount();
    const Ref<BaseHandTutorial> tutorial = kind.make(*service);
    ASSERT_TRUE(tutorial);
    tutorial->SetRepeatType(repeat);
    tutorial->SetAppearPositions({{-50, 0}, {50, 0}});
    tutorial->SetText("Hello");
    tutorial->Appear();
    Advance(3);
    EXPECT_TRUE(tutorial->IsVisible());

    tutorial->Disappear();
    Advance(0.5);
    EXPECT_FALSE(tutorial);
    EXPECT_TRUE(service->HandTutorials().empty());
    EXPECT_EQ(Scenes::LiveObjectCount(), objects);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(RunningTaskCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    , TutorialLife,
    ::testing::Combine(::testing::Values(KindOf<TapHandTutorial>("Tap"), KindOf<SlideHandTutorial>("Slide"),
                                         KindOf<TapAndHoldHandTutorial>("TapAndHold"),
                                         KindOf<EightSlideHandTutorial>("EightSlide"), KindOf<TextTutorial>("Text"),
                                         KindOf<HeaderTextTutorial>("HeaderText")),
                       ::testing::Values(RepeatType::PingPong, RepeatType::Restart)),
    [](const auto& info) {
        // Gives names such as TapPingPong. GoogleTest needs them unique and made of letters,
        // digits and underscores, so a kind's name can't hold spaces.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == RepeatType::PingPong ? "PingPong" : "Restart");
    });

} // namespace
} // namespace Testing
