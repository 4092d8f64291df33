#pragma once

#include <string>
#include <string_view>

#include "engine/json/codec.h"

namespace engine {

/// The name of a piece of content of one kind. As a field, the content check makes sure that it exists.
template <class Kind>
struct ContentKey {
    ContentKey() = default;
    ContentKey(std::string text) : key(std::move(text)) {}
    ContentKey(std::string_view text) : key(text) {}
    ContentKey(const char* text) : key(text) {}

    explicit operator bool() const { return !key.empty(); }
    bool operator==(const ContentKey&) const = default;

    std::string key;
};

template <class Kind>
struct Codec<ContentKey<Kind>> {
    static void Read(const Json& json, ContentKey<Kind>& value, Reader& reader) {
        ReadValue(json, value.key, reader);
        if (value) reader.OnContentKey(Kind::kName, value.key);
    }
    static Json Write(const ContentKey<Kind>& value) { return value.key; }
};

#define ENGINE_CONTENT_KEY(Type, name)                  \
    struct Type##Kind {                                 \
        static constexpr std::string_view kName = name; \
    };                                                  \
    using Type = ContentKey<Type##Kind>

ENGINE_CONTENT_KEY(Template, "template");     ///< templates/<key>.json
ENGINE_CONTENT_KEY(Picture, "picture");       ///< pictures/<key>.svg or .png
ENGINE_CONTENT_KEY(ModelKey, "model");        ///< models/<key>.glb
ENGINE_CONTENT_KEY(AnimatorKey, "animator");  ///< animators/<key>.json
ENGINE_CONTENT_KEY(SoundId, "sound");         ///< An item of audio/*.json.
ENGINE_CONTENT_KEY(TextKey, "text");          ///< A key of texts/*.json.

#undef ENGINE_CONTENT_KEY

}  // namespace engine
