#include "platform/assets/Resources.h"

#include "platform/runtime/Global.h"

#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine::Resources {

namespace {

struct Entry {
    Detail::Maker make;
    std::shared_ptr<void> made;
};

/// The running engine's resources by type and name.
struct Library {
    std::map<std::pair<std::type_index, std::string>, Entry> entries;
};

} // namespace

namespace Detail {

void Register(const std::type_info& type, std::string_view name, Maker make)
{
    Global<Library>().entries.insert_or_assign({type, std::string(name)}, Entry{std::move(make), nullptr});
}

std::shared_ptr<void> Load(const std::type_info& type, std::string_view name, const Maker& fallback)
{
    auto& entries = Global<Library>().entries;
    const std::pair<std::type_index, std::string> key{type, std::string(name)};
    auto found = entries.find(key);
    if (found != entries.end() && found->second.made)
        return found->second.made;

    // A copy, because making one resource may register or load others.
    const Maker make = found != entries.end() && found->second.make ? found->second.make : fallback;
    if (!make)
        return nullptr;
    std::shared_ptr<void> made = make();
    if (made)
        entries[key].made = made;
    return made;
}

} // namespace Detail

void UnloadUnused()
{
    auto& entries = Global<Library>().entries;
    // One resource may hold the last reference to another, which is then unused in the next round.
    for (bool freedAny = true; freedAny;) {
        std::vector<std::shared_ptr<void>> unused;
        for (auto entry = entries.begin(); entry != entries.end();) {
            if (entry->second.made.use_count() == 1)
                unused.push_back(std::move(entry->second.made));
            entry = entry->second.made || entry->second.make ? std::next(entry) : entries.erase(entry);
        }
        freedAny = !unused.empty();
        // Destructors run outside the walk, where they may load or register safely.
    }
}

} // namespace Engine::Resources
