#pragma once

/// The triangles of one interface element, in its own local units, before the canvas places them.

#include "platform/ui/DrawList.h"

namespace Engine::Ui {

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear()
    {
        vertices.clear();
        indices.clear();
    }

    bool IsEmpty() const { return indices.empty(); }

    /// Corners from the lower left, counter-clockwise.
    void AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color32 color)
    {
        const auto first = std::uint32_t(vertices.size());
        vertices.push_back({min, uvMin, color});
        vertices.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}, color});
        vertices.push_back({max, uvMax, color});
        vertices.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}, color});
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }

    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
};

} // namespace Engine::Ui
