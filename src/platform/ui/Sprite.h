#pragma once

/// A picture that the interface draws, known by name. The host rasterises its SVG file; the toolkit needs only its
/// measures.

#include "platform/math/Vector.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Ui {

struct Sprite {
    std::string name;
    Vector2 size{};          ///< In pixels: the SVG's `width` and `height`, or else its `viewBox`.
    Vector4 border{};        ///< Pixels kept unstretched when sliced: left, bottom, right, top (`data-border`).
    Vector2 pivot{.5f, .5f}; ///< From the lower left corner, as a fraction of the size (`data-pivot`).
    float pixelsPerUnit = 100;
    /// Outlines for 2D colliders, in local units from the pivot. None unless a sprite is given some.
    std::vector<std::vector<Vector2>> physicsShapes;

    bool HasBorder() const { return border != Vector4(0); }
    Vector2 PivotInPixels() const { return pivot * size; }
};

namespace Sprites {

/// "data/sprites/NAME.svg", read once and kept. A missing or unreadable file is logged and gives null.
std::shared_ptr<const Sprite> Load(std::string_view name);

/// Puts a sprite in place of whatever the name gave, as for one made by code.
void Register(Sprite sprite);

/// The measures of an SVG document; nothing when it has no `svg` element or no size.
std::optional<Sprite> Parse(std::string_view name, std::string_view svg);

} // namespace Sprites

} // namespace Engine::Ui
