#pragma once

/// What the game can know of the application and the device, and what it can ask of them.

#include "platform/math/Rect.h"
#include "platform/object/Event.h"

#include <string>

namespace Engine {

enum class Platform { Android, IPhone, Desktop };

struct AppInfo {
    std::string productName;
    std::string identifier;
    std::string version;
};

struct DeviceInfo {
    Platform platform = Platform::Android;
    int processorCount = 4;
    Vector2Int screenSize{540, 960}; ///< In pixels.
    Vector4 screenInsets{};          ///< Pixels lost to notches and bars: left, bottom, right, top.
    float screenDpi = 160;
    bool isNetworkReachable = true;
};

/// The operating system's part. A host provides it as a global; without one these requests do nothing.
class IDesktop {
public:
    virtual ~IDesktop() = default;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void SetClipboard(const std::string& text) = 0;
};

/// The in-app browser's part. A host provides it as a global; without one a page opens as `OpenUrl` opens it.
class IInAppBrowser {
public:
    virtual ~IInAppBrowser() = default;
    virtual void OpenPage(const std::string& url, const std::string& title) = 0;
};

namespace Application {

const AppInfo& Info();
const DeviceInfo& Device();

/// The folder for the player's own files.
std::string PersistentDataPath();

/// False from the moment the application begins to quit.
bool IsPlaying();
Event<>& OnQuitting();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

void OpenUrl(const std::string& url);
/// Inside the app, under a title.
void OpenInAppBrowser(const std::string& url, const std::string& title);
void SetClipboard(const std::string& text);

} // namespace Application

/// Screen coordinates are pixels from the lower left corner.
namespace Screen {

int Width();
int Height();
Vector2 Size();
float Dpi();
Rect SafeArea();

bool NeverSleeps();
void SetNeverSleeps(bool neverSleeps);

} // namespace Screen

} // namespace Engine
