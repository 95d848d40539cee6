#pragma once

#include "platform/render/Renderer.h"

#include <string>
#include <vector>

namespace Engine {

enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

enum class TextAlignment : std::uint8_t { Left, Center, Right };

/// Text in the world, in the default font: it reads along its object's +x with +y up, seen from the object's -z side.
/// Its colour multiplies the material's.
class TextMesh final : public Renderer {
public:
    struct Vertex {
        Vector3 position; ///< In the object's space.
        Vector2 uv;       ///< In the font's atlas.
    };

    TextMesh() : Renderer(RendererKind::Text) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Drawn round each glyph; none while its alpha is 0.
    Color32 OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Color32 color) { _outlineColor = color; }

    /// The height of a line, in the object's units.
    float characterSize = 1;
    /// How far the outline reaches past each glyph, as a share of `characterSize`.
    float outlineWidth = 0.06f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;

    /// Four corners a glyph; rebuilt when the text or its settings change.
    const std::vector<Vertex>& Vertices() const;
    const std::vector<std::uint32_t>& Indices() const;

    Bounds WorldBounds() const override;

private:
    void Build() const;

    std::string _text;
    Color _color = Color::White;
    Color32 _outlineColor{0, 0, 0, 0};

    mutable std::vector<Vertex> _vertices;
    mutable std::vector<std::uint32_t> _indices;
    mutable Bounds _localBounds;
    mutable std::string _builtText;
    mutable float _builtSize = -1;
    mutable TextAnchor _builtAnchor = TextAnchor::MiddleCenter;
    mutable TextAlignment _builtAlignment = TextAlignment::Center;
    mutable int _builtAtlasHeight = 0;
};

} // namespace Engine
