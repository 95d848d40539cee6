/*
 * Keeps three levels and the index of the current one in a single QualityState, which these
 * functions read and change through State. ParticleSystem asks Current for the budget at each
 * spawn, so a change of level counts from the next one.
 */
#include "platform/render/Quality.h"

#include "platform/math/Scalar.h"
#include "platform/runtime/Global.h"

namespace Engine::Quality {

namespace {

// A new object for each level, so changing one level's samples leaves the others alone.
std::shared_ptr<RenderPipelineAsset> Pipeline(std::string name, int samples)
{
    auto pipeline = std::make_shared<RenderPipelineAsset>();
    pipeline->name = std::move(name);
    pipeline->msaaSampleCount = samples;
    return pipeline;
}

struct QualityState {
    // Each step up pays for more: shadows, then more particles, further sight and smoother edges.
    std::vector<QualityLevel> levels{
        {"Low", ShadowQuality::None, 150, 70, Pipeline("LowPipeline", 1)},
        {"Medium", ShadowQuality::Blob, 400, 110, Pipeline("MediumPipeline", 1)},
        {"High", ShadowQuality::Blob, 1200, 160, Pipeline("HighPipeline", 4)},
    };
    int current = 1;
};

QualityState& State()
{
    return Global<QualityState>();
}

} // namespace

int Count()
{
    return int(State().levels.size());
}

std::vector<std::string> Names()
{
    std::vector<std::string> names;
    for (const QualityLevel& level : State().levels)
        names.push_back(level.name);
    return names;
}

int Level()
{
    return State().current;
}

const QualityLevel& Current()
{
    return State().levels[std::size_t(State().current)];
}

const QualityLevel& Get(int level)
{
    // Out of range means the nearest level: -1 gives Low, 7 gives High.
    return State().levels[std::size_t(Clamp(level, 0, Count() - 1))];
}

void SetLevel(int level, bool /*applyExpensiveChanges*/)
{
    State().current = Clamp(level, 0, Count() - 1);
}

const std::shared_ptr<RenderPipelineAsset>& RenderPipeline()
{
    return Current().renderPipeline;
}

void SetRenderPipeline(std::shared_ptr<RenderPipelineAsset> pipeline)
{
    // Null is ignored, so the level keeps the pipeline it has. A new one stays with its level
    // after a switch.
    if (pipeline)
        State().levels[std::size_t(State().current)].renderPipeline = std::move(pipeline);
}

} // namespace Engine::Quality
