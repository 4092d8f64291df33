/*
 * Reads calls bound in JSON and runs them later on their target object. Read splits the text into
 * a path and a method and passes the path to ReadReference, whose callback sets the target that
 * Run needs.
 */
#include "engine/scene/scene_event.h"

#include <algorithm>

#include "engine/scene/description.h"

namespace engine {
namespace {

constexpr std::string_view kSetActive = "SetActive";

/// Names what is missing when the target has no such method.
struct ComponentWithThatMethod {};

bool CanReceive(const Object& object, std::string_view method) {
    return method == kSetActive || std::ranges::any_of(object.OwnedComponents(), [&](const auto& component) {
               Description description;
               component->Describe(description);
               return description.FindMethod(method) != nullptr;
           });
}

}  // namespace

void BoundCall::Run(const Json& fallback) const {
    // A call whose target was never found, or is gone by now, does nothing.
    if (!target) return;
    const Json& value = argument.IsNull() ? fallback : argument;
    if (method == kSetActive) return target->SetActive(value.AsBool(true));
    target->Send(method, value);
}

void Codec<BoundCall>::Read(const Json& json, BoundCall& call, Reader& reader) {
    Json path = json["target"];
    call.method = json["method"].AsString();
    call.argument = json["argument"];
    // "Panel/Play.Open" splits at its last dot into "Panel/Play" and "Open"; ".Close" gives the
    // path "." and the method "Close".
    if (const size_t dot = json.AsString().rfind('.'); dot != std::string::npos) {
        path = dot == 0 ? "." : json.AsString().substr(0, dot);
        call.method = json.AsString().substr(dot + 1);
    }
    if (call.method.empty()) return reader.Fail("expected \"Path.Method\"");
    // The callback holds `call` by reference, so the BoundCall must stay in place until it has
    // run. It also reads call.method, which is why the method is set first.
    ReadReference(path, reader, typeid(ComponentWithThatMethod), [&call](Object& object) {
        call.target = &object;
        return CanReceive(object, call.method);
    });
}

}  // namespace engine
