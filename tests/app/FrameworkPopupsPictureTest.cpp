/*
 * Draws the framework's update popup and installation-id popup over the running game in a hidden
 * 540 by 960 window and checks the pixels read back. SetUp makes the GL context, then starts the
 * application, then makes the renderer, and TearDown undoes these steps in reverse. Each test runs
 * the game until it is ready, brings up its popup and passes the picture from Draw to ExpectPopup,
 * so both popups are held to the same card and button positions.
 */
#include "content/ApplicationTest.h"
#include "framework/VyraFramework.h"
#include "framework/VyraFrameworkHandler.h"
#include "framework/popup/PopupInstanceId.h"
#include "framework/popup/UpdatePopup.h"
#include "host/GlContext.h"
#include "host/ServiceClients.h"
#include "host/render/GlRenderer.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/ui/Text.h"

#include <filesystem>
#include <thread>

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Orvane::Framework::VyraFramework;
using Orvane::Framework::Main::Scripts::Popup::PopupInstanceId;
using Orvane::Framework::Main::Scripts::Popup::UpdatePopup;

/// The framework's popups over the running game, drawn off screen as the player sees them. With VYRA_TEST_PICTURES
/// set, the pictures are kept there.
class FrameworkPopupsPicture : public ApplicationTest {
protected:
    void Configure(Runtime& runtime) override
    {
        ApplicationTest::Configure(runtime);
        ::Host::ProvideServiceClients({});
    }

    void SetUp() override
    {
        context = std::make_unique<::Host::GlContext>(
            ::Host::ContextOptions{.title = "Tests", .size = {540, 960}, .isVisible = false});
        ApplicationTest::SetUp();
        renderer = std::make_unique<::Host::GlRenderer>();
    }

    void TearDown() override
    {
        // GL objects can only be deleted while their context lives, so the renderer goes first and
        // the context last.
        renderer.reset();
        ApplicationTest::TearDown();
        context.reset();
    }

    ::Host::Image Draw(const std::string& name)
    {
        renderer->Render();
        ::Host::Image image = renderer->ReadPixels();
        if (const char* folder = std::getenv("VYRA_TEST_PICTURES"))
            ::Host::SavePng(image, (std::filesystem::path(folder) / (name + ".png")).string());
        return image;
    }

    /// The white card in the middle of the screen, with the green button on it.
    static void ExpectPopup(const ::Host::Image& image)
    {
        // Channels run from 0 to 255, and the bounds leave room for blending instead of asking for
        // exact colours.
        const Color32 card = image.AtScreen(100, 480);
        EXPECT_GT(card.r, 240);
        EXPECT_GT(card.g, 240);
        EXPECT_GT(card.b, 240);
        const Color32 button = image.AtScreen(160, 320);
        EXPECT_GT(button.g, 160);
        EXPECT_LT(button.r, 120);
        EXPECT_LT(button.b, 140);
    }

    // The sum runs from 0 to 765, so it is taken in int; a single channel's byte would overflow.
    static int Brightness(Color32 color) { return int(color.r) + color.g + color.b; }

    std::unique_ptr<::Host::GlContext> context;
    std::unique_ptr<::Host::GlRenderer> renderer;
};

TEST_F(FrameworkPopupsPicture, TheUpdatePopupCoversTheGame)
{
    // Written before Restart, so that the next start finds the newer version in the data folder.
    Files::WriteAtomically(DataFile("remote-config.json"), R"({"latestAppVersion": "1.10"})");
    Restart();
    ASSERT_TRUE(RunUntilReady());
    Advance(1);
    ASSERT_EQ(FindComponents<UpdatePopup>().size(), 1u);
    ExpectPopup(Draw("update-popup"));
}

TEST_F(FrameworkPopupsPicture, TheInstallationIdPopupShowsTheToken)
{
    ASSERT_TRUE(RunUntilReady());
    Advance(1);
    // A corner pixel outside the card, measured before the popup opens as the baseline for the
    // dimming check.
    const int before = Brightness(Draw("before-popup").AtScreen(10, 10));
    VyraFramework::ShowInstanceIdPopup();
    const auto end = std::chrono::steady_clock::now() + 20s;
    // The token arrives in real time, so each round sleeps before running a frame. After 20
    // seconds the loop gives up, and the checks below decide the result.
    while (!log.Has("The installation token has arrived") && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(1ms);
        Frames();
    }
    Advance(1);
    const Ref<PopupInstanceId> popup = FindComponent<PopupInstanceId>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->contentText->GetText(), Files::Read(DataFile("installation-token")));
    const ::Host::Image image = Draw("installation-id-popup");
    ExpectPopup(image);
    EXPECT_LT(Brightness(image.AtScreen(10, 10)), before) << "the game behind is dimmed";
}

} // namespace
} // namespace Testing
