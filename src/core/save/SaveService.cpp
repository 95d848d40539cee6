/*
 * Keeps one store in memory for the running engine and moves it whole between memory and the save
 * file. The first access through Store loads the file, unless Read has already run; from then on,
 * gets and sets touch only memory until the next Write. Pause and quit both lead to Write.
 * Standard exceptions from reading and writing end in the log, so the game goes on with what is in
 * memory.
 */
#include "core/save/SaveService.h"

#include "core/application/ApplicationTracker.h"
#include "core/save/SaveFile.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/runtime/Global.h"

#include <filesystem>

namespace Orvane::SaveSystem {

namespace {

/// The store of the running engine, which also owns the subscriptions to the tracker's events.
struct State : Engine::Object {
    SaveService::SaveData store;
    // Stays true after a failed read as well, so the file is not tried again at each access.
    bool isLoaded = false;
    bool isListening = false;
};

State& Saved()
{
    return Engine::Global<State>();
}

constexpr std::string_view TypeNames[] = {"bool", "int", "float", "double"};

void KeepCorruptFile(const std::string& path)
{
    std::error_code error;
    // With an error code, a file-system failure here does not throw, so Read still passes on the
    // error that made the save unreadable.
    std::filesystem::copy_file(path, path + ".corrupt", std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        Engine::Log::Info("Keeping the unreadable save failed: " + error.message());
}

} // namespace

void SaveService::Initialize()
{
    State& state = Saved();
    // A second call adds no more handlers, but it does read the file again, which drops changes
    // not yet written.
    if (!state.isListening) {
        state.isListening = true;
        ApplicationSystem::ApplicationTracker::OnPause().Subscribe(state, [] { OnPause(); });
        ApplicationSystem::ApplicationTracker::OnQuit().Subscribe(state, [] { OnQuit(); });
    }
    Read();
}

bool SaveService::HasSave()
{
    return Engine::Files::Exists(SaveFullPath());
}

void SaveService::DeleteSave(bool loggingEnabled)
{
    State& state = Saved();
    // A store not loaded yet needs no clearing: once the file is gone, its first load finds
    // nothing.
    if (state.isLoaded)
        state.store.clear();

    const std::string path = SaveFullPath();
    if (!Engine::Files::Exists(path)) {
        Engine::Log::Info("There is no save data to delete!");
        return;
    }
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error)
        Engine::Log::Info("Deleting error: " + path + " - " + error.message());
    if (!Engine::Files::Exists(path) && loggingEnabled)
        Engine::Log::Info("Save deleted successfully: " + path);
}

void SaveService::OnPause()
{
    Write();
}

void SaveService::OnQuit()
{
    Write();
}

void SaveService::Read()
{
    State& state = Saved();
    state.store = {};
    // Set before the Write below, which goes through Store: with the flag still false on a first
    // run, Store and Read would call each other without end.
    state.isLoaded = true;

    const std::string path = SaveFullPath();
    try {
        if (Engine::Files::Exists(path)) {
            try {
                state.store = SaveFile::FromText(Engine::Files::Read(path));
            } catch (...) {
                KeepCorruptFile(path);
                throw;
            }
            Engine::Log::Info("Reading save data from disk...");
        } else {
            Engine::Log::Info("App is running for the first time...");
            Write();
        }
    } catch (const std::exception& error) {
        Engine::Log::Info(std::string("Reading error: ") + error.what());
    }
}

void SaveService::Write()
{
    try {
        // The text is complete before the file is touched, so a failed conversion leaves the old
        // save.
        Engine::Files::WriteAtomically(SaveFullPath(), SaveFile::ToText(Store()));
        Engine::Log::Info("Writing save data to disk...");
    } catch (const std::exception& error) {
        Engine::Log::Info(std::string("Writing error: ") + error.what());
    }
}

std::string SaveService::SaveLocation()
{
    return Engine::Application::PersistentDataPath();
}

std::string SaveService::SaveFullPath()
{
    return (std::filesystem::path(SaveLocation()) / (SaveFileName() + SaveExtension())).string();
}

SaveService::SaveData& SaveService::Store()
{
    State& state = Saved();
    if (!state.isLoaded)
        Read();
    return state.store;
}

void SaveService::LogEmptyKey()
{
    Engine::Log::Info("Key is null or empty");
}

// Only the type of the wanted value matters: Get passes its default there.
void SaveService::ThrowInvalidCast(std::string_view key, const Value& stored, const Value& wanted)
{
    throw InvalidCast("The saved value \"" + std::string(key) + "\" is a " + std::string(TypeNames[stored.index()]) +
                      ", not a " + std::string(TypeNames[wanted.index()]));
}

} // namespace Orvane::SaveSystem
