#include "host/Desktop.h"

#include "support/EngineTest.h"

namespace Testing {
namespace {

using Desktop = EngineTest;

TEST_F(Desktop, OnlyWebAddressesAreOpened)
{
    ProvideGlobal<IDesktop>(std::make_shared<Host::Desktop>());
    // Each of these would start something other than a browser; none reaches the desktop.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "ssh://host", "http:/missing",
                                "https://example.invalid/\nrm", "notes.txt"}) {
        Application::OpenUrl(address);
        EXPECT_EQ(log.Count(std::string("Not opened, for it is not a web address: ") + address), 1) << address;
    }
}

} // namespace
} // namespace Testing
