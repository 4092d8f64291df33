#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/json/codec.h"

namespace engine {

/// A value that runs through evenly spaced stops as a fraction goes from 0 to 1. Content gives the list of stops.
template <class T>
struct Ramp {
    std::vector<T> stops;

    T At(float fraction, const T& withoutStops) const {
        if (stops.size() < 2) return stops.empty() ? withoutStops : stops.front();
        const float place = Clamp01(fraction) * static_cast<float>(stops.size() - 1);
        const std::size_t stop = std::min(static_cast<std::size_t>(place), stops.size() - 2);
        return Lerp(stops[stop], stops[stop + 1], place - static_cast<float>(stop));
    }
};

template <class T>
struct Codec<Ramp<T>> {
    static void Read(const Json& json, Ramp<T>& ramp, Reader& reader) { ReadValue(json, ramp.stops, reader); }
};

}  // namespace engine
