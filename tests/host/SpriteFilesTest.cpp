#include "RenderFixture.h"
#include "host/render/SpriteCache.h"
#include "platform/Files.h"

#include <filesystem>

namespace Testing {
namespace {

using SpriteFiles = RenderTest;

/// Every picture the game ships is one the host can draw: the SVG reader takes only part of SVG, and what it cannot
/// read would show as nothing.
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
        for (const int size : {32, 256})
            EXPECT_NE(sprites.Get(name, size, size), 0u) << name << " at " << size;
    }
    EXPECT_GT(count, 30);
    EXPECT_FALSE(log.Has("cannot be drawn"));
}

} // namespace
} // namespace Testing
