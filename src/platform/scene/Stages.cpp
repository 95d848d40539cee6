/*
 * Runs the steps of a staged build from the front of a queue, putting whatever a running step adds
 * ahead of those already waiting.
 */
#include "platform/scene/Stages.h"

namespace Engine {

void Stages::Add(int cost, Step step)
{
    _steps.insert(_steps.begin() + std::ptrdiff_t(_insertAt), Entry{cost, std::move(step)});
    ++_insertAt;
}

void Stages::AddRepeated(int cost, std::function<bool()> step)
{
    Add(cost, [this, cost, step = std::move(step)] {
        if (step())
            AddRepeated(cost, step);
    });
}

void Stages::RunNext()
{
    Entry entry = std::move(_steps.front());
    _steps.pop_front();
    _insertAt = 0;
    entry.step();
}

int Stages::Run(int budget)
{
    do {
        // With 2000 to spend and steps of 500, four run and 0 is left.
        budget -= _steps.front().cost;
        RunNext();
    } while (!_steps.empty() && _steps.front().cost <= budget);
    return budget;
}

void Stages::RunAll()
{
    while (!_steps.empty())
        RunNext();
}

} // namespace Engine
