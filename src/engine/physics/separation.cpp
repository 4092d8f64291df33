#include "engine/physics/separation.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-10f;
constexpr int kBisections = 14;

/// Where, from -1 to 1, the line `center ± axis` is nearest to a point.
float NearestAlong(Vec3 center, Vec3 axis, Vec3 point) {
    const float squared = glm::dot(axis, axis);
    return squared < kTiny ? 0 : std::clamp(glm::dot(point - center, axis) / squared, -1.0f, 1.0f);
}

/// Where the line through `first ± u` is nearest to the one through `second ± v`; the middle if they are parallel.
float NearestBetweenLines(Vec3 first, Vec3 u, Vec3 second, Vec3 v) {
    const Vec3 across = glm::cross(u, v);
    const float squared = glm::dot(across, across);
    if (squared < kTiny) return 0;
    return std::clamp(glm::dot(glm::cross(second - first, v), across) / squared, -1.0f, 1.0f);
}

/// The nearest points of two round shapes' cores.
struct NearestOfCores {
    Vec3 onFirst;
    Vec3 onSecond;
    float distance;

    NearestOfCores(const Shape& first, const Shape& second) {
        const Vec3 u = first.HalfAxis();
        const Vec3 v = second.HalfAxis();
        const Vec3 guess = first.center + u * NearestBetweenLines(first.center, u, second.center, v);
        onSecond = second.center + v * NearestAlong(second.center, v, guess);
        onFirst = first.center + u * NearestAlong(first.center, u, onSecond);
        distance = glm::distance(onFirst, onSecond);
    }

    float Gap(const Shape& first, const Shape& second) const { return distance - first.radius - second.radius; }
};

Separation BetweenRounds(const Shape& first, const Shape& second) {
    const NearestOfCores nearest(first, second);
    const float distance = nearest.distance;
    // Two characters put on one spot must part sideways.
    const Vec3 normal = distance * distance > kTiny ? (nearest.onFirst - nearest.onSecond) / distance : kRight;
    return {nearest.onSecond + normal * second.radius, normal, nearest.Gap(first, second)};
}

/// Of a point from a box round the origin. From inside, the way out is through the nearest face.
Separation FromBox(Vec3 point, Vec3 half) {
    const Vec3 nearest = glm::clamp(point, -half, half);
    const float distance = glm::distance(point, nearest);
    if (distance * distance > kTiny) return {nearest, (point - nearest) / distance, distance};

    const Vec3 depths = half - glm::abs(point);
    const int axis = depths.y <= std::min(depths.x, depths.z) ? 1 : (depths.x <= depths.z ? 0 : 2);
    Vec3 normal{};
    normal[axis] = point[axis] < 0 ? -1 : 1;
    return {point + normal * depths[axis], normal, -depths[axis]};
}

/// The distance from a box is convex along a line, so its least is where its slope changes sign.
Separation LeastBetween(Vec3 low, Vec3 high, Vec3 half) {
    const Vec3 along = high - low;
    Separation middle;
    for (int i = 0; i < kBisections; ++i) {
        const Vec3 point = (low + high) * 0.5f;
        middle = FromBox(point, half);
        (glm::dot(middle.normal, along) < 0 ? low : high) = point;
    }
    return middle;
}

/// Gives `add` each separation of a round shape's core from a box, in the box's frame.
template <class Add>
void FromBoxInItsFrame(const Shape& round, const Shape& box, Add add) {
    const Vec3 center = box.ToLocal(round.center);
    if (round.halfCore.y == 0) return add(FromBox(center, box.halfCore));
    const Vec3 axis = glm::conjugate(box.rotation) * round.HalfAxis();
    const Separation low = FromBox(center - axis, box.halfCore);
    const Separation high = FromBox(center + axis, box.halfCore);
    add(low);
    add(high);
    if (glm::dot(low.normal, axis) < 0 && glm::dot(high.normal, axis) > 0) {
        add(LeastBetween(center - axis, center + axis, box.halfCore));
    }
}

Separations BetweenRoundAndBox(const Shape& round, const Shape& box) {
    Separations found;
    FromBoxInItsFrame(round, box, [&](const Separation& local) {
        found.Add({box.center + box.rotation * local.point, box.rotation * local.normal, local.gap - round.radius});
    });
    return found;
}

/// Only the gaps: an overlap needs neither points nor normals in the world.
bool RoundOverlapsBox(const Shape& round, const Shape& box) {
    bool overlaps = false;
    FromBoxInItsFrame(round, box, [&](const Separation& local) { overlaps |= local.gap - round.radius < 0; });
    return overlaps;
}

struct BoxContacts final : btDiscreteCollisionDetectorInterface::Result {
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar gap) override {
        found.Add({FromBullet(point), FromBullet(normal), gap + kContactSkin});
    }

    Separations found;
};

Separations BetweenBoxes(const Shape& first, const Shape& second) {
    const btBoxShape swollen(ToBullet<btVector3>(first.halfCore + kContactSkin));
    const btBoxShape other(ToBullet<btVector3>(second.halfCore));
    btBoxBoxDetector::ClosestPointInput input;
    input.m_transformA = ToBullet<btTransform>(Placement{first.center, first.rotation});
    input.m_transformB = ToBullet<btTransform>(Placement{second.center, second.rotation});
    BoxContacts contacts;
    btBoxBoxDetector(&swollen, &other).getClosestPoints(input, contacts, nullptr);
    return contacts.found;
}

}  // namespace

Separations FindSeparations(const Shape& first, const Shape& second) {
    if (second.isBox) return first.isBox ? BetweenBoxes(first, second) : BetweenRoundAndBox(first, second);
    Separations found;
    if (!first.isBox) {
        found.Add(BetweenRounds(first, second));
        return found;
    }
    for (const auto& [point, normal, gap] : BetweenRoundAndBox(second, first)) {
        found.Add({point + normal * gap, -normal, gap});
    }
    return found;
}

bool Overlap(const Shape& first, const Shape& second) {
    if (!first.isBox)
        return second.isBox ? RoundOverlapsBox(first, second) : NearestOfCores(first, second).Gap(first, second) < 0;
    if (!second.isBox) return RoundOverlapsBox(second, first);
    Separations found = BetweenBoxes(first, second);
    return std::any_of(found.begin(), found.end(), [](const Separation& each) { return each.gap < 0; });
}

}  // namespace engine
