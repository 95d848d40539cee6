#pragma once

/// Sound: clips, the sources that play them, and the mixer whose groups and snapshots set how loud they are.
///
///     source.SetClip(clip);
///     source.SetOutputMixerGroup(mixer->FindGroup("Effects"));
///     source.Play();
///     mixer->FindSnapshot("Paused")->TransitionTo(0.5f);

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTweens.h"
