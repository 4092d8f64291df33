#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/fault.h"

namespace engine {

/// An ordered list of handlers. A handler added twice runs twice, and one whose owner is gone is dropped.
///
///     ball->onShoot.Add(this, &Trail::OnShoot);
///     ball->onShoot.Remove(this, &Trail::OnShoot);
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    void Add(Handler handler) {
        if (handler) Edit().push_back(std::move(handler));
    }

    template <class Target, class Function>
    void Add(const Target& owner, Function function) {
        Add(Handler(owner, std::move(function)));
    }

    /// Removes the last handler added as (owner, method), if there is one.
    template <class Method>
    void Remove(Owner owner, Method method) {
        RemoveLast(owner, IdOfMethod(method));
    }

    /// Removes all of one owner's handlers, lambdas included.
    void RemoveAll(Owner owner) {
        std::erase_if(Edit(), [&](const Handler& handler) { return handler.BelongsTo(owner); });
    }

    void Clear() { handlers_.reset(); }

    bool HasHandlers() const {
        return handlers_ && std::ranges::any_of(*handlers_, [](const Handler& handler) { return bool(handler); });
    }

    /// Runs the handlers as they are now: adding and removing take effect at the next raise.
    /// A handler that throws is abandoned, and the others still run.
    void Raise(Args... args) const {
        const auto snapshot = handlers_;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) Guarded("an event handler", [&] { handler(args...); });
    }

private:
    using Handlers = std::vector<Handler>;

    void RemoveLast(Owner owner, const MethodId& method) {
        Handlers& handlers = Edit();
        for (size_t i = handlers.size(); i-- > 0;) {
            if (!handlers[i].Is(owner, method)) continue;
            handlers.erase(handlers.begin() + i);
            return;
        }
    }

    /// The list, copied first if a raise is iterating over it, and cleared of the dead.
    Handlers& Edit() {
        if (!handlers_) handlers_ = std::make_shared<Handlers>();
        if (handlers_.use_count() > 1) handlers_ = std::make_shared<Handlers>(*handlers_);
        std::erase_if(*handlers_, [](const Handler& handler) { return !handler; });
        return *handlers_;
    }

    std::shared_ptr<Handlers> handlers_;
};

}  // namespace engine
