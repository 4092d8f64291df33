#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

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
    uint32_t* slot_;
    Lifetime lifetime_;
    int instanceId_;
};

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
        return {dynamic_cast<U*>(Pointer()), lifetime_};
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
