#pragma once

/// Private to the engine layer.

#include "platform/runtime/Phase.h"
#include "platform/scene/Component.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Engine {

/// The components that take part in one phase of the frame, in execution order and then creation order, walked one
/// run of a class at a time so that each component costs a direct call. Components that join during a walk wait for
/// the next one; those that leave are blanked in place.
class PhaseList {
public:
    explicit PhaseList(Phase phase) : _phase(phase) {}

    void Add(Component& component);
    void Remove(Component& component);

    /// Calls the phase's method of each component. One that throws costs one error line, and the walk goes on after it.
    void Walk();

private:
    /// Execution order, then creation order.
    using Key = std::pair<int, int>;

    /// Consecutive components of one class, up to `end`.
    struct Run {
        PhaseWalk walk;
        std::size_t end;
    };

    static Key KeyOf(const Component& component);
    PhaseWalk WalkOf(const Component& component) const;
    void Merge();

    Phase _phase;
    // Apart, so that a walk reads only the pointers and the runs.
    std::vector<Component*> _components;
    std::vector<Key> _keys;
    std::vector<PhaseWalk> _walks;
    std::vector<Run> _runs;
    std::vector<Component*> _joining;
    bool _hasGaps = false;
    int _walkDepth = 0;
};

} // namespace Engine
