#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/core/fault.h"

namespace engine {

/// A record that several owners edit in place. It is a shared pointer that throws MissingReference,
/// rather than crashing, when an empty one is followed.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    explicit Shared(std::shared_ptr<T> record) : record_(std::move(record)) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Shared(const Shared<U>& other) : record_(other.record_) {}

    explicit operator bool() const { return record_ != nullptr; }

    T* operator->() const {
        if (!record_) ThrowMissingReference(__PRETTY_FUNCTION__);
        return record_.get();
    }
    T& operator*() const { return *operator->(); }

    /// Null when empty.
    T* Pointer() const { return record_.get(); }

    /// The same record as a U, or an empty pointer if it is not one.
    template <class U>
    Shared<U> As() const {
        return Shared<U>(std::dynamic_pointer_cast<U>(record_));
    }

    /// Identity, not equal contents.
    bool operator==(const Shared&) const = default;

private:
    template <class U>
    friend class Shared;

    std::shared_ptr<T> record_;
};

/// `New<Reward>()` makes a default record, `New<Reward>(*other)` a copy.
template <class T, class... Args>
Shared<T> New(Args&&... args) {
    return Shared<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

}  // namespace engine
