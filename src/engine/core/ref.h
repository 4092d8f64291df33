#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/fault.h"

namespace engine {

/// Tells whether a Tracked still exists, without touching it. Main thread only.
class Lifetime {
public:
    /// A lifetime that has always been over.
    constexpr Lifetime() = default;

    /// For things that belong to nobody.
    static constexpr Lifetime Forever() { return {&kForever, kForever}; }

    bool Alive() const { return slot_ != nullptr && *slot_ == generation_; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    static constexpr uint32_t kForever = 1;

    constexpr Lifetime(const uint32_t* slot, uint32_t generation) : slot_(slot), generation_(generation) {}

    const uint32_t* slot_ = nullptr;  // Slots are reused but never freed.
    uint32_t generation_ = 0;
};

/// The base of whatever a Ref can point to or a Callback can belong to: objects, components and controllers.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime GetLifetime() const { return lifetime_; }

    /// Unique in the process, and never reused.
    int InstanceId() const { return instanceId_; }

protected:
    /// Empties every Ref to this and drops its callbacks, ahead of the destructor.
    void EndLifetime();

private:
    template <class T>
    friend T* TrackedCast(Tracked* tracked);

    /// A small number for its concrete class, the same for all of that class.
    uint32_t ClassNumber() const { return classNumber_ != 0 ? classNumber_ : NumberClass(); }
    uint32_t NumberClass() const;

    uint32_t* slot_;
    Lifetime lifetime_;
    int instanceId_;
    mutable uint32_t classNumber_ = 0;  ///< 0 until first asked.
};

/// What `dynamic_cast<T*>` gives, worked out once for each concrete class and then read from a table. Finding a
/// component goes through every component of an object, and a cast that fails searches the whole tree of the class,
/// comparing names, each time; a frame asks the same few questions of the same few classes. The place of a base in a
/// complete object is the same for every object of its class, so what is kept is how far it lies from the Tracked.
/// A final class needs no table.
template <class T>
T* TrackedCast(Tracked* tracked) {
    if constexpr (std::is_final_v<T>) {
        return dynamic_cast<T*>(tracked);  // The compiler makes this one comparison of the class's table.
    } else {
        constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::max();
        constexpr std::ptrdiff_t kNotOne = std::numeric_limits<std::ptrdiff_t>::min();
        static std::vector<std::ptrdiff_t> offsets;  // By class number. Main thread only, as Tracked is.
        if (tracked == nullptr) return nullptr;
        const uint32_t number = tracked->ClassNumber();
        if (number >= offsets.size()) offsets.resize(number + 1, kUnknown);
        std::ptrdiff_t& offset = offsets[number];
        auto* bytes = reinterpret_cast<std::byte*>(tracked);
        if (offset == kUnknown) {
            T* cast = dynamic_cast<T*>(tracked);
            offset = cast == nullptr ? kNotOne : reinterpret_cast<std::byte*>(cast) - bytes;
        }
        return offset == kNotOne ? nullptr : reinterpret_cast<T*>(bytes + offset);
    }
}

/// A handle that tests false once its target is destroyed, and throws MissingReference if followed then.
/// T may be incomplete, or an interface of the tracked class.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target, Lifetime lifetime) : target_(target), lifetime_(target ? lifetime : Lifetime()) {}

    template <class U>
        requires std::convertible_to<U*, T*> && std::derived_from<U, Tracked>
    Ref(U* target) : target_(target), lifetime_(target ? target->GetLifetime() : Lifetime()) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Pointer(), other.GetLifetime()) {}

    explicit operator bool() const { return lifetime_.Alive(); }

    T* operator->() const {
        if (!lifetime_.Alive()) ThrowMissingReference(__PRETTY_FUNCTION__);
        return target_;
    }
    T& operator*() const { return *operator->(); }

    /// Null when empty. Never store it.
    T* Pointer() const { return lifetime_.Alive() ? target_ : nullptr; }
    Lifetime GetLifetime() const { return lifetime_; }

    /// The same target as a U, or an empty handle if it is not one.
    template <class U>
    Ref<U> As() const {
        if constexpr (std::derived_from<T, Tracked>) {
            return {TrackedCast<U>(Pointer()), lifetime_};
        } else {
            return {dynamic_cast<U*>(Pointer()), lifetime_};
        }
    }

    /// All empty handles are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Pointer() == other.Pointer();
    }
    template <class U>
    bool operator==(const U* other) const {
        return Pointer() == other;
    }
    bool operator==(std::nullptr_t) const { return !lifetime_.Alive(); }

private:
    T* target_ = nullptr;
    Lifetime lifetime_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
