#pragma once

/// The renderer's shaders, in GLSL ES 3.00 without the version and precision lines.

#include <string>
#include <string_view>

namespace Host::Shaders {

/// Attribute locations shared by every program.
enum Location { Position = 0, Normal = 1, Color = 2, Uv = 3, Bones = 4, Weights = 5, Model = 6 };

/// A fragment shader with the fog's uniforms and `Fogged(color, world)` put before it.
std::string WithFog(std::string_view fragment);

/// Meshes: lit or unlit, vertex colours times the material's colour, fog. `SKINNED` bends them by bones.
extern const char* const SurfaceVertex;
extern const char* const SurfaceFragment;

/// Flat things: canvases, world text, particles and shadows; plain, textured, glyph-masked or a soft disc.
extern const char* const FlatVertex;
extern const char* const FlatFragment;

/// The sky gradient behind everything.
extern const char* const SkyVertex;
extern const char* const SkyFragment;

} // namespace Host::Shaders
