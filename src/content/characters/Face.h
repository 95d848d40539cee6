#pragma once

/// The faces on the characters' heads: eyes with a glint, brows and a mouth, drawn as parts of the body's own mesh.

#include "content/characters/RoundedMesh.h"

namespace Orvane::Content {

struct FaceStyle {
    /// Of the head, in the head bone's space.
    Engine::Vector3 center;
    Engine::Vector3 radii;
    float eyeSize = 0.1f;
    /// How far apart the eyes sit, as a share of the head's width.
    float eyeSpread = 0.36f;
    Engine::Color eye = Engine::Color::White;
    Engine::Color pupil = Engine::Color::Rgb(0x2A1E2E);
    Engine::Color brow = Engine::Color::Rgb(0x3A2A30);
    /// Degrees; a positive tilt lowers the brows' inner ends into a frown.
    float browTilt = -8;
    Engine::Color mouth = Engine::Color::Rgb(0x6B2434);
    /// How far the corners of the mouth rise: above 0 a smile, below a scowl.
    float smile = 0.05f;
    float mouthWidth = 0.12f;
    /// 0 a line, 1 a wide open grin.
    float mouthOpen = 0;
    /// Pink cheeks below the eyes, when their alpha is above 0.
    Engine::Color cheeks = Engine::Color::Clear;
    /// Little white teeth at the mouth's corners.
    bool fangs = false;
    /// 0 with the eyes open, 1 with them shut.
    float blink = 0;
};

void AddFace(RoundedMesh& mesh, int bone, const FaceStyle& style);

/// Adds to `face` the blend shape `name` that takes it to `expressed`: the same body built with another face, vertex
/// for vertex.
void AddExpression(Engine::Mesh& face, std::string name, const Engine::Mesh& expressed);

/// The point of the head's surface in direction `toward` from its centre.
Engine::Vector3 OnHead(const FaceStyle& style, Engine::Vector3 toward);

} // namespace Orvane::Content
