#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

/// Whom a callback belongs to: `this`, any other tracked thing, or a Ref to one.
class Owner {
public:
    Owner(const Tracked* owner) : lifetime_(owner ? owner->GetLifetime() : Lifetime()) {}
    template <class T>
    Owner(const Ref<T>& owner) : lifetime_(owner.GetLifetime()) {}
    explicit constexpr Owner(Lifetime lifetime) : lifetime_(lifetime) {}

    Lifetime GetLifetime() const { return lifetime_; }

private:
    Lifetime lifetime_;
};

/// The owner of a function that captures only values and handles, and so can safely run at any time.
inline constexpr Owner kNoOwner{Lifetime::Forever()};

/// The bytes of a pointer to a method, which tell one handler of an owner from another.
using MethodId = std::array<std::byte, sizeof(&Tracked::InstanceId)>;

template <class Method>
MethodId IdOfMethod(Method method) {
    static_assert(sizeof(Method) == sizeof(MethodId));
    MethodId id;
    std::memcpy(id.data(), &method, id.size());
    return id;
}

/// A function to be called later, which knows its owner and does nothing once the owner is gone.
///
///     provider.Save({this, &Shop::OnSaved});
///     provider.Save({this, [this](bool saved) { Refresh(); }});
///
/// A lambda that captures anything must name an owner. The function may ignore the arguments altogether.
template <class... Args>
class Callback {
    template <class Function>
    static constexpr bool kAccepts = std::invocable<Function&, Args...> || std::invocable<Function&>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
        requires std::is_empty_v<Function> && kAccepts<Function>
    Callback(Function function) : Callback(kNoOwner, std::move(function)) {}

    template <class Function>
        requires(!std::is_member_function_pointer_v<Function> && kAccepts<Function>)
    Callback(Owner owner, Function function) : owner_(owner.GetLifetime()) {
        if constexpr (std::invocable<Function&, Args...>) {
            function_ = std::move(function);
        } else {
            function_ = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T* owner, Method method) : Callback(Ref<T>(owner), method) {}

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(const Ref<T>& owner, Method method)
        : owner_(owner.GetLifetime()),
          method_(IdOfMethod(method)),
          target_(owner.Pointer()),
          callMethod_(&CallMethod<T, Method>) {}

    /// False when empty, and once the owner is gone.
    explicit operator bool() const { return owner_.Alive(); }

    /// Does nothing when false. The function may replace or destroy this callback while it runs.
    void operator()(Args... args) const {
        if (!owner_.Alive()) return;
        // Both ways take what they call by value, since the call may replace or destroy this callback.
        if (callMethod_ != nullptr) return callMethod_(target_, method_, std::forward<Args>(args)...);
        const auto function = function_;
        function(std::forward<Args>(args)...);
    }

    Owner GetOwner() const { return Owner(owner_); }
    bool BelongsTo(Owner owner) const { return owner_ == owner.GetLifetime(); }
    bool Is(Owner owner, const MethodId& method) const { return BelongsTo(owner) && method_ == method; }

private:
    template <class T, class Method>
    static void CallMethod(void* target, MethodId id, [[maybe_unused]] Args... args) {
        const auto method = std::bit_cast<Method>(id);
        if constexpr (std::invocable<Method, T*, Args...>) {
            (static_cast<T*>(target)->*method)(std::forward<Args>(args)...);
        } else {
            (static_cast<T*>(target)->*method)();
        }
    }

    Lifetime owner_;
    MethodId method_{};
    // A method is called through these, which copy for nothing; any other function is copied for each call.
    void* target_ = nullptr;
    void (*callMethod_)(void* target, MethodId method, Args... args) = nullptr;
    std::function<void(Args...)> function_;
};

/// The commonest callback: no arguments.
using Action = Callback<>;

}  // namespace engine
