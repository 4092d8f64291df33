/*
 * Answers nearest-point, path and ray questions on baked polygons through Detour. Assemble turns
 * polygons and links into a Detour mesh: the constructor does so without links, and SetLinks finds
 * the links' ends on the present mesh before it assembles again. Path and ray questions first snap
 * their start to a polygon, then run Detour's query from there. Mesh, query, filter and remembered
 * answers live together in one Detour object; new links replace the mesh and clear the answers,
 * while a new cost touches the filter alone.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace engine {
namespace {

// When a search runs out of nodes, Detour settles for the best way found so far, which FindPath
// then reports as partial.
constexpr int kMaxSearchNodes = 2048;
// Bounds both the polygons of a corridor and the corners of the path drawn through it.
constexpr int kMaxPathLength = 256;
// Detour's polygon flags have 16 bits, so 15 is the highest that fits.
constexpr int kLastFlag = 15;
/// How far past a blocked ray's end the ground beyond it is looked at.
constexpr float kBeyond = 0.05f;
/// `Nearest` keeps 2 to this power of its latest answers.
constexpr int kAnswerBits = 7;

/// A point and a reach, to the bit.
using Question = std::array<uint32_t, 6>;

// The multiplication mixes best into the high bits, so the top 7 make the slot, 0..127, which
// matches the size of `answers`. Different questions may share a slot; NavMesh::Nearest therefore
// compares the whole question too.
size_t SlotOf(const Question& question) {
    uint64_t hash = 0;
    for (const uint32_t word : question) hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
    return hash >> (64 - kAnswerBits);
}

}  // namespace

struct NavMesh::Detour {
    struct Answer {
        Question question{};
        std::optional<Spot> spot;
        // Tells an unused slot from one whose remembered answer is that nothing was found.
        bool known = false;
    };

    std::unique_ptr<dtNavMesh> mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    /// The latest answers to `Nearest`, by the exact question (an agent asks where it stands several times a frame);
    /// assembling the mesh again ends them.
    std::array<Answer, 1 << kAnswerBits> answers;

    std::optional<Spot> Nearest(Vec3 point, Vec3 reach) {
        Spot spot;
        // With no polygon in reach, `polygon` stays 0, which getPolyArea refuses, so the one
        // status check below covers that case as well.
        query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.position.x);
        unsigned char area = 0;
        if (dtStatusFailed(mesh->getPolyArea(spot.polygon, &area))) return std::nullopt;
        spot.area = area;
        return spot;
    }
};

/// The links, as the parallel arrays that Detour takes.
struct NavMesh::Connections {
    // Two for each link, start then end; the other link arrays have one entry for each.
    std::vector<Vec3> ends;
    std::vector<uint8_t> areas;
    std::vector<uint8_t> directions;
    std::vector<float> ownCosts;  ///< Detour knows only areas' costs, so each gets an area beyond the game's.

    // Links with equal overrides share an area: overrides 2, 3 and 2 get areas 32, 33 and 32.
    // Detour has 64 areas, so 32 different overrides fit; a link with a further one falls back to
    // its own area and that area's cost.
    uint8_t AreaFor(const Link& link) {
        if (link.costOverride < 0) return link.area;
        const auto index = std::ranges::find(ownCosts, link.costOverride) - ownCosts.begin();
        if (Navigation::kAreaCount + index == DT_MAX_AREAS) return link.area;
        if (index == std::ssize(ownCosts)) ownCosts.push_back(link.costOverride);
        return Navigation::kAreaCount + index;
    }
};

NavMesh::NavMesh(NavPolygons polygons) : polygons_(std::move(polygons)), detour_(std::make_unique<Detour>()) {
    // The mesh has to exist before SetLinks, which looks up the links' ends on it.
    Assemble({});
}

NavMesh::~NavMesh() = default;

void NavMesh::SetLinks(std::span<const Link> links) {
    Connections connections;
    for (const Link& link : links) {
        const std::optional<Spot> start = Nearest(link.start, kFooting);
        const std::optional<Spot> end = Nearest(link.end, kFooting);
        // Skipped before anything is added, so the arrays stay in step. A link with an end off the
        // mesh is simply not there.
        if (!start || !end) continue;
        connections.ends.insert(connections.ends.end(), {start->position, end->position});
        connections.areas.push_back(connections.AreaFor(link));
        connections.directions.push_back(link.twoWay ? DT_OFFMESH_CON_BIDIR : 0);
    }
    int area = Navigation::kAreaCount;
    // The order of `ownCosts` is the order in which AreaFor numbered the areas, so counting up
    // from 32 gives each cost to its area.
    for (const float cost : connections.ownCosts) SetAreaCost(area++, cost);
    Assemble(connections);
}

void NavMesh::SetAreaCost(int area, float cost) {
    // The answers of Nearest may stay, as costs play no part in which polygon is nearest.
    detour_->filter.setAreaCost(area, cost);
}

void NavMesh::Assemble(const Connections& connections) {
    std::vector<uint16_t> flags;
    // The filter passes a polygon only if it shares a flag with it, so one without flags could
    // never be walked on. AreaFlag gives each exactly one.
    for (const uint8_t area : polygons_.areas) flags.push_back(AreaFlag(area));
    std::vector<uint16_t> linkFlags;
    for (const uint8_t area : connections.areas) linkFlags.push_back(AreaFlag(area));
    // A link is entered from within this radius of its end, the same 0.6 by which a point counts
    // as on the mesh.
    const std::vector<float> radii(connections.areas.size(), kFooting.x);
    const auto& [min, max] = polygons_.bounds;
    // Detour reads `ends` as plain floats, six for a link, which needs Vec3 to be three floats
    // without padding. The arrays are only borrowed until dtCreateNavMeshData has copied them into
    // `data`.
    dtNavMeshCreateParams params{.verts = polygons_.vertices.data(),
                                 .vertCount = static_cast<int>(polygons_.vertices.size() / 3),
                                 .polys = polygons_.polygons.data(),
                                 .polyFlags = flags.data(),
                                 .polyAreas = polygons_.areas.data(),
                                 .polyCount = static_cast<int>(polygons_.areas.size()),
                                 .nvp = NavPolygons::kMaxCorners,
                                 .offMeshConVerts = reinterpret_cast<const float*>(connections.ends.data()),
                                 .offMeshConRad = radii.data(),
                                 .offMeshConFlags = linkFlags.data(),
                                 .offMeshConAreas = connections.areas.data(),
                                 .offMeshConDir = connections.directions.data(),
                                 .offMeshConCount = static_cast<int>(connections.areas.size()),
                                 .bmin = {min.x, min.y, min.z},
                                 .bmax = {max.x, max.y, max.z},
                                 .walkableHeight = polygons_.settings.agentHeight,
                                 .walkableRadius = polygons_.settings.agentRadius,
                                 .walkableClimb = polygons_.settings.stepHeight,
                                 .cs = polygons_.settings.cellSize,
                                 .ch = polygons_.cellHeight};
    unsigned char* data = nullptr;
    int size = 0;
    auto mesh = std::make_unique<dtNavMesh>();
    // DT_TILE_FREE_DATA hands `data` to the mesh, which frees it when it is destroyed. A failure
    // throws before `detour_` is touched.
    if (!dtCreateNavMeshData(&params, &data, &size) || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        throw std::runtime_error("A navigation mesh could not be assembled");
    }
    // The query is turned to the new mesh before the assignment below destroys the old one, so it
    // never points at a freed mesh. The answers go last, since their polygon references belong to
    // the old mesh.
    detour_->query.init(mesh.get(), kMaxSearchNodes);
    detour_->mesh = std::move(mesh);
    detour_->answers = {};
}

// Looks in the question's one slot and asks Detour only if another question, or none, is there.
// Although const, it writes to that slot, so calls must not overlap on several threads.
std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 point, Vec3 reach) const {
    const auto question = std::bit_cast<Question>(std::array{point, reach});
    Detour::Answer& answer = detour_->answers[SlotOf(question)];
    if (!answer.known || answer.question != question) answer = {question, detour_->Nearest(point, reach), true};
    return answer.spot;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) const {
    const std::optional<Spot> start = Nearest(from, kFooting);
    const std::optional<Spot> wanted = Nearest(to, kFooting);
    // A destination off the mesh is replaced by the nearest point of the mesh, however far, but
    // the path then counts as partial even if it gets there.
    const std::optional<Spot> end = wanted ? wanted : Nearest(to, kAnywhere);
    if (!start || !end) return {};

    std::array<dtPolyRef, kMaxPathLength> corridor;
    int length = 0;
    // If the end cannot be reached, Detour returns the corridor to the polygon nearest to it. The
    // corridor's last polygon then differs from `end->polygon`, which is how a partial path is
    // told below.
    detour_->query.findPath(start->polygon, end->polygon, &start->position.x, &end->position.x, &detour_->filter,
                            corridor.data(), &length, kMaxPathLength);
    if (length == 0) return {};

    std::array<Vec3, kMaxPathLength> corners;
    int count = 0;
    detour_->query.findStraightPath(&start->position.x, &end->position.x, corridor.data(), length, &corners[0].x,
                                    nullptr, nullptr, &count, kMaxPathLength);
    if (count == 0) return {};
    const bool arrives = wanted && corridor[length - 1] == end->polygon;
    return {arrives ? PathStatus::Complete : PathStatus::Partial, {corners.begin(), corners.begin() + count}};
}

std::optional<Vec3> NavMesh::Raycast(Vec3 from, Vec3 to) const {
    const std::optional<Spot> start = Nearest(from, kFooting);
    // Off the mesh the walk is stopped where it begins; an empty result would mean that it got
    // through.
    if (!start) return from;
    dtRaycastHit hit{};
    detour_->query.raycast(start->polygon, &start->position.x, &to.x, &detour_->filter, 0, &hit);
    if (hit.t >= 1) return std::nullopt;
    // `t` is the share of the way walked: from x = 0 towards x = 4, a `t` of 0.25 stops at x = 1.
    // The height stays that of the start.
    return start->position + Flat(to - start->position) * hit.t;
}

}  // namespace engine

namespace engine {

uint16_t NavMesh::AreaFlag(int area) {
    // Area 3 gives 0x0008; areas 15 and 20 both give 0x8000.
    return static_cast<uint16_t>(1u << std::clamp(area, 0, kLastFlag));
}

uint16_t NavMesh::FlagsOf(uint32_t areaMask) {
    // Any bit from 15 up sets the shared flag: a mask with bits 3 and 20 gives 0x8008, which
    // admits area 15 as well. An empty mask gives 0, which no polygon passes.
    const uint32_t shared = areaMask >> kLastFlag;
    return static_cast<uint16_t>((areaMask & ((1u << kLastFlag) - 1)) | (shared != 0 ? 1u << kLastFlag : 0));
}

NavRayHit NavMesh::Raycast(Vec3 from, Vec3 to, uint32_t areaMask) const {
    // A copy, so that the narrower flags do not reach other questions.
    dtQueryFilter filter = detour_->filter;
    filter.setIncludeFlags(FlagsOf(areaMask));
    // On a border, the start belongs to the side that it may cross.
    Spot start;
    const Vec3 reach = kFooting;
    // Asked directly and not through Nearest, whose remembered answers are for the unnarrowed
    // filter.
    detour_->query.findNearestPoly(&from.x, &reach.x, &filter, &start.polygon, &start.position.x);
    unsigned char area = 0;
    if (start.polygon == 0 || dtStatusFailed(detour_->mesh->getPolyArea(start.polygon, &area))) {
        // None of the permitted ground is in reach, so the place and area reported are those of
        // whatever ground is there.
        const std::optional<Spot> ground = Nearest(from, kFooting);
        return {.blocked = true, .position = ground ? ground->position : from, .area = ground ? ground->area : 0};
    }
    start.area = area;
    dtRaycastHit hit{};
    detour_->query.raycast(start.polygon, &start.position.x, &to.x, &filter, 0, &hit);
    const Vec3 way = Flat(to - start.position);
    if (hit.t >= 1) {
        // The end is looked up for its height and area; without ground there, the start's height
        // and area stand in.
        const std::optional<Spot> end = Nearest(to, kFooting);
        const Vec3 position = end ? end->position : start.position + way;
        return {.position = position,
                .distance = glm::distance(start.position, position),
                .area = end ? end->area : start.area};
    }
    const Vec3 stop = start.position + way * hit.t;
    // Looked up without the mask, as the ground that stopped the walk is just what the mask leaves
    // out.
    const std::optional<Spot> beyond = Nearest(stop + Normalized(way) * kBeyond, kFooting);
    return {.blocked = true,
            .position = stop,
            .distance = glm::distance(start.position, stop),
            .area = beyond ? beyond->area : start.area};
}

}  // namespace engine
