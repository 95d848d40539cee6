#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace Host {

/// The interface's sprites as textures, each drawn from its SVG file at the size it is shown at. Sizes are rounded up
/// to steps, so that a sprite that grows a little is not drawn again every frame.
class SpriteCache {
public:
    SpriteCache() = default;
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;
    ~SpriteCache();

    /// Zero when the sprite cannot be had; the log says why, once a name.
    GLuint Get(const std::string& name, int width, int height);

private:
    // By name, then by size; a look-up by name makes no string, so a frame's look-ups do not allocate.
    std::map<std::string, std::map<std::pair<int, int>, GLuint>, std::less<>> _textures;
    std::size_t _count = 0;
    std::set<std::string, std::less<>> _failed;
};

} // namespace Host
