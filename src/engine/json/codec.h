#pragma once

#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/shared.h"
#include "engine/json/json.h"
#include "engine/json/reader.h"

namespace engine {

/// How a type travels as JSON. Specialise it, with these two members, to make a new type usable as a field:
///
///     static void Read(const Json& json, T& value, Reader& reader);   // on a mismatch: reader.Expected(...)
///     static Json Write(const T& value);                              // optional for fields of components
template <class T>
struct Codec;

template <class T>
void ReadValue(const Json& json, T& value, Reader& reader) {
    Codec<T>::Read(json, value, reader);
}

template <class T>
concept Writable = requires(const T& value) { Codec<T>::Write(value); };

template <class T>
Json ToJson(const T& value) {
    return Codec<T>::Write(value);
}

#define ENGINE_DECLARE_CODEC(Type)                                       \
    template <>                                                          \
    struct Codec<Type> {                                                 \
        static void Read(const Json& json, Type& value, Reader& reader); \
        static Json Write(const Type& value);                            \
    }

ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(float);
ENGINE_DECLARE_CODEC(double);
ENGINE_DECLARE_CODEC(std::string);
ENGINE_DECLARE_CODEC(Json);
/// Vectors are read from [x, y, z], {"x": ...} or one number for all axes, and written as objects.
ENGINE_DECLARE_CODEC(Vec2);
ENGINE_DECLARE_CODEC(Vec3);
ENGINE_DECLARE_CODEC(Vec4);
/// Read from "#RRGGBBAA", a name, "name/alpha", [r, g, b, a] or {"r": ...}, and written as an object.
ENGINE_DECLARE_CODEC(Color);

std::optional<int64_t> ReadInteger(const Json& json, int64_t min, int64_t max, Reader& reader);
std::optional<int> ReadEnum(const Json& json, const EnumTable& names, Reader& reader);

template <std::integral T>
struct Codec<T> {
    static void Read(const Json& json, T& value, Reader& reader) {
        constexpr auto kMax = static_cast<int64_t>(std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX));
        if (const auto number = ReadInteger(json, std::numeric_limits<T>::min(), kMax, reader)) value = T(*number);
    }
    static Json Write(T value) { return value; }
};

/// Written as an integer; read from an integer or a name.
template <NamedEnum E>
struct Codec<E> {
    static void Read(const Json& json, E& value, Reader& reader) {
        if (const auto number = ReadEnum(json, EnumTable::Of<E>(), reader)) value = static_cast<E>(*number);
    }
    static Json Write(E value) { return static_cast<int>(value); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& items, Reader& reader) {
        if (!json.IsArray()) return reader.Expected("an array", json);
        items.clear();
        items.resize(json.Items().size());  // All at once: references between objects are filled in later, in place.
        for (size_t i = 0; i < items.size(); ++i) {
            const Reader::Step step(reader, i);
            if constexpr (std::same_as<T, bool>) {
                bool flag = false;
                ReadValue(json.Items()[i], flag, reader);
                items[i] = flag;
            } else {
                ReadValue(json.Items()[i], items[i], reader);
            }
        }
    }
    static Json Write(const std::vector<T>& items)
        requires Writable<T>
    {
        Json json = Json::Array();
        for (const T& item : items) json.Append(ToJson(item));
        return json;
    }
};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
    static void Read(const Json& json, std::map<std::string, T, Order>& entries, Reader& reader) {
        if (!json.IsObject()) return reader.Expected("an object", json);
        entries.clear();
        for (const auto& [key, value] : json.Members()) {
            const Reader::Step step(reader, key);
            ReadValue(value, entries[key], reader);
        }
    }
    static Json Write(const std::map<std::string, T, Order>& entries)
        requires Writable<T>
    {
        Json json = Json::Object();
        for (const auto& [key, value] : entries) json.Set(key, ToJson(value));
        return json;
    }
};

/// An empty optional is left out of its record.
template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, Reader& reader) {
        if (!json.IsNull()) ReadValue(json, value ? *value : value.emplace(), reader);
    }
    static Json Write(const std::optional<T>& value)
        requires Writable<T>
    {
        return value ? ToJson(*value) : Json();
    }
};

/// Reading always makes a new record; in content, a text names a data file, which all its users share.
/// An empty pointer is written as a default record.
template <class T>
struct Codec<Shared<T>> {
    static void Read(const Json& json, Shared<T>& record, Reader& reader) {
        const auto loaded = json.IsString() ? reader.LoadRecord(json.AsString(), typeid(T), &Load) : Load(json, reader);
        record = Shared<T>(std::static_pointer_cast<T>(loaded));
    }
    static Json Write(const Shared<T>& record) { return record ? ToJson(*record) : ToJson(T{}); }

    static std::shared_ptr<void> Load(const Json& json, Reader& reader) {
        auto record = std::make_shared<T>();
        if (!json.IsNull()) ReadValue(json, *record, reader);
        return record;
    }
};

}  // namespace engine
