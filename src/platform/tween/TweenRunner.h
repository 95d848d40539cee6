#pragma once

/// Private to the engine layer.

#include "platform/runtime/Global.h"
#include "platform/tween/SteadyStep.h"
#include "platform/tween/Timeline.h"

#include <memory>
#include <vector>

namespace Engine {

/// Steps every timeline at the top once a frame, in the order they were made. A timeline made during a step begins at
/// the next one, and one that ends is freed only in a later frame, so that no step and no callback loses its `this`.
/// A timeline that runs steadily inside a loop may hand its steps to its entry here (`SteadyStep`), so that the walk
/// over thousands of them reads one array rather than each timeline.
class TweenRunner final : public Object {
public:
    TweenRunner();

    static TweenRunner& Get() { return Global<TweenRunner>(); }

    template <class T, class... Args>
    T& Make(Args&&... args)
    {
        auto timeline = std::make_unique<T>(std::forward<Args>(args)...);
        T& made = *timeline;
        _incoming.push_back(std::move(timeline));
        return made;
    }

    /// Hands over a timeline that has not begun, for a sequence to hold; null when the runner does not hold it.
    std::unique_ptr<Timeline> Release(Timeline& timeline);

    /// Calls `visit(Timeline&)` for every timeline at the top that has not ended. The visit may end timelines and
    /// make new ones, which it does not visit.
    template <class Visit>
    void ForEach(Visit visit)
    {
        // By index, since what the visit makes joins the lists.
        const std::size_t stepped = _timelines.size();
        const std::size_t incoming = _incoming.size();
        for (std::size_t i = 0; i < stepped; ++i) {
            if (Timeline* timeline = _timelines[i].get(); timeline && timeline->IsRunning())
                visit(*timeline);
        }
        for (std::size_t i = 0; i < incoming; ++i) {
            if (Timeline* timeline = _incoming[i].get(); timeline && timeline->IsRunning())
                visit(*timeline);
        }
    }

    void Reserve(int count);
    int ActiveCount() const;

private:
    void Step();
    /// Points the timelines that have steady steps at them again, after the steps have moved.
    void Repoint();

    /// In the order of the steps; beside each, its steady step while it has one. A steady step reads its own alone.
    std::vector<std::unique_ptr<Timeline>> _timelines;
    std::vector<SteadyStep> _steps;
    std::vector<std::unique_ptr<Timeline>> _incoming;
    bool _isStepping = false;
};

} // namespace Engine
