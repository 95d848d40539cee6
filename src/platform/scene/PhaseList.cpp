/*
 * Keeps a phase's components sorted and calls them in runs that share one walk function. Joining
 * and leaving only leave marks: a newcomer waits in a side list and a leaver's slot is nulled. The
 * outermost walk settles both in `Merge` before it starts, so indices hold still while components
 * are being called. The components, keys and walks are parallel arrays and must change together.
 */
#include "platform/scene/PhaseList.h"

#include "platform/Log.h"

#include <algorithm>

namespace Engine {

// Instance ids break ties between equal execution orders, which makes each key unique and lets a
// binary search find one exact component.
PhaseList::Key PhaseList::KeyOf(const Component& component)
{
    return {component.GetType().executionOrder, component.InstanceID()};
}

PhaseWalk PhaseList::WalkOf(const Component& component) const
{
    const ComponentType::Walks& walks = component.GetType().walks;
    switch (_phase) {
    case Phase::FixedUpdate: return walks.fixedUpdate;
    case Phase::Update: return walks.update;
    case Phase::LateUpdate: return walks.lateUpdate;
    default: return walks.step;
    }
}

void PhaseList::Add(Component& component)
{
    _joining.push_back(&component);
}

void PhaseList::Remove(Component& component)
{
    // A blanked slot keeps its key until the next merge, so the keys stay sorted and searchable.
    const auto place = std::lower_bound(_keys.begin(), _keys.end(), KeyOf(component));
    const std::size_t index = std::size_t(place - _keys.begin());
    if (index < _components.size() && _components[index] == &component) {
        _components[index] = nullptr;
        _hasGaps = true;
        return;
    }
    // Not in the sorted list, so it may still be waiting to join.
    std::erase(_joining, &component);
}

void PhaseList::Merge()
{
    if (!_hasGaps && _joining.empty())
        return;
    // The lowest index whose contents differ after the merge; the size means nothing before the
    // end has changed.
    std::size_t firstChanged = _components.size();
    if (_hasGaps) {
        std::size_t kept = 0;
        // Closes the gaps in one pass and keeps the order: slots A, null, C become A, C, with
        // `firstChanged` at 1.
        for (std::size_t i = 0; i < _components.size(); ++i) {
            if (!_components[i]) {
                firstChanged = std::min(firstChanged, i);
                continue;
            }
            _components[kept] = _components[i];
            _keys[kept] = _keys[i];
            _walks[kept] = _walks[i];
            ++kept;
        }
        _components.resize(kept);
        _keys.resize(kept);
        _walks.resize(kept);
        _hasGaps = false;
    }
    // Components join in creation order, and most have the same execution order, so this is nearly always an append.
    for (Component* component : _joining) {
        const Key key = KeyOf(*component);
        const std::size_t index = std::size_t(std::upper_bound(_keys.begin(), _keys.end(), key) - _keys.begin());
        firstChanged = std::min(firstChanged, index);
        _keys.insert(_keys.begin() + std::ptrdiff_t(index), key);
        _walks.insert(_walks.begin() + std::ptrdiff_t(index), WalkOf(*component));
        _components.insert(_components.begin() + std::ptrdiff_t(index), component);
    }
    _joining.clear();

    // The runs before the first change stand, so that an append costs no more than itself.
    while (!_runs.empty() && _runs.back().end > firstChanged)
        _runs.pop_back();
    // Picks up where the last standing run ends. With runs ending at 3 and 5 and a change at 4,
    // the second is dropped and rebuilt from 3. With an append at 5 both stand, and the second
    // grows to 6 if the walk is the same.
    for (std::size_t i = _runs.empty() ? 0 : _runs.back().end; i < _walks.size(); ++i) {
        if (_runs.empty() || _runs.back().walk != _walks[i])
            _runs.push_back({_walks[i], i + 1});
        else
            _runs.back().end = i + 1;
    }
}

void PhaseList::Walk()
{
    // A walk started from inside another sees the same list, so that the outer one's places stay where they were.
    if (_walkDepth == 0)
        Merge();
    ++_walkDepth;
    std::size_t next = 0;
    for (const Run& run : _runs) {
        while (next < run.end) {
            try {
                run.walk(_components.data(), next, run.end);
            } catch (...) {
                Log::Exception(std::current_exception());
                // The walk left `next` at the component that threw; stepping past it keeps the
                // loop from calling it again forever.
                ++next;
            }
        }
    }
    --_walkDepth;
}

} // namespace Engine
