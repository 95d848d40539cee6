/*
 * Plays clips whose samples come through a shared future, and checks what the source and the clip
 * do when the samples come late, come broken or can never come. PlayOn starts a source on the
 * clip, Frames runs the engine, and the tests then read the captured mix, the clip and the error
 * log.
 */
#include "platform/Audio.h"
#include "support/CapturedMix.h"
#include "support/EngineTest.h"

#include <future>
#include <thread>

namespace Testing {
namespace {

using Samples = std::vector<float>;

class ClipMadeLater : public EngineTest {
protected:
    AudioSource& PlayOn(std::shared_ptr<AudioClip> clip)
    {
        auto& source = NewObject("Source").AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        source.Play();
        return source;
    }
};

TEST_F(ClipMadeLater, WaitsForItsSamplesWhenItPlays)
{
    auto output = std::make_shared<CapturedMix>();
    ProvideGlobal<IAudioOutput>(output);
    std::promise<Samples> making;
    const auto clip = AudioClip::Create("Later", making.get_future().share(), 1, 48000);
    EXPECT_FALSE(clip->IsReady());
    // Being declared after the promise, the jthread is joined before the promise is destroyed, so
    // the lambda's reference stays good.
    const std::jthread worker([&making] { making.set_value(Samples(48000, 0.5f)); });

    PlayOn(clip);
    Frames();
    EXPECT_TRUE(clip->IsReady());
    EXPECT_EQ(clip->Samples(), 48000);
    EXPECT_FLOAT_EQ(output->Peak(), 0.5f);
    EXPECT_EQ(Clone(*clip)->Data().data(), clip->Data().data()) << "a copy shares the samples";
}

TEST_F(ClipMadeLater, IsSilentWhenItsSamplesArriveBroken)
{
    std::promise<Samples> halfAFrame;
    halfAFrame.set_value({0.5f, 0.5f, 0.5f});
    std::promise<Samples> failed;
    failed.set_exception(std::make_exception_ptr(std::runtime_error("out of memory")));
    // Three values in two channels make a frame and a half. Both promises are settled before
    // Create, which takes them without throwing; the errors are logged in loop order, hence
    // errors[0] and errors[1] below.
    for (std::promise<Samples>* made : {&halfAFrame, &failed}) {
        const auto clip = AudioClip::Create("Broken", made->get_future().share(), 2, 48000);
        const AudioSource& source = PlayOn(clip);
        Frames();
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(clip->Samples(), 0);
    }
    const std::vector<std::string> errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("whole frames"));
    EXPECT_THAT(errors[1], ::testing::HasSubstr("out of memory"));
}

TEST(ClipMadeLaterRefuses, SamplesThatAreNotOnTheirWay)
{
    EXPECT_THROW(AudioClip("Bad", std::shared_future<Samples>(), 1, 48000), std::invalid_argument);
    std::promise<Samples> made;
    EXPECT_THROW(AudioClip("Bad", made.get_future().share(), 3, 48000), std::invalid_argument);
}

} // namespace
} // namespace Testing
