// Joins pictures side by side into one strip, each scaled to the same height, on a plain background: the screenshot
// strip at the top of the README.

#include <CLI/CLI.hpp>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Lets a `unique_ptr` give surfaces back to SDL, so the early returns in `Run` release whatever
// was loaded by then.
struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

} // namespace

namespace {

// Works in two passes, since the strip's width must be known before it is created: the first loads
// and measures the pictures, the second draws them. Returns 2 for a picture that cannot be read,
// and 1 when making, drawing or saving the strip fails.
int Run(int argc, char** argv)
{
    CLI::App app{"Joins PNG pictures side by side into one strip."};
    std::string output;
    std::vector<std::string> inputs;
    int height = 480;
    int gap = 12;
    app.add_option("output", output, "the strip to write, a PNG")->required();
    app.add_option("inputs", inputs, "the pictures, left to right")->required()->check(CLI::ExistingFile);
    app.add_option("--height", height, "the height of every picture in the strip, in pixels")
        ->check(CLI::Range(16, 4096));
    app.add_option("--gap", gap, "pixels between pictures and around them")->check(CLI::Range(0, 256));
    // Returns from `Run` right here on a help request or a bad argument.
    CLI11_PARSE(app, argc, argv);

    std::vector<Surface> pictures;
    // Starts with the left margin; each picture then adds its scaled width and the gap to its
    // right. Two pictures of 540x960 at the default height 480 scale to 270 each, so the width is
    // 12 + 282 + 282 = 576.
    int width = gap;
    for (const std::string& input : inputs) {
        Surface picture(IMG_Load(input.c_str()));
        if (!picture || picture->h <= 0) {
            std::fprintf(stderr, "%s cannot be read: %s\n", input.c_str(), IMG_GetError());
            return 2;
        }
        width += int(double(picture->w) * height / picture->h) + gap;
        pictures.push_back(std::move(picture));
    }

    Surface strip(SDL_CreateRGBSurfaceWithFormat(0, width, height + 2 * gap, 32, SDL_PIXELFORMAT_RGBA32));
    if (!strip) {
        std::fprintf(stderr, "The strip cannot be made: %s\n", SDL_GetError());
        return 1;
    }
    SDL_FillRect(strip.get(), nullptr, SDL_MapRGBA(strip->format, 0x15, 0x1B, 0x33, 0xFF));
    int x = gap;
    for (const Surface& picture : pictures) {
        // Must round exactly as the measuring pass did, or the last picture would miss the right
        // margin.
        const int w = int(double(picture->w) * height / picture->h);
        SDL_Rect place{x, gap, w, height};
        Surface converted(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted || SDL_BlitScaled(converted.get(), nullptr, strip.get(), &place) != 0) {
            std::fprintf(stderr, "A picture cannot be drawn into the strip: %s\n", SDL_GetError());
            return 1;
        }
        x += w + gap;
    }
    if (IMG_SavePNG(strip.get(), output.c_str()) != 0) {
        std::fprintf(stderr, "%s cannot be written: %s\n", output.c_str(), IMG_GetError());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // `CLI11_PARSE` handles only parse errors; other standard exceptions end here.
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
