/*
 * Keeps a picture as one vector of pixels, row after row, and checks every access by coordinates
 * against its size. Writing a block does not raise the version; only `Apply` does, so several
 * writes can be announced together.
 */
#include "platform/render/Texture2D.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {

Texture2D::Texture2D(int width, int height) : _width(width), _height(height)
{
    // Must come before the casts below, which would turn a negative size into a huge one.
    if (width < 0 || height < 0)
        throw std::invalid_argument(fmt::format("A texture of {} by {} pixels", width, height));
    _pixels.resize(std::size_t(width) * std::size_t(height), Color32{0, 0, 0, 0});
}

std::size_t Texture2D::IndexOf(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        throw std::out_of_range(fmt::format("The pixel ({}, {}) is outside {} by {}", x, y, _width, _height));
    // In a picture 10 wide, (2, 3) is pixel 3 * 10 + 2 = 32.
    return std::size_t(y) * std::size_t(_width) + std::size_t(x);
}

Color32 Texture2D::GetPixel(int x, int y) const
{
    return _pixels[IndexOf(x, y)];
}

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors)
{
    // The sums are made in 64 bits, so a large x plus a large width cannot overflow and seem to
    // fit.
    const bool fits = x >= 0 && y >= 0 && blockWidth >= 0 && blockHeight >= 0 &&
                      std::int64_t(x) + blockWidth <= _width && std::int64_t(y) + blockHeight <= _height;
    if (!fits || colors.size() != std::size_t(blockWidth) * std::size_t(blockHeight))
        throw std::out_of_range(fmt::format("A block of {} by {} pixels at ({}, {}) does not fit {} by {}", blockWidth,
                                            blockHeight, x, y, _width, _height));
    // A block of no width may stand at x equal to `_width`, which `IndexOf` would refuse, so it is
    // skipped here.
    for (int row = 0; row < blockHeight && blockWidth > 0; ++row) {
        const auto source = colors.subspan(std::size_t(row) * std::size_t(blockWidth), std::size_t(blockWidth));
        std::ranges::copy(source, _pixels.begin() + std::ptrdiff_t(IndexOf(x, y + row)));
    }
}

} // namespace Engine
