/*
 * Checks tween components that play by themselves or wait for a call by id. The fields are set
 * after AddComponent and still take effect, since playing begins only when the component starts.
 */
#include "platform/Animation.h"
#include "platform/Tween.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using TweenAnimations = EngineTest;

TEST_F(TweenAnimations, PlayWhenTheyStartOrWaitToBePlayedByTheirId)
{
    GameObject& saw = NewObject("Saw");
    TweenAnimation& spin = saw.AddComponent<TweenAnimation>();
    spin.type = TweenAnimationType::LocalMove;
    spin.endValue = {4, 0, 0};
    spin.duration = 1;
    spin.ease = Ease::Linear;
    spin.loops = Tween::Endless;

    GameObject& flag = NewObject("Flag");
    TweenAnimation& rise = flag.AddComponent<TweenAnimation>();
    rise.id = "Finish";
    rise.type = TweenAnimationType::Move;
    rise.endValue = {0, 3, 0};
    rise.isRelative = true;
    rise.duration = 0.5f;
    rise.ease = Ease::Linear;
    rise.autoPlay = false;

    Advance(0.5);
    // Half of a one-second linear move to 4; the tolerance exceeds one frame's travel.
    EXPECT_NEAR(saw.GetTransform().LocalPosition().x, 2, 0.1f);
    EXPECT_EQ(flag.GetTransform().Position().y, 0);

    Tweens::Play("Finish");
    Advance(0.6);
    EXPECT_NEAR(flag.GetTransform().Position().y, 3, 1e-4f);

    // Killed, it stops where it is.
    spin.Kill();
    const float stopped = saw.GetTransform().LocalPosition().x;
    Advance(0.2);
    EXPECT_EQ(saw.GetTransform().LocalPosition().x, stopped);
    // Without this, a Kill that put the object back at its start would pass too.
    EXPECT_GT(stopped, 0.1f);
}

} // namespace
} // namespace Testing
