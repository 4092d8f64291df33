/*
 * Keeps the player's local key-value data. Reads, writes and Save pass straight through to
 * SecurePreferences under the caller's key, so this layer holds no copy of the values.
 * DeleteAllData alone does more: it also resets state that the provider holds in memory.
 */
#include "app/constants.h"
#include "engine/core/preferences.h"
#include "engine/scene/description.h"
#include "services/data/playfab_data_provider.h"

namespace strivix {

ENGINE_COMPONENT(PlayfabDataProvider);

void PlayfabDataProvider::SetString(std::string_view key, std::string_view value) {
    SecurePreferences::SetString(key, value);
}

void PlayfabDataProvider::SetInt(std::string_view key, int value) {
    SecurePreferences::SetInt(key, value);
}

void PlayfabDataProvider::SetFloat(std::string_view key, float value) {
    SecurePreferences::SetFloat(key, value);
}

std::string PlayfabDataProvider::GetString(std::string_view key) const {
    return SecurePreferences::GetString(key);
}

int PlayfabDataProvider::GetInt(std::string_view key) const {
    return SecurePreferences::GetInt(key);
}

float PlayfabDataProvider::GetFloat(std::string_view key) const {
    return SecurePreferences::GetFloat(key);
}

bool PlayfabDataProvider::HasKey(std::string_view key) const {
    return SecurePreferences::HasKey(key);
}

void PlayfabDataProvider::DeleteKey(std::string_view key) {
    SecurePreferences::DeleteKey(key);
}

void PlayfabDataProvider::Save() {
    SecurePreferences::Save();
}

void PlayfabDataProvider::DeleteAllData() {
    // Read before the wipe, because DeleteAll removes this entry with the others.
    const std::string email = GetString(Constants::APPLE_USER_EMAIL_KEY);
    SecurePreferences::DeleteAll();
    // An empty address is not written back, so the wipe leaves no blank entry under this key.
    if (!email.empty()) SetString(Constants::APPLE_USER_EMAIL_KEY, email);
    _currentSupportData = nullptr;
    ++revision;  // An upload still on its way must leave the wiped store alone.
}

}  // namespace strivix
