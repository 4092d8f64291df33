#pragma once

#include <algorithm>

#include "app/common.h"

namespace strivix {

struct CopyEntry {
    std::string key;
    std::string value;
    ENGINE_RECORD(key, value)
};

/// Title data "Localization_<short code>": every text of one language.
struct LocalisedCopyData {
    std::string languageKey;
    bool isLocalCache = false;  ///< It stands in until the backend's copy can be fetched.
    std::vector<CopyEntry> copyList;
    ENGINE_RECORD(languageKey, isLocalCache, copyList)

    /// The first entry's text for `key`, compared case by case; empty when there is none.
    std::string GetCopy(std::string_view key) const {
        const auto entry = std::ranges::find(copyList, key, &CopyEntry::key);
        return entry == copyList.end() ? std::string() : entry->value;
    }
};

}  // namespace strivix
