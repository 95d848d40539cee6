/*
 * Looks up the registered music service when the component starts; without one, no track is
 * played.
 */
#include "content/audio/MusicCue.h"

#include "core/registry/Vyra.h"
#include "interface/music/MusicService.h"

namespace Orvane::Content {

void MusicCue::Start()
{
    if (const Engine::Ref<MusicSystem::MusicService> music = Vyra::GetService<MusicSystem::MusicService>())
        music->Play(musicName);
}

} // namespace Orvane::Content
