/*
 * Keeps a list of voices, at most one of them the clip's own and the rest one-shots, and turns
 * them into sound. `Play` and `PlayOneShot` add voices; `MixInto` reads from each voice's position
 * without moving it, and `Advance` then moves the positions by the same step and drops the voices
 * that have run out. The audio system mixes only where there is an output but advances regardless,
 * so positions must not come to depend on mixing. Joining the roster on enable is what brings a
 * source into those calls.
 */
#include "platform/audio/AudioSource.h"

#include "platform/Log.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSystem.h"
#include "platform/math/Scalar.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Roster.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

/// Into [0, length).
double Wrap(double position, double length)
{
    // `fmod` keeps the sign: at length 100, -130 gives -30, which the next step lifts to 70.
    position = std::fmod(position, length);
    if (position < 0)
        position += length;
    // Adding the length to a tiny negative number can round to the length itself, which lies
    // outside the range.
    return position < length ? position : 0;
}

double StartOf(const AudioClip& clip, float pitch)
{
    // Backwards play begins on the last frame, because a position of `Samples()` already counts as
    // past the end.
    return pitch < 0 ? double(clip.Samples() - 1) : 0;
}

bool IsPlayable(const std::shared_ptr<AudioClip>& clip)
{
    // An empty clip is refused here, as it would start at -1 when played backwards and make `Wrap`
    // divide by zero.
    return clip && clip->Samples() > 0;
}

} // namespace

void AudioSource::SetVolume(float volume)
{
    _volume = Clamp01(volume);
}

void AudioSource::SetPitch(float pitch)
{
    // NaN becomes 0, at which voices stay in the list but neither move nor sound.
    _pitch = std::isnan(pitch) ? 0.f : Clamp(pitch, -3.f, 3.f);
}

bool AudioSource::CanPlay() const
{
    if (IsActiveAndEnabled())
        return true;
    Log::Warning("The audio source on '{}' cannot play while it is disabled", Name());
    return false;
}

void AudioSource::Play()
{
    if (!CanPlay())
        return;
    // This comes before the clip is checked, so `Play` without a playable clip still ends the play
    // under way.
    std::erase_if(_voices, [](const Voice& voice) { return !voice.isOneShot; });
    if (IsPlayable(_clip))
        _voices.push_back({_clip, StartOf(*_clip, _pitch), 1.f, false});
}

void AudioSource::Stop() // NOLINT(bugprone-virtual-near-miss): not a step of the frame
{
    _voices.clear();
}

void AudioSource::Pause()
{
    for (Voice& voice : _voices)
        voice.isPaused = true;
}

void AudioSource::UnPause()
{
    for (Voice& voice : _voices)
        voice.isPaused = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale)
{
    if (!CanPlay() || !IsPlayable(clip))
        return;
    // Taken before the move below empties `clip`.
    const double start = StartOf(*clip, _pitch);
    // A negative or non-finite scale becomes 0: the voice runs its length in silence and still
    // counts as playing.
    _voices.push_back(
        {std::move(clip), start, std::isfinite(volumeScale) && volumeScale > 0 ? volumeScale : 0.f, true});
}

bool AudioSource::IsPlaying() const
{
    return std::any_of(_voices.begin(), _voices.end(), [](const Voice& voice) { return !voice.isPaused; });
}

AudioSource::Voice* AudioSource::ClipVoice()
{
    const auto found =
        std::find_if(_voices.begin(), _voices.end(), [](const Voice& voice) { return !voice.isOneShot; });
    return found == _voices.end() ? nullptr : &*found;
}

const AudioSource::Voice* AudioSource::ClipVoice() const
{
    return const_cast<AudioSource&>(*this).ClipVoice();
}

float AudioSource::Time() const
{
    const Voice* voice = ClipVoice();
    return voice ? float(voice->position / voice->clip->Frequency()) : 0.f;
}

void AudioSource::SetTime(float seconds)
{
    if (Voice* voice = ClipVoice()) {
        // NaN is caught first because `clamp` would let it through.
        const double position = std::isnan(seconds) ? 0.0 : double(seconds) * voice->clip->Frequency();
        // A time past the end lands on the last frame, which is still a valid position, so seeking
        // does not itself end the play.
        voice->position = std::clamp(position, 0.0, double(voice->clip->Samples() - 1));
    }
}

void AudioSource::OnEnable()
{
    // Called for its effect: the system has to exist, since its constructor subscribes to the
    // output step.
    AudioSystem::Get();
    Roster<AudioSource>::Join(*this);
    if (_playOnAwake && _clip)
        Play();
}

void AudioSource::OnDisable()
{
    // Voices are dropped, not held, so enabling again cannot resume them.
    Stop();
    Roster<AudioSource>::Leave(*this);
}

double AudioSource::StepOf(const Voice& voice) const
{
    // A 44100 Hz clip at pitch 2 moves 2 * 44100 / 48000 = 1.8375 frames; a negative pitch gives a
    // negative step.
    return double(_pitch) * voice.clip->Frequency() / Audio::MixRate;
}

void AudioSource::MixInto(std::span<float> mix, std::int64_t frames)
{
    const float groupGain = _output ? _output->Gain() : 1.f;
    for (Voice& voice : _voices) {
        if (voice.isPaused)
            continue;
        const float gain = _mute ? 0.f : _volume * voice.volumeScale * groupGain;
        const float from = voice.lastGain < 0 ? gain : voice.lastGain;
        // Stored before the skip below, so that a voice which is silent now glides up from 0
        // later.
        voice.lastGain = gain;
        const double step = StepOf(voice);
        // Both ends must be 0 to skip: a source muted just now still has to glide down from its
        // old gain.
        if ((gain == 0 && from == 0) || step == 0)
            continue;

        const std::span<const float> data = voice.clip->Data();
        const std::int64_t length = voice.clip->Samples();
        const bool loops = !voice.isOneShot && _loop;
        const bool isStereo = voice.clip->Channels() == 2;
        // The gain glides over the frame from where the last one left it, so a change of volume does not click.
        const float glide = (gain - from) / float(frames);
        // A copy, as `Advance` alone moves the voice.
        double at = voice.position;
        for (std::int64_t i = 0; i < frames; ++i, at += step) {
            if (loops) {
                // A step can exceed a short clip: with length 2, position 4 needs two turns to
                // reach 0.
                while (at >= double(length))
                    at -= double(length);
                while (at < 0)
                    at += double(length);
            } else if (at < 0 || at >= double(length)) {
                break;
            }
            const auto first = std::int64_t(at);
            std::int64_t second = first + 1;
            // The last frame has no neighbour: a loop blends into frame 0, anything else holds the
            // last frame.
            if (second >= length)
                second = loops ? 0 : first;
            const float t = float(at - double(first));
            // With `i + 1` the last frame lands on `gain`, where the next mix begins: from 0 to 1
            // over 4 frames gives 0.25, 0.5, 0.75, 1.
            const float g = from + glide * float(i + 1);
            float left;
            float right;
            if (isStereo) {
                left = LerpUnclamped(data[std::size_t(2 * first)], data[std::size_t(2 * second)], t);
                right = LerpUnclamped(data[std::size_t(2 * first + 1)], data[std::size_t(2 * second + 1)], t);
            } else {
                left = right = LerpUnclamped(data[std::size_t(first)], data[std::size_t(second)], t);
            }
            // Added, not assigned, because all voices and sources share the buffer.
            mix[std::size_t(2 * i)] += left * g;
            mix[std::size_t(2 * i + 1)] += right * g;
        }
    }
}

void AudioSource::Advance(std::int64_t frames)
{
    for (Voice& voice : _voices) {
        if (voice.isPaused)
            continue;
        voice.position += double(frames) * StepOf(voice);
        // Wrapping before the removal below keeps a looping voice in range, so it is not taken for
        // a finished one.
        if (!voice.isOneShot && _loop)
            voice.position = Wrap(voice.position, double(voice.clip->Samples()));
    }
    std::erase_if(_voices, [](const Voice& voice) {
        return !voice.isPaused && (voice.position < 0 || voice.position >= double(voice.clip->Samples()));
    });
}

} // namespace Engine
