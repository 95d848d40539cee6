#include "platform/audio/AudioClip.h"

#include <stdexcept>

namespace Engine {

AudioClip::AudioClip(std::string clipName, std::vector<float> samples, int channels, int frequency)
    : _data(std::move(samples)), _channels(channels), _frequency(frequency)
{
    if (channels != 1 && channels != 2)
        throw std::invalid_argument("An audio clip has one channel or two");
    if (frequency <= 0)
        throw std::invalid_argument("An audio clip's sample rate must be positive");
    if (_data.size() % std::size_t(channels) != 0)
        throw std::invalid_argument("An audio clip's samples must fill whole frames");
    name = std::move(clipName);
}

} // namespace Engine
