/*
 * Checks the text bubbles of the tutorials: their place, their size, and the scaling that pops
 * them in and out over 0.15 s. A test makes a bubble, gives it a text and perhaps a position or an
 * anchor, and calls Appear, which places it at once and leaves the scaling to the following
 * frames. Disappear shrinks the bubble and then destroys it, so a reference that turns false marks
 * the end.
 */
#include "interface/tutorials/TextTutorial.h"

#include "TutorialFixture.h"
#include "interface/tutorials/HeaderTextTutorial.h"
#include "interface/tutorials/HeaderTextTutorialPosition.h"
#include "platform/Tween.h"

namespace Testing {
namespace {

// Reads one axis only, which is enough as long as a bubble is scaled evenly.
float ScaleOf(const BaseHandTutorial& bubble)
{
    return bubble.GetTransform().LocalScale().x;
}

TEST_F(TutorialTest, AHeaderPopsInAtItsMarkerWithAnOvershoot)
{
    GameObject& marker = NewObject("Marker");
    marker.GetTransform().SetLocalPosition({0, 300, 0});
    const Vector2 place = marker.AddComponent<HeaderTextTutorialPosition>().GetPosition();
    EXPECT_EQ(place, Vector2(0, 300));

    const Ref<HeaderTextTutorial> header = Make<HeaderTextTutorial>();
    EXPECT_EQ(header->Duration(), 0.15f);
    EXPECT_FALSE(header->AppearInOrder());
    header->SetAppearPosition(place);
    header->SetText("Reach the finish!");
    header->Appear();
    EXPECT_EQ(header->GetRectTransform()->AnchoredPosition(), place);
    // The position is set within the call, but the scale is still 0, so nothing can be seen until
    // the first frame.
    EXPECT_EQ(ScaleOf(*header), 0);

    float largest = 0;
    // Ten frames at 60 a second last 0.167 s, just over the duration of 0.15 s. The scale is read
    // in each, because the final value of 1 would not reveal the overshoot on the way.
    for (int frame = 0; frame < 10; ++frame) {
        Frames(1);
        largest = std::max(largest, ScaleOf(*header));
    }
    EXPECT_GT(largest, 1.05f);
    EXPECT_EQ(ScaleOf(*header), 1);
    const Vector2 label = header->textMesh->GetRectTransform().Size();
    EXPECT_GT(label.x, 100);
    // The area is 1.35 times the label in both directions: a label 200 wide gets an area 270 wide.
    EXPECT_EQ(header->textArea->GetRectTransform().SizeDelta(), label * 1.35f);
    EXPECT_EQ(header->textArea->GetRectTransform().AnchoredPosition(), Vector2(0, 0));
}

TEST_F(TutorialTest, ABlankBubbleSaysSoAndStillPopsInAndOut)
{
    const Ref<TextTutorial> bubble = Make<TextTutorial>();
    bubble->SetText(" ");
    bubble->Appear();
    EXPECT_TRUE(log.Has("Text is null!"));
    // A text of blanks only counts as missing, so the text area is switched off. The bubble itself
    // still runs its animation and is destroyed as usual.
    EXPECT_FALSE(bubble->textArea->GetGameObject().IsActiveSelf());
    Advance(0.2);
    EXPECT_EQ(ScaleOf(*bubble), 1);
    bubble->Disappear();
    Advance(0.2);
    EXPECT_FALSE(bubble);
}

TEST_F(TutorialTest, ADisappearRightAfterTheAppearShrinksFromWhereItIs)
{
    const Ref<TextTutorial> bubble = Make<TextTutorial>();
    bubble->SetText("Hi");
    bubble->Appear();
    // Three frames are 0.05 s, a third of the way, so the pop-in is interrupted before its end.
    Frames(3);
    const float reached = ScaleOf(*bubble);
    EXPECT_GT(reached, 0);
    bubble->Disappear();
    // From the scale it had reached, not from full size.
    Frames(1);
    EXPECT_NEAR(ScaleOf(*bubble), reached, 0.05f);
    // With the frame above this makes 0.133 s, one frame short of 0.15 s, so the bubble must still
    // exist with its canvas on. Two frames later it is gone, which shows that the shrink takes the
    // full duration even from a smaller scale.
    Advance(0.15 - 2.0 / 60);
    ASSERT_TRUE(bubble);
    EXPECT_TRUE(bubble->GetCanvas()->IsEnabled());
    Advance(2.0 / 60);
    EXPECT_FALSE(bubble);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TutorialTest, ABubbleGoesBackToItsAnchorOnlyWhenAsked)
{
    const Ref<TextTutorial> bubble = Make<TextTutorial>();
    // Without an anchor there is nowhere to go back to, and the bubble stays where it is.
    bubble->Reposition();
    EXPECT_EQ(bubble->GetRectTransform()->AnchoredPosition(), Vector2(0, 0));

    GameObject& anchor = NewObject("Anchor");
    const Ref<Ui::RectTransform> rect = anchor.AddComponent<Ui::RectTransform>();
    anchor.GetTransform().SetLocalPosition({40, 80, 0});
    bubble->SetAnchor(rect);
    // A null anchor is ignored and the earlier one stays in place.
    bubble->SetAnchor(nullptr);
    EXPECT_EQ(bubble->anchorRT, rect);
    bubble->Appear();
    EXPECT_EQ(bubble->GetRectTransform()->AnchoredPosition(), Vector2(40, 80));

    // The bubble does not follow its anchor by itself. Reposition reads where the anchor is now,
    // and also stores that as the appear position.
    anchor.GetTransform().SetLocalPosition({-20, 10, 0});
    Frames(1);
    EXPECT_EQ(bubble->GetRectTransform()->AnchoredPosition(), Vector2(40, 80));
    bubble->Reposition();
    EXPECT_EQ(bubble->GetRectTransform()->AnchoredPosition(), Vector2(-20, 10));
    EXPECT_EQ(bubble->AppearPosition(), Vector2(-20, 10));
}

} // namespace
} // namespace Testing
