#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/json/record.h"

namespace engine {

/// The light of a scene. By default sun and sky add up to white on level ground, which so shows its own colours.
struct Atmosphere {
    Vec3 sunDirection{0.4f, -0.8f, 0.45f};  ///< The way the light travels.
    Color sunColor{0.36f, 0.33f, 0.25f, 1};
    Color skyLight{0.70f, 0.72f, 0.79f, 1};     ///< Ambient, from above.
    Color groundLight{0.60f, 0.56f, 0.54f, 1};  ///< Ambient, from below.
    Color rimLight{0.26f, 0.29f, 0.34f, 1};     ///< On the edges of glossy things.
    Color shadowColor{0.04f, 0.10f, 0.22f, 0.32f};
    float shadowHeight = 0.025f;  ///< The y of the plane that catches shadows: just above the ground and its markings.
    float shadowRadius = 0;       ///< For a podium: shadows end this far from the centre. 0 for no end.
    Vec3 center{0};               ///< Where the Lighting stands.
    Color fogColor{1, 1, 1, 0};   ///< Alpha is the fog's strength at its far end.
    float fogStart = 40;          ///< Distances from the camera.
    float fogEnd = 120;
    ENGINE_RECORD(sunDirection, sunColor, skyLight, groundLight, rimLight, shadowColor, shadowHeight, shadowRadius,
                  fogColor, fogStart, fogEnd)
};

}  // namespace engine
