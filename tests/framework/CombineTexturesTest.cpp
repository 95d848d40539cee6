/*
 * Checks how two textures are stacked into a target, with row 0 at the bottom and one row shared
 * between them, and that a target of the wrong size is refused before a pixel is written.
 */
#include "framework/common/Extensions.h"
#include "platform/render/Texture2D.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color32;
using Engine::Texture2D;
using Orvane::Framework::Common::Extensions::CombineTextures;

Texture2D Filled(int width, int height, Color32 color)
{
    Texture2D texture(width, height);
    // SetPixels gets one colour per pixel, hence width times height copies.
    texture.SetPixels(0, 0, width, height, std::vector<Color32>(std::size_t(width * height), color));
    return texture;
}

TEST(CombineTextures, StacksTheFirstAboveTheSecondCentredOnTheWider)
{
    const Color32 red{255, 0, 0, 255};
    const Color32 blue{0, 0, 255, 255};
    // The width is the larger of 100 and 60; the height is 50 + 40 - 1 = 89, as one row overlaps.
    // The second starts at x = (100 - 60) / 2 = 20 and ends at 79.
    Texture2D combined(100, 89);
    CombineTextures(combined, Filled(100, 50, red), Filled(60, 40, blue));

    EXPECT_EQ(combined.GetPixel(0, 39).r, 255);  // the first, from (0, 39)
    EXPECT_EQ(combined.GetPixel(20, 39).b, 255); // where the second's top row covers the first's bottom row
    EXPECT_EQ(combined.GetPixel(99, 88).r, 255);
    EXPECT_EQ(combined.GetPixel(20, 0).b, 255); // the second, from (20, 0)
    EXPECT_EQ(combined.GetPixel(79, 39).b, 255);
    EXPECT_EQ(combined.GetPixel(19, 0).a, 0);
    EXPECT_EQ(combined.GetPixel(80, 0).a, 0);
}

TEST(CombineTextures, RefusesATargetTooSmallAndWritesNothing)
{
    // Each size is one pixel short of 100 by 89, first in width, then in height.
    for (const auto& [width, height] : {std::pair{99, 89}, {100, 88}}) {
        Texture2D combined(width, height);
        EXPECT_THROW(CombineTextures(combined, Filled(100, 50, {1, 1, 1, 255}), Filled(60, 40, {2, 2, 2, 255})),
                     std::invalid_argument);
        EXPECT_EQ(combined.GetPixel(0, 0).a, 0);
    }
}

} // namespace
