#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/text.h"

namespace strivix {

using engine::Contains;  // The one for texts, which the next would hide.

template <class T, class Value>
bool Contains(const std::vector<T>& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// -1 when it is not there.
template <class T, class Value>
int IndexOf(const std::vector<T>& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// Unlike std::erase it leaves later duplicates alone. Returns whether there was one.
template <class T, class Value>
bool RemoveFirst(std::vector<T>& list, const Value& value) {
    const int index = IndexOf(list, value);
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}

namespace GeneralUtilities {

/// Consecutive runs of at most `count` items.
template <class T>
std::vector<std::vector<T>> SplitListByCount(const std::vector<T>& list, int count) {
    if (count < 1) throw std::invalid_argument("Count should be greater than 0");
    std::vector<std::vector<T>> runs;
    for (size_t start = 0; start < list.size(); start += count) {
        runs.emplace_back(list.begin() + start, list.begin() + std::min(start + count, list.size()));
    }
    return runs;
}

/// Replaces the first `oldItem`, which must be there.
template <class T>
std::vector<T>& Replace(std::vector<T>& list, const T& oldItem, const T& newItem) {
    const int index = IndexOf(list, oldItem);
    if (index < 0) throw std::invalid_argument("Element not found in the list.");
    list[index] = newItem;
    return list;
}

}  // namespace GeneralUtilities

}  // namespace strivix
