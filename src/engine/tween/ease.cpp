#include "engine/tween/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Gives an overshoot of a tenth.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
/// An in-out ease squeezes its shape into half the time; these keep the overshoot and the swings looking the same.
constexpr float kInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kInOutPeriod = kElasticPeriod * 1.5f;

/// After Linear, the codes come in threes (in, out, in-out), in this order of shapes.
enum class Shape { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };
constexpr int kSides = 3;

/// A ball dropped at time 0: a fall and three bounces, each a parabola.
float Bounces(float t) {
    struct Arc {
        float end, apex, height;
    };
    constexpr float kSpan = 2.75f;
    constexpr std::array<Arc, 4> kArcs = {
        {{1, 0, 1}, {2, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {kSpan, 2.625f, 0.015625f}}};
    const float x = t * kSpan;
    const Arc& arc = *std::find_if(kArcs.begin(), kArcs.end() - 1, [x](const Arc& each) { return x < each.end; });
    return arc.height - (x - arc.apex) * (x - arc.apex);
}

float EaseIn(Shape shape, float t, Side side) {
    const float overshoot = side == Side::InOut ? kInOutOvershoot : kBackOvershoot;
    const float period = side == Side::InOut ? kInOutPeriod : kElasticPeriod;
    switch (shape) {
        case Shape::Sine: return 1 - std::cos(t * kPi / 2);
        case Shape::Quad: return t * t;
        case Shape::Cubic: return t * t * t;
        case Shape::Quart: return t * t * t * t;
        case Shape::Quint: return t * t * t * t * t;
        case Shape::Expo: return std::exp2(10 * (t - 1));
        case Shape::Circ: return 1 - std::sqrt(1 - t * t);
        case Shape::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / period);
        case Shape::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Shape::Bounce: return Bounces(1 - t);
    }
    return t;
}

float Slope(Vec2 from, Vec2 to) {
    return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0;
}

/// Level at a peak or a trough, so that the line never overshoots its points.
float TangentAt(const std::vector<Vec2>& points, size_t index) {
    if (index == 0) return Slope(points[0], points[1]);
    const float before = Slope(points[index - 1], points[index]);
    if (index + 1 == points.size()) return before;
    const float after = Slope(points[index], points[index + 1]);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Evaluate(Ease ease, float progress) {
    if (progress <= 0 || progress >= 1 || ease == Ease::Linear) return Clamp01(progress);
    if (ease < Ease::InSine || ease > Ease::InOutBounce) ease = Ease::OutQuad;

    const int code = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto shape = static_cast<Shape>(code / kSides);
    const auto side = static_cast<Side>(code % kSides);
    if (side == Side::In) return EaseIn(shape, progress, side);
    if (side == Side::Out) return 1 - EaseIn(shape, 1 - progress, side);
    return progress < 0.5f ? EaseIn(shape, 2 * progress, side) / 2 : 1 - EaseIn(shape, 2 - 2 * progress, side) / 2;
}

float Curve::Evaluate(float time) const {
    if (points.empty()) return 0;
    const auto next = std::ranges::find_if(points, [time](Vec2 point) { return point.x > time; });
    if (next == points.begin()) return points.front().y;
    if (next == points.end()) return points.back().y;

    // A cubic Hermite segment.
    const size_t index = next - points.begin();
    const Vec2 from = points[index - 1];
    const Vec2 span = *next - from;
    const float t = (time - from.x) / span.x;
    const float bend = (1 - t) * TangentAt(points, index - 1) - t * TangentAt(points, index);
    return from.y + span.y * t * t * (3 - 2 * t) + span.x * t * (1 - t) * bend;
}

}  // namespace engine
