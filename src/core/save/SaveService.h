#pragma once

/// The store of typed values by key that survives a restart: the whole store lives in memory and in one file, read
/// before the first scene and written whole on pause, on quit and on the first run.

#include <concepts>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace Orvane::SaveSystem {

template <class T>
concept SaveValue = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, double>;

class SaveService {
public:
    using Value = std::variant<bool, int, float, double>;

    /// Each value keeps its type: an int never reads as a float.
    class SaveData : public std::map<std::string, Value, std::less<>> {};

    /// A read that names another type than the one stored.
    class InvalidCast : public std::logic_error {
    public:
        using std::logic_error::logic_error;
    };

    /// Listens for the application's pause and quit, and reads the file: a start step of the application.
    static void Initialize();

    /// `defaultValue` for an empty or absent key; throws `InvalidCast` for a value of another type.
    template <SaveValue T>
    static T Get(std::string_view key, T defaultValue)
    {
        const SaveData& store = Store();
        const auto found = key.empty() ? store.end() : store.find(key);
        if (found == store.end())
            return defaultValue;
        if (const T* value = std::get_if<T>(&found->second))
            return *value;
        ThrowInvalidCast(key, found->second, Value(defaultValue));
    }

    /// Creates or replaces the entry, in memory only. An empty key is refused with a line in the log.
    template <SaveValue T>
    static void Set(std::string_view key, T value)
    {
        SaveData& store = Store();
        if (key.empty()) {
            LogEmptyKey();
            return;
        }
        store.insert_or_assign(std::string(key), Value(value));
    }

    template <class T>
    static bool Has(std::string_view key)
    {
        return !key.empty() && Store().contains(key);
    }

    template <class T>
    static void Delete(std::string_view key)
    {
        SaveData& store = Store();
        if (const auto found = store.find(key); !key.empty() && found != store.end())
            store.erase(found);
    }

    static bool HasSave();

    /// Empties the store and deletes the file. The empty store is written at the next pause or quit.
    static void DeleteSave(bool loggingEnabled);

    static void OnPause();
    static void OnQuit();

    /// Replaces the store with what the file holds. A file that cannot be read gives an empty store and is kept
    /// beside as "Save.dat.corrupt" until the next write replaces it; no file at all is written at once.
    static void Read();

    /// Replaces the file whole, through a temporary file, so that a failure leaves the last good save.
    static void Write();

    static std::string SaveLocation();
    static std::string SaveFileName() { return "Save"; }
    static std::string SaveExtension() { return ".dat"; }
    static std::string SaveFullPath();
    /// The form of the file's text.
    static constexpr std::string_view DataFormat() { return "JSON"; }

private:
    /// The store, read first when it is not loaded yet.
    static SaveData& Store();

    static void LogEmptyKey();
    [[noreturn]] static void ThrowInvalidCast(std::string_view key, const Value& stored, const Value& wanted);
};

} // namespace Orvane::SaveSystem
