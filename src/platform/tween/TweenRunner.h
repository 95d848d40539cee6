#pragma once

/// Private to the engine layer.

#include "platform/runtime/Global.h"
#include "platform/tween/Timeline.h"

#include <memory>
#include <vector>

namespace Engine {

/// Steps every timeline at the top once a frame, in the order they were made. A timeline made during a step begins at
/// the next one, and one that ends is freed only in a later frame, so that no step and no callback loses its `this`.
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
        const std::size_t counts[] = {_timelines.size(), _incoming.size()};
        std::vector<std::unique_ptr<Timeline>>* const lists[] = {&_timelines, &_incoming};
        for (int list = 0; list < 2; ++list) {
            // By index, since what the visit makes joins the lists.
            for (std::size_t i = 0; i < counts[list]; ++i) {
                if (Timeline* timeline = (*lists[list])[i].get(); timeline && timeline->IsRunning())
                    visit(*timeline);
            }
        }
    }

    void Reserve(int count);
    int ActiveCount() const;

private:
    void Step();

    std::vector<std::unique_ptr<Timeline>> _timelines;
    std::vector<std::unique_ptr<Timeline>> _incoming;
    bool _isStepping = false;
};

} // namespace Engine
