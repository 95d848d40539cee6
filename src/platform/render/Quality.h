#pragma once

/// The quality levels: named sets of what drawing may cost, which the game moves between as the frame rate allows.

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// The drawing settings that the anti-aliasing switch changes.
class RenderPipelineAsset {
public:
    std::string name;
    /// 1 (off), 2 or 4 samples a pixel; the host uses the most it can up to this.
    int msaaSampleCount = 1;
};

enum class ShadowQuality : std::uint8_t { None, Blob };

struct QualityLevel {
    std::string name;
    ShadowQuality shadows = ShadowQuality::Blob;
    /// The most particles alive at once, over all particle systems.
    int particleBudget = 500;
    /// Renderers further from the camera than this are not drawn.
    float drawDistance = 120;
    std::shared_ptr<RenderPipelineAsset> renderPipeline;
};

namespace Quality {

/// "Low", "Medium" and "High", in rising cost.
int Count();
std::vector<std::string> Names();

/// The index of the current level; "Medium" at the start.
int Level();
const QualityLevel& Current();
const QualityLevel& Get(int level);
/// Clamps the index. The expensive changes (anti-aliasing) are applied either way; the flag is for callers that
/// state it.
void SetLevel(int level, bool applyExpensiveChanges = true);

/// The pipeline of the current level.
const std::shared_ptr<RenderPipelineAsset>& RenderPipeline();
void SetRenderPipeline(std::shared_ptr<RenderPipelineAsset> pipeline);

} // namespace Quality

} // namespace Engine
