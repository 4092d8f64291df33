#pragma once

#include <cstdint>
#include <limits>

#include "engine/scene/object.h"

namespace engine {

/// Keeps one of an object's versions, for what is worked out from where the object stands and held until it changes.
/// While nothing anywhere has changed since it last looked, as in most frames, it does not look at the object at all.
template <uint64_t (Object::*Version)() const>
class VersionWatch {
public:
    /// Whether the object's version differs from the one kept; true until one is kept.
    bool Changed(const Object& object) {
        const uint64_t now = Object::HierarchyVersion();
        if (lookedAt_ == now) return false;
        if ((object.*Version)() != kept_) return true;
        lookedAt_ = now;
        return false;
    }

    /// Keeps the object's version as it stands, once what depends on it has been worked out again.
    void Keep(const Object& object) {
        kept_ = (object.*Version)();
        lookedAt_ = Object::HierarchyVersion();
    }

private:
    static constexpr uint64_t kNone = std::numeric_limits<uint64_t>::max();

    uint64_t kept_ = kNone;
    uint64_t lookedAt_ = kNone;  ///< The hierarchy's version when the object's was last found unchanged.
};

/// For what depends on the object and those above it, such as its parent's components.
using LineWatch = VersionWatch<&Object::LineVersion>;
/// For what depends on the object and all below it, such as a tree gathered from it.
using SubtreeWatch = VersionWatch<&Object::SubtreeVersion>;

}  // namespace engine
