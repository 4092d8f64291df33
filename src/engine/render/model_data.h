#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// Channels in 0..1 as the bytes of a vertex.
inline std::array<std::uint8_t, 4> PackColor(Vec4 color) {
    const Vec4 scaled = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    const glm::vec<4, std::uint8_t> bytes(scaled);
    return {bytes.x, bytes.y, bytes.z, bytes.w};
}

inline std::array<Vec3, 8> CornersOf(const Bounds& bounds) {
    std::array<Vec3, 8> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = glm::mix(bounds.min, bounds.max, glm::bvec3(i & 1, i & 2, i & 4));
    }
    return corners;
}

/// One corner of a mesh, laid out as the GPU reads it.
struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};  ///< sRGB; alpha is the tint mask of a tinted material.
    std::array<std::uint8_t, 4> joints{};                   ///< Indices into the skin's joints.
    Vec4 weights{1, 0, 0, 0};
};

/// The triangles of a mesh that share a material.
struct MeshPart {
    int firstIndex = 0;
    int indexCount = 0;
    int material = 0;  ///< Index into ModelData::materials, always valid.
    int firstCoarseIndex = 0;
    int coarseIndexCount = 0;
};

struct MeshData {
    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;        ///< Seen from the front, a triangle runs clockwise.
    std::vector<std::uint32_t> coarseIndices;  ///< Of a skinned mesh, for distant shadows; wound either way.
    std::vector<MeshPart> parts;
    Bounds bounds;
};

struct MaterialData {
    std::string name;
    Color color{1, 1, 1, 1};
    std::string tintName;  ///< The named colour that multiplies the masked vertices; empty for none.
    bool unlit = false;
    bool blended = false;
    bool doubleSided = false;
};

struct NodeData {
    std::string name;
    int parent = -1;  ///< Always an earlier node; -1 for a root.
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    int mesh = -1;
    int skin = -1;
};

struct SkinData {
    std::vector<int> joints;  ///< Node indices.
    std::vector<Mat4> inverseBindMatrices;
};

/// The keys of one property of one bone.
struct ClipChannel {
    enum class Property { Position, Rotation, Scale };

    /// What a spherical blend from one rotation key to the next needs of the two keys alone.
    struct Turn {
        bool flipped = false;   ///< The next key is negated, so that the blend takes the short way round.
        bool straight = false;  ///< So close that a straight blend, normalised, looks the same.
        float angle = 0;        ///< Radians.
        float sine = 0;         ///< Of the angle.
    };

    /// Where the last sample fell among the keys. A player keeps one for each channel that it plays, so that the
    /// next sample, a frame later, finds its keys without searching.
    struct Cursor {
        std::size_t next = 0;  ///< The first key after the time.
    };

    /// Where a time falls among the keys. Channels with the same key times share it, so that a clip finds it once for
    /// all of them.
    struct Place {
        std::size_t next = 0;  ///< The first key after the time.
        float fraction = 0;    ///< How far the time lies from the key before it to that one, when both exist.
    };

    std::string bone;
    Property property = Property::Position;
    bool stepped = false;      ///< Holds each key until the next instead of interpolating.
    std::vector<float> times;  ///< Seconds, ascending, never empty.
    std::vector<Vec4> values;  ///< One for each time: (x, y, z, 0), or a quaternion's (x, y, z, w).
    /// For each key of a rotation but the last, once the keys are in: each frame samples every bone's channels, and a
    /// blend's inverse cosine and one of its sines would otherwise be worked out again each time.
    std::vector<Turn> turns;
    /// What every sample gives when all the keys hold one value: a rotation normalised, a vector as it is. Many bones
    /// stand still through a clip.
    std::optional<Vec4> held;
    std::size_t timeline = 0;  ///< Which of its clip's `timelines` its keys follow, unless it is held.

    /// Fills `turns` and `held`.
    void Prepare();
    Place Find(float time, Cursor& cursor) const;
    /// Both hold the first and last keys outside the keys' range.
    Vec3 SampleVector(float time) const;
    Vec3 SampleVector(float time, Cursor& cursor) const { return SampleVector(Find(time, cursor)); }
    Vec3 SampleVector(Place place) const;
    /// A spherical blend between the keys around the time, normalised; between keys near each other, a straight blend
    /// that no eye could tell from it (within a hundredth of a degree).
    Quat SampleRotation(float time) const;
    Quat SampleRotation(float time, Cursor& cursor) const { return SampleRotation(Find(time, cursor)); }
    Quat SampleRotation(Place place) const;
};

struct ClipData {
    std::string name;
    float duration = 0;  ///< Seconds.
    std::vector<ClipChannel> channels;
    /// The different key times of the channels that move, each as the first channel that has them. A clip's channels
    /// mostly share their key times, and a sample finds its place among them once for each of these.
    std::vector<std::size_t> timelines;
    std::string extras;  ///< The animation's "extras" as JSON text; empty for none.

    /// Prepares each channel, and finds the timelines.
    void Prepare();
};

class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a glTF file holds, in the engine's handedness. It needs no GPU.
struct ModelData {
    std::vector<NodeData> nodes;
    std::vector<MeshData> meshes;
    std::vector<MaterialData> materials;
    std::vector<SkinData> skins;
    std::vector<ClipData> clips;

    /// Reads a .glb file, or a .gltf file with embedded buffers. Throws ModelError if it is malformed.
    static ModelData FromGltf(std::string_view bytes);

    const NodeData* FindNode(std::string_view name) const;
    const ClipData* FindClip(std::string_view name) const;
};

}  // namespace engine
