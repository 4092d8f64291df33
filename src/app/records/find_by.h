#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/shared.h"

namespace strivix {

/// The first record whose field has that value; empty if there is none.
///
///     FindBy(stars->starPlayersData, &StarPlayerData::id, starId)
template <class T, class Field, class Value>
engine::Shared<T> FindBy(const std::vector<engine::Shared<T>>& records, Field T::* field, const Value& value) {
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return (*record).*field == value; });
    return found == records.end() ? nullptr : *found;
}

}  // namespace strivix
