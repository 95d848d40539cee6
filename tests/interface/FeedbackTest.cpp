/*
 * Follows floating labels from template to removal. The fixture gives the feedback service one
 * template for each kind of label; a case then shows a label, moves time on with Advance and looks
 * at its scale, angle, opacity and text. A label destroys itself when its animation ends, so the
 * cases hold it by Ref, which turns false at that moment, and several also check that no tween is
 * left running.
 */
#include "PopupTest.h"
#include "interface/feedback/ColoredTextFeedback.h"
#include "interface/feedback/EmojiFeedback.h"
#include "interface/feedback/TextFeedback.h"
#include "platform/Tween.h"

namespace Testing {
namespace {

using namespace Orvane::FeedbackSystem;
using Orvane::ColoredTextFeedback;

/// A label with its content, and on it what the label shows.
template <class T>
Template<BaseFeedback> LabelTemplate()
{
    return Template<T>("Label", [](GameObject& root) -> T& {
        root.AddComponent<RectTransform>().SetSizeDelta({300, 100});
        auto& label = root.AddComponent<T>();
        GameObject& content = root.CreateChild("Content");
        label.content = content.AddComponent<RectTransform>();
        // Each branch is compiled only for labels that have the fields it fills, which lets one
        // function serve all three kinds.
        if constexpr (std::is_base_of_v<TextFeedback, T>)
            label.textMesh = content.AddComponent<Text>();
        if constexpr (std::is_same_v<T, EmojiFeedback>) {
            label.image = content.AddComponent<Image>();
            // Only PartyFace has a picture, so that the other types can show what a missing one
            // does.
            label.emojiSprites = {{std::make_shared<Sprite>(Sprite{"Party"}), EmojiType::PartyFace}};
        }
        return label;
    });
}

class Feedback : public PopupTest {
protected:
    void SetUp() override
    {
        PopupTest::SetUp();
        feedbacks->feedbackPrefabs = {LabelTemplate<TextFeedback>(), LabelTemplate<ColoredTextFeedback>(),
                                      LabelTemplate<EmojiFeedback>()};
    }

    static float Angle(const BaseFeedback& label) { return label.content->GetTransform().LocalEulerAngles().z; }
    static float Size(const BaseFeedback& label) { return label.content->GetTransform().LocalScale().x; }
};

TEST_F(Feedback, AWordPopsWigglesFloatsAwayAndLeavesNothingBehind)
{
    const Ref<TextFeedback> label = feedbacks->Show<TextFeedback>();
    ASSERT_TRUE(label);
    EXPECT_EQ(feedbacks->Get<TextFeedback>(), label);
    EXPECT_EQ(label->textMesh->GetText(), "Feedback");
    // The pop grows from nothing, so the scale is still 0 until a frame has run.
    EXPECT_FLOAT_EQ(Size(*label), 0);

    Advance(0.25);
    EXPECT_NEAR(Size(*label), 1, 1e-3);
    Advance(0.75);
    EXPECT_GT(label->content->AnchoredPosition().y, 10);
    EXPECT_LT(label->GetCanvasGroup()->Alpha(), 1);

    // Its sequence takes 1.5 s and then its disappear; the label goes with its tweens.
    Advance(0.45);
    // 0.25, 0.75 and 0.45 s make 1.45 s, just short of the sequence's end, so the label must still
    // be there.
    EXPECT_TRUE(label);
    ASSERT_TRUE(RunUntil([&] { return !label; }, 0.2));
    EXPECT_TRUE(feedbacks->Feedbacks().empty());
    // The label was registered as a panel too, and both lists have to let go of it.
    EXPECT_TRUE(panels->Panels().empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Feedback, WithoutTheFadeItTurnsBackAndShrinksAway)
{
    // Create only makes the label and Appear starts it, so settings go in between; Show does both
    // in one call.
    const Ref<TextFeedback> label = feedbacks->Create<TextFeedback>();
    label->SetHasFadeOnDisappear(false);
    label->SetText("Great");
    label->Appear();
    Advance(1.65);
    EXPECT_EQ(label->textMesh->GetText(), "Great");
    EXPECT_NEAR(Angle(*label), 0, 0.5f);
    EXPECT_GT(Size(*label), 0.5f);
    Advance(0.2);
    // Opacity stays full while the size falls below half: without the fade, only the shrinking
    // takes the label away.
    EXPECT_FLOAT_EQ(label->GetCanvasGroup()->Alpha(), 1);
    EXPECT_LT(Size(*label), 0.5f);
    ASSERT_TRUE(RunUntil([&] { return !label; }, 0.2));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Feedback, EachShowIsALabelOfItsOwn)
{
    const Ref<TextFeedback> first = feedbacks->Show<TextFeedback>();
    Advance(0.5);
    const Ref<TextFeedback> second = feedbacks->Show<TextFeedback>();
    EXPECT_EQ(feedbacks->Feedbacks().size(), 2u);
    // The first label is now 1.6 s old and gone, the second 1.1 s and still moving. Another 0.6 s
    // makes the second 1.7 s old.
    Advance(1.1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    Advance(0.6);
    EXPECT_FALSE(second);
}

TEST_F(Feedback, TheWiggleTurnsEitherWayAboutAsOften)
{
    int left = 0;
    constexpr int labels = 200;
    for (int i = 0; i < labels; ++i) {
        const Ref<TextFeedback> label = feedbacks->Show<TextFeedback>();
        // The angle is already chosen when Show returns, so no frame is needed and the label can
        // be destroyed at once.
        if (label->RotationAngle() < 0)
            ++left;
        DestroyImmediate(label->GetGameObject());
    }
    // Of 200 labels between 81 and 119 must turn left. Fair draws give 100 with a standard
    // deviation of about 7, so chance alone seldom leaves this range.
    EXPECT_GT(left, labels * 2 / 5);
    EXPECT_LT(left, labels * 3 / 5);
}

TEST_F(Feedback, AColouredWordTakesItsColourAndSpreadsItsLetters)
{
    const Ref<ColoredTextFeedback> label = feedbacks->Create<ColoredTextFeedback>();
    const Color gold{1, 0.8f, 0.2f, 1};
    label->SetColor(gold);
    label->SetCharacterSpacing(20);
    label->Appear();
    Frames();
    EXPECT_EQ(label->textMesh->GetColor(), gold);
    Advance(0.55);
    // The letters spread gradually and have reached the full spacing by now, well before the label
    // goes.
    EXPECT_NEAR(label->textMesh->CharacterSpacing(), 20, 1e-3);
    ASSERT_TRUE(RunUntil([&] { return !label; }, 2));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Feedback, AnEmojiShowsThePictureOfItsTypeOrNone)
{
    const Ref<EmojiFeedback> crying = feedbacks->Show<EmojiFeedback>();
    // Show was given no type, so this is the default, and the template has no picture for it.
    EXPECT_EQ(crying->GetEmojiType(), EmojiType::CryingFace);
    EXPECT_FALSE(crying->image->GetSprite());

    const Ref<EmojiFeedback> party = feedbacks->Create<EmojiFeedback>();
    party->SetEmoji(EmojiType::PartyFace);
    party->Appear();
    EXPECT_EQ(party->image->GetSprite()->name, "Party");
}

TEST_F(Feedback, ALabelFromAPoolStartsAfresh)
{
    const Ref<TextFeedback> label = feedbacks->Show<TextFeedback>();
    label->SetText("Wow");
    label->SetScale(2);
    Advance(0.5);
    // Called by hand in place of a pool. It must reset the text and scale and also drop the
    // running animation.
    label->OnDespawn();
    EXPECT_EQ(label->GetText(), "Feedback");
    EXPECT_FLOAT_EQ(label->Scale(), 1);
    EXPECT_FLOAT_EQ(Size(*label), 0);
    // Longer than a label lives, so an animation that was still running would have destroyed it.
    Advance(2);
    EXPECT_TRUE(label) << "its animation was dropped, so it never disappeared";
}

TEST_F(Feedback, AMissingTemplateIsAnErrorAndTheRegistryCanvasServes)
{
    feedbacks->feedbackPrefabs.clear();
    EXPECT_FALSE(feedbacks->Show<TextFeedback>());
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"Feedback prefab is missing!"});

    // A service on an object without a canvas puts its labels on the registry's.
    GameObject& other = NewObject("Other");
    auto& service = other.AddComponent<FeedbackService>();
    // The template is handed over directly, as this service was given no list of its own.
    const Ref<TextFeedback> label = service.Create<TextFeedback>(nullptr, LabelTemplate<TextFeedback>());
    EXPECT_EQ(label->GetTransform().Parent(), &canvas->GetTransform());
}

} // namespace
} // namespace Testing
