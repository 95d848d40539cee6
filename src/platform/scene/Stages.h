#pragma once

/// The steps of an object that is built over several frames (`Template::Prebuild`). A frame runs steps in
/// order until their costs reach its budget, so that no frame does much of the build; what the steps add wakes only
/// after the last one, all together, as an instantiated template's components do.

#include <deque>
#include <functional>

namespace Engine {

class Stages {
public:
    using Step = std::function<void()>;

    /// What a frame may spend on builds, in the units of `Add`. A budget of work, not of time, so that a build takes
    /// the same frames on any machine.
    static constexpr int FrameBudget = 2000;

    /// A step that costs about `cost` units, each about a microsecond of work on a desktop. Steps added while a step
    /// runs come right after it, in the order added, before the steps that were waiting already.
    void Add(int cost, Step step);

    /// A step that is run again, at the same cost, for as long as it gives true.
    void AddRepeated(int cost, std::function<bool()> step);

    bool IsDone() const { return _steps.empty(); }

    /// Runs steps until they have spent `budget`, and at least one; gives what is left of the budget, which may be
    /// less than nothing.
    int Run(int budget);
    /// Runs the steps that are left.
    void RunAll();

private:
    struct Entry {
        int cost;
        Step step;
    };

    void RunNext();

    std::deque<Entry> _steps;
    /// Where the steps of the running step go.
    std::size_t _insertAt = 0;
};

} // namespace Engine
