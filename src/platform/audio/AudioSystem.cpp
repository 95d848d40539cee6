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

/// Where the limiter holds the mix: under full scale, so that effects that pile up are turned down, not clipped.
constexpr float LimiterCeiling = 0.95f;
/// Seconds over which the limiter lets the mix come back up once it has turned it down.
constexpr float LimiterRelease = 0.12f;
/// The loudest sample that the limiter takes in.
constexpr float LimiterInput = 1000;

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
        // A clip that code filled with something other than numbers must not reach the device; the bound keeps an
        // endless sample from turning the limiter's gain to nothing.
        for (float& sample : _mix)
            sample = std::isnan(sample) ? 0.f : std::clamp(sample, -LimiterInput, LimiterInput);
        Limit();
        output->Submit(_mix);
    }
    for (AudioSource* source : sources)
        source->Advance(frames);
}

void AudioSystem::Limit()
{
    // Down at once, so that no sample passes the ceiling; back up smoothly, so that the change is not heard as a click.
    const float recovery = 1 - std::exp(-1.f / (LimiterRelease * float(Audio::MixRate)));
    for (std::size_t frame = 0; frame + 1 < _mix.size(); frame += Audio::MixChannels) {
        const float level = std::max(std::abs(_mix[frame]), std::abs(_mix[frame + 1]));
        const float wanted = level > LimiterCeiling ? LimiterCeiling / level : 1.f;
        _limiterGain = wanted < _limiterGain ? wanted : _limiterGain + (wanted - _limiterGain) * recovery;
        _mix[frame] *= _limiterGain;
        _mix[frame + 1] *= _limiterGain;
    }
}

} // namespace Engine
