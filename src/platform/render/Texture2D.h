#pragma once

#include "platform/assets/Asset.h"
#include "platform/math/Color.h"

#include <span>
#include <vector>

namespace Engine {

/// A picture held in memory, rows from the bottom. The renderer takes up its pixels after `Apply`.
class Texture2D final : public Cloneable<Texture2D> {
public:
    /// Transparent black. A negative size is refused with `std::invalid_argument`.
    Texture2D(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// Outside the picture throws `std::out_of_range`.
    Color32 GetPixel(int x, int y) const;
    const std::vector<Color32>& GetPixels() const { return _pixels; }

    /// Writes a block, its rows from the bottom, with its lower left corner at (x, y). A block that does not fit, or
    /// colours of the wrong count, throw `std::out_of_range` and change nothing.
    void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors);

    /// Marks the pixels as changed for the renderer.
    void Apply() { ++_version; }
    unsigned Version() const { return _version; }

private:
    std::size_t IndexOf(int x, int y) const;

    int _width;
    int _height;
    std::vector<Color32> _pixels;
    unsigned _version = 0;
};

} // namespace Engine
