#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/codec.h"

/// Lists a record's stored fields, once and in order, for reading, writing and the content check.
///
///     struct Reward {
///         RewardType type = RewardType::Coins;
///         int value = 0;
///         ENGINE_RECORD(type, value)
///     };
///
/// A trailing underscore is not part of the stored name, so `delete_` travels as "delete".
#define ENGINE_RECORD(...)                                   \
    template <class FieldSink>                               \
    void ListFields(FieldSink& fields) {                     \
        fields.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }

/// The same for a record that extends another; the base's fields come first.
#define ENGINE_DERIVED_RECORD(Base, ...)                     \
    template <class FieldSink>                               \
    void ListFields(FieldSink& fields) {                     \
        Base::ListFields(fields);                            \
        fields.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }

namespace engine {

/// The named fields of one record or component.
class FieldList {
public:
    /// `names` is the comma-separated list of the fields that follow it, and must outlive this list.
    template <class... Fields>
    void Add(std::string_view names, Fields&... fields) {
        AddAll(names, {Field{{}, &fields, &ReadField<Fields>, &WriteField<Fields>}...});
    }

    /// Members that are missing or null keep their values.
    void Read(const Json& json, Reader& reader) const;
    Json Write() const;

private:
    struct Field {
        std::string_view name;
        void* address;
        void (*read)(const Json&, void*, Reader&);
        Json (*write)(const void*);
    };

    template <class T>
    static void ReadField(const Json& json, void* field, Reader& reader) {
        ReadValue(json, *static_cast<T*>(field), reader);
    }

    template <class T>
    static Json WriteField(const void* field) {
        if constexpr (Writable<T>) {
            return ToJson(*static_cast<const T*>(field));
        } else {
            return {};
        }
    }

    void AddAll(std::string_view names, std::initializer_list<Field> fields);

    std::vector<Field> fields_;
};

template <class T>
concept Record = requires(T& record, FieldList& fields) { record.ListFields(fields); };

template <Record T>
struct Codec<T> {
    static void Read(const Json& json, T& record, Reader& reader) { FieldsOf(record).Read(json, reader); }
    static Json Write(const T& record) { return FieldsOf(const_cast<T&>(record)).Write(); }

private:
    static FieldList FieldsOf(T& record) {
        FieldList fields;
        record.ListFields(fields);
        return fields;
    }
};

template <class T>
std::string ToJsonText(const T& value) {
    return ToJson(value).Dump();
}

/// Unknown members are ignored and missing ones keep their defaults. Nothing if a member is of the wrong kind;
/// `error` then names it.
template <class T>
std::optional<T> FromJson(const Json& json, std::string* error = nullptr) {
    Reader reader;
    std::optional<T> value(std::in_place);
    ReadValue(json, *value, reader);
    if (!reader.Failed()) return value;
    if (error != nullptr) *error = reader.Errors().front();
    return std::nullopt;
}

template <class T>
std::optional<T> FromJsonText(std::string_view text, std::string* error = nullptr) {
    const std::optional<Json> json = Json::Parse(text, error);
    return json ? FromJson<T>(*json, error) : std::nullopt;
}

/// A copy of the stored fields that shares no record with the original.
template <class T>
T DeepCopy(const T& value) {
    return FromJson<T>(ToJson(value)).value();
}

}  // namespace engine
