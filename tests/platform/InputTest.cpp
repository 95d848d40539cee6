#include "platform/Input.h"

#include "support/EngineTest.h"

namespace Testing {
namespace {

class FingerLog final : public Component {
public:
    void OnEnable() override { Fingers::OnFingerUpdate().Subscribe(*this, &FingerLog::Hear); }

    void Hear(const Finger& finger) { heard.push_back(finger); }

    std::vector<Finger> heard;
};

using Fingers = EngineTest;

TEST_F(Fingers, ATapWithinOneFrameIsSeenDownThenUp)
{
    FingerLog& fingers = NewObject().AddComponent<FingerLog>();
    Input::PressFinger(0, {100, 100});
    Input::ReleaseFinger(0, {110, 100});
    Frames(3);

    ASSERT_EQ(fingers.heard.size(), 2u);
    EXPECT_TRUE(fingers.heard[0].isDown);
    EXPECT_FLOAT_EQ(fingers.heard[0].screenDelta.x, 10);
    EXPECT_TRUE(fingers.heard[1].isUp);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(Fingers, ADragReportsItsMovementEveryFrameUnlessTheInterfaceClaimsIt)
{
    FingerLog& fingers = NewObject().AddComponent<FingerLog>();
    Input::PressFinger(0, {100, 100});
    Frames();
    Input::MoveFinger(0, {130, 100});
    Input::MoveFinger(0, {150, 100});
    Frames();
    ASSERT_EQ(fingers.heard.size(), 2u);
    EXPECT_FLOAT_EQ(fingers.heard[1].scaledDelta.x, 50);

    // A claimed finger stays the interface's for as long as it is down.
    Input::PressFinger(1, {10, 10});
    Frames();
    Input::ClaimFinger(1);
    fingers.heard.clear();
    Frames(2);
    ASSERT_EQ(fingers.heard.size(), 2u);
    EXPECT_EQ(fingers.heard[0].index, 0);
    EXPECT_EQ(fingers.heard[1].index, 0);
}

TEST_F(Fingers, KeysAreDownForOneFrame)
{
    Input::PressKey(Key::A);
    Frames();
    EXPECT_TRUE(Input::GetKeyDown(Key::A));
    Frames();
    EXPECT_FALSE(Input::GetKeyDown(Key::A));
    EXPECT_TRUE(Input::GetKey(Key::A));
    Input::ReleaseKey(Key::A);
    Frames();
    EXPECT_FALSE(Input::GetKey(Key::A));
}

} // namespace
} // namespace Testing
