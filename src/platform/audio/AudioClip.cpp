/*
 * Holds a clip's samples behind a shared future, whether they were given at once or are still
 * being made. Given samples are checked in the constructor, which throws; late ones are checked by
 * `Made` on the first read, which logs and falls back to silence.
 */
#include "platform/audio/AudioClip.h"

#include "platform/Log.h"

#include <mutex>
#include <stdexcept>

namespace Engine {

namespace {

void CheckFormat(int channels, int frequency)
{
    if (channels != 1 && channels != 2)
        throw std::invalid_argument("An audio clip has one channel or two");
    if (frequency <= 0)
        throw std::invalid_argument("An audio clip's sample rate must be positive");
}

// Five samples in stereo would leave half a frame. `CheckFormat` has to come first, as zero
// channels would make the remainder undefined.
void CheckFrames(const std::vector<float>& samples, int channels)
{
    if (samples.size() % std::size_t(channels) != 0)
        throw std::invalid_argument("An audio clip's samples must fill whole frames");
}

} // namespace

struct AudioClip::Arrival {
    std::once_flag once;
    bool isSound = false;
};

AudioClip::AudioClip(std::string clipName, std::vector<float> samples, int channels, int frequency)
    : _channels(channels), _frequency(frequency)
{
    CheckFormat(channels, frequency);
    CheckFrames(samples, channels);
    // A promise already kept lets both kinds of clip be read the same way. `_arrival` stays null,
    // which tells `Made` that no check is left.
    std::promise<std::vector<float>> made;
    made.set_value(std::move(samples));
    _samples = made.get_future().share();
    name = std::move(clipName);
}

AudioClip::AudioClip(std::string clipName, std::shared_future<std::vector<float>> samples, int channels, int frequency)
    : _samples(std::move(samples)), _arrival(std::make_shared<Arrival>()), _channels(channels), _frequency(frequency)
{
    CheckFormat(channels, frequency);
    if (!_samples.valid())
        throw std::invalid_argument("An audio clip's samples must be on their way");
    name = std::move(clipName);
}

bool AudioClip::IsReady() const
{
    // A wait of zero seconds only asks for the state.
    return _samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const std::vector<float>& AudioClip::Made() const
{
    static const std::vector<float> none;
    if (!_arrival)
        return _samples.get();
    // `get` waits for the samples and rethrows an error from making them. Catching it here lets
    // `call_once` complete, so later reads neither repeat the check nor log again.
    std::call_once(_arrival->once, [this] {
        try {
            CheckFrames(_samples.get(), _channels);
            _arrival->isSound = true;
        } catch (const std::exception& error) {
            Log::Error("The audio clip '{}' is left silent: {}", name, error.what());
        }
    });
    return _arrival->isSound ? _samples.get() : none;
}

} // namespace Engine
