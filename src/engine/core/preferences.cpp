/*
 * Routes the static preference calls to whichever store is installed, or to an in-memory one when
 * no scope is active. Plain values keep their type in the store. Secure ones are turned into text,
 * sealed, and filed under a disguised key with a prefix, and reading reverses this. Scopes nest by
 * remembering the store they replaced, so they must end in reverse order.
 */
#include "engine/core/preferences.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/format.h"

namespace engine {
namespace {

// Not owned: a store passed in by reference must outlive its scope.
PreferenceStore* installed = nullptr;

PreferenceStore& Store() {
    if (installed) return *installed;
    // Created on first use and kept until exit, so values set outside any scope reappear once a
    // scope ends.
    static PreferenceStore inMemory;
    return inMemory;
}

template <class T>
T GetPlain(std::string_view key, T fallback) {
    // get_if accepts the null pointer of a missing key and also returns null for another type, so
    // both reach the fallback. An int read as a float is not converted.
    const T* value = std::get_if<T>(Store().Find(key));
    return value ? *value : fallback;
}

std::string SecureKey(std::string_view key) {
    // Disguise must give the same text for the same key every time, or a stored value could not be
    // found again.
    return "secure:" + SecurePreferences::TextCipher().Disguise(key);
}

std::optional<std::string> GetSecure(std::string_view key) {
    const auto* sealed = std::get_if<std::string>(Store().Find(SecureKey(key)));
    return sealed ? SecurePreferences::TextCipher().Open(*sealed) : std::nullopt;
}

}  // namespace

// Relies on owned_ being declared before previous_: the new store must exist before its pointer is
// installed.
ScopedPreferences::ScopedPreferences()
    : owned_(std::make_unique<PreferenceStore>()), previous_(std::exchange(installed, owned_.get())) {}

ScopedPreferences::ScopedPreferences(PreferenceStore& store) : previous_(std::exchange(installed, &store)) {}

ScopedPreferences::~ScopedPreferences() {
    // Runs before owned_ is destroyed, so the pointer never refers to a dead store.
    installed = previous_;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return GetPlain(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return GetPlain(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return GetPlain(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Store().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store().Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
    return Store().Find(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key) {
    Store().Delete(key);
}

void Preferences::DeleteAll() {
    Store().DeleteAll();
}

void Preferences::Save() {
    Store().Save();
}

int SecurePreferences::GetInt(std::string_view key, int fallback) {
    // Numbers are stored as text, so GetString can read them too, and text that does not parse
    // gives the fallback.
    return ParseInt(GetString(key)).value_or(fallback);
}

float SecurePreferences::GetFloat(std::string_view key, float fallback) {
    return ParseFloat(GetString(key)).value_or(fallback);
}

std::string SecurePreferences::GetString(std::string_view key, std::string_view fallback) {
    return GetSecure(key).value_or(std::string(fallback));
}

void SecurePreferences::SetInt(std::string_view key, int value) {
    SetString(key, fmt::to_string(value));
}

void SecurePreferences::SetFloat(std::string_view key, float value) {
    SetString(key, fmt::to_string(value));
}

void SecurePreferences::SetString(std::string_view key, std::string_view value) {
    Store().Set(SecureKey(key), TextCipher().Seal(value));
}

bool SecurePreferences::HasKey(std::string_view key) {
    // Opens the value instead of just looking up the key, so the answer agrees with GetString.
    return GetSecure(key).has_value();
}

void SecurePreferences::DeleteKey(std::string_view key) {
    Store().Delete(SecureKey(key));
}

const Cipher& SecurePreferences::TextCipher() {
    static const Cipher cipher(STRIVIX_PREFERENCES_PASSWORD, STRIVIX_PREFERENCES_SALT);
    return cipher;
}

}  // namespace engine
