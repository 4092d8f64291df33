#include "engine/core/enum.h"

#include <algorithm>

namespace engine {

std::string_view TakeListedName(std::string_view& list) {
    list.remove_prefix(std::min(list.find_first_not_of(' '), list.size()));
    const std::string_view name = list.substr(0, list.find(','));
    list.remove_prefix(std::min(name.size() + 1, list.size()));
    return name;
}

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    while (!declaration.empty()) {
        const std::string_view member = TakeListedName(declaration);
        if (const size_t equals = member.find('='); equals != std::string_view::npos) {
            next = std::stoi(std::string(member.substr(equals + 1)), nullptr, 0);
        }
        entries_.push_back({member.substr(0, member.find_first_of(" =")), next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    const auto entry = std::ranges::find(entries_, value, &Entry::value);
    return entry != entries_.end() ? std::string(entry->name) : std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    return entry != entries_.end() ? std::optional(entry->value) : std::nullopt;
}

}  // namespace engine
