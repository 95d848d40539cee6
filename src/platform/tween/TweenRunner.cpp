#include "platform/tween/TweenRunner.h"

#include "platform/Runtime.h"
#include "platform/Time.h"

#include <algorithm>

namespace Engine {

TweenRunner::TweenRunner()
{
    Runtime::Current().On(Phase::Tweens).Subscribe(*this, &TweenRunner::Step);
}

std::unique_ptr<Timeline> TweenRunner::Release(Timeline& timeline)
{
    // The timeline was most likely made just now.
    for (auto* list : {&_incoming, &_timelines}) {
        for (std::size_t i = list->size(); i-- > 0;) {
            if ((*list)[i].get() == &timeline)
                return std::move((*list)[i]);
        }
    }
    return nullptr;
}

void TweenRunner::Reserve(int count)
{
    const auto size = std::size_t(std::max(count, 0));
    // A step holds on to its place in the list.
    if (!_isStepping)
        _timelines.reserve(size);
    _incoming.reserve(size);
}

int TweenRunner::ActiveCount() const
{
    int count = 0;
    for (const auto* list : {&_timelines, &_incoming}) {
        count += int(std::count_if(list->begin(), list->end(),
                                   [](const auto& timeline) { return timeline && timeline->IsRunning(); }));
    }
    return count;
}

void TweenRunner::Step()
{
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    const std::int64_t frame = Time::FrameCount();

    for (auto& timeline : _incoming) {
        if (timeline)
            _timelines.push_back(std::move(timeline));
    }
    _incoming.clear();
    _isStepping = true;

    // One pass steps the timelines and closes the gaps left by those that are gone. Slots are only ever emptied, never
    // added, while callbacks run, so the pass can trust its indices.
    std::unique_ptr<Timeline>* const slots = _timelines.data();
    const std::size_t count = _timelines.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_ptr<Timeline>& slot = slots[i];
        if (!slot)
            continue;
        if (slot->IsLive())
            slot->Update(slot->isUnscaled ? unscaled : scaled);
        else if (slot->DeathFrame() < frame) {
            slot.reset();
            continue;
        }
        if (!slot)
            continue;
        if (kept != i)
            slots[kept] = std::move(slot);
        ++kept;
    }
    _timelines.resize(kept);
    _isStepping = false;
}

} // namespace Engine
