#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/date_time.h"

namespace strivix::platform {

enum class FetchOutcome { Completed, Cancelled, Faulted };

struct RemoteConfigInfo {
    enum class Status { Success, Failure, Pending };
    enum class FailureReason { None, Throttled, Error };

    Status lastFetchStatus = Status::Pending;
    FailureReason lastFetchFailureReason = FailureReason::None;
    engine::DateTime fetchTime;  // UTC, of the last fetch that reached the service
    engine::DateTime throttledEndTime;
};

/// Values that an operator changes without a new build. Fetched values are read only once activated.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual void SetDefaults(std::map<std::string, std::string> defaults, engine::Action onDone) = 0;
    /// Succeeds without a request while the fetched values are younger than `cacheExpiration`.
    virtual void Fetch(std::chrono::seconds cacheExpiration, engine::Callback<FetchOutcome> onDone) = 0;
    virtual void Activate(engine::Action onDone) = 0;

    virtual const RemoteConfigInfo& Info() const = 0;
    /// The active value, else the default, else an empty text.
    virtual std::string GetString(std::string_view key) const = 0;
};

}  // namespace strivix::platform
