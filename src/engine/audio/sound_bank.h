#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/record.h"

namespace engine {

struct SoundItem {
    std::string id;
    /// A WAV or Ogg Vorbis file of the content.
    std::string file;
    float volume = 1;
    bool loop = false;
    /// Seconds.
    float fadeIn = 0;
    ENGINE_RECORD(id, file, volume, loop, fadeIn)
};

/// One of the files audio/*.json.
struct SoundList {
    std::string category;
    std::vector<SoundItem> items;
    ENGINE_RECORD(category, items)
};

/// The items of all lists, by id. A clip is read when it is first asked for.
class SoundBank {
public:
    struct Entry {
        SoundItem item;
        std::string category;
        /// Null when the file is missing or broken.
        std::shared_ptr<const std::string> bytes;
        /// Seconds; 0 without bytes.
        float length = 0;
        bool loaded = false;
    };

    SoundBank();

    /// Null for an unknown id.
    const Entry* Find(std::string_view id);

private:
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
