#include "platform/audio/AudioSystem.h"

#include "platform/Runtime.h"
#include "platform/Time.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Roster.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

std::int64_t MixFrameAt(double seconds)
{
    return std::int64_t(std::floor(seconds * Audio::MixRate));
}

} // namespace

AudioSystem::AudioSystem()
    // Made in the middle of a frame, it still owes that whole frame's sound.
    : _mixedFrames(MixFrameAt(std::max(0.0, Time::UnscaledNow() - double(Time::UnscaledDelta()))))
{
    Runtime::Current().On(Phase::Output).Subscribe(*this, &AudioSystem::Step);
}

AudioSystem& AudioSystem::Get()
{
    return Global<AudioSystem>();
}

void AudioSystem::Step()
{
    const std::int64_t end = MixFrameAt(Time::UnscaledNow());
    const std::int64_t frames = end - _mixedFrames;
    if (frames <= 0)
        return;
    _mixedFrames = end;

    const std::vector<AudioSource*>& sources = Roster<AudioSource>::Members();
    if (IAudioOutput* output = FindGlobal<IAudioOutput>()) {
        _mix.assign(std::size_t(frames) * Audio::MixChannels, 0.f);
        for (AudioSource* source : sources)
            source->MixInto(_mix, frames);
        // A clip that code filled with something other than numbers must not reach the device.
        for (float& sample : _mix)
            sample = std::isnan(sample) ? 0.f : std::clamp(sample, -1.f, 1.f);
        output->Submit(_mix);
    }
    for (AudioSource* source : sources)
        source->Advance(frames);
}

} // namespace Engine
