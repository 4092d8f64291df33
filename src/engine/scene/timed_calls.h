#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The calls that components have timed on themselves.
class TimedCalls {
public:
    void Add(Component& owner, float seconds, std::optional<float> period, std::function<void()> action,
             std::string_view name);
    /// An empty name means all of the owner's.
    void Cancel(const Component& owner, std::string_view name);
    bool Has(const Component& owner, std::string_view name) const;

    void RunDue();

private:
    struct Call {
        Ref<Component> owner;  ///< Emptied when the call is over.
        std::string name;
        std::function<void()> action;
        double due;
        std::optional<float> period;
        int64_t frameAdded;

        bool Matches(const Component& wantedOwner, std::string_view wantedName) const {
            return owner == &wantedOwner && (wantedName.empty() || name == wantedName);
        }
    };

    std::vector<std::unique_ptr<Call>> calls_;
};

}  // namespace engine
