#pragma once

/// Sounds made by code: voices of plain waves that play notes one after another, all voices at once, shaped so that
/// each note starts and ends without a click.

#include <string_view>
#include <vector>

namespace Orvane::Content::Synth {

enum class Wave { Sine, Triangle, Square, Noise };

/// A pitch that glides from `hz` to `hzEnd` over the note; 0 Hz is a rest. Noise sounds at any pitch above 0.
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
    std::vector<Note> notes;
};

/// Mono samples of every voice mixed, as long as the longest, at `rate`. The loudest sample is at most `peak`.
std::vector<float> Render(const std::vector<Voice>& voices, int rate, float peak);

/// "A4" is 440 Hz, "C#5", "Eb3" and the like; "-" is a rest, 0 Hz. Throws `std::invalid_argument` for anything else.
float Frequency(std::string_view name);

Wave ParseWave(std::string_view name);

} // namespace Orvane::Content::Synth
