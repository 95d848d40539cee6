/*
 * Passes web addresses and clipboard text on to SDL and finds the user's data folder. A refused or
 * failed request ends in a logged warning or, for the folder, in an empty string.
 */
#include "host/Desktop.h"

#include "platform/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>

namespace Host {

using namespace Engine;

namespace {

bool IsWebAddress(const std::string& url)
{
    std::string scheme = url.substr(0, url.find(':'));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool hasControl = std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
    return (scheme == "http" || scheme == "https") && url.size() > scheme.size() + 3 &&
           url.compare(scheme.size(), 3, "://") == 0 && !hasControl;
}

} // namespace

void Desktop::OpenUrl(const std::string& url)
{
    if (!IsWebAddress(url)) {
        Log::Warning("Not opened, for it is not a web address: {}", url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

void Desktop::SetClipboard(const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("Cannot write the clipboard: {}", SDL_GetError());
}

std::string UserDataFolder()
{
    char* path = SDL_GetPrefPath("Orvane", "Vyra Runner");
    if (!path)
        return {};
    std::string folder = path;
    // SDL allocated the path, so SDL frees it, after the copy.
    SDL_free(path);
    return folder;
}

} // namespace Host
