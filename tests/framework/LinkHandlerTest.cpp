/*
 * Shows that tapping a link in a text label opens the link's address in the in-app browser, titled
 * with the app's name, while an empty link or a tap beside the link opens nothing.
 */
#include "framework/gdpr/CustomLinkHandler.h"
#include "platform/ui/UiTest.h"

namespace Testing {
namespace {

/// Writes down the pages it is asked to open.
class RecordingBrowser final : public IInAppBrowser {
public:
    void OpenPage(const std::string& url, const std::string& title) override { pages.push_back(url + " | " + title); }

    std::vector<std::string> pages;
};

using LinkHandler = UiTest;

TEST_F(LinkHandler, OpensTheTappedLinkInTheAppsBrowserAndNothingElse)
{
    auto browser = std::make_shared<RecordingBrowser>();
    ProvideGlobal<IInAppBrowser>(browser);
    Canvas& canvas = NewCanvas();
    Text& label = NewElement<Text>(canvas, "Label", {400, 200});
    label.GetGameObject().AddComponent<Orvane::Framework::GDPR::CustomLinkHandler>();
    label.SetText(R"(Read <link="https://example.com/terms">the terms</link> or <link="">this</link>.)");
    label.SetAlignment(TextAlignment::MiddleCenter);
    // The boxes read below come from the laid-out text, and front() needs each link to have at
    // least one.
    Frames();

    const auto centreOf = [&](std::size_t link) {
        // Turns the centre of the link's first box from label coordinates into the point to tap.
        return Vector2(label.GetTransform().TransformPoint({label.Links()[link].boxes.front().Center(), 0}));
    };
    Tap(centreOf(0));
    Tap(centreOf(1));
    // This lands 150 units to the left of the first link's centre, off the link.
    Tap(centreOf(0) - Vector2(150, 0));
    EXPECT_EQ(browser->pages, std::vector<std::string>{"https://example.com/terms | Vyra Runner"});
}

} // namespace
} // namespace Testing
