#include "content/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Orvane::Content::Synth {

namespace {

/// Seconds over which the end of each note fades, so that the next one starts from silence.
constexpr float Release = 0.012f;

float Sample(Wave wave, double phase, std::uint32_t& noise)
{
    const double cycle = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine: return float(std::sin(2 * std::numbers::pi * cycle));
    case Wave::Triangle: return float(cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle);
    case Wave::Square: return cycle < 0.5 ? 0.6f : -0.6f;
    case Wave::Noise:
        // The same noise on every run: a small generator of its own.
        noise = noise * 1664525u + 1013904223u;
        return float(noise >> 8) / float(1u << 23) - 1;
    }
    return 0;
}

void RenderVoice(const Voice& voice, int rate, std::vector<float>& mix)
{
    std::size_t at = 0;
    std::uint32_t noise = 22222;
    for (const Note& note : voice.notes) {
        const auto frames = std::size_t(std::max(0.f, note.seconds) * float(rate));
        if (mix.size() < at + frames)
            mix.resize(at + frames, 0);
        double phase = 0;
        for (std::size_t i = 0; note.hz > 0 && i < frames; ++i) {
            const float t = float(i) / float(rate);
            const float left = note.seconds - t;
            float gain = voice.volume * std::min(1.f, voice.attack > 0 ? t / voice.attack : 1.f);
            gain *= std::min(1.f, left / Release);
            if (voice.decay > 0)
                gain *= std::exp(-voice.decay * t);
            const float progress = frames > 1 ? float(i) / float(frames - 1) : 0;
            const float hz = note.hz + (note.hzEnd - note.hz) * progress;
            mix[at + i] += gain * Sample(voice.wave, phase, noise);
            phase += double(hz) / rate;
        }
        at += frames;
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
    if (name == "noise")
        return Wave::Noise;
    throw std::invalid_argument("Not a wave: " + std::string(name));
}

} // namespace Orvane::Content::Synth
