#include "content/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <stdexcept>
#include <string>

namespace Orvane::Content::Synth {

namespace {

constexpr double Tau = 2 * std::numbers::pi;

/// The sine of a turn of `cycles`, to within 1e-7: the library's sine, called for every sample of every voice, was
/// most of the time that the music took to make.
double SineOfCycles(double cycles)
{
    double t = cycles - std::round(cycles);
    // Into a quarter of a turn on either side of 0, where the series converges fast.
    if (t > 0.25)
        t = 0.5 - t;
    else if (t < -0.25)
        t = -0.5 - t;
    const double a = Tau * t;
    const double a2 = a * a;
    return a *
           (1 + a2 * (-1.0 / 6 + a2 * (1.0 / 120 + a2 * (-1.0 / 5040 + a2 * (1.0 / 362880 + a2 * (-1.0 / 39916800))))));
}

float Oscillator(Wave wave, double phase)
{
    const double cycle = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine: return float(SineOfCycles(cycle));
    case Wave::Triangle: return float(cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle);
    case Wave::Square: return cycle < 0.5 ? 0.6f : -0.6f;
    case Wave::Saw: return float(0.8 * (2 * cycle - 1));
    case Wave::Noise: break;
    }
    return 0;
}

/// The same noise on every run: a small generator of its own.
float WhiteNoise(std::uint32_t& state)
{
    state = state * 1664525u + 1013904223u;
    return float(state >> 8) / float(1u << 23) - 1;
}

/// A two-pole filter that stays stable at any cutoff, and whose band has a peak of 1.
class NoiseFilter {
public:
    NoiseFilter(const Voice& voice, int rate)
        : _k(1 / std::max(0.1f, voice.q)), _rate(rate), _isBand(voice.filter == Filter::Band)
    {}

    void Tune(float hz)
    {
        const double g = std::tan(std::numbers::pi * std::min(double(hz), 0.45 * _rate) / _rate);
        _a1 = 1 / (1 + g * (g + _k));
        _a2 = g * _a1;
        _a3 = g * _a2;
    }

    float Next(float input)
    {
        const double v3 = input - _low;
        const double band = _a1 * _band + _a2 * v3;
        const double low = _low + _a2 * _band + _a3 * v3;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        return _isBand ? float(band * _k) : float(low);
    }

private:
    double _k;
    int _rate;
    bool _isBand;
    double _a1 = 0;
    double _a2 = 0;
    double _a3 = 0;
    double _band = 0;
    double _low = 0;
};

/// Musical glides: each equal part of the note moves the pitch by an equal interval.
float PitchAt(const Note& note, float progress)
{
    if (note.hz <= 0 || note.hzEnd <= 0 || note.hz == note.hzEnd)
        return note.hz;
    return note.hz * std::pow(note.hzEnd / note.hz, progress);
}

/// Below this a dying note is silence, and the rest of it is left out.
constexpr float Inaudible = 1e-4f;

/// Frames between new cutoffs of a filter whose pitch glides.
constexpr std::size_t FilterStride = 16;

void RenderNote(const Voice& voice, const Note& note, int rate, std::uint32_t& noise, std::span<float> out)
{
    const double detuned = std::pow(2.0, double(voice.detune) / 1200);
    const bool glides = note.hzEnd != note.hz;
    std::size_t frames = out.size();
    if (voice.decay > 0 && voice.volume > Inaudible)
        frames = std::min(frames, std::size_t(std::log(voice.volume / Inaudible) / voice.decay * float(rate)) + 1);
    // The dying parts of the envelope, by a step each frame rather than a power each.
    const double decayStep = std::exp(-double(voice.decay) / rate);
    const double depthStep = std::exp(-double(voice.fmDecay) / rate);
    double decay = 1;
    double depth = voice.fmIndex;
    double phase = 0;
    double second = 0;
    double modulator = 0;
    NoiseFilter filter(voice, rate);
    float hz = note.hz;
    filter.Tune(hz);
    for (std::size_t i = 0; i < frames; ++i) {
        if (glides) {
            hz = PitchAt(note, out.size() > 1 ? float(i) / float(out.size() - 1) : 0);
            if (i % FilterStride == 0)
                filter.Tune(hz);
        }
        float sample;
        if (voice.wave == Wave::Noise) {
            sample = filter.Next(WhiteNoise(noise));
        } else if (voice.fmIndex > 0) {
            sample = float(SineOfCycles(phase + depth * SineOfCycles(modulator) / Tau));
            modulator += double(hz) * voice.fmRatio / rate;
            depth *= depthStep;
        } else {
            sample = Oscillator(voice.wave, phase);
        }
        if (voice.detune != 0 && voice.wave != Wave::Noise) {
            sample = 0.5f * (sample + Oscillator(voice.wave, second));
            second += double(hz) * detuned / rate;
        }
        const float t = float(i) / float(rate);
        float gain = voice.volume * float(decay);
        if (voice.attack > 0 && t < voice.attack)
            gain *= t / voice.attack;
        if (voice.release > 0)
            gain *= std::clamp((note.seconds - t) / voice.release, 0.f, 1.f);
        out[i] += gain * sample;
        phase += double(hz) / rate;
        decay *= decayStep;
    }
}

std::size_t FramesOf(float seconds, int rate)
{
    return std::size_t(std::lround(std::max(0.f, seconds) * float(rate)));
}

void RenderVoice(const Voice& voice, int rate, std::vector<float>& mix)
{
    // Notes start at whole frames counted from the start of the voice, so long tunes do not drift from the beat.
    double start = 0;
    std::uint32_t noise = 22222;
    for (const Note& note : voice.notes) {
        const std::size_t at = FramesOf(float(start), rate);
        start += note.seconds;
        const std::size_t end = FramesOf(float(start), rate);
        if (mix.size() < end)
            mix.resize(end, 0);
        if (note.hz > 0 && end > at)
            RenderNote(voice, note, rate, noise, std::span(mix).subspan(at, end - at));
    }
}

} // namespace

std::vector<float> Render(const std::vector<Voice>& voices, int rate, float peak)
{
    std::vector<float> mix;
    for (const Voice& voice : voices)
        RenderVoice(voice, rate, mix);
    float loudest = 0;
    for (float sample : mix)
        loudest = std::max(loudest, std::abs(sample));
    if (loudest > peak) {
        for (float& sample : mix)
            sample *= peak / loudest;
    }
    return mix;
}

float Length(const Voice& voice)
{
    double seconds = 0;
    for (const Note& note : voice.notes)
        seconds += note.seconds;
    return float(seconds);
}

float Frequency(std::string_view name)
{
    if (name == "-")
        return 0;
    static constexpr std::string_view Letters = "C D EF G A B";
    const std::size_t letter = name.empty() ? std::string_view::npos : Letters.find(name.front());
    if (letter == std::string_view::npos || name.front() == ' ')
        throw std::invalid_argument("Not a note: " + std::string(name));
    int semitone = int(letter);
    std::size_t next = 1;
    if (next < name.size() && (name[next] == '#' || name[next] == 'b'))
        semitone += name[next++] == '#' ? 1 : -1;
    if (next + 1 != name.size() || name[next] < '0' || name[next] > '8')
        throw std::invalid_argument("Not a note: " + std::string(name));
    const int octave = name[next] - '0';
    const int fromA4 = semitone - 9 + (octave - 4) * 12;
    return 440.f * std::pow(2.f, float(fromA4) / 12);
}

Wave ParseWave(std::string_view name)
{
    if (name == "sine")
        return Wave::Sine;
    if (name == "triangle")
        return Wave::Triangle;
    if (name == "square")
        return Wave::Square;
    if (name == "saw")
        return Wave::Saw;
    if (name == "noise")
        return Wave::Noise;
    throw std::invalid_argument("Not a wave: " + std::string(name));
}

Filter ParseFilter(std::string_view name)
{
    if (name == "band")
        return Filter::Band;
    if (name == "low")
        return Filter::Low;
    throw std::invalid_argument("Not a filter: " + std::string(name));
}

} // namespace Orvane::Content::Synth
