/*
 * Checks the target's size before the first write, then places each texture by a horizontal offset
 * that is zero for the wider one. The second texture starts at row 0 and the first begins on the
 * second's last row.
 */
#include "framework/common/Extensions.h"

#include "platform/render/Texture2D.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Orvane::Framework::Common::Extensions {

void CombineTextures(Engine::Texture2D& combinedTexture, const Engine::Texture2D& firstTexture2D,
                     const Engine::Texture2D& secondTexture2D)
{
    const int first = firstTexture2D.Width();
    const int second = secondTexture2D.Width();
    const int neededWidth = std::max(first, second);
    // The shared row is counted once: heights 10 and 6 need 15. Two heights of 0 would give -1,
    // which is raised to 0.
    const int neededHeight = std::max(0, firstTexture2D.Height() + secondTexture2D.Height() - 1);
    if (combinedTexture.Width() < neededWidth || combinedTexture.Height() < neededHeight)
        throw std::invalid_argument(fmt::format("Combining needs {} by {} pixels, and the target has {} by {}",
                                                neededWidth, neededHeight, combinedTexture.Width(),
                                                combinedTexture.Height()));

    // The division rounds down: widths 5 and 10 put the first at column 2, leaving two columns on
    // its left and three on its right.
    const int firstOffset = first < second ? (second - first) / 2 : 0;
    combinedTexture.SetPixels(firstOffset, std::max(0, secondTexture2D.Height() - 1), first, firstTexture2D.Height(),
                              firstTexture2D.GetPixels());
    const int secondOffset = second < first ? (first - second) / 2 : 0;
    combinedTexture.SetPixels(secondOffset, 0, second, secondTexture2D.Height(), secondTexture2D.GetPixels());
}

} // namespace Orvane::Framework::Common::Extensions
