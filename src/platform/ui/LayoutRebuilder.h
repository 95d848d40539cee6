#pragma once

/// Lays out part of the interface at once, rather than in the next layout pass.

namespace Engine::Ui {

class RectTransform;

namespace LayoutRebuilder {

/// Fits every content-size fitter in the element and below it, parents first, width before height.
void ForceRebuildLayoutImmediate(RectTransform& root);

} // namespace LayoutRebuilder

} // namespace Engine::Ui
