/*
 * Maps component class names to factories, filled by static registrations and read by Make, and
 * finds described methods by name.
 */
#include "engine/scene/description.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

std::map<std::string_view, ComponentRegistration::Factory>& Factories() {
    // Being local, the table exists as soon as the first static registration needs it, whatever
    // the order of initialization between source files. Its keys are views, so registered names
    // must live as long as the program, as literals do.
    static std::map<std::string_view, ComponentRegistration::Factory> factories;
    return factories;
}

}  // namespace

const Description::Method* Description::FindMethod(std::string_view name) const {
    const auto entry = std::ranges::find(methods_, name, &decltype(methods_)::value_type::first);
    return entry != methods_.end() ? &entry->second : nullptr;
}

ComponentRegistration::ComponentRegistration(std::string_view name, Factory factory) {
    // For a name registered twice, the first factory stays.
    Factories().emplace(name, factory);
}

std::unique_ptr<Component> ComponentRegistration::Make(std::string_view name) {
    const auto entry = Factories().find(name);
    return entry != Factories().end() ? entry->second() : nullptr;
}

}  // namespace engine
