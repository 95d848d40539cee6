/*
 * Checks that the camera service stacks the interface camera, switches between virtual cameras and
 * drives noise on them. The fixture supplies tagged cameras, two virtual cameras that start
 * disabled and one noise profile. Shakes and punches are observed through the noise component on
 * the virtual camera, whose profile is set while it moves and empty afterwards.
 */
#include "levels/cameras/CameraService.h"

#include "platform/Cameras.h"
#include "platform/Render.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Orvane::CameraSystem::CameraService;

/// A main camera with its brain, an interface camera, two virtual cameras and the service.
class Cameras : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        GameObject& main = NewObject("Main");
        main.SetTag("MainCamera");
        mainCamera = main.AddComponent<Camera>();
        main.AddComponent<CameraBrain>();
        GameObject& ui = NewObject("UI");
        ui.SetTag("UICamera");
        uiCamera = ui.AddComponent<Camera>();
        for (auto* camera : {&first, &second}) {
            *camera = NewObject("Virtual").AddComponent<VirtualCamera>();
            (*camera)->SetEnabled(false);
        }
        noise->position.push_back({{1, 1, 1}, {0.2f, 0.2f, 0.2f}});
        service = NewObject("Cameras").AddComponent<CameraService>();
        service->noiseSettings = noise;
    }

    Ref<Camera> mainCamera;
    Ref<Camera> uiCamera;
    Ref<VirtualCamera> first;
    Ref<VirtualCamera> second;
    Ref<CameraService> service;
    std::shared_ptr<NoiseProfile> noise = std::make_shared<NoiseProfile>();
};

TEST_F(Cameras, StackTheInterfaceCameraOverTheMainCameraOnce)
{
    EXPECT_EQ(mainCamera->stack, std::vector<Ref<Camera>>{uiCamera});
    DestroyImmediate(service->GetGameObject());
    // The main camera outlives the first service and keeps its stack, so a second service must not
    // add the interface camera again.
    NewObject("Again").AddComponent<CameraService>();
    EXPECT_EQ(mainCamera->stack, std::vector<Ref<Camera>>{uiCamera});
}

TEST_F(Cameras, KeepOneVirtualCameraLive)
{
    service->SetActiveCamera(first);
    service->SetActiveCamera(second);
    EXPECT_FALSE(first->IsEnabled());
    service->SetActiveCamera(second);
    EXPECT_TRUE(second->IsEnabled());
    EXPECT_EQ(service->ActiveVirtualCamera(), second);
    // Closing disables the camera but still leaves it as the active one.
    service->CloseActiveCamera();
    EXPECT_FALSE(second->IsEnabled());
    EXPECT_EQ(service->ActiveVirtualCamera(), second);
}

TEST_F(Cameras, FadeAPunchOutAndPutTheNoiseBack)
{
    service->Punch(0.5f, first);
    auto channel = first->GetComponent<CameraNoise>();
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->profile, noise);
    std::vector<float> gains;
    // The punch ends when the profile is cleared, and the limit of 100 keeps a punch that doesn't
    // end from hanging the test. Half a second is 30 frames, plus about one for the frame that
    // clears the profile.
    while (channel->profile && gains.size() < 100) {
        Frames();
        gains.push_back(channel->amplitudeGain);
    }
    EXPECT_NEAR(double(gains.size()), 31, 1);
    // Sorted from back to front means falling. The last gain is skipped because it is already
    // reset to 1.
    EXPECT_TRUE(std::is_sorted(gains.rbegin() + 1, gains.rend()));
    EXPECT_LT(gains.front(), 1);
    EXPECT_FLOAT_EQ(channel->amplitudeGain, 1);
    EXPECT_FLOAT_EQ(channel->frequencyGain, 1);
}

TEST_F(Cameras, ShakeOneCameraAtATime)
{
    service->StartShake(first);
    service->SetShakeSettings(0.5f, std::nullopt);
    EXPECT_FLOAT_EQ(first->GetComponent<CameraNoise>()->amplitudeGain, 0.5f);
    service->StartShake(second);
    EXPECT_FALSE(first->GetComponent<CameraNoise>()->profile);
    EXPECT_EQ(second->GetComponent<CameraNoise>()->profile, noise);

    service->StopShake();
    // Only the second call finds nothing to stop, hence one message. After that the settings have
    // no shaking camera to go to, so they throw.
    service->StopShake();
    EXPECT_EQ(log.Count("There is no active shaking cam"), 1);
    EXPECT_THROW(service->SetShakeSettings(1, 1), std::logic_error);
}

TEST_F(Cameras, ShakeNothingWithoutACamera)
{
    // No camera was made active, so the calls without a camera argument have nothing to fall back
    // on. Each logs once.
    service->StartShake();
    service->Punch(1);
    EXPECT_EQ(log.Count("There is no camera to shake"), 2);
    EXPECT_THROW(service->SetShakeSettings(1, 1), std::logic_error);
}

} // namespace
} // namespace Testing
