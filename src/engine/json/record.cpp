/*
 * Moves values between JSON and a record's fields through the name, address and functions stored
 * for each field. `Read` follows the order of the JSON's members, `Write` that of the fields. Both
 * work on the record's own memory, so the record must outlive the list.
 */
#include "engine/json/record.h"

#include <algorithm>

namespace engine {

void FieldList::AddAll(std::string_view names, std::initializer_list<Field> fields) {
    fields_.reserve(fields_.size() + fields.size());
    for (Field field : fields) {
        // Takes the next name off the front of `names`, so names and fields must come in the same
        // order.
        field.name = TakeListedName(names);
        if (field.name.ends_with('_')) field.name.remove_suffix(1);
        fields_.push_back(field);
    }
}

void FieldList::Read(const Json& json, Reader& reader) const {
    if (!json.IsObject()) return reader.Expected("an object", json);
    for (const auto& [key, value] : json.Members()) {
        const auto field = std::ranges::find(fields_, key, &Field::name);
        if (field == fields_.end()) {
            reader.OnUnknownMember(key);
        } else if (!value.IsNull()) {
            const Reader::Step step(reader, key);
            field->read(value, field->address, reader);
        }
    }
}

Json FieldList::Write() const {
    Json::Object members;
    members.reserve(fields_.size());
    for (const Field& field : fields_) {
        Json value = field.write(field.address);
        // Null is left out, as `Read` would skip it anyway.
        if (!value.IsNull()) members.push_back({std::string(field.name), std::move(value)});
    }
    return members;
}

}  // namespace engine
