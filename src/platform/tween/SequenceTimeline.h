#pragma once

/// Private to the engine layer.

#include "platform/tween/Timeline.h"

#include <memory>
#include <vector>

namespace Engine {

/// The timeline of a `Sequence`: nested timelines and callbacks, each at its place on the sequence's own time.
class SequenceTimeline final : public Timeline {
public:
    explicit SequenceTimeline(const Object& owner);

    /// At `base` plus the timeline's own delay.
    void Add(double base, std::unique_ptr<Timeline> timeline);
    void AddCallback(double time, Tween::Callback callback);
    void AddInterval(double seconds);

    /// The end of what it holds so far.
    double End() const { return _end; }
    /// Where the last timeline was added, before its delay.
    double LastBase() const { return _lastBase; }

    /// Calls `visit(Timeline&)` for every nested timeline that has not ended, however deep.
    template <class Visit>
    void ForEachNested(Visit& visit)
    {
        for (Element& element : _elements) {
            if (Timeline* nested = element.timeline.get(); nested && nested->IsRunning()) {
                visit(*nested);
                if (SequenceTimeline* sequence = nested->AsSequence())
                    sequence->ForEachNested(visit);
            }
        }
    }

    void Reset() override;
    SequenceTimeline* AsSequence() override { return this; }

protected:
    void Render(int loop, double t, bool isFresh) override;
    void OnLoop(int loop) override;
    void OnKill() override;

private:
    struct Element {
        double start;
        double length;
        std::unique_ptr<Timeline> timeline; ///< Or else a callback.
        OwnedCallback callback;
    };

    void Place(Element element);
    double TimeAt(int loop, double t) const;
    static double TargetOf(const Element& element, double time);
    void Forward(double from, double to, bool isFresh);
    void Backward(double from, double to);

    std::vector<Element> _elements; ///< By start, then by order of adding.
    double _end = 0;
    double _lastBase = 0;
    int _shownLoop = 0;
    double _shownAt = 0; ///< The fraction of its loop that it showed last.
};

} // namespace Engine
