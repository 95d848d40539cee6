#pragma once

/// The player preferences: whole numbers and texts by key, kept in "preferences.json". The file is read on first use
/// and written on pause, on quit and by `Save`. A key that holds the other type reads as absent.

#include <string>

namespace Engine::Preferences {

int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);

std::string GetString(const std::string& key, const std::string& fallback = {});
void SetString(const std::string& key, const std::string& value);

bool HasKey(const std::string& key);
void DeleteAll();
void Save();

} // namespace Engine::Preferences
