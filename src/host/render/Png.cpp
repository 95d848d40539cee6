/*
 * Wraps the image's bytes in an SDL surface and has SDL_image write it, turning each failure into
 * an exception that names the path.
 */
#include "host/render/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Host {

using namespace Engine;

void SavePng(const Image& image, const std::string& path)
{
    // A 2 by 2 picture must hold exactly 16 bytes; with fewer, the writer would read past the end.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4)
        throw std::runtime_error(fmt::format("Cannot write {}: the picture is empty", path));
    // The surface only borrows the pixels, and the writer only reads them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path, SDL_GetError()));
    const int result = IMG_SavePNG(surface, path.c_str());
    // Freed before the result is tested, so that the throw below does not leak it.
    SDL_FreeSurface(surface);
    if (result != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path, IMG_GetError()));
}

} // namespace Host
