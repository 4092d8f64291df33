#pragma once

#include "engine/json/record.h"

namespace strivix::platform {

ENGINE_ENUM(LocationStatus, Stopped, Initializing, Running, Failed)

struct LocationFix {
    float latitude = 0;            // degrees
    float longitude = 0;           // degrees
    float altitude = 0;            // metres
    float horizontalAccuracy = 0;  // metres
    double timestamp = 0;          // Unix seconds
    ENGINE_RECORD(latitude, longitude, altitude, horizontalAccuracy, timestamp)
};

class LocationService {
public:
    virtual ~LocationService() = default;

    virtual bool IsEnabledByUser() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual LocationStatus Status() const = 0;
    /// All zero before the first fix; kept after `Stop`.
    virtual LocationFix LastData() const = 0;
};

}  // namespace strivix::platform
