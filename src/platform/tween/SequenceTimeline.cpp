#include "platform/tween/SequenceTimeline.h"

#include <algorithm>

namespace Engine {

SequenceTimeline::SequenceTimeline(const Object& owner) : Timeline(owner, 0)
{
    ease = Ease::Linear;
}

void SequenceTimeline::Add(double base, std::unique_ptr<Timeline> timeline)
{
    const double start = base + std::max(timeline->Delay(), 0.f);
    timeline->Nest();
    const double length = timeline->FullDuration();
    Place({start, length, std::move(timeline), {}});
    _lastBase = base;
}

void SequenceTimeline::AddCallback(double time, Tween::Callback callback)
{
    Place({time, 0, nullptr, {Owner(), std::move(callback)}});
}

void SequenceTimeline::AddInterval(double seconds)
{
    _end += std::max(seconds, 0.0);
    duration = float(_end);
}

void SequenceTimeline::Place(Element element)
{
    _end = std::max(_end, element.start + element.length);
    duration = float(_end);
    const auto place = std::upper_bound(_elements.begin(), _elements.end(), element.start,
                                        [](double start, const Element& other) { return start < other.start; });
    _elements.insert(place, std::move(element));
}

void SequenceTimeline::Reset()
{
    Timeline::Reset();
    _shownLoop = 0;
    _shownAt = 0;
    for (Element& element : _elements) {
        if (element.timeline)
            element.timeline->Reset();
    }
}

void SequenceTimeline::Render(int loop, double t, bool isFresh)
{
    // A loop that it has not shown yet is entered at its start going forward, or at its end going backward.
    const double from = loop == _shownLoop ? _shownAt : loop > _shownLoop ? 0 : 1;
    _shownLoop = loop;
    _shownAt = t;
    const double to = t;
    const double a = TimeAt(loop, from);
    const double b = TimeAt(loop, to);
    if (b >= a)
        Forward(a, b, isFresh);
    else
        Backward(a, b);
}

void SequenceTimeline::OnLoop(int /*loop*/)
{
    if (loopType == LoopType::Restart) {
        // Back to the start, latest first, so that what the earliest nested timelines found is what stays.
        for (std::size_t i = _elements.size(); i-- > 0;) {
            if (Timeline* nested = _elements[i].timeline.get(); nested && nested->IsRunning() && nested->HasBegun())
                nested->Goto(0, Way::JumpBack);
            if (!Check())
                return;
        }
    } else if (loopType == LoopType::Incremental) {
        for (Element& element : _elements) {
            if (element.timeline)
                element.timeline->Reset();
        }
    }
}

void SequenceTimeline::OnKill()
{
    for (Element& element : _elements) {
        if (element.timeline)
            element.timeline->Kill();
    }
}

double SequenceTimeline::TimeAt(int loop, double t) const
{
    const double u = loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - t : t;
    if (u >= 1)
        return _end;
    if (u <= 0)
        return 0;
    return _end * (ease == Ease::Linear ? u : double(Evaluate(ease, float(u))));
}

double SequenceTimeline::TargetOf(const Element& element, double time)
{
    // Compared with the end as it was summed, so that the end of the sequence is the end of every nested timeline.
    return time >= element.start + element.length ? element.length
                                                  : std::clamp(time - element.start, 0.0, element.length);
}

void SequenceTimeline::Forward(double from, double to, bool isFresh)
{
    for (std::size_t i = 0; i < _elements.size() && _elements[i].start <= to; ++i) {
        Element& element = _elements[i];
        if (Timeline* nested = element.timeline.get()) {
            const double target = TargetOf(element, to);
            if (nested->IsRunning() && (!nested->HasBegun() || element.length == 0 || nested->Position() != target))
                nested->Goto(target, Way::Forward);
        } else if (element.start > from || (isFresh && element.start >= from)) {
            Fire(element.callback);
        }
        if (!Check())
            return;
    }
}

void SequenceTimeline::Backward(double from, double to)
{
    for (std::size_t i = _elements.size(); i-- > 0;) {
        Element& element = _elements[i];
        if (Timeline* nested = element.timeline.get()) {
            // Only what this stretch of time passes over changes, or a nested timeline that stays put would show
            // itself over those after it.
            const double target = TargetOf(element, to);
            const bool isPassed = element.length == 0 ? to < element.start : nested->Position() != target;
            if (nested->IsRunning() && nested->HasBegun() && isPassed)
                nested->Goto(target, IsJumping() ? Way::JumpBack : Way::Backward);
        } else if (element.start >= to && element.start < from && !IsJumping()) {
            Fire(element.callback);
        }
        if (!Check())
            return;
    }
}

} // namespace Engine
