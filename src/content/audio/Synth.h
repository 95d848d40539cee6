#pragma once

/// Sounds made by code: voices that play notes one after another, all voices at once, each note shaped by its
/// envelope so that it starts and ends without a click. A voice is a plain wave, a wave bent by frequency
/// modulation, or noise through a filter that follows the note's pitch.

#include <string_view>
#include <vector>

namespace Orvane::Content::Synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// How noise is shaped: a band around the note's pitch, or everything below it.
enum class Filter { Band, Low };

/// A pitch that glides from `hz` to `hzEnd` over the note, evenly in musical steps; 0 Hz is a rest.
struct Note {
    float hz = 0;
    float hzEnd = 0;
    float seconds = 0;
};

struct Voice {
    Wave wave = Wave::Sine;
    float volume = 1;
    /// Seconds to full loudness at the start of each note.
    float attack = 0.005f;
    /// How fast each note dies away: its loudness is multiplied by e every 1/decay seconds; 0 holds it.
    float decay = 0;
    /// Seconds over which the end of each note fades to silence.
    float release = 0.012f;
    /// Frequency modulation, for a sine: a modulator at `fmRatio` times the pitch, `fmIndex` deep at the start of
    /// the note, the depth dying away by `fmDecay` as the loudness does by `decay`. 0 deep is a plain wave.
    float fmRatio = 1;
    float fmIndex = 0;
    float fmDecay = 0;
    /// A second oscillator this many cents above the first, for width; 0 has none.
    float detune = 0;
    /// For noise: the filter and how narrow its band is.
    Filter filter = Filter::Band;
    float q = 1;
    std::vector<Note> notes;
};

/// Mono samples of every voice mixed, as long as the longest, at `rate`. The loudest sample is at most `peak`.
std::vector<float> Render(const std::vector<Voice>& voices, int rate, float peak);

/// Seconds that the voice's notes last, together.
float Length(const Voice& voice);

/// "A4" is 440 Hz, "C#5", "Eb3" and the like; "-" is a rest, 0 Hz. Throws `std::invalid_argument` for anything else.
float Frequency(std::string_view name);

Wave ParseWave(std::string_view name);
Filter ParseFilter(std::string_view name);

} // namespace Orvane::Content::Synth
