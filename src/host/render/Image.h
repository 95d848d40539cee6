#pragma once

#include "platform/math/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Host {

/// Pixels read back from a frame: four bytes each, rows from the top as pictures store them.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// At a screen point: x from the left, y up from the bottom row.
    Engine::Color32 AtScreen(int x, int y) const
    {
        const std::size_t at = (std::size_t(height - 1 - y) * std::size_t(width) + std::size_t(x)) * 4;
        return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
    }
};

/// Writes a PNG file; throws `std::runtime_error` with the path when it cannot.
void SavePng(const Image& image, const std::string& path);

} // namespace Host
