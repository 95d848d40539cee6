/*
 * Plays the engine's mixed samples through an OpenAL source, as a queue of 16-bit buffers that are
 * reused once played. Each Submit takes back the played buffers, then queues the new samples and
 * starts the source if it is not playing. A loopback output takes the same path but renders at
 * once into memory, where TakeRendered collects the result. Device owns the OpenAL objects and
 * releases them even when opening stops halfway.
 */
#include "host/SoundOutput.h"

#include "platform/Log.h"
#include "platform/runtime/Global.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace Host {

namespace {

using Engine::Audio::MixChannels;
using Engine::Audio::MixRate;

/// More than this waiting to be heard means the game has run ahead of the device, which then drops a frame's sound
/// rather than fall further behind.
constexpr int MostQueuedFrames = MixRate / 5;
/// Silence queued ahead of the first sound, and after the device ran dry, so that the next frame arrives in time.
constexpr int LeadFrames = MixRate / 20;

// The clamp comes before the scaling because a louder sample would not fit 16 bits: 1.5 becomes
// 32767 rather than 49151. In range, 0.5 gives 16383.5 and rounds to 16384, and -1 gives -32767.
std::vector<std::int16_t> ToPcm16(std::span<const float> samples)
{
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(),
                   [](float sample) { return std::int16_t(std::lround(std::clamp(sample, -1.f, 1.f) * 32767.f)); });
    return pcm;
}

} // namespace

// A buffer is either in `spare` or in the source's queue, and `queuedFrames` has one entry for
// each queued buffer. The device and context start as null, so the destructor skips what was not
// opened.
struct SoundOutput::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALuint source = 0;
    bool isLoopback = false;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    std::vector<ALuint> buffers;     ///< Every one made.
    std::vector<ALuint> spare;       ///< Those that may be filled again.
    std::vector<ALint> queuedFrames; ///< Of each buffer in the queue, oldest first.

    ~Device()
    {
        if (context) {
            // OpenAL calls act on the current context, so this one is made current before its
            // source and buffers are deleted.
            alcMakeContextCurrent(context);
            alSourceStop(source);
            // A buffer cannot be deleted while a source holds it; stopping the source and setting
            // its buffer to 0 empties the queue.
            alSourcei(source, AL_BUFFER, 0);
            alDeleteSources(1, &source);
            if (!buffers.empty())
                alDeleteBuffers(ALsizei(buffers.size()), buffers.data());
            // The context is let go before it is destroyed, and the device closes last, when
            // nothing is left on it.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }

    /// A buffer that is not in the queue.
    ALuint SpareBuffer()
    {
        if (spare.empty()) {
            // A new buffer goes into both lists: `buffers`, so that the destructor deletes it, and
            // `spare`, from which it is handed out just below.
            buffers.push_back(0);
            alGenBuffers(1, &buffers.back());
            spare.push_back(buffers.back());
        }
        const ALuint buffer = spare.back();
        spare.pop_back();
        return buffer;
    }

    /// A context current on this thread with one source that plays its stereo buffers straight to the two channels.
    void MakeContext(const ALCint* attributes)
    {
        context = alcCreateContext(device, attributes);
        if (!context || !alcMakeContextCurrent(context))
            throw std::runtime_error("The sound device refused a context");
        alGenSources(1, &source);
        // Relative to the listener and at the default position of zero, the source loses no volume
        // to distance.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        if (alIsExtensionPresent("AL_SOFT_direct_channels"))
            alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        // OpenAL keeps the first error until it is read, so this one check covers the calls above.
        if (alGetError() != AL_NO_ERROR)
            throw std::runtime_error("The sound device refused a source");
    }
};

std::shared_ptr<SoundOutput> SoundOutput::Open(const std::string& deviceName)
{
    // The sound library's own complaints would stand beside our one warning; a user who wants them sets this.
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    try {
        if (!device->device)
            throw std::runtime_error("none could be opened");
        // Pairs of a name and a value, ended by 0. The rate is a request: OpenAL resamples if the
        // device runs at another.
        const ALCint attributes[] = {ALC_FREQUENCY, MixRate, 0};
        device->MakeContext(attributes);
    } catch (const std::exception& failure) {
        Engine::Log::Warning("No sound device ({}): the game plays silent", failure.what());
        return nullptr;
    }
    return std::shared_ptr<SoundOutput>(new SoundOutput(std::move(device)));
}

// Unlike Open, this throws on failure instead of returning null.
std::shared_ptr<SoundOutput> SoundOutput::OpenLoopback()
{
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        throw std::runtime_error("The sound library cannot render into memory");
    // Functions of an extension are looked up by name at run time, and each may come back null.
    const auto open =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    const auto supports = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));

    auto device = std::make_unique<Device>();
    device->isLoopback = true;
    device->render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    device->device = open ? open(nullptr) : nullptr;
    // The order matters: `supports` is called only once it and the device are known not to be
    // null.
    if (!device->device || !supports || !device->render ||
        !supports(device->device, MixRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT))
        throw std::runtime_error("The sound library cannot render the mix's format into memory");
    // A loopback device has no hardware to take a format from, so channels and sample type are
    // named too. They must match the float stereo that Submit makes room for.
    const ALCint attributes[] = {
        ALC_FREQUENCY, MixRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
    device->MakeContext(attributes);
    return std::shared_ptr<SoundOutput>(new SoundOutput(std::move(device)));
}

void SoundOutput::Start(const std::string& deviceName)
{
    if (auto output = Open(deviceName))
        Engine::ProvideGlobal<Engine::IAudioOutput>(std::move(output));
}

SoundOutput::SoundOutput(std::unique_ptr<Device> device) : _device(std::move(device))
{}

SoundOutput::~SoundOutput() = default;

// Needs this output's context to be current, which Submit sees to.
void SoundOutput::Reclaim()
{
    ALint processed = 0;
    alGetSourcei(_device->source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_device->source, 1, &buffer);
        _device->spare.push_back(buffer);
        // Buffers leave the queue oldest first, so dropping the front entry keeps the list in step
        // with it.
        _device->queuedFrames.erase(_device->queuedFrames.begin());
    }
}

void SoundOutput::Submit(std::span<const float> samples)
{
    Device& device = *_device;
    if (alcGetCurrentContext() != device.context)
        alcMakeContextCurrent(device.context);
    // Done before the queue is measured, so that played buffers do not count as waiting.
    Reclaim();

    ALint state = AL_STOPPED;
    alGetSourcei(device.source, AL_SOURCE_STATE, &state);
    // True before the first sound and again when the queue has run out, since a source then stops
    // by itself.
    const bool isStarving = state != AL_PLAYING;
    auto queue = [&](std::span<const float> part) {
        const ALuint buffer = device.SpareBuffer();
        const std::vector<std::int16_t> pcm = ToPcm16(part);
        alBufferData(buffer, AL_FORMAT_STEREO16, pcm.data(), ALsizei(pcm.size() * sizeof(std::int16_t)), MixRate);
        alSourceQueueBuffers(device.source, 1, &buffer);
        device.queuedFrames.push_back(ALint(part.size() / MixChannels));
    };

    const auto frames = ALint(samples.size() / MixChannels);
    if (device.isLoopback) {
        queue(samples);
        if (isStarving)
            alSourcePlay(device.source);
        // Rendering pulls just as many frames as were queued, so this path needs neither silence
        // ahead nor a limit. The new samples go after those not yet taken.
        const std::size_t start = _rendered.size();
        _rendered.resize(start + samples.size());
        device.render(device.device, _rendered.data() + start, frames);
        Reclaim();
        return;
    }

    // Whole buffers are added up, so the one now playing counts in full even if half of it has
    // been heard.
    ALint waiting = 0;
    for (ALint queued : device.queuedFrames)
        waiting += queued;
    // The samples are dropped whole, not cut to fit. The limit is a fifth of a second: with 190 ms
    // waiting, 20 ms more would make 210 ms and is left out.
    if (waiting + frames > MostQueuedFrames)
        return;
    // The silence is queued first and so plays first: a 16 ms frame then has 50 ms ahead of it,
    // and the queue holds 66 ms.
    if (isStarving) {
        const std::vector<float> lead(std::size_t(LeadFrames) * MixChannels, 0.f);
        queue(lead);
    }
    queue(samples);
    // Started only after queueing, because a source played with an empty queue stops at once.
    if (isStarving)
        alSourcePlay(device.source);
}

// Leaves `_rendered` empty, so each sample is handed out once. Without loopback nothing is
// gathered and the result is empty.
std::vector<float> SoundOutput::TakeRendered()
{
    return std::exchange(_rendered, {});
}

} // namespace Host
