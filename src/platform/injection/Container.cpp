/*
 * Makes objects from their bindings, injects them into scene components and ticks those that are
 * tickable. Provide reuses or makes the object, gives it its collaborators, enlists it for Tick,
 * and returns it as the contract asked for.
 */
#include "platform/injection/Container.h"

#include "platform/Log.h"

#include <algorithm>

namespace Engine::Injection {

Container::Container()
{
    Bind<Container>().FromInstance(*this);
}

std::shared_ptr<void> Container::Provide(Entry& entry, const std::type_index& as)
{
    std::shared_ptr<void> object = entry.instance;
    if (!object) {
        if (!entry.make)
            throw MissingBinding(fmt::format("The binding of {} says nothing of how to make it", as.name()));
        object = entry.make(*this);
        // Stored before construct runs, so a collaborator that asks for this shared binding
        // meanwhile gets this object, not a second one.
        if (entry.isShared)
            entry.instance = object;
        else
            _keptAlive.push_back(object);
        if (entry.construct) {
            try {
                entry.construct(*this, object.get());
            } catch (...) {
                // What could not be given its collaborators is not handed out later, half made.
                if (entry.isShared)
                    entry.instance.reset();
                throw;
            }
        }
    }
    // Runs for reused objects too, hence the search: a shared object resolved twice is still
    // ticked once a round.
    for (const auto& [contract, cast] : entry.casts) {
        if (contract == typeid(ITickable)) {
            auto* tickable = static_cast<ITickable*>(cast(object.get()));
            if (std::find(_tickables.begin(), _tickables.end(), tickable) == _tickables.end())
                _tickables.push_back(tickable);
        }
    }
    if (as == entry.type)
        return object;
    for (const auto& [contract, cast] : entry.casts) {
        // Shares ownership of the whole object but points at the contract's part of it, whose
        // address may differ.
        if (contract == as)
            return std::shared_ptr<void>(object, cast(object.get()));
    }
    return object;
}

void Container::InjectInto(GameObject& root)
{
    // Collected before any injection, so that a component or object added by InjectFrom does not
    // disturb the walk.
    std::vector<IInjectable*> targets;
    root.Search(Inactive::Include, [&](GameObject& object) {
        object.ForEachComponent<IInjectable>([&](IInjectable& target) { targets.push_back(&target); });
        return false;
    });
    for (IInjectable* target : targets)
        target->InjectFrom(*this);
}

void Container::Tick()
{
    // By index: a tick may resolve a binding, which adds its tickable here.
    for (std::size_t i = 0; i < _tickables.size(); ++i) // NOLINT(modernize-loop-convert)
        Log::Guard([&] { _tickables[i]->Tick(); });
}

} // namespace Engine::Injection
