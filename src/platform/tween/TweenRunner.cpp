#include "platform/tween/TweenRunner.h"

#include "platform/Runtime.h"
#include "platform/Time.h"

#include <algorithm>

namespace Engine {

// A steady step reads its entry and no more of the runner's memory.
static_assert(sizeof(SteadyStep) <= 72);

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
        if (_timelines[i].timeline.get() == &timeline)
            return std::move(_timelines[i].timeline);
    }
    return nullptr;
}

void TweenRunner::Reserve(int count)
{
    const auto size = std::size_t(std::max(count, 0));
    // A step holds on to its place in the list.
    if (!_isStepping && size > _timelines.capacity()) {
        _timelines.reserve(size);
        Repoint();
    }
    _incoming.reserve(size);
}

int TweenRunner::ActiveCount() const
{
    const auto isRunning = [](const std::unique_ptr<Timeline>& timeline) { return timeline && timeline->IsRunning(); };
    int count = int(std::count_if(_incoming.begin(), _incoming.end(), isRunning));
    for (const Entry& entry : _timelines)
        count += int(isRunning(entry.timeline));
    return count;
}

void TweenRunner::Repoint()
{
    for (Entry& entry : _timelines) {
        if (entry.steady.kind != SteadyStep::Kind::None)
            entry.timeline->_steady = &entry.steady;
    }
}

void TweenRunner::Step()
{
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    const std::int64_t frame = Time::FrameCount();

    if (!_incoming.empty()) {
        const Entry* const before = _timelines.data();
        for (auto& timeline : _incoming) {
            if (timeline)
                _timelines.push_back({std::move(timeline), {}});
        }
        _incoming.clear();
        if (_timelines.data() != before)
            Repoint();
    }
    _isStepping = true;

    // One pass steps the timelines and closes the gaps left by those that are gone. Slots are only ever emptied, never
    // added, while callbacks run, so the pass can trust its indices. A steady step reads its entry alone; anything
    // else goes the timeline's own way, after which the timeline may hand its steps to its entry again.
    Entry* const entries = _timelines.data();
    const std::size_t count = _timelines.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = entries[i];
        if (entry.steady.kind != SteadyStep::Kind::None) {
            bool isStepped = false;
            try {
                isStepped = entry.steady.Advance(entry.steady.isUnscaled ? unscaled : scaled);
            } catch (...) {
                entry.timeline->Cool();
                entry.timeline->Fail();
                isStepped = true;
            }
            if (!isStepped)
                entry.timeline->Cool();
            else if (kept == i) {
                ++kept;
                continue;
            }
        }
        std::unique_ptr<Timeline>& slot = entry.timeline;
        if (!slot)
            continue;
        if (entry.steady.kind == SteadyStep::Kind::None) {
            if (slot->IsLive())
                slot->Update(slot->isUnscaled ? unscaled : scaled);
            else if (slot->DeathFrame() < frame) {
                slot.reset();
                continue;
            }
            if (!slot)
                continue;
        }
        Entry& place = entries[kept];
        if (kept != i) {
            place.timeline = std::move(slot);
            place.steady = entry.steady;
            entry.steady.kind = SteadyStep::Kind::None;
        }
        if (place.steady.kind != SteadyStep::Kind::None)
            place.timeline->_steady = &place.steady;
        else if (place.timeline->IsLive())
            place.timeline->Heat(place.steady);
        ++kept;
    }
    _timelines.resize(kept);
    _isStepping = false;
}

} // namespace Engine
