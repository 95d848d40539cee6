/*
 * Turns the JSON descriptions of sounds and tracks into clips and hangs one component for each
 * under a parent object. Notes are parsed into voices, the voices are rendered to samples in the
 * background, and the clip is built on the pending result. Two caches keep this cheap: samples are
 * kept by description for the whole process, clips by name in the bank. A description that cannot
 * be parsed is logged and left out, but a failure to read the data file, its rate or its peak
 * reaches the caller.
 */
#include "content/audio/GameAudio.h"

#include "content/audio/Synth.h"
#include "interface/music/MusicComponent.h"
#include "interface/sound/SoundComponent.h"
#include "platform/Audio.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/runtime/Global.h"
#include "platform/scene/Template.h"

#include <fmt/format.h>

#include <cmath>
#include <future>
#include <map>
#include <stdexcept>

namespace Orvane::Content {

namespace {

/// Clips are made once for the life of the engine, however often their scene loads.
struct ClipBank {
    // Null until GameMixer is first called.
    std::shared_ptr<Engine::AudioMixer> mixer;
    // Keyed by "Sound." or "Music." plus the name, so a sound and a track may share a name.
    std::map<std::string, std::shared_ptr<Engine::AudioClip>, std::less<>> clips;
};

ClipBank& Bank()
{
    return Engine::Global<ClipBank>();
}

// A number is taken as the frequency itself; otherwise the value must be a string, which
// Synth::Frequency reads.
float Pitch(const Engine::Json& pitch)
{
    return pitch.is_number() ? pitch.get<float>() : Synth::Frequency(pitch.get<std::string>());
}

/// Each note is [pitch, seconds] or [pitch, pitch at the end, seconds]; a pitch is a note name or a frequency.
std::vector<Synth::Note> SoundNotes(const Engine::Json& notes)
{
    std::vector<Synth::Note> parsed;
    for (const Engine::Json& note : notes) {
        const float from = Pitch(note.at(0));
        const bool glides = note.size() == 3;
        // The length is the last element: ["C4", 0.5] holds one pitch for half a second, while
        // ["C4", "G4", 0.5] has three elements and glides from the first to the second.
        parsed.push_back({from, glides ? Pitch(note.at(1)) : from, note.at(glides ? 2 : 1).get<float>()});
    }
    return parsed;
}

/// "C4/0.5 -/1 D3>A1/1": note names, rests or glides from one note to another, each with its length in beats.
std::vector<Synth::Note> TrackNotes(std::string_view notes, float secondsPerBeat)
{
    std::vector<Synth::Note> parsed;
    std::size_t at = 0;
    while (at < notes.size()) {
        // The last token has no space after it, so the search result is cut to the size. In
        // "C4/0.5 -/1" the tokens end at 6 and 10, and the next start, 11, ends the loop.
        const std::size_t end = std::min(notes.find(' ', at), notes.size());
        const std::string_view token = notes.substr(at, end - at);
        at = end + 1;
        // Two spaces in a row give an empty token, which is no error.
        if (token.empty())
            continue;
        const std::size_t slash = token.find('/');
        if (slash == std::string_view::npos)
            throw std::invalid_argument("A note without its length: " + std::string(token));
        const std::string_view pitch = token.substr(0, slash);
        // Without a '>' this is the whole length of the pitch, so the first part is the full name
        // and the note ends on the pitch it began with.
        const std::size_t arrow = std::min(pitch.find('>'), pitch.size());
        const float hz = Synth::Frequency(pitch.substr(0, arrow));
        const float hzEnd = arrow < pitch.size() ? Synth::Frequency(pitch.substr(arrow + 1)) : hz;
        // At 0.5 seconds a beat, "C4/0.5" lasts 0.25 seconds. A length that does not begin with a
        // number makes std::stof throw, and the track is left out.
        parsed.push_back({hz, hzEnd, std::stof(std::string(token.substr(slash + 1))) * secondsPerBeat});
    }
    return parsed;
}

// The reader is a parameter because the two files write notes differently: sounds use arrays with
// lengths in seconds, tracks one string with lengths in beats.
template <class ReadNotes>
std::vector<Synth::Voice> Voices(const Engine::Json& voices, ReadNotes readNotes)
{
    std::vector<Synth::Voice> parsed;
    for (const Engine::Json& voice : voices) {
        Synth::Voice made;
        made.wave = Synth::ParseWave(voice.value("wave", "sine"));
        made.volume = voice.value("volume", 1.f);
        // Where the fallback is the field itself, an absent key keeps the default that
        // Synth::Voice gives it.
        made.attack = voice.value("attack", made.attack);
        made.decay = voice.value("decay", 0.f);
        made.release = voice.value("release", made.release);
        made.fmRatio = voice.value("fmRatio", made.fmRatio);
        made.fmIndex = voice.value("fmIndex", 0.f);
        made.fmDecay = voice.value("fmDecay", 0.f);
        made.detune = voice.value("detune", 0.f);
        made.filter = Synth::ParseFilter(voice.value("filter", "band"));
        made.q = voice.value("q", made.q);
        // Notes are the one required key: without them at() throws, and the whole sound or track
        // is skipped, not just this voice.
        made.notes = readNotes(voice.at("notes"));
        parsed.push_back(std::move(made));
    }
    return parsed;
}

/// Rendering takes a while, and one description always renders the same samples: each is rendered once in the
/// process, however often the engine starts in it, and on a worker thread of its own, so that nothing waits for it
/// until the clip first plays (where no thread can be had, it is rendered then).
std::shared_future<std::vector<float>> Rendered(const Engine::Json& description, std::vector<Synth::Voice> voices,
                                                int rate, float peak)
{
    // No lock guards the map, so calls must not overlap. At exit, destroying it waits for renders
    // still running on a worker, as futures from std::async do.
    static std::map<std::string, std::shared_future<std::vector<float>>, std::less<>> rendered;
    // Holds everything that shapes the samples but not the name, so two names with one description
    // share a render, and a change of rate or peak makes a new one.
    const std::string key = fmt::format("{}@{}/{}", description.dump(), rate, peak);
    auto found = rendered.find(key);
    if (found == rendered.end()) {
        auto render = [voices = std::move(voices), rate, peak] { return Synth::Render(voices, rate, peak); };
        // An exception during rendering is not thrown here; the future keeps it until the samples
        // are asked for.
        found = rendered.emplace(key, std::async(std::launch::async | std::launch::deferred, std::move(render)).share())
                    .first;
    }
    return found->second;
}

// The name alone decides: once a clip is in the bank, a later call with that name gets it back and
// its description and voices are ignored.
std::shared_ptr<Engine::AudioClip> Clip(const std::string& name, const Engine::Json& description,
                                        std::vector<Synth::Voice> voices, int rate, float peak)
{
    auto& clips = Bank().clips;
    if (const auto found = clips.find(name); found != clips.end())
        return found->second;
    // The right side is evaluated before clips[name], so a failure in it leaves no null clip
    // behind under the name.
    return clips[name] = Engine::AudioClip::Create(name, Rendered(description, std::move(voices), rate, peak), 1, rate);
}

std::shared_ptr<Engine::AudioClip> TrackClip(const std::string& name, const Engine::Json& track, int rate, float peak)
{
    const float tempo = track.at("tempo");
    // Written as a negation so that NaN fails too, every comparison with it being false. Zero
    // would make a beat endless, and infinity would make it last no time.
    if (!(tempo > 0 && std::isfinite(tempo)))
        throw std::invalid_argument("its tempo is not a number of beats a minute");
    // A tempo of 120 gives 0.5 seconds a beat.
    const float secondsPerBeat = 60 / tempo;
    const auto notes = [secondsPerBeat](const Engine::Json& json) {
        return TrackNotes(json.get<std::string>(), secondsPerBeat);
    };
    std::vector<Synth::Voice> voices = Voices(track.at("voices"), notes);
    // A loop whose parts end apart would leave a gap, or cut a part off, at every seam.
    for (const Synth::Voice& voice : voices) {
        // Half a sample of slack accepts rounding in the summed lengths, yet a part longer by a
        // whole sample is refused. Without voices the loop does not run, so front() is not called
        // on an empty list.
        if (std::abs(Synth::Length(voice) - Synth::Length(voices.front())) > 0.5f / float(rate))
            throw std::invalid_argument("its parts differ in length");
    }
    return Clip("Music." + name, track, std::move(voices), rate, peak);
}

} // namespace

/// How far the music steps back while a level's result is heard.
constexpr float ResultMusicDecibels = -12;

// Builds the mixer on the first call and returns the same one from the bank afterwards, so the
// groups and the snapshot are added once.
Engine::AudioMixer& GameMixer()
{
    ClipBank& bank = Bank();
    if (!bank.mixer) {
        bank.mixer = Engine::AudioMixer::Create("VyraMixer");
        bank.mixer->AddGroup("Sounds");
        const Engine::AudioMixerGroup& music = bank.mixer->AddGroup("Music");
        // -12 decibels is about a quarter of the amplitude, as 10^(-12/20) is 0.25. Only the music
        // group is given a volume in this snapshot.
        bank.mixer->AddSnapshot(std::string(ResultSnapshot)).SetVolume(music, ResultMusicDecibels);
    }
    return *bank.mixer;
}

void AddSounds(Engine::GameObject& parent)
{
    const Engine::Json data = Engine::ReadDataFile("audio/sounds.json");
    const int rate = data.at("rate");
    const float peak = data.at("peak");
    for (const auto& [name, sound] : data.at("sounds").items()) {
        std::shared_ptr<Engine::AudioClip> clip;
        try {
            // The voices are parsed on every call, even when the clip is already in the bank; only
            // the rendering is spared.
            clip = Clip("Sound." + name, sound, Voices(sound.at("voices"), SoundNotes), rate, peak);
        } catch (const std::exception& error) {
            // One bad entry must not keep the rest of the scene from being built.
            Engine::Log::Error("The sound {} is left out: {}.", name, error.what());
            // Skips the object as well, so no component carries this name.
            continue;
        }
        const float volume = sound.value("volume", 0.75f);
        // The builder captures the loop's locals by reference, which holds because the template is
        // a temporary, instantiated within this same statement.
        Engine::Template<SoundSystem::SoundComponent>(name,
                                                      [&](Engine::GameObject& object) -> SoundSystem::SoundComponent& {
                                                          auto& component =
                                                              object.AddComponent<SoundSystem::SoundComponent>();
                                                          component.soundName = name;
                                                          component.volume = volume;
                                                          component.clips = {clip};
                                                          return component;
                                                      })
            .Instantiate(parent.GetTransform());
    }
}

// Works as AddSounds does, but the clip also depends on the tempo and on parts of equal length,
// and `persist` comes from the caller and applies to every track alike.
void AddMusic(Engine::GameObject& parent, bool persist)
{
    const Engine::Json data = Engine::ReadDataFile("audio/music.json");
    const int rate = data.at("rate");
    const float peak = data.at("peak");
    for (const auto& [name, track] : data.at("tracks").items()) {
        std::shared_ptr<Engine::AudioClip> clip;
        try {
            clip = TrackClip(name, track, rate, peak);
        } catch (const std::exception& error) {
            Engine::Log::Error("The track {} is left out: {}.", name, error.what());
            continue;
        }
        const float volume = track.value("volume", 0.75f);
        // A track loops unless its entry says otherwise.
        const bool loop = track.value("loop", true);
        Engine::Template<MusicSystem::MusicComponent>(name,
                                                      [&](Engine::GameObject& object) -> MusicSystem::MusicComponent& {
                                                          auto& component =
                                                              object.AddComponent<MusicSystem::MusicComponent>();
                                                          component.musicName = name;
                                                          component.volume = volume;
                                                          component.loop = loop;
                                                          component.persist = persist;
                                                          component.clips = {clip};
                                                          return component;
                                                      })
            .Instantiate(parent.GetTransform());
    }
}

} // namespace Orvane::Content
