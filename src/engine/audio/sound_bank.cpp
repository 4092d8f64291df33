/*
 * Indexes the sound items of all lists up front, and reads a clip's bytes and length only when
 * Find first meets its id.
 */
#include "engine/audio/sound_bank.h"

#include "engine/audio/clip_length.h"
#include "engine/core/log.h"
#include "engine/scene/content.h"

namespace engine {
namespace {

void Load(SoundBank::Entry& entry) {
    // Set before the read, so that a bad file is tried and logged once rather than at every Find.
    entry.loaded = true;
    std::string bytes = Content::ReadFile(entry.item.file).value_or("");
    const std::optional<float> length = ClipLength(bytes);
    if (!length) return LogError("The sound {} is missing or broken: {}", entry.item.id, entry.item.file);
    entry.length = *length;
    entry.bytes = std::make_shared<const std::string>(std::move(bytes));
}

}  // namespace

SoundBank::SoundBank() {
    for (const std::string& path : Content::List("audio")) {
        const Shared<SoundList> list = Content::RecordAt<SoundList>(path);
        if (!list) continue;
        // When an id comes twice, the later item replaces the earlier, category included.
        for (const SoundItem& item : list->items) entries_[item.id] = {.item = item, .category = list->category};
    }
}

const SoundBank::Entry* SoundBank::Find(std::string_view id) {
    const auto found = entries_.find(id);
    if (found == entries_.end()) return nullptr;
    if (!found->second.loaded) Load(found->second);
    return &found->second;
}

}  // namespace engine
