/*
 * Pins down the conventions for rotation, rounding and random ranges that callers rely on,
 * including results for input without a proper answer.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"

namespace engine {
namespace {

TEST(Math, Yaw90FacesPlusXAndEulerAnglesComeBack) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3);
    EXPECT_EQ(Angle(LookRotation(kRight), FromEuler({0, 90, 0})), 0);
    // At a pitch of 90 yaw and roll turn about the same axis, so the last case has many solutions;
    // the one with zero roll must come back.
    for (const Vec3 degrees : {Vec3(0), Vec3(35, 0, 0), Vec3(340, 270, 15), Vec3(90, 45, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(degrees)), degrees), 0.1f);
    }
}

TEST(Math, DegenerateInputNeverGivesNaN) {
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
    EXPECT_EQ(Angle(Vec3(0), kUp), 0);
    EXPECT_EQ(LookRotation(Vec3(0)), kNoRotation);
    EXPECT_LT(glm::distance(LookRotation(kUp) * kForward, kUp), 1e-5f);
    // Converting NaN to an integer is undefined in C++, so it needs its own answer.
    EXPECT_EQ(RoundToInt(NAN), 0);
}

TEST(Math, RoundsHalvesToEven) {
    EXPECT_EQ(RoundToInt(0.5), 0);
    EXPECT_EQ(RoundToInt(1.5), 2);
    EXPECT_EQ(RoundToInt(-2.5), -2);
}

TEST(Random, IntegerDrawsExcludeTheUpperBound) {
    RandomSource source(7);
    std::set<int> seen;
    // 200 draws make it all but certain that each of the four values appears.
    for (int i = 0; i < 200; ++i) seen.insert(source.Range(-1, 3));

    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    // An empty range returns its bound.
    EXPECT_EQ(source.Range(4, 4), 4);
}

}  // namespace
}  // namespace engine
