#pragma once

#include "app/common.h"

namespace strivix {

/// Lists as JSON texts: read bare, as title data holds them, and written as {"items": [...]}.
namespace JsonUtilityHelper {

template <class T>
struct Wrapper {
    std::vector<T> items;
    ENGINE_RECORD(items)
};

inline std::string WrapArray(std::string_view jsonArray) {
    return "{ \"items\": " + std::string(jsonArray) + "}";
}

// Both give nothing for a malformed text; `error` then says why.
template <class T>
std::optional<std::vector<T>> FromJsonWrapped(std::string_view jsonObject, std::string* error = nullptr) {
    std::optional<Wrapper<T>> wrapper = FromJsonText<Wrapper<T>>(jsonObject, error);
    return wrapper ? std::optional(std::move(wrapper->items)) : std::nullopt;
}

template <class T>
std::optional<std::vector<T>> FromJson(std::string_view jsonArray, std::string* error = nullptr) {
    return FromJsonWrapped<T>(WrapArray(jsonArray), error);
}

template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    constexpr int kIndent = 4;
    return engine::ToJson(Wrapper<T>{array}).Dump(prettyPrint ? kIndent : 0);
}

}  // namespace JsonUtilityHelper

}  // namespace strivix
