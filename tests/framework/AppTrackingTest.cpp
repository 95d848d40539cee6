/*
 * Drives the tracking-consent service from Initialize to its final answer, with the test playing
 * the user and the operating system. Initialize hands back a pending result; the helpers then find
 * the open prompt in the scene, call its callback with a number as text and run a frame. Depending
 * on a setting, a pre-prompt with a terms button comes before the system prompt. Answers are kept
 * in Preferences under two keys, which decide whether a later Initialize has to ask again.
 */
#include "framework/apptracking/AppTrackingService.h"
#include "framework/apptracking/Bridges.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "platform/Preferences.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Orvane;
using namespace Orvane::Framework::AppTracking;
using Data::AppTrackingResult;
using iOS::iOSAppTrackingPopup;
using iOS::iOSNativePopup;

// Keeps the opened pages in order, so that a test can count presses of the terms button; clipboard
// text is dropped because no test here reads it.
struct RecordingDesktop final : IDesktop {
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    void SetClipboard(const std::string& /*text*/) override {}
    std::vector<std::string> opened;
};

class AppTrackingTest : public EngineTest {
protected:
    void Configure(Runtime& runtime) override
    {
        EngineTest::Configure(runtime);
        ProvideGlobal<IDesktop>(desktop);
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        service = std::make_shared<AppTrackingService>();
        // The service shares this settings object, so a test may still change a field after SetUp,
        // as long as it does so before Initialize.
        service->Construct(settings);
    }

    /// Sends the system prompt its answer, as the operating system would, and lets its object go.
    void AnswerSystemPrompt(const std::string& answer)
    {
        const Ref<iOSAppTrackingPopup> prompt = FindComponent<iOSAppTrackingPopup>();
        // A fatal assertion leaves just this helper, not the test that called it, so the test's
        // later checks still run and may fail as well.
        ASSERT_TRUE(prompt) << "no system prompt is open";
        EXPECT_EQ(prompt->GetGameObject().Name(), "iOSAppTrackingPopup");
        prompt->OnAppTrackingCallback(answer);
        // After this frame FindComponent no longer finds the answered prompt, so a second prompt
        // in the same test cannot be mistaken for the first.
        Frames();
    }

    /// The same for the pre-prompt's buttons; gives the pre-prompt's terms text.
    std::string PressPrePrompt(const std::string& buttonIndex)
    {
        const Ref<iOSNativePopup> prompt = FindComponent<iOSNativePopup>();
        if (!prompt) {
            // ASSERT_TRUE needs a function returning void, so this one records the failure and
            // returns an empty text by hand.
            ADD_FAILURE() << "no pre-prompt is open";
            return "";
        }
        // Read before the callback, because the press lets the prompt's object go.
        std::string terms = prompt->Denied();
        prompt->OnNativePopupCallback(buttonIndex);
        Frames();
        return terms;
    }

    std::shared_ptr<VyraFrameworkSettings> settings = std::make_shared<VyraFrameworkSettings>();
    std::shared_ptr<RecordingDesktop> desktop = std::make_shared<RecordingDesktop>();
    std::shared_ptr<AppTrackingService> service;
};

TEST_F(AppTrackingTest, AStoredAnswerComesBackAtOnceWithoutAPrompt)
{
    // Both keys are needed: the first says that an answer exists, the second holds it, here 2 for
    // Denied. The result is then done without a frame having run.
    Preferences::SetInt("didShownAppTracking", 1);
    Preferences::SetInt("Orvane.Framework.AppTrackingResult", 2);
    const auto result = service->Initialize();
    ASSERT_TRUE(result.IsDone());
    EXPECT_EQ(result.Result(), AppTrackingResult::Denied);
    EXPECT_FALSE(FindComponent<iOSAppTrackingPopup>());
}

TEST_F(AppTrackingTest, TheSystemPromptsAnswerIsStoredAndReturned)
{
    // The result is taken while still pending and shares its state with the service, so the same
    // object turns done once the prompt is answered.
    const auto result = service->Initialize();
    EXPECT_FALSE(result.IsDone());
    AnswerSystemPrompt("3");
    ASSERT_TRUE(result.IsDone());
    EXPECT_EQ(result.Result(), AppTrackingResult::Authorized);
    EXPECT_EQ(Preferences::GetInt("didShownAppTracking"), 1);
    EXPECT_EQ(Preferences::GetInt("Orvane.Framework.AppTrackingResult"), 3);
    EXPECT_FALSE(FindComponent<iOSAppTrackingPopup>()) << "the prompt's object goes with its answer";
}

TEST_F(AppTrackingTest, TheTermsButtonOpensTheTermsAndAsksAgainUntilTheUserAgrees)
{
    // False puts the pre-prompt first; with the default, Initialize goes straight to the system
    // prompt.
    settings->isAppTrackingStartsNativeNew = false;
    const auto result = service->Initialize();
    // The trailing spaces belong to the label. Button 1 opens the terms and brings the pre-prompt
    // back, button 0 agrees and leads on to the system prompt.
    EXPECT_EQ(PressPrePrompt("1"), "Terms & Use        ");
    PressPrePrompt("1");
    PressPrePrompt("0");
    AnswerSystemPrompt("2");

    EXPECT_EQ(desktop->opened, std::vector<std::string>(2, "https://example.com/terms"));
    // Agreeing to the pre-prompt is logged as Authorized, yet the result and the stored number
    // follow the system prompt, which says 2, Denied.
    EXPECT_EQ(log.Count("Popup Result : Authorized"), 1);
    ASSERT_TRUE(result.IsDone());
    EXPECT_EQ(result.Result(), AppTrackingResult::Denied);
    EXPECT_EQ(Preferences::GetInt("Orvane.Framework.AppTrackingResult"), 2);
}

TEST_F(AppTrackingTest, AnUndeterminedAnswerIsNotStoredAndTheNextStartAsksAgain)
{
    const auto first = service->Initialize();
    AnswerSystemPrompt("0");
    EXPECT_EQ(first.Result(), AppTrackingResult::NotDetermined);
    // With the flag absent, the second Initialize on the same service opens a new prompt instead
    // of returning a stored answer.
    EXPECT_FALSE(Preferences::HasKey("didShownAppTracking"));

    const auto second = service->Initialize();
    EXPECT_FALSE(second.IsDone());
    AnswerSystemPrompt("1");
    EXPECT_EQ(second.Result(), AppTrackingResult::Restricted);
}

TEST_F(AppTrackingTest, AnAnswerThatIsNotANumberIsAnErrorAndNeverConsent)
{
    settings->isAppTrackingStartsNativeNew = false;
    const auto result = service->Initialize();
    PressPrePrompt("yes");
    // TakeErrors also empties the list, so the second count below covers the system prompt's error
    // alone.
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_EQ(desktop->opened.size(), 1u) << "read as the terms button";
    PressPrePrompt("0");
    AnswerSystemPrompt("granted");
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    // Text that cannot be read as a number ends as NotDetermined, which is not stored either.
    EXPECT_EQ(result.Result(), AppTrackingResult::NotDetermined);
    EXPECT_FALSE(Preferences::HasKey("Orvane.Framework.AppTrackingResult"));
}

TEST_F(AppTrackingTest, TheSystemPromptReadsEveryOtherNumberAsAuthorized)
{
    const struct {
        const char* answer;
        AppTrackingResult result;
    } cases[] = {{"0", AppTrackingResult::NotDetermined},
                 {"1", AppTrackingResult::Restricted},
                 {"2", AppTrackingResult::Denied},
                 {"3", AppTrackingResult::Authorized},
                 {"-4", AppTrackingResult::Authorized}};
    for (const auto& [answer, expected] : cases) {
        // Without this, the answer stored in one round would finish the next Initialize at once,
        // and there would be no prompt to answer.
        Preferences::DeleteAll();
        const auto result = service->Initialize();
        AnswerSystemPrompt(answer);
        EXPECT_EQ(result.Result(), expected) << answer;
    }
}

TEST_F(AppTrackingTest, ThePrePromptHasTheTextsOfTheSettings)
{
    settings->isAppTrackingStartsNativeNew = false;
    settings->appTrackingOkButton = "Sure";
    service->Initialize();
    // The pre-prompt is already there when Initialize returns, so its texts can be read without
    // running a frame.
    const Ref<iOSNativePopup> prompt = FindComponent<iOSNativePopup>();
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->Title(),
              "To play \"Vyra Runner\" you must agree to the Terms and Use from the developer of this app.");
    EXPECT_EQ(prompt->Message(), "I agree to the Terms & Use");
    EXPECT_EQ(prompt->Granted(), "Sure");
}

} // namespace
} // namespace Testing
