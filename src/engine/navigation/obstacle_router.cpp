/*
 * Leads a path round obstacles that the mesh knows nothing of. Route returns the direct path if no
 * obstacle blocks it; otherwise it gathers stops, namely the path's own corners and the corners of
 * the obstacles, and Search finds the shortest way between them. All tests against obstacles are
 * made on the ground plan, at each obstacle's own height. Where the goal cannot be reached, the
 * path ends at the reached stop nearest to it.
 */
#include "engine/navigation/obstacle_router.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();
/// Paths keep this far from an obstacle, so that following its side does not count as crossing it.
constexpr float kClearance = 0.05f;
// Allows for rounding when a point is compared with its nearest spot on the mesh.
constexpr float kOnMesh = 0.01f;

// At the height of the box's centre, only x and z decide whether a point is inside or a ray hits.
Vec3 LevelWith(const Shape& obstacle, Vec3 point) {
    return {point.x, obstacle.center.y, point.z};
}

Vec3 ToWorld(const Shape& obstacle, Vec3 local, float height) {
    return Flat(obstacle.center + obstacle.rotation * local) + kUp * height;
}

/// The goal if it was reached, else the stop nearest to it that was.
int BestEnd(std::span<const Vec3> stops, std::span<const int> before, int goal) {
    // Stop 0 is the start, which has no predecessor but is always reached, so it is the answer if
    // nothing else was.
    int best = 0;
    for (int i = 1; i < std::ssize(stops); ++i) {
        const bool nearer = glm::distance(stops[i], stops[goal]) < glm::distance(stops[best], stops[goal]);
        if (before[i] >= 0 && (nearer || i == goal)) best = i;
    }
    return best;
}

}  // namespace

NavPath ObstacleRouter::Route(const NavPath& direct) const {
    const auto blocked = [this](Vec3 from, Vec3 to) { return IsBlocked(from, to); };
    // Paths with fewer than two corners have no legs and return here too, so front and back exist
    // below.
    if (std::ranges::adjacent_find(direct.corners, blocked) == direct.corners.end()) return direct;

    std::vector<Vec3> stops = direct.corners;
    // Stops 0..goal are the direct path's corners, in order; those of the obstacles follow. Search
    // relies on this.
    const int goal = static_cast<int>(stops.size()) - 1;
    stops.front() = Outside(stops.front());
    stops.back() = Outside(stops.back());
    for (const Shape& obstacle : obstacles_) AddCorners(obstacle, stops);

    const std::vector<int> before = Search(stops, goal);
    NavPath path;
    // Walks back from the end to the start, whose predecessor is -1, so the corners come out in
    // reverse.
    for (int stop = BestEnd(stops, before, goal); stop >= 0; stop = before[stop]) path.corners.push_back(stops[stop]);
    // If the start lay in an obstacle, the path still begins there and first steps out.
    if (stops.front() != direct.corners.front()) path.corners.push_back(direct.corners.front());
    std::ranges::reverse(path.corners);
    // A goal that was moved or not reached makes the path partial; a direct path that was partial
    // stays so.
    path.status = path.corners.back() == direct.corners.back() ? direct.status : PathStatus::Partial;
    return path;
}

const Shape* ObstacleRouter::ObstacleAt(Vec3 point) const {
    const auto found = std::ranges::find_if(obstacles_, [point](const Shape& obstacle) {
        // The closest point of a box to a point inside it is that point itself.
        return obstacle.ClosestPoint(LevelWith(obstacle, point)) == LevelWith(obstacle, point);
    });
    return found != obstacles_.end() ? &*found : nullptr;
}

bool ObstacleRouter::IsBlocked(Vec3 from, Vec3 to) const {
    return ObstacleAt(from) != nullptr || Crosses(from, to);
}

bool ObstacleRouter::Crosses(Vec3 from, Vec3 to) const {
    const Vec3 way = Flat(to - from);
    const Vec3 heading = Normalized(way);
    const float length = glm::length(way);
    return std::ranges::any_of(obstacles_, [&](const Shape& obstacle) {
        const std::optional<Shape::Hit> hit = obstacle.Raycast({LevelWith(obstacle, from), heading});
        // The ray has no end of its own, so hits beyond `to` are ignored.
        return hit && hit->distance <= length;
    });
}

std::optional<Vec3> ObstacleRouter::Footing(Vec3 point) const {
    const std::optional<NavMesh::Spot> spot = mesh_.Nearest(point, NavMesh::kFooting);
    // The nearest spot may be up to 0.6 off to the side; only one within 0.01 means that the point
    // itself is on the mesh. Height may differ, by up to 2.
    if (!spot || glm::length(Flat(spot->position - point)) > kOnMesh || ObstacleAt(point)) return std::nullopt;
    return spot->position;
}

Vec3 ObstacleRouter::Outside(Vec3 point) const {
    const Shape* obstacle = ObstacleAt(point);
    if (obstacle == nullptr) return point;
    std::optional<Vec3> best;
    // Tries the way straight out through each of the four sides and takes the nearest with
    // footing. With a half width of 1.3, that exit lies 1.35 from the centre.
    for (const auto& [axis, side] : {std::pair{0, 1}, {0, -1}, {2, 1}, {2, -1}}) {
        Vec3 local = obstacle->ToLocal(point);
        local[axis] = side * (obstacle->halfCore[axis] + kClearance);
        const std::optional<Vec3> exit = Footing(ToWorld(*obstacle, local, point.y));
        if (exit && (!best || glm::distance(*exit, point) < glm::distance(*best, point))) best = exit;
    }
    // With no exit, the point stays inside, and Search finds no way on from it.
    return best.value_or(point);
}

void ObstacleRouter::AddCorners(const Shape& obstacle, std::vector<Vec3>& stops) const {
    for (const Vec3 corner : {Vec3(1, 0, 1), Vec3(1, 0, -1), Vec3(-1, 0, -1), Vec3(-1, 0, 1)}) {
        // Corners are tried at the start's height, from which Footing finds the ground up to 2
        // above or below.
        const Vec3 place = ToWorld(obstacle, corner * (obstacle.halfCore + kClearance), stops.front().y);
        if (const std::optional<Vec3> stop = Footing(place)) stops.push_back(*stop);
    }
}

// Dijkstra's search from stop 0. The result gives each stop's predecessor, or -1 for the start and
// for stops not reached.
std::vector<int> ObstacleRouter::Search(std::span<const Vec3> stops, int goal) const {
    std::vector<int> before(stops.size(), -1);
    std::vector<float> open(stops.size(), kFar);  // How far each is, until it is settled.
    std::vector<bool> settled(stops.size());
    open[0] = 0;
    // Ends at the goal, or when the smallest entry is infinite, which means that no stop is left
    // to settle.
    for (int at = 0; at != goal && open[at] != kFar; at = std::ranges::min_element(open) - open.begin()) {
        // Back to infinity, so that min_element does not pick this stop again.
        const float walked = std::exchange(open[at], kFar);
        settled[at] = true;
        if (ObstacleAt(stops[at]) != nullptr) continue;  // Every way out of it is blocked.
        for (int next = 0; next < std::ssize(stops); ++next) {
            const float length = walked + glm::distance(stops[at], stops[next]);
            if (settled[next] || length >= open[next] || Crosses(stops[at], stops[next])) continue;
            // The direct path already joins these two, perhaps by a link, which a straight walk
            // over the mesh cannot follow. Other legs have to pass Raycast, which returns a point
            // if the walk is stopped.
            const bool planned = next == at + 1 && next <= goal;
            if (!planned && mesh_.Raycast(stops[at], stops[next])) continue;
            open[next] = length;
            before[next] = at;
        }
    }
    return before;
}

}  // namespace engine
