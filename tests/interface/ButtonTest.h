#pragma once

#include "AudioTest.h"
#include "interface/sound/SoundType.h"
#include "platform/Haptics.h"
#include "platform/Input.h"
#include "platform/Ui.h"

#include <string>
#include <vector>

namespace Testing {

using namespace Engine::Ui;

/// Keeps the kind of every pulse that reaches the device.
class RecordedHaptics final : public IHaptics {
public:
    void Pulse(HapticKind kind) override { pulses.push_back(kind); }
    void Stop() override {}

    std::vector<HapticKind> pulses;
};

/// A portrait screen with an overlay canvas, a sound for every standard name, and haptics that keep their pulses.
class ButtonTest : public AudioTest {
protected:
    ButtonTest() { settings.device.screenSize = {540, 960}; }

    void SetUp() override
    {
        AudioTest::SetUp();
        auto device = std::make_shared<RecordedHaptics>();
        haptics = device.get();
        ProvideGlobal<IHaptics>(std::move(device));
        for (const auto& constant : Orvane::SoundSystem::SoundType::All)
            NewSound(std::string(constant.value));
        GameObject& object = NewObject("Canvas");
        object.AddComponent<CanvasScaler>();
        canvas = &object.AddComponent<Canvas>();
        canvas->Fit();
    }

    /// A button of 200 by 100 at the centre of the screen.
    template <class T>
    T& NewButton(std::string name = "Button")
    {
        GameObject& object = canvas->GetGameObject().CreateChild(std::move(name));
        object.AddComponent<RectTransform>().SetSizeDelta({200, 100});
        object.AddComponent<Image>();
        return object.AddComponent<T>();
    }

    static void Tap(Vector2 at = {270, 480})
    {
        Input::PressFinger(0, at);
        Runtime::Current().Frame(1.0 / 60);
        Input::ReleaseFinger(0, at);
        Runtime::Current().Frame(1.0 / 60);
    }

    /// The effects that sound now, in the order of their names; each is stopped, so the next look starts afresh.
    std::vector<std::string> Heard()
    {
        std::vector<std::string> heard;
        for (const Ref<SoundComponent>& sound : sounds->SoundList()) {
            if (sound->GetAudioSource().IsPlaying()) {
                heard.push_back(sound->SoundName());
                sound->Stop();
            }
        }
        return heard;
    }

    std::vector<HapticKind> Pulses() { return std::exchange(haptics->pulses, {}); }

    RecordedHaptics* haptics = nullptr;
    Canvas* canvas = nullptr;
};

using Names = std::vector<std::string>;
using Kinds = std::vector<HapticKind>;

} // namespace Testing
