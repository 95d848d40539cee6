#include "RenderFixture.h"
#include "host/render/SpriteCache.h"
#include "platform/Files.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>

namespace Testing {
namespace {

/// How many pixels of the sprite drawn at 64 by 64 are not see-through.
int Opaque(const std::string& path)
{
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file)
        return 0;
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(file, 64, 64);
    SDL_RWclose(file);
    if (!drawn)
        return 0;
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    int count = 0;
    for (int y = 0; y < pixels->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(pixels->pixels) + std::ptrdiff_t(y) * pixels->pitch;
        for (int x = 0; x < pixels->w; ++x)
            count += row[x * 4 + 3] > 16 ? 1 : 0;
    }
    SDL_FreeSurface(pixels);
    return count;
}

using SpriteFiles = RenderTest;

/// Every picture the game ships is one the host can draw: the SVG reader takes only part of SVG (no filters, masks or
/// some gradients), and what it cannot read shows as nothing.
TEST_F(SpriteFiles, EveryShippedSpriteIsDrawnAtTheSizesItIsShownAt)
{
    SpriteCache sprites;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Files::Shipped("data/sprites"))) {
        if (entry.path().extension() != ".svg")
            continue;
        const std::string name = entry.path().stem().string();
        ++count;
        const auto measures = Ui::Sprites::Parse(name, Files::Read(entry.path().string()));
        ASSERT_TRUE(measures) << name;
        EXPECT_GT(measures->size.x, 0) << name;
        EXPECT_GT(Opaque(entry.path().string()), 64) << name << " draws nothing";
        for (const int size : {32, 256})
            EXPECT_NE(sprites.Get(name, size, size), 0u) << name << " at " << size;
    }
    EXPECT_GT(count, 30);
    EXPECT_FALSE(log.Has("cannot be drawn"));
}

} // namespace
} // namespace Testing
