/*
 * Turns a sprite, a colour and a rectangle into triangles, in one of several ways chosen by the
 * image's type. `Populate` picks the way: a single quad, up to nine quads that keep the borders'
 * proportions, or a partial fill. Straight fills cut the quad and its texture coordinates alike,
 * while radial ones go through `AddSector`, which builds a fan of triangles around a centre. The
 * sizing methods share `NativeSize`, which converts sprite pixels to canvas units.
 */
#include "platform/ui/Image.h"

#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine::Ui {

namespace {

float Wrap360(float degrees)
{
    // `fmod` keeps the sign of its input, so -90 stays negative and needs a full turn added to
    // become 270, while 450 gives 90 directly.
    const float wrapped = std::fmod(degrees, 360.f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

/// Where a ray from a point inside the rectangle, or on its edge, leaves it.
Vector2 Exit(Rect area, Vector2 from, float degrees)
{
    const Vector2 direction{std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)};
    float reach = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        // A ray that runs along an axis never reaches the edges across the other, and dividing by
        // almost nothing would spoil the result.
        if (std::abs(direction[axis]) < 1e-6f)
            continue;
        const float edge = direction[axis] > 0 ? area.Max()[axis] : area.Min()[axis];
        // The nearer of the two edges ends the ray. From the middle of a square of 100 at 45
        // degrees, both are 50 / 0.707 = 70.7 away, so it leaves at the corner. The floor of 0
        // keeps rounding from sending it backwards.
        reach = std::min(reach, std::max(0.f, (edge - from[axis]) / direction[axis]));
    }
    return from + direction * reach;
}

Vector2 UvAt(Rect area, Vector2 point)
{
    // Texture coordinates follow the position in the whole rectangle, so a partial fill uncovers
    // the sprite rather than squeezing it.
    return {area.width > 0 ? (point.x - area.x) / area.width : 0,
            area.height > 0 ? (point.y - area.y) / area.height : 0};
}

/// The part of the rectangle swept from `start` by `sweep` degrees about `center`; a negative sweep turns clockwise.
void AddSector(Mesh& mesh, Rect area, Vector2 center, float start, float sweep, Color32 color)
{
    constexpr float Slack = 1e-3f;
    const float reach = std::abs(sweep);
    if (reach <= 0)
        return;
    const auto offsetOf = [&](float degrees) {
        // Measures how far along the sweep a direction lies, whichever way it turns, so that one
        // comparison and one sort serve both.
        return sweep < 0 ? Wrap360(start - degrees) : Wrap360(degrees - start);
    };

    std::vector<std::pair<float, Vector2>> corners;
    for (const Vector2 corner :
         {area.Min(), Vector2(area.x, area.y + area.height), area.Max(), Vector2(area.x + area.width, area.y)}) {
        const Vector2 away = corner - center;
        // A quarter fill turns about a corner, and that corner has no direction from itself.
        if (Length(away) < 1e-5f)
            continue;
        const float offset = offsetOf(std::atan2(away.y, away.x) * RadiansToDegrees);
        // Corners at the very start or end are left out, because the two exit points already stand
        // there.
        if (offset > Slack && offset < reach - Slack)
            corners.emplace_back(offset, corner);
    }
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    // The rim runs from the start ray through the corners to the end ray. A full quarter of a
    // square about its lower left corner gives the lower right, upper right and upper left
    // corners, hence two triangles.
    std::vector<Vector2> rim{Exit(area, center, start)};
    for (const auto& corner : corners)
        rim.push_back(corner.second);
    rim.push_back(Exit(area, center, start + sweep));

    const auto first = std::uint32_t(mesh.vertices.size());
    mesh.vertices.push_back({center, UvAt(area, center), color});
    for (const Vector2 point : rim)
        mesh.vertices.push_back({point, UvAt(area, point), color});
    // Vertex `first` is the centre and rim points follow it, so a rim of n points makes n - 1
    // triangles. A full turn closes because its first and last points coincide.
    for (std::uint32_t i = 1; i < rim.size(); ++i)
        mesh.AddTriangle(first, first + i, first + i + 1);
}

} // namespace

void Image::SetSprite(std::shared_ptr<const Sprite> sprite)
{
    if (sprite != _sprite) {
        _sprite = std::move(sprite);
        SetVerticesDirty();
    }
}

void Image::SetSprite(std::string_view name)
{
    SetSprite(name.empty() ? nullptr : Sprites::Load(name));
}

Vector2 Image::NativeSize(float referencePixelsPerUnit) const
{
    if (!_sprite || _sprite->pixelsPerUnit <= 0)
        return {};
    // A sprite 200 pixels wide at 50 pixels per unit, on a canvas with a reference of 100, is 400
    // units wide.
    return _sprite->size * (referencePixelsPerUnit / _sprite->pixelsPerUnit);
}

Vector2 Image::PreferredSize()
{
    const Canvas* canvas = GetCanvas();
    return NativeSize(canvas ? canvas->ReferencePixelsPerUnit() : 100);
}

void Image::SetNativeSize()
{
    // Without a sprite the native size is zero, which would collapse the rectangle.
    if (!_sprite)
        return;
    RectTransform& rect = GetRectTransform();
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(PreferredSize());
}

Rect Image::DrawnArea(Rect area) const
{
    if (!_preserveAspect || !_sprite || _sprite->size.x <= 0 || _sprite->size.y <= 0 || area.width <= 0 ||
        area.height <= 0)
        return area;
    const float spriteAspect = _sprite->size.x / _sprite->size.y;
    const Vector2 pivot = GetRectTransform().Pivot();
    Rect drawn = area;
    // In an area of 200 by 100 a square sprite becomes 100 wide, and the 100 left over is shared
    // out by the pivot: 0.5 moves it 50 to the right, 0 keeps it at the left edge.
    if (area.width / area.height > spriteAspect) {
        drawn.width = area.height * spriteAspect;
        drawn.x += (area.width - drawn.width) * pivot.x;
    } else {
        drawn.height = area.width / spriteAspect;
        drawn.y += (area.height - drawn.height) * pivot.y;
    }
    return drawn;
}

void Image::Populate(Mesh& mesh, const MeshContext& context)
{
    const Rect area = GetRectTransform().GetRect();
    const Color32 color = Color32::From(GetColor());
    // A sliced image without a sprite or borders falls through to the last branch and is stretched
    // over the whole area, whatever `_preserveAspect` says.
    if (_type == Type::Sliced && _sprite && _sprite->HasBorder())
        PopulateSliced(mesh, area, color, context.referencePixelsPerUnit);
    else if (_type == Type::Filled)
        PopulateFilled(mesh, DrawnArea(area), color);
    else {
        const Rect drawn = _type == Type::Simple ? DrawnArea(area) : area;
        mesh.AddQuad(drawn.Min(), drawn.Max(), {0, 0}, {1, 1}, color);
    }
}

void Image::PopulateSliced(Mesh& mesh, Rect area, Color32 color, float referencePixelsPerUnit) const
{
    const Sprite& sprite = *_sprite;
    // Left, bottom, right and top, so `axis` and `axis + 2` are opposite sides. Scaled from sprite
    // pixels to canvas units.
    Vector4 border = sprite.border * (referencePixelsPerUnit / std::max(sprite.pixelsPerUnit, 1e-6f));
    // Borders wider than the rectangle shrink together, as far as they must.
    for (int axis = 0; axis < 2; ++axis) {
        const float both = border[axis] + border[axis + 2];
        const float room = area.Size()[axis];
        // Borders of 30 and 10 in a width of 20 are both halved, to 15 and 5, and leave nothing
        // for the middle.
        if (both > room && both > 0) {
            border[axis] *= room / both;
            border[axis + 2] *= room / both;
        }
    }
    const float xs[4] = {area.x, area.x + border.x, area.x + area.width - border.z, area.x + area.width};
    const float ys[4] = {area.y, area.y + border.y, area.y + area.height - border.w, area.y + area.height};
    const Vector2 size = glm::max(sprite.size, Vector2(1e-6f));
    // These use the sprite's own border, not the shrunken one, so a squeezed border still shows
    // all of its part of the sprite.
    const float us[4] = {0, sprite.border.x / size.x, 1 - sprite.border.z / size.x, 1};
    const float vs[4] = {0, sprite.border.y / size.y, 1 - sprite.border.w / size.y, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !_fillCenter)
                continue;
            // Drops the cells that a missing or squeezed border leaves without any area.
            if (xs[column + 1] - xs[column] <= 0 || ys[row + 1] - ys[row] <= 0)
                continue;
            mesh.AddQuad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                         {us[column + 1], vs[row + 1]}, color);
        }
    }
}

void Image::PopulateFilled(Mesh& mesh, Rect area, Color32 color) const
{
    const float amount = _fillAmount;
    if (amount <= 0 || area.width <= 0 || area.height <= 0)
        return;
    const int origin = _fillOrigin;
    switch (_fillMethod) {
    case FillMethod::Horizontal:
    case FillMethod::Vertical: {
        const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
        Vector2 min = area.Min();
        Vector2 max = area.Max();
        Vector2 uvMin{0, 0};
        Vector2 uvMax{1, 1};
        // Origin 1 fills from the right or the top, and any other value from the left or the
        // bottom. At 0.25 of a width of 100, origin 1 draws from 75 to 100 with u from 0.75 to 1.
        if (origin == 1) {
            min[axis] = max[axis] - area.Size()[axis] * amount;
            uvMin[axis] = 1 - amount;
        } else {
            max[axis] = min[axis] + area.Size()[axis] * amount;
            uvMax[axis] = amount;
        }
        mesh.AddQuad(min, max, uvMin, uvMax, color);
        return;
    }
    case FillMethod::Radial90:
    case FillMethod::Radial180: {
        const bool isQuarter = _fillMethod == FillMethod::Radial90;
        const Vector2 min = area.Min();
        const Vector2 max = area.Max();
        const Vector2 middle = area.Center();
        // Each start angle belongs to the centre at the same index and opens into the rectangle:
        // the upper left corner sweeps from -90 to 0, the middle of the left side from -90 to 90.
        // Change the tables and centres together.
        static constexpr float QuarterStarts[4] = {0, -90, 180, 90};
        static constexpr float HalfStarts[4] = {0, -90, 180, 90};
        const Vector2 quarterCenters[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
        const Vector2 halfCenters[4] = {{middle.x, min.y}, {min.x, middle.y}, {middle.x, max.y}, {max.x, middle.y}};
        // Keeps an origin outside 0 to 3 from reading past the tables.
        const int at = std::clamp(origin, 0, 3);
        const float span = isQuarter ? 90 : 180;
        const float low = isQuarter ? QuarterStarts[at] : HalfStarts[at];
        const Vector2 center = isQuarter ? quarterCenters[at] : halfCenters[at];
        // Clockwise sweeps start from the far end of the range.
        if (_fillClockwise)
            AddSector(mesh, area, center, low + span, -span * amount, color);
        else
            AddSector(mesh, area, center, low, span * amount, color);
        return;
    }
    case FillMethod::Radial360: {
        // Bottom, right, top, left. A full circle has no far end, so both directions start at the
        // same angle: half a clockwise fill from the top covers the right side.
        static constexpr float Starts[4] = {-90, 0, 90, 180};
        const float start = Starts[std::clamp(origin, 0, 3)];
        AddSector(mesh, area, area.Center(), start, (_fillClockwise ? -360.f : 360.f) * amount, color);
        return;
    }
    }
}

} // namespace Engine::Ui
