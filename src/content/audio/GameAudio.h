#pragma once

/// The game's sound effects and music: one object for each sound and each track of data/audio, made by the
/// synthesiser, and the mixer whose groups they play into.

#include <string_view>

namespace Engine {
class AudioMixer;
class GameObject;
} // namespace Engine

namespace Orvane::Content {

/// The snapshot in which the music steps back, so that a level's result stands out.
inline constexpr std::string_view ResultSnapshot = "Result";

/// With the groups "Sounds" and "Music", and the default snapshot and the result's; it lives as long as the engine.
Engine::AudioMixer& GameMixer();

/// A child of `parent` for every sound, named after it; the sound service must exist by then.
void AddSounds(Engine::GameObject& parent);
/// The same for every track; persistent tracks survive scene loads.
void AddMusic(Engine::GameObject& parent, bool persist);

} // namespace Orvane::Content
