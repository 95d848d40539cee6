/*
 * Turns a sprite's name and wanted size into a GL texture: Get rounds the size, looks in the map
 * and, on a miss, rasterises the SVG, flips its rows and uploads them. A name that fails is
 * remembered, so later misses on it do not touch the disk again. The cache owns its textures and
 * deletes them all together, when it is full or when it ends, so the GL context must be current
 * then too.
 */
#include "host/render/SpriteCache.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <vector>

namespace Host {

using namespace Engine;

namespace {

constexpr int Step = 16;
constexpr int Largest = 2048;
constexpr std::size_t MostTextures = 256;

// Rounds up to a multiple of Step: 20 gives 35 / 16 * 16 = 32, and 32 stays 32. The clamp turns
// zero into 16 and 3000 into 2048.
int RoundUp(int pixels)
{
    return std::clamp((pixels + Step - 1) / Step * Step, Step, Largest);
}

/// A name is a file name in the sprites folder, never a way out of it.
bool IsPlainName(const std::string& name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == ' ' || c == '.';
    }) && name.find("..") == std::string::npos;
}

} // namespace

SpriteCache::~SpriteCache()
{
    for (const auto& [name, sizes] : _textures) {
        for (const auto& [size, texture] : sizes)
            glDeleteTextures(1, &texture);
    }
}

GLuint SpriteCache::Get(const std::string& name, int width, int height)
{
    const std::pair<int, int> size{RoundUp(width), RoundUp(height)};
    if (const auto named = _textures.find(name); named != _textures.end()) {
        if (const auto found = named->second.find(size); found != named->second.end())
            return found->second;
    }
    // Comes after the look-up, so sizes made before a failure are still served, while the name
    // gets no new ones.
    if (_failed.find(name) != _failed.end())
        return 0;
    const auto fail = [&](const std::string& why) -> GLuint {
        _failed.insert(name);
        Log::Warning("The sprite \"{}\" cannot be drawn: {}", name, why);
        return 0;
    };
    if (!IsPlainName(name))
        return fail("not a sprite name");

    const std::string path = Files::Shipped("data/sprites/" + name + ".svg");
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file)
        return fail(SDL_GetError());
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(file, size.first, size.second);
    SDL_RWclose(file);
    if (!drawn)
        return fail(IMG_GetError());
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which is what the
    // upload's GL_RGBA with GL_UNSIGNED_BYTE reads.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!surface)
        return fail(SDL_GetError());

    // Sprites are read from their lower left corner, so the bottom row goes up first.
    const int w = surface->w;
    const int h = surface->h;
    std::vector<std::uint8_t> pixels(std::size_t(w) * std::size_t(h) * 4);
    for (int row = 0; row < h; ++row) {
        // A surface's rows may be padded, so the source steps by pitch and the target by w * 4.
        // With 32 rows, row 0 lands in row 31.
        const auto* source = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t(row) * surface->pitch;
        std::copy(source, source + std::ptrdiff_t(w) * 4, pixels.begin() + std::ptrdiff_t(h - 1 - row) * w * 4);
    }
    SDL_FreeSurface(surface);

    // The count is of sizes, not names. At the limit everything goes, so an id from an earlier
    // call may be dead after this one.
    if (_count >= MostTextures) {
        for (const auto& [old, sizes] : _textures) {
            for (const auto& [oldSize, texture] : sizes)
                glDeleteTextures(1, &texture);
        }
        _textures.clear();
        _count = 0;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Only level 0 is uploaded; GL's default minifying filter wants mipmaps and would leave the
    // texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _textures[name][size] = texture;
    ++_count;
    return texture;
}

} // namespace Host
