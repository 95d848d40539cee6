#pragma once

/// Small utilities of the framework's common layer.

namespace Engine {
class Texture2D;
} // namespace Engine

namespace Orvane::Framework::Common::Extensions {

/// Stacks `firstTexture2D` above `secondTexture2D` in `combinedTexture`, both centred on the wider one, sharing one
/// row: the second, written last, covers the first's bottom row. The target must be as wide as the wider texture and
/// as tall as both together less one row, or `std::invalid_argument` is thrown and nothing is written. The caller
/// applies the target.
void CombineTextures(Engine::Texture2D& combinedTexture, const Engine::Texture2D& firstTexture2D,
                     const Engine::Texture2D& secondTexture2D);

} // namespace Orvane::Framework::Common::Extensions
