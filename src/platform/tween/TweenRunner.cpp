#include "platform/tween/TweenRunner.h"

#include "platform/Runtime.h"
#include "platform/Time.h"

#include <algorithm>

namespace Engine {

// A steady step reads one cache line of the runner's memory.
static_assert(sizeof(SteadyStep) <= 64);

TweenRunner::TweenRunner()
{
    Runtime::Current().On(Phase::Tweens).Subscribe(*this, &TweenRunner::Step);
}

std::unique_ptr<Timeline> TweenRunner::Release(Timeline& timeline)
{
    timeline.Cool();
    // The timeline was most likely made just now.
    for (std::size_t i = _incoming.size(); i-- > 0;) {
        if (_incoming[i].get() == &timeline)
            return std::move(_incoming[i]);
    }
    for (std::size_t i = _timelines.size(); i-- > 0;) {
        if (_timelines[i].get() == &timeline)
            return std::move(_timelines[i]);
    }
    return nullptr;
}

void TweenRunner::Reserve(int count)
{
    const auto size = std::size_t(std::max(count, 0));
    // A step holds on to its place in the list.
    if (!_isStepping && (size > _timelines.capacity() || size > _steps.capacity())) {
        _timelines.reserve(size);
        _steps.reserve(size);
        Repoint();
    }
    _incoming.reserve(size);
}

int TweenRunner::ActiveCount() const
{
    const auto isRunning = [](const std::unique_ptr<Timeline>& timeline) { return timeline && timeline->IsRunning(); };
    return int(std::count_if(_incoming.begin(), _incoming.end(), isRunning) +
               std::count_if(_timelines.begin(), _timelines.end(), isRunning));
}

void TweenRunner::Repoint()
{
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        if (_steps[i].kind != SteadyStep::Kind::None)
            _timelines[i]->_steady = &_steps[i];
    }
}

void TweenRunner::Step()
{
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    const std::int64_t frame = Time::FrameCount();

    if (!_incoming.empty()) {
        const SteadyStep* const before = _steps.data();
        for (auto& timeline : _incoming) {
            if (timeline) {
                _timelines.push_back(std::move(timeline));
                _steps.emplace_back();
            }
        }
        _incoming.clear();
        if (_steps.data() != before)
            Repoint();
    }
    _isStepping = true;

    // One pass steps the timelines and closes the gaps left by those that are gone. Slots are only ever emptied, never
    // added, while callbacks run, so the pass can trust its indices. A steady step reads its own alone; anything else
    // goes the timeline's own way, after which the timeline may hand its steps over again.
    std::unique_ptr<Timeline>* const slots = _timelines.data();
    SteadyStep* const steps = _steps.data();
    const std::size_t count = _timelines.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        SteadyStep& step = steps[i];
        if (step.kind != SteadyStep::Kind::None) {
            bool isStepped = false;
            try {
                isStepped = step.Advance(step.isUnscaled ? unscaled : scaled);
            } catch (...) {
                slots[i]->Cool();
                slots[i]->Fail();
                isStepped = true;
            }
            if (!isStepped)
                slots[i]->Cool();
            else if (kept == i) {
                ++kept;
                continue;
            }
        }
        std::unique_ptr<Timeline>& slot = slots[i];
        if (!slot)
            continue;
        if (step.kind == SteadyStep::Kind::None) {
            if (slot->IsLive())
                slot->Update(slot->isUnscaled ? unscaled : scaled);
            else if (slot->DeathFrame() < frame) {
                slot.reset();
                continue;
            }
            if (!slot)
                continue;
        }
        if (kept != i) {
            slots[kept] = std::move(slot);
            steps[kept] = step;
            step.kind = SteadyStep::Kind::None;
        }
        if (steps[kept].kind != SteadyStep::Kind::None)
            slots[kept]->_steady = &steps[kept];
        else if (slots[kept]->IsLive())
            slots[kept]->Heat(steps[kept]);
        ++kept;
    }
    _timelines.resize(kept);
    _steps.resize(kept);
    _isStepping = false;
}

} // namespace Engine
