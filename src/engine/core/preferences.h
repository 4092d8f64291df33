#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/crypto.h"

namespace engine {

/// Small values by key, kept between runs. Reads come from memory. A write survives the process being killed as soon as
/// it returns, and reaches the disk itself shortly after, on another thread. For the main thread only.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    /// A store that lasts as long as the object.
    PreferenceStore();
    /// Opens or creates the file. A damaged one is renamed to "<file>.damaged-N" and the store starts empty. Throws
    /// `std::runtime_error` when no file can be kept there.
    explicit PreferenceStore(const std::string& file);
    ~PreferenceStore();

    /// Null when there is no such key. Valid until the next write.
    const Value* Find(std::string_view key) const;

    // A write that the disk refuses is logged, holds in memory, and is tried again with the next one.
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll();
    /// Tries refused writes again. True when the file holds everything.
    bool Save();

private:
    struct State;

    std::unique_ptr<State> state_;
};

/// Puts a store behind `Preferences` and `SecurePreferences` for the life of the scope. Outside any scope they use one
/// in memory.
class ScopedPreferences {
public:
    /// With an empty store of its own, in memory.
    ScopedPreferences();
    explicit ScopedPreferences(PreferenceStore& store);
    ~ScopedPreferences();
    ScopedPreferences(const ScopedPreferences&) = delete;
    ScopedPreferences& operator=(const ScopedPreferences&) = delete;

private:
    std::unique_ptr<PreferenceStore> owned_;
    PreferenceStore* previous_;
};

/// The plain preferences. A key that is missing, or holds another type, reads as the fallback.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Wipes the encrypted preferences too.
    static void DeleteAll();
    /// Needed only to retry writes that the disk refused.
    static void Save();
};

/// Preferences whose keys and values are unreadable in the file. They share the store with the plain ones, but not
/// their keys. A value that cannot be decrypted counts as missing.
class SecurePreferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Wipes the plain preferences too.
    static void DeleteAll() { Preferences::DeleteAll(); }
    static void Save() { Preferences::Save(); }

    /// Made from the build's password and salt. It also serves for private files kept beside the store.
    static const Cipher& TextCipher();
};

}  // namespace engine
