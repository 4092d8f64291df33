#pragma once

#include <optional>

#include "platform/desktop/steering.h"
#include "platform/location_service.h"

namespace strivix::platform {

/// A desktop does not know where it is, unless the steering gives it a position.
class DesktopLocation final : public LocationService {
public:
    explicit DesktopLocation(const Steering& steering) : steering_(steering) {}

    bool IsEnabledByUser() const override { return steering_.locationEnabled; }
    void Start() override;
    void Stop() override;
    LocationStatus Status() const override;
    LocationFix LastData() const override;

private:
    const Steering& steering_;
    std::optional<double> startedAt_;  ///< Real seconds.
    LocationFix lastFix_;
};

}  // namespace strivix::platform
