#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace Engine;

constexpr int EaseCount = int(Ease::InOutBounce) + 1;

TEST(Ease, EveryCurveStartsAtExactly0AndEndsAtExactly1)
{
    for (int i = 0; i < EaseCount; ++i) {
        const auto ease = Ease(i);
        EXPECT_EQ(Evaluate(ease, 0), 0.f) << i;
        EXPECT_EQ(Evaluate(ease, 1), 1.f) << i;
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.f) << i;
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.f) << i;
        EXPECT_EQ(Evaluate(ease, std::numeric_limits<float>::quiet_NaN()), 0.f) << i;
    }
}

TEST(Ease, FollowsTheStandardFormulas)
{
    struct Case {
        Ease ease;
        float t, expected;
    };
    for (const auto [ease, t, expected] : std::initializer_list<Case>{
             {Ease::Linear, 0.3f, 0.3f},
             {Ease::InQuad, 0.5f, 0.25f},
             {Ease::OutQuad, 0.5f, 0.75f},
             {Ease::InCubic, 0.5f, 0.125f},
             {Ease::InQuart, 0.5f, 0.0625f},
             {Ease::InQuint, 0.5f, 0.03125f},
             {Ease::InSine, 1 / 3.f, 1 - std::cos(3.14159265f / 6)},
             {Ease::InExpo, 0.5f, 0.03125f},
             {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
             {Ease::InBack, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
             {Ease::InOutBack, 0.25f, 0.25f * (3.5949095f * 0.5f - 2.5949095f) / 2},
             {Ease::OutElastic, 0.5f, 1.015625f},
             {Ease::InOutElastic, 0.25f, -std::pow(2.f, -5.f) * std::sin((5 - 11.125f) * 2 * 3.14159265f / 4.5f) / 2},
             {Ease::OutBounce, 0.5f, 0.765625f},
             {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
             {Ease::OutBounce, 0.95f, 7.5625f * std::pow(0.95f - 2.625f / 2.75f, 2.f) + 0.984375f},
         })
        EXPECT_NEAR(Evaluate(ease, t), expected, 1e-5f) << int(ease) << " at " << t;
}

TEST(Ease, OutCurvesMirrorInCurvesAndInOutCurvesJoinThem)
{
    // Each family is In, Out, InOut in the enumeration, from InSine on.
    for (int in = int(Ease::InSine); in < EaseCount; in += 3) {
        const auto out = Ease(in + 1);
        const auto inOut = Ease(in + 2);
        // Back and elastic shape their InOut with constants of its own.
        const bool joins = Ease(in) != Ease::InBack && Ease(in) != Ease::InElastic;
        for (float t = 0.05f; t < 1; t += 0.05f) {
            EXPECT_NEAR(Evaluate(out, t), 1 - Evaluate(Ease(in), 1 - t), 1e-5f) << in << " at " << t;
            if (joins) {
                const float joined = t < 0.5f ? Evaluate(Ease(in), 2 * t) / 2 : (1 + Evaluate(out, 2 * t - 1)) / 2;
                EXPECT_NEAR(Evaluate(inOut, t), joined, 1e-5f) << in << " at " << t;
            }
        }
        EXPECT_NEAR(Evaluate(inOut, 0.5f), 0.5f, 1e-5f) << in;
    }
}

TEST(Ease, ParsesEveryNameOfTheEnumeration)
{
    const char* names[EaseCount] = {
        "Linear",       "InSine",     "OutSine",   "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
        "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
        "InExpo",       "OutExpo",    "InOutExpo", "InCirc",    "OutCirc",    "InOutCirc", "InElastic",   "OutElastic",
        "InOutElastic", "InBack",     "OutBack",   "InOutBack", "InBounce",   "OutBounce", "InOutBounce",
    };
    for (int i = 0; i < EaseCount; ++i)
        EXPECT_EQ(ParseEase(names[i]), Ease(i)) << names[i];
    EXPECT_EQ(ParseEase("linear"), std::nullopt);
    EXPECT_EQ(ParseEase(""), std::nullopt);
}

} // namespace
