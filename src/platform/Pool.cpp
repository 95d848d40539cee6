/*
 * Hands out instances of templates and takes them back switched off, so that a later spawn can use
 * them again. One global registry groups the instances by template; a spawn takes an idle one from
 * its group and builds only when there is none. A despawn tells the components first, then
 * switches the object off, and only then marks it idle.
 */
#include "platform/Pool.h"

#include "platform/Log.h"
#include "platform/runtime/Global.h"

#include <algorithm>
#include <vector>

namespace Engine::Pool {

namespace {

// Despawning lasts while OnDespawn runs: a spawn does not pick the object yet, and a second
// Despawn returns at once.
enum class State { Spawned, Despawning, Idle };

struct Instance {
    Ref<GameObject> root;
    Ref<Object> made; ///< What the template's builder returned.
    State state;
};

struct Group {
    TemplateBase source;
    std::vector<Instance> instances;
};

/// Every object that the pool made, by template, for as long as it lives.
struct Registry {
    std::vector<Group> groups;

    Group& GroupOf(const TemplateBase& source)
    {
        for (Group& group : groups) {
            if (group.source == source)
                return group;
        }
        return groups.emplace_back(Group{source, {}});
    }

    Instance* Find(const GameObject& root)
    {
        for (Group& group : groups) {
            for (Instance& instance : group.instances) {
                if (instance.root.Get() == &root)
                    return &instance;
            }
        }
        return nullptr;
    }
};

Registry& TheRegistry()
{
    return Global<Registry>();
}

// A builder returns either a game object or a component; anything else makes the second cast throw
// std::bad_cast.
GameObject& RootOf(Object& made)
{
    if (auto* object = dynamic_cast<GameObject*>(&made))
        return *object;
    return dynamic_cast<Component&>(made).GetGameObject();
}

// Each call has its own guard, so one component that throws does not keep the others from hearing.
template <class Call>
void TellPoolables(GameObject& root, Call call)
{
    root.ForEachComponent<IPoolable>([&](IPoolable& poolable) { Log::Guard([&] { call(poolable); }); });
}

} // namespace

Ref<Object> Detail::Spawn(const TemplateBase& source, Transform& parent, const std::function<Object&()>& instantiate)
{
    if (!source)
        return {};
    Group& group = TheRegistry().GroupOf(source);
    // Dead records go first, so the search below can only find an idle instance whose root and
    // made object both live.
    std::erase_if(group.instances, [](const Instance& instance) { return !instance.root || !instance.made; });

    Ref<GameObject> root;
    Ref<Object> made;
    const auto idle = std::find_if(group.instances.begin(), group.instances.end(),
                                   [](const Instance& instance) { return instance.state == State::Idle; });
    if (idle != group.instances.end()) {
        idle->state = State::Spawned;
        root = idle->root;
        made = idle->made;
        Transform& transform = root->GetTransform();
        transform.SetParent(&parent, Keep::LocalPlacement);
        transform.SetAsLastSibling();
        root->SetActive(true);
    } else {
        Object& built = instantiate();
        root = RootOf(built);
        made = built;
        group.instances.push_back({root, made, State::Spawned});
    }
    // The callbacks may spawn and despawn in turn, so nothing of the registry is held across them.
    if (root)
        TellPoolables(*root, [](IPoolable& poolable) { poolable.OnSpawn(); });
    return made;
}

void Despawn(GameObject& object)
{
    Instance* instance = TheRegistry().Find(object);
    if (!instance) {
        Destroy(object);
        return;
    }
    if (instance->state != State::Spawned)
        return;
    instance->state = State::Despawning;
    // A copy, because OnDespawn may spawn others and so move the record that the pointer refers
    // to.
    const Ref<GameObject> root = instance->root;

    TellPoolables(object, [](IPoolable& poolable) { poolable.OnDespawn(); });
    if (!root)
        return;
    root->SetActive(false);
    // Off its parent, so that it waits in its scene without showing up among the parent's children.
    root->GetTransform().SetParent(nullptr);
    // Searched again, as the callbacks may have moved or dropped the record. Idle is set last, so
    // that no spawn takes the object before it is off and unparented.
    if (Instance* found = TheRegistry().Find(*root))
        found->state = State::Idle;
}

void DespawnAll()
{
    // Collected first, since Despawn runs callbacks that may change the groups. Objects newly
    // built by those callbacks are not in the list and stay out.
    std::vector<Ref<GameObject>> spawned;
    for (const Group& group : TheRegistry().groups) {
        for (const Instance& instance : group.instances) {
            if (instance.state == State::Spawned && instance.root)
                spawned.push_back(instance.root);
        }
    }
    for (const Ref<GameObject>& root : spawned) {
        if (root)
            Despawn(*root);
    }
}

} // namespace Engine::Pool
