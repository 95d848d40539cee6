/*
 * Application and device facts are read from the current runtime's settings on each call, while
 * the quit event, the frame rate and the sleep choice live in one global ApplicationState.
 * Requests to the system go to interfaces looked up at the moment of the call, so a host may
 * provide them late.
 */
#include "platform/Application.h"

#include "platform/Runtime.h"

namespace Engine {

namespace {

struct ApplicationState {
    Event<> onQuitting;
    int targetFrameRate = -1;
    bool neverSleeps = false;
};

ApplicationState& State()
{
    return Global<ApplicationState>();
}

} // namespace

namespace Application {

const AppInfo& Info()
{
    return Runtime::Current().Settings().app;
}

const DeviceInfo& Device()
{
    return Runtime::Current().Settings().device;
}

std::string PersistentDataPath()
{
    return Runtime::Current().Settings().persistentDataPath.string();
}

bool IsPlaying()
{
    // Exists is asked first, so this can be called without a runtime and then answers false.
    return Runtime::Exists() && Runtime::Current().IsPlaying();
}

Event<>& OnQuitting()
{
    return State().onQuitting;
}

int TargetFrameRate()
{
    return State().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond)
{
    // Stores the number as given; it takes effect only where TargetFrameRate is read.
    State().targetFrameRate = framesPerSecond;
}

void OpenUrl(const std::string& url)
{
    if (IDesktop* desktop = FindGlobal<IDesktop>())
        desktop->OpenUrl(url);
}

void OpenInAppBrowser(const std::string& url, const std::string& title)
{
    if (IInAppBrowser* browser = FindGlobal<IInAppBrowser>())
        browser->OpenPage(url, title);
    else
        OpenUrl(url);
}

void SetClipboard(const std::string& text)
{
    if (IDesktop* desktop = FindGlobal<IDesktop>())
        desktop->SetClipboard(text);
}

} // namespace Application

namespace Screen {

int Width()
{
    return Application::Device().screenSize.x;
}

int Height()
{
    return Application::Device().screenSize.y;
}

Vector2 Size()
{
    return Vector2(Application::Device().screenSize);
}

float Dpi()
{
    return Application::Device().screenDpi;
}

Rect SafeArea()
{
    const DeviceInfo& device = Application::Device();
    const Vector4 insets = device.screenInsets;
    // Position, then size: a 540 by 960 screen with insets of 40 at the bottom and 60 at the top
    // gives x 0, y 40, width 540 and height 860.
    return {insets.x, insets.y, float(device.screenSize.x) - insets.x - insets.z,
            float(device.screenSize.y) - insets.y - insets.w};
}

bool NeverSleeps()
{
    return State().neverSleeps;
}

void SetNeverSleeps(bool neverSleeps)
{
    // Only remembers the choice, for whoever reads NeverSleeps.
    State().neverSleeps = neverSleeps;
}

} // namespace Screen

} // namespace Engine
