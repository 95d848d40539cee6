/*
 * Plays haptic pulses as SDL rumbles. Open hands out an object only once a device is open and its
 * rumble is ready, so Pulse and Stop use the handle without testing it. Start makes that object
 * the engine's haptics.
 */
#include "host/SdlHaptics.h"

#include "platform/runtime/Global.h"

#include <SDL2/SDL.h>

namespace Host {

namespace {

struct Rumble {
    float strength; ///< From 0 to 1.
    Uint32 milliseconds;
};

/// A selection is a light tick, a warning a firm buzz, a soft impact a short knock between the two.
Rumble RumbleOf(Engine::HapticKind kind)
{
    switch (kind) {
    case Engine::HapticKind::Selection: return {0.3f, 10};
    case Engine::HapticKind::Warning: return {0.8f, 60};
    case Engine::HapticKind::SoftImpact: return {0.5f, 20};
    }
    // A kind without a case above gets no strength for no time.
    return {0, 0};
}

} // namespace

struct SdlHaptics::Device {
    SDL_Haptic* haptic;
};

std::shared_ptr<SdlHaptics> SdlHaptics::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return nullptr;
    SDL_Haptic* haptic = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
    if (haptic && SDL_HapticRumbleInit(haptic) == 0)
        return std::shared_ptr<SdlHaptics>(new SdlHaptics(std::make_unique<Device>(Device{haptic})));
    if (haptic)
        SDL_HapticClose(haptic);
    // SDL counts the starts of a subsystem, so the start above needs one matching quit: here on
    // failure, otherwise in the destructor.
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

void SdlHaptics::Start()
{
    if (auto haptics = Open())
        Engine::ProvideGlobal<Engine::IHaptics>(std::move(haptics));
}

SdlHaptics::SdlHaptics(std::unique_ptr<Device> device) : _device(std::move(device))
{}

SdlHaptics::~SdlHaptics()
{
    // The device closes while its subsystem is still running.
    SDL_HapticClose(_device->haptic);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Pulse(Engine::HapticKind kind)
{
    const Rumble rumble = RumbleOf(kind);
    SDL_HapticRumblePlay(_device->haptic, rumble.strength, rumble.milliseconds);
}

void SdlHaptics::Stop()
{
    SDL_HapticRumbleStop(_device->haptic);
}

} // namespace Host
