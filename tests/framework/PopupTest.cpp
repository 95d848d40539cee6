/*
 * Tests the popup handler and two popups built on it, from the templates up to the final click.
 * SetUp registers the templates through the installer and resolves the handler; Show then makes a
 * popup from the template of the requested type and adds it to the back of the active list. Popups
 * animate in frame by frame and leave the list when they close. The fixture also replaces the
 * desktop and the installation service, so tests can read opened pages and clipboard text and
 * choose when a token arrives.
 */
#include "framework/VyraFramework.h"
#include "framework/VyraFrameworkHandler.h"
#include "framework/popup/PopupInstanceId.h"
#include "framework/popup/UpdatePopup.h"
#include "framework/popup/VyraPopupHandler.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "platform/Injection.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/Ui.h"
#include "support/EngineTest.h"

#include <thread>

namespace Testing {
namespace {

using namespace Orvane;
using namespace Orvane::Framework::Popup;
using Orvane::Framework::Main::Scripts::Popup::PopupInstanceId;
using Orvane::Framework::Main::Scripts::Popup::UpdatePopup;
using ::testing::ElementsAre;

struct RecordingDesktop final : IDesktop {
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    void SetClipboard(const std::string& text) override { clipboard = text; }

    std::vector<std::string> opened;
    // Holds the last copied text, and stays empty until something is copied.
    std::string clipboard;
};

/// An installation service whose answer the test gives, from a thread of its own.
struct HeldInstallations final : Services::IInstallationService {
    // Every call returns the same source, so the test can finish the request through its own copy.
    CompletionSource<std::string> RequestToken(bool /*forceRefresh*/) override { return request; }

    void AnswerFromAnotherThread(std::string token)
    {
        // The join makes sure that the answer is set when this returns; what is left is its
        // delivery on the main thread. The copy of the source shares its state with the one the
        // popup received.
        std::thread([answer = request, token = std::move(token)] { answer.SetResult(token); }).join();
    }

    CompletionSource<std::string> request;
};

/// A popup with a dimmed background and a content panel, stored inactive as popup templates are.
template <class T>
Template<VyraPopup> PopupTemplate(std::string name, const std::string& message = "")
{
    // The message is captured by value because the builder runs later, when a popup is made, and
    // the parameter is gone by then.
    return Template<VyraPopup>(std::move(name), [message](GameObject& root) -> T& {
        root.AddComponent<Ui::RectTransform>();
        auto& background = root.CreateChild("Background").AddComponent<Ui::Image>();
        background.SetColor(Color{0, 0, 0, 0.8f});
        GameObject& panel = root.CreateChild("Panel");
        auto& text = panel.CreateChild("Text").AddComponent<Ui::Text>();
        text.SetText(message);
        T& popup = root.AddComponent<T>();
        popup.background = background;
        popup.popupContent = panel;
        // The two popup types name their label differently, and just one has store texts, so the
        // choice has to be made at compile time for both to build.
        if constexpr (std::is_same_v<T, UpdatePopup>) {
            popup.content = text;
            popup.storeText.android = "Google Play";
            popup.storeText.iOS = "the App Store";
        } else {
            popup.contentText = text;
        }
        root.SetActive(false);
        return popup;
    });
}

class PopupTest : public EngineTest {
protected:
    void Configure(Runtime& runtime) override
    {
        EngineTest::Configure(runtime);
        ProvideGlobal<IDesktop>(desktop);
        ProvideGlobal<Services::IInstallationService>(installations);
        // Hands out the fixture's own object, so values set on it reach whoever loads the
        // settings.
        Resources::Register<VyraFrameworkSettings>("VyraFrameworkSettings", [this] { return settings; });
    }

    void SetUp() override
    {
        // Filled in before any popup exists: the version goes into the update message and the id
        // into the iOS store address.
        settings->latestAppVersion = "1.10";
        settings->AppleStoreId = "123456";
        EngineTest::SetUp();
        GameObject& canvas = NewObject("Popups");
        canvas.AddComponent<Ui::Canvas>();
        auto& installer = canvas.AddComponent<VyraPopupHandlerInstaller>();
        installer.popupHandlerSettings.transform = canvas.GetTransform();
        // Show can open the types listed here. The first message repeats {0} and has a {3} without
        // a value, to test how places are filled.
        installer.popupHandlerSettings.popupTemplates = {
            PopupTemplate<UpdatePopup>("UpdatePopup", "{2} has {0} {1}; {0} again, {3} stays"),
            PopupTemplate<PopupInstanceId>("PopupInstanceId", "...")};
        // The bindings must be installed before the handler can be resolved.
        installer.InstallBindings(container);
        handler = &container.Resolve<VyraPopupHandler>();
    }

    template <class T>
    T& Open()
    {
        // Shows without delay and takes the last entry of the list. T must have a template, as the
        // list could otherwise be empty and back() undefined; a last entry of another type makes
        // the cast throw std::bad_cast.
        handler->Show<T>(0);
        return dynamic_cast<T&>(*handler->ActivePopups().back());
    }

    std::shared_ptr<VyraFrameworkSettings> settings = std::make_shared<VyraFrameworkSettings>();
    std::shared_ptr<RecordingDesktop> desktop = std::make_shared<RecordingDesktop>();
    std::shared_ptr<HeldInstallations> installations = std::make_shared<HeldInstallations>();
    Injection::Container container;
    // Resolved in SetUp and not owned by the fixture.
    VyraPopupHandler* handler = nullptr;
};

TEST_F(PopupTest, APopupScalesInWithAnOvershootWhileItsBackgroundFadesIn)
{
    auto& popup = Open<UpdatePopup>();
    Transform& content = popup.popupContent->GetTransform();
    EXPECT_TRUE(popup.GetGameObject().IsActiveInHierarchy()) << "shown in the same frame";
    EXPECT_LT(content.LocalScale().x, 0.1f);
    EXPECT_EQ(popup.background->Alpha(), 0);

    float largest = 0;
    // The overshoot comes midway and is gone at the end, so the largest scale has to be collected
    // on every frame.
    for (int frame = 0; frame < 15; ++frame) {
        Frames();
        largest = std::max(largest, content.LocalScale().x);
        EXPECT_NEAR(content.LocalScale().y, content.LocalScale().x, 1e-6f);
    }
    EXPECT_NEAR(largest, 1.1f, 0.02f) << "ease-out-back peaks about a tenth past its end";
    // Compared without tolerance: the animation must end on the exact value, not merely close to
    // it.
    EXPECT_EQ(content.LocalScale(), Vector3(1)) << "exactly 1 after 0.25 s";
    EXPECT_FLOAT_EQ(popup.background->Alpha(), 0.8f) << "faded in over 0.2 s";
}

TEST_F(PopupTest, TheEasingCurvesMeetTheirEnds)
{
    EXPECT_FLOAT_EQ(VyraPopup::EaseOutBack(0, 1, 0), 0);
    EXPECT_FLOAT_EQ(VyraPopup::EaseOutBack(0, 1, 1), 1);
    // At 0.6 of the time the curve is already beyond its end value, from where it comes back to 1.
    EXPECT_GT(VyraPopup::EaseOutBack(0, 1, 0.6f), 1);
    EXPECT_FLOAT_EQ(VyraPopup::EaseOutSine(0, 0.8f, 1), 0.8f);
    // Halfway, the sine curve gives sin(45 degrees), about 0.7071.
    EXPECT_NEAR(VyraPopup::EaseOutSine(0, 1, 0.5f), 0.7071f, 1e-4f);
}

TEST_F(PopupTest, TheUpdatePopupFillsItsMessageAndOpensTheStorePageOutsideTheApp)
{
    auto& popup = Open<UpdatePopup>();
    Frames();
    // {2} is the store's name, {0} the game's, filled in both places, and {1} the version; {3} has
    // no value and stays as written.
    EXPECT_EQ(popup.content->GetText(), "Google Play has Vyra Runner 1.10; Vyra Runner again, {3} stays");
    popup.UpdateApp();
    EXPECT_THAT(desktop->opened, ElementsAre("https://play.example.com/store/apps/details?id=com.orvane.vyrarunner"));
    // The iOS address is built too, from the id 123456, although the Android page is the one
    // opened here.
    EXPECT_EQ(popup.storeUrl.iOS, "https://apps.example.com/us/app/id123456");
    EXPECT_EQ(handler->ActivePopups().size(), 1u) << "it stays open";
}

TEST_F(PopupTest, HideClosesTheFirstOfItsTypeAndEachCloseRemovesItsOwnPopup)
{
    // With nothing open, Hide reports false and changes nothing.
    EXPECT_FALSE(handler->Hide<UpdatePopup>());
    auto& first = Open<PopupInstanceId>();
    auto& second = Open<PopupInstanceId>();
    auto& third = Open<UpdatePopup>();
    EXPECT_TRUE(handler->Hide<PopupInstanceId>());
    // Hide took the older of the two popups of this type; the others keep their order.
    EXPECT_THAT(handler->ActivePopups(), ElementsAre(Ref<VyraPopup>(second), Ref<VyraPopup>(third)));
    // The reference may still be asked whether its popup is alive, though the popup has been
    // closed.
    EXPECT_FALSE(first.IsAlive());

    second.Close();
    EXPECT_THAT(handler->ActivePopups(), ElementsAre(Ref<VyraPopup>(third)));
    // Empties the list and removes the remaining popups at once, with no frame needed before the
    // checks.
    handler->CloseAllPopups();
    EXPECT_TRUE(handler->ActivePopups().empty());
    EXPECT_EQ(FindComponents<VyraPopup>().size(), 0u);
}

TEST_F(PopupTest, ADelayedPopupAppearsAfterItsDelay)
{
    handler->Show<UpdatePopup>(0.5f);
    // A delayed popup is listed right away but stays inactive until its time comes.
    const Ref<VyraPopup> popup = handler->ActivePopups().back();
    Advance(0.4);
    EXPECT_FALSE(popup->GetGameObject().IsActiveSelf());
    // 0.4 + 0.2 = 0.6 s, past the delay of 0.5 s.
    Advance(0.2);
    EXPECT_TRUE(popup->GetGameObject().IsActiveSelf());
}

TEST_F(PopupTest, APopupThatIsNotListedIsAnErrorAndShowsNothing)
{
    // A type local to this test, so no template can exist for it.
    struct Unlisted final : VyraPopup {};
    handler->Show<Unlisted>(0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Popup can not be found on PopupManager List. Please add prefab to list "
                                              "on PopupManager"));
    EXPECT_TRUE(handler->ActivePopups().empty());
}

TEST_F(PopupTest, TheInstallationTokenIsShownOnTheMainThreadAndCopiedWithoutReachingTheLog)
{
    auto& popup = Open<PopupInstanceId>();
    Frames();
    // Without a token the button neither copies nor closes the popup; once the token is there, it
    // does both.
    popup.CopyText();
    EXPECT_EQ(desktop->clipboard, "") << "nothing to copy before the token";
    EXPECT_TRUE(popup.IsAlive());

    installations->AnswerFromAnotherThread("0123456789abcdef0123456789abcdef");
    EXPECT_EQ(popup.contentText->GetText(), "...") << "not set from the worker thread";
    Frames();
    EXPECT_EQ(popup.contentText->GetText(), "0123456789abcdef0123456789abcdef");
    popup.CopyText();
    EXPECT_EQ(desktop->clipboard, "0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(popup.IsAlive());
    EXPECT_TRUE(handler->ActivePopups().empty());
    // Searches for the repeated 16-character half of the token, so a shortened token in the log
    // would be found too.
    EXPECT_EQ(log.Count("0123456789abcdef"), 0);
}

TEST_F(PopupTest, ATokenThatComesAfterItsPopupHasClosedIsDropped)
{
    auto& popup = Open<PopupInstanceId>();
    Frames();
    popup.Close();
    installations->AnswerFromAnotherThread("0123456789abcdef0123456789abcdef");
    // The frames give the late answer its chance to be delivered; the missing log line shows that
    // the closed popup did not handle it.
    Frames(2);
    EXPECT_FALSE(log.Has("The installation token has arrived"));
}

TEST_F(PopupTest, AFailedTokenRequestLeavesTheLabelAndTheCopyButtonDoesNothing)
{
    auto& popup = Open<PopupInstanceId>();
    Frames();
    // The request ends with an error instead of a token, so the popup still has nothing to copy
    // and stays open.
    installations->request.SetError(std::make_exception_ptr(std::runtime_error("offline")));
    Frames();
    popup.CopyText();
    EXPECT_EQ(popup.contentText->GetText(), "...");
    EXPECT_TRUE(popup.IsAlive());
}

} // namespace
} // namespace Testing
