#include "platform/Time.h"
#include "platform/tween/TweenFixture.h"

#include <functional>

namespace Testing {
namespace {

using TransformTweenTwins = TweenTest;

/// What is done to a pair of tweens: once when they are made, and before each frame; and to the rest of the runner's
/// tweens before each frame.
struct Treatment {
    const char* name;
    std::function<void(const Tween&)> make;
    std::function<void(int frame, const Tween&)> during;
    std::function<void(int frame, GameObject& crowd)> around;
};

// A tween of a transform's position runs its steady steps apart from its timeline. Whatever is done to it mid-run,
// it must write what a tween of the same value through a getter and a setter writes, which always steps itself.
TEST_F(TransformTweenTwins, MoveExactlyAsATweenOfTheSameValueWhateverIsDoneToThemMidRun)
{
    const Treatment treatments[] = {
        {"plain"},
        {"yoyo", [](const Tween& t) { t.SetLoops(3, LoopType::Yoyo).SetEase(Ease::InOutCubic); }},
        {"incremental", [](const Tween& t) { t.SetLoops(Tween::Endless, LoopType::Incremental); }},
        {"delayed and relative", [](const Tween& t) { t.SetDelay(0.35f).SetRelative(); }},
        {"paused and played",
         {},
         [](int frame, const Tween& t) {
             if (frame == 4)
                 t.Pause();
             if (frame == 9)
                 t.Play();
         }},
        {"eased and snapped mid-run",
         {},
         [](int frame, const Tween& t) {
             if (frame == 5)
                 t.SetEase(Ease::InBack);
             if (frame == 8)
                 t.SetSnapping();
         }},
        {"unscaled under a slow clock",
         {},
         [](int frame, const Tween& t) {
             if (frame == 3)
                 t.SetUnscaled();
             if (frame == 2)
                 Time::SetScale(0.5f);
         }},
        {"rewound and played", [](const Tween& t) { t.SetLoops(2); },
         [](int frame, const Tween& t) {
             if (frame == 6)
                 t.Rewind();
             if (frame == 9)
                 t.Play();
         }},
        {"completed",
         {},
         [](int frame, const Tween& t) {
             if (frame == 6)
                 t.Complete();
         }},
        {"killed",
         {},
         [](int frame, const Tween& t) {
             if (frame == 6)
                 t.Kill();
         }},
        {"joined by many, which moves every step elsewhere, then paused and played",
         {},
         [](int frame, const Tween& t) {
             if (frame == 6)
                 t.Pause();
             if (frame == 8)
                 t.Play();
         },
         [](int frame, GameObject& crowd) {
             if (frame == 5) {
                 for (int i = 0; i < 2000; ++i)
                     Tweens::Move(crowd.CreateChild("joining").GetTransform(), One, 0.6f);
             }
         }},
    };

    for (const Treatment& treatment : treatments) {
        SCOPED_TRACE(treatment.name);
        Time::SetScale(1);
        GameObject& parent = NewObject("parent");
        parent.GetTransform().SetLocalPosition({1, 2, 3});
        parent.GetTransform().SetLocalEulerAngles({0, 30, 0});
        parent.GetTransform().SetLocalScale(Vector3(1.5f));

        // Tweens made before the twins and ending early, so that the twins' steps move down the list while they run.
        GameObject& crowd = NewObject("crowd");
        for (int i = 0; i < 40; ++i)
            Tweens::Move(crowd.CreateChild("leaving").GetTransform(), One, 0.3f);

        // At the root and under a parent that turns and scales.
        Transform* moved[] = {&parent.CreateChild("root").GetTransform(), &parent.CreateChild("child").GetTransform()};
        Transform* valued[] = {&parent.CreateChild("root").GetTransform(), &parent.CreateChild("child").GetTransform()};
        moved[0]->SetParent(nullptr);
        valued[0]->SetParent(nullptr);
        std::vector<Tween> tweens;
        for (int i = 0; i < 2; ++i) {
            moved[i]->SetLocalPosition({0.25f, -1, 4});
            valued[i]->SetLocalPosition({0.25f, -1, 4});
            Transform& target = *valued[i];
            tweens.push_back(Tweens::Move(*moved[i], {3.1f, -2.7f, 7.3f}, 1.7f));
            tweens.push_back(Tweens::To(
                target, [&target] { return target.Position(); }, [&target](Vector3 v) { target.SetPosition(v); },
                Vector3(3.1f, -2.7f, 7.3f), 1.7f));
        }
        for (const Tween& tween : tweens) {
            if (treatment.make)
                treatment.make(tween);
        }

        for (int frame = 0; frame < 60; ++frame) {
            if (treatment.around)
                treatment.around(frame, crowd);
            for (const Tween& tween : tweens) {
                if (treatment.during)
                    treatment.during(frame, tween);
            }
            Frames();
            for (int i = 0; i < 2; ++i) {
                ASSERT_EQ(moved[i]->LocalPosition(), valued[i]->LocalPosition()) << "frame " << frame << ", " << i;
                ASSERT_EQ(tweens[2 * i].IsActive(), tweens[2 * i + 1].IsActive()) << "frame " << frame;
            }
        }
        for (Transform* transform : {moved[0], valued[0], &parent.GetTransform(), &crowd.GetTransform()})
            Destroy(transform->GetGameObject());
        Frames();
    }
}

TEST_F(TransformTweenTwins, EndWhenKilledOrCompletedFromACallbackOrLeftWithoutATarget)
{
    GameObject& caller = NewObject("caller");
    float before = 0, after = 0;
    Transform& byEarlier = NewObject().GetTransform();
    Transform& byLater = NewObject().GetTransform();
    Transform& completed = NewObject().GetTransform();
    GameObject& doomed = NewObject("doomed");

    // Made first, so that it steps before the moves it kills; and another made after them, which steps after.
    FloatTo(caller, before, 1, 0.5f).OnComplete(caller, [&] {
        Tweens::Kill(byEarlier);
        Tweens::Kill(completed, true);
    });
    const Tween earlier = Tweens::Move(byEarlier, {10, 0, 0}, 2).SetEase(Ease::Linear);
    const Tween later = Tweens::Move(byLater, {10, 0, 0}, 2).SetEase(Ease::Linear);
    const Tween complete = Tweens::Move(completed, {10, 0, 0}, 2).SetEase(Ease::Linear);
    const Tween orphaned = Tweens::Move(doomed.GetTransform(), {10, 0, 0}, 2).SetEase(Ease::Linear);
    FloatTo(caller, after, 1, 0.5f).OnComplete(caller, [&] { later.Kill(); });

    Frames(3);
    Destroy(doomed);
    Frames(2);
    // Both callbacks ran in the fifth step: the earlier before the moves took theirs, the later after.
    EXPECT_NEAR(byEarlier.LocalPosition().x, 2, 1e-5f);
    EXPECT_NEAR(byLater.LocalPosition().x, 2.5f, 1e-5f);
    EXPECT_EQ(completed.LocalPosition(), Vector3(10, 0, 0));
    const Vector3 stopped[] = {byEarlier.LocalPosition(), byLater.LocalPosition()};
    EXPECT_FALSE(earlier.IsActive() || later.IsActive() || complete.IsActive() || orphaned.IsActive());

    Frames(5);
    EXPECT_EQ(byEarlier.LocalPosition(), stopped[0]);
    EXPECT_EQ(byLater.LocalPosition(), stopped[1]);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

} // namespace
} // namespace Testing
