/*
 * Keeps the preferences in one global map that is filled from a JSON file at the first access and
 * then serves every read and write from memory. Changes reach the disk only through Save, which
 * rewrites the whole file. Each key holds one value, so setting it replaces the old value together
 * with its type.
 */
#include "platform/Preferences.h"

#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/runtime/Global.h"

#include <filesystem>
#include <limits>
#include <map>
#include <variant>

namespace Engine::Preferences {

namespace {

using Value = std::variant<int, std::string>;

/// The preferences of the running engine, read from disk on first use.
struct Store {
    std::map<std::string, Value, std::less<>> values;
    bool isLoaded = false;
};

std::string FilePath()
{
    return (std::filesystem::path(Application::PersistentDataPath()) / "preferences.json").string();
}

// Throws when the text is not JSON or its top level is not an object; Loaded turns that into a
// warning. Fractions, booleans, nulls and nested values are skipped.
std::map<std::string, Value, std::less<>> ReadFile(const std::string& path)
{
    std::map<std::string, Value, std::less<>> values;
    const Json json = ParseJson(Files::Read(path));
    if (!json.is_object())
        throw JsonError("not a JSON object");
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (value.is_number_unsigned()) {
            // A whole number that an int cannot hold was not written by this program; it reads as absent.
            if (value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max()))
                values.emplace(key, value.get<int>());
        } else if (value.is_number_integer()) {
            // The parser stores whole numbers from 0 up as unsigned, so only negative ones get
            // here and only the lower bound needs a check: -2147483648 is kept, -2147483649 is
            // dropped.
            if (value.get<std::int64_t>() >= std::numeric_limits<int>::min())
                values.emplace(key, value.get<int>());
        }
    }
    return values;
}

Store& Loaded()
{
    Store& store = Global<Store>();
    if (store.isLoaded)
        return store;
    // Set before the read, so a missing or unreadable file is tried only once.
    store.isLoaded = true;
    const std::string path = FilePath();
    if (!Files::Exists(path))
        return store;
    try {
        store.values = ReadFile(path);
    } catch (const std::exception& error) {
        Log::Warning("The preferences in {} cannot be read, and start empty: {}", path, error.what());
    }
    return store;
}

// Null when the key is absent or holds the other type: after SetString("level", "3"),
// GetInt("level", 7) gives 7, though HasKey is true. The pointer leads into the map, so callers
// copy the value at once.
template <class T>
const T* Find(const std::string& key)
{
    const Store& store = Loaded();
    const auto found = store.values.find(key);
    return found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
}

} // namespace

int GetInt(const std::string& key, int fallback)
{
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

void SetInt(const std::string& key, int value)
{
    Loaded().values.insert_or_assign(key, value);
}

std::string GetString(const std::string& key, const std::string& fallback)
{
    const std::string* value = Find<std::string>(key);
    return value ? *value : fallback;
}

void SetString(const std::string& key, const std::string& value)
{
    Loaded().values.insert_or_assign(key, value);
}

bool HasKey(const std::string& key)
{
    return Loaded().values.contains(key);
}

void DeleteAll()
{
    // Goes through Loaded even though the values are thrown away: otherwise Save would see nothing
    // loaded and return, and the next read would bring the old values back.
    Loaded().values.clear();
}

void Save()
{
    const Store& store = Global<Store>();
    // Nothing read, nothing changed: the file on disk is already right.
    if (!store.isLoaded)
        return;

    // Starts as an object, so that an empty store is written as {} and not as null, which ReadFile
    // rejects.
    Json json = Json::object();
    for (const auto& entry : store.values)
        std::visit([&](const auto& held) { json[entry.first] = held; }, entry.second);

    const std::string path = FilePath();
    try {
        Files::WriteAtomically(path, ToText(json, 2) + "\n");
    } catch (const std::system_error& error) {
        // The file on disk keeps its last good contents, and the values stay in memory for the next try.
        Log::Error("The preferences cannot be saved: {}", error.what());
    }
}

} // namespace Engine::Preferences
