#pragma once

#include "platform/assets/Asset.h"
#include "platform/math/Color.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// How a surface takes light and what it does to what lies behind it.
enum class MaterialKind : std::uint8_t {
    Lit,         ///< Opaque, lit by the scene's lights.
    Unlit,       ///< Opaque, in its own colours.
    Transparent, ///< Lit, blended over what lies behind by its alpha, drawn far to near.
    Additive,    ///< Unlit light added to what lies behind, such as sparks.
};

/// The look of a surface: a kind, a colour that multiplies the vertex colours, and named numbers that a look may read.
/// Renderers share one through `std::shared_ptr` until one asks for its own copy.
class Material final : public Cloneable<Material> {
public:
    Material() = default;
    explicit Material(MaterialKind kind, Color color = Color::White) : _kind(kind), _color(color) {}

    MaterialKind Kind() const { return _kind; }
    void SetKind(MaterialKind kind) { _kind = kind; }
    bool IsBlended() const { return _kind == MaterialKind::Transparent || _kind == MaterialKind::Additive; }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    bool HasFloat(std::string_view name) const;
    /// 0 for a name that was never set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

private:
    MaterialKind _kind = MaterialKind::Lit;
    Color _color = Color::White;
    std::vector<std::pair<std::string, float>> _floats;
};

} // namespace Engine
