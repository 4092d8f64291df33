#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/json/codec.h"
#include "engine/scene/object.h"

namespace engine {

/// A call that a scene file sets up: "Path.Method", or {"target": "Path", "method": "Method", "argument": 3}.
/// The method is one that a component there describes, or the object's own SetActive.
struct BoundCall {
    Ref<Object> target;
    std::string method;
    Json argument;

    /// `fallback` is the argument if the file gave none.
    void Run(const Json& fallback = {}) const;
};

template <>
struct Codec<BoundCall> {
    static void Read(const Json& json, BoundCall& call, Reader& reader);
};

/// An event to which a scene file can also bind calls. Those run first, and Clear leaves them in place.
template <class... Args>
class SceneEvent : public Event<Args...> {
public:
    void Raise(Args... args) const {
        Json argument;
        if constexpr (sizeof...(Args) == 1 && (Writable<std::remove_cvref_t<Args>> && ...)) argument = ToJson(args...);
        for (const BoundCall& call : std::vector(bound_)) call.Run(argument);
        Event<Args...>::Raise(args...);
    }

private:
    friend struct Codec<SceneEvent>;

    std::vector<BoundCall> bound_;
};

/// One call, or a list of them.
template <class... Args>
struct Codec<SceneEvent<Args...>> {
    static void Read(const Json& json, SceneEvent<Args...>& event, Reader& reader) {
        ReadValue(json.IsArray() ? json : Json(Json::Array{json}), event.bound_, reader);
    }
};

}  // namespace engine
