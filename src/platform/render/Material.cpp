/*
 * Stores a material's named numbers in a plain list that is searched from the front, by exact
 * name.
 */
#include "platform/render/Material.h"

#include <algorithm>

namespace Engine {

bool Material::HasFloat(std::string_view name) const
{
    return std::any_of(_floats.begin(), _floats.end(), [&](const auto& entry) { return entry.first == name; });
}

float Material::GetFloat(std::string_view name) const
{
    for (const auto& [key, value] : _floats) {
        if (key == name)
            return value;
    }
    return 0;
}

void Material::SetFloat(std::string_view name, float value)
{
    // Overwriting in place keeps each name in the list once, so the first match is the only one.
    for (auto& [key, stored] : _floats) {
        if (key == name) {
            stored = value;
            return;
        }
    }
    _floats.emplace_back(std::string(name), value);
}

} // namespace Engine
