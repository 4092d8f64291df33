// ModelData::FromGltf. glTF is right-handed and the engine left-handed, so everything is mirrored in x on the way in.

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <numeric>

#include "engine/render/coarse_mesh.h"
#include "engine/render/model_data.h"

namespace engine {
namespace {

constexpr std::size_t kMaxJoints = 256;  // a vertex names its joints in bytes
// Turns a point or direction around between the two handednesses by negating x. The w of 1 leaves
// the fourth component as it was.
const Vec4 kMirrorVector{-1, 1, 1, 1};
// Mirroring in x keeps a turn about x and reverses turns about y and z. A quarter turn about y,
// (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
const Vec4 kMirrorRotation{1, -1, -1, 1};

void Require(bool condition, std::string_view problem) {
    if (!condition) throw ModelError(std::string(problem));
}

// Also catches the -1 that tinygltf uses for a reference that was not given. The result refers
// into items, so items must outlive it.
template <class T>
const T& At(const std::vector<T>& items, int index, std::string_view what) {
    if (index < 0 || index >= std::ssize(items)) throw ModelError(fmt::format("there is no {} {}", what, index));
    return items[static_cast<std::size_t>(index)];
}

template <class T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    T value;
    // Copied rather than cast, because an element may start at an address that is not aligned for
    // T.
    std::memcpy(&value, bytes, sizeof value);
    if (!normalized) return static_cast<float>(value);
    // Signed types reach one step further below zero than above it: the byte -128 gives -128 /
    // 127, about -1.008, and is raised to -1.
    return std::max(static_cast<float>(value) / static_cast<float>(std::numeric_limits<T>::max()), -1.0f);
}

float ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
        default: throw ModelError("an accessor has an unknown component type");
    }
}

// An accessor's elements as floats, whatever type they are stored in.
class Numbers {
public:
    // Follows accessor, buffer view and buffer, checks the whole range once, then unpacks it. An
    // accessor without a buffer view is refused by At.
    Numbers(const tinygltf::Model& file, int accessorIndex) {
        const auto& accessor = At(file.accessors, accessorIndex, "accessor");
        const auto& view = At(file.bufferViews, accessor.bufferView, "buffer view");
        const auto& buffer = At(file.buffers, view.buffer, "buffer").data;
        Require(!accessor.sparse.isSparse, "sparse accessors are not supported");
        // ByteStride returns -1 for a layout that it cannot work out, so this has to come before
        // the cast to an unsigned type.
        Require(accessor.ByteStride(view) > 0, "an accessor has a bad layout");
        const auto stride = static_cast<std::size_t>(accessor.ByteStride(view));
        const auto size = static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(accessor.componentType));
        width_ = static_cast<std::size_t>(tinygltf::GetNumComponentsInType(accessor.type));
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The count and offsets are bounded one by one before they are added up. The last element
        // needs only its own bytes, not a full stride: three elements of 12 bytes at a stride of
        // 16 need 2 * 16 + 12 = 44. Refusing a count of zero means that Values is never empty,
        // which ReadMesh and ReadClip rely on when they take a front or back element.
        Require(accessor.count > 0 &&
                    std::max({accessor.count, view.byteOffset, accessor.byteOffset}) <= buffer.size() &&
                    start + (accessor.count - 1) * stride + width_ * size <= buffer.size(),
                "an accessor reaches outside its buffer");
        values_.reserve(accessor.count * width_);
        for (std::size_t i = 0; i < accessor.count; ++i) {
            for (std::size_t c = 0; c < width_; ++c) {
                values_.push_back(ReadComponent(&buffer[start + i * stride + c * size], accessor));
            }
        }
    }

    // The values are packed without the gaps of the buffer, so each element takes exactly width_
    // of them.
    std::size_t Count() const { return values_.size() / width_; }
    const std::vector<float>& Values() const { return values_; }

    // Components that the accessor lacks become 0, and a lacking w becomes missingW. A three-part
    // colour read with missingW = 1 is therefore opaque.
    Vec4 Vector(std::size_t index, float missingW = 0) const {
        Require(index < Count() && width_ <= 4, "an accessor is too short or of the wrong type");
        Vec4 result(0, 0, 0, missingW);
        std::copy_n(&values_[index * width_], width_, glm::value_ptr(result));
        return result;
    }

    Mat4 Matrix(std::size_t index) const {
        Require(index < Count() && width_ == 16, "an accessor is too short or of the wrong type");
        // Both glTF and glm store matrices column by column, so nothing is transposed.
        return glm::make_mat4(&values_[index * width_]);
    }

private:
    std::vector<float> values_;
    std::size_t width_ = 1;
};

// Values that are present replace the fallback from the front, and the rest of it stays. An empty
// list, which is how tinygltf reports most omitted properties, returns the fallback whole.
Vec4 ToVector(const std::vector<double>& values, Vec4 fallback) {
    for (int i = 0; i < 4 && i < std::ssize(values); ++i) fallback[i] = static_cast<float>(values[i]);
    return fallback;
}

// Takes a mirrored point back to the file's space, applies the matrix there and mirrors the result
// again. A translation by (3, 0, 0) becomes one by (-3, 0, 0).
Mat4 Mirrored(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

// Attributes with other names, such as texture coordinates and tangents, match nothing here and
// are dropped.
void ReadAttribute(std::string_view name, const Numbers& numbers, std::size_t index, MeshVertex& vertex) {
    if (name == "POSITION") vertex.position = numbers.Vector(index) * kMirrorVector;
    if (name == "NORMAL") vertex.normal = numbers.Vector(index) * kMirrorVector;
    if (name == "COLOR_0") vertex.color = PackColor(numbers.Vector(index, 1));
    // Joint numbers are scaled to the range of a colour channel: 51 becomes 0.2, and 255, the
    // highest number that kMaxJoints leaves room for, becomes 1.
    if (name == "JOINTS_0") vertex.joints = PackColor(numbers.Vector(index) / 255.0f);
    if (name == "WEIGHTS_0") vertex.weights = numbers.Vector(index);
}

std::vector<MeshVertex> ReadVertices(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    Require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
    // The positions decide how many vertices there are. A shorter attribute makes Numbers::Vector
    // throw below, and the surplus of a longer one is ignored.
    std::vector<MeshVertex> vertices(Numbers(file, primitive.attributes.at("POSITION")).Count());
    for (const auto& [name, accessor] : primitive.attributes) {
        const Numbers numbers(file, accessor);
        for (std::size_t i = 0; i < vertices.size(); ++i) ReadAttribute(name, numbers, i, vertices[i]);
    }
    return vertices;
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int accessor, std::size_t vertexCount) {
    std::vector<std::uint32_t> indices;
    // Without indices the vertices are taken in order, so six of them give 0 to 5, or two
    // triangles.
    if (accessor < 0) {
        indices.resize(vertexCount);
        std::iota(indices.begin(), indices.end(), 0u);
        return indices;
    }
    const Numbers numbers(file, accessor);
    for (const float index : numbers.Values()) {
        // Checked while still a float, because converting a negative or too large value to an
        // unsigned integer is undefined. A NaN fails the comparison too.
        Require(index >= 0 && index < static_cast<float>(vertexCount), "a mesh has an index without a vertex");
        indices.push_back(static_cast<std::uint32_t>(index));
    }
    return indices;
}

// Adds one primitive to the mesh's shared vertex and index lists. The part's first index and the
// vertex base are both taken before the lists grow. With 24 vertices and 36 indices already there,
// the part starts at index 36 and its triangle 0, 1, 2 is stored as 24, 26, 25.
void AppendPart(const tinygltf::Model& file, const tinygltf::Primitive& primitive, MeshData& mesh) {
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "only triangle lists are supported");
    Require(primitive.material < std::ssize(file.materials), "a mesh names a missing material");
    const auto vertices = ReadVertices(file, primitive);
    const auto indices = ReadIndices(file, primitive.indices, vertices.size());
    Require(indices.size() % 3 == 0, "a mesh has an incomplete triangle");
    // A part without a material gets the index just past the file's own, where FromGltf puts a
    // default one. With two materials in the file that is 2.
    const int material = primitive.material < 0 ? static_cast<int>(file.materials.size()) : primitive.material;
    mesh.parts.push_back({static_cast<int>(mesh.indices.size()), static_cast<int>(indices.size()), material});
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        // The last two corners trade places because mirroring reverses the winding, and the
        // triangles would otherwise face the wrong way.
        mesh.indices.insert(mesh.indices.end(), {base + indices[i], base + indices[i + 2], base + indices[i + 1]});
    }
    mesh.vertices.insert(mesh.vertices.end(), vertices.begin(), vertices.end());
}

MeshData ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& source) {
    Require(!source.primitives.empty(), "a mesh is empty");
    MeshData mesh;
    mesh.name = source.name;
    for (const auto& primitive : source.primitives) AppendPart(file, primitive, mesh);
    // The bounds start at a vertex instead of the origin, so they do not stretch to the origin for
    // a mesh that lies away from it.
    mesh.bounds = Bounds::Around(mesh.vertices.front().position, Vec3(0));
    for (const MeshVertex& vertex : mesh.vertices) mesh.bounds.Encapsulate(vertex.position);
    return mesh;
}

// A missing entry gives an empty string or false, and so do extras that are not an object.
template <class T>
T Extra(const tinygltf::Value& extras, const std::string& name) {
    return extras.Has(name) ? extras.Get(name).Get<T>() : T{};
}

MaterialData ReadMaterial(const tinygltf::Material& source) {
    const Vec4 color = ToVector(source.pbrMetallicRoughness.baseColorFactor, Vec4(1));
    return {.name = source.name,
            .color = {color.x, color.y, color.z, color.w},
            .tintName = Extra<std::string>(source.extras, "tint"),
            .unlit = Extra<bool>(source.extras, "unlit") || source.extensions.contains("KHR_materials_unlit"),
            .blended = source.alphaMode == "BLEND",
            .doubleSided = source.doubleSided};
}

// The parent is a place in the engine's node list, while mesh and skin keep the file's numbers,
// which hold because FromGltf reads both in file order. A mesh or skin of -1 passes the checks and
// means none.
NodeData ReadNode(const tinygltf::Model& file, const tinygltf::Node& source, int parent) {
    Require(source.matrix.empty(), "a node must give translation, rotation and scale instead of a matrix");
    Require(source.mesh < std::ssize(file.meshes), "a node names a missing mesh");
    Require(source.skin < std::ssize(file.skins), "a node names a missing skin");
    const Vec4 rotation = ToVector(source.rotation, {0, 0, 0, 1}) * kMirrorRotation;
    return {.name = source.name,
            .parent = parent,
            .position = ToVector(source.translation, Vec4(0)) * kMirrorVector,
            .rotation = Quat(rotation.w, rotation.x, rotation.y, rotation.z),
            .scale = ToVector(source.scale, Vec4(1)),
            .mesh = source.mesh,
            .skin = source.skin};
}

// Lists the nodes parents first, and returns where each of the file's nodes went.
std::vector<int> ReadNodes(const tinygltf::Model& file, std::vector<NodeData>& nodes) {
    // Indexed by the file's node number; -1 marks a node not yet visited. If node 2 is the parent
    // of node 0 and node 1 stands alone, the visits go 1, 2, 0 and the result is {2, 0, 1}.
    std::vector<int> places(file.nodes.size(), -1);
    const auto visit = [&](const auto& self, int index, int parent) -> void {
        Require(At(places, index, "node") < 0, "a node has two parents");
        // Set before the children are visited, so that a node reached a second time is noticed and
        // the recursion ends.
        places[index] = static_cast<int>(nodes.size());
        nodes.push_back(ReadNode(file, file.nodes[index], parent));
        for (const int child : file.nodes[index].children) self(self, child, places[index]);
    };
    std::vector<int> roots(file.nodes.size());
    std::iota(roots.begin(), roots.end(), 0);
    for (const auto& node : file.nodes) {
        // What remains are the nodes that no other names as a child.
        for (const int child : node.children) std::erase(roots, child);
    }
    for (const int root : roots) visit(visit, root, -1);
    // Nodes in a closed loop all have a parent, so no root leads to them and the list comes out
    // short.
    Require(nodes.size() == file.nodes.size(), "a node is its own ancestor");
    return places;
}

SkinData ReadSkin(const tinygltf::Model& file, const tinygltf::Skin& source, const std::vector<int>& nodePlaces) {
    Require(source.joints.size() <= kMaxJoints, "a skin has too many joints");
    SkinData skin;
    // Joints are renumbered from the file's order to that of ReadNodes.
    for (const int joint : source.joints) skin.joints.push_back(At(nodePlaces, joint, "node"));
    skin.inverseBindMatrices.assign(skin.joints.size(), Mat4(1));
    if (source.inverseBindMatrices < 0) return skin;
    const Numbers matrices(file, source.inverseBindMatrices);
    // Too few matrices for the joints throw in Matrix; extra ones are ignored.
    for (std::size_t i = 0; i < skin.joints.size(); ++i) skin.inverseBindMatrices[i] = Mirrored(matrices.Matrix(i));
    return skin;
}

// The target is kept by node name, not by number. Each key time needs a value, and Vector throws
// if the values run out first.
ClipChannel ReadChannel(const tinygltf::Model& file, const tinygltf::AnimationChannel& source,
                        const tinygltf::AnimationSampler& sampler) {
    ClipChannel channel;
    channel.bone = At(file.nodes, source.target_node, "node").name;
    channel.stepped = sampler.interpolation == "STEP";
    channel.times = Numbers(file, sampler.input).Values();
    Require(std::ranges::is_sorted(channel.times), "a clip's keys are out of order");
    Require(sampler.interpolation != "CUBICSPLINE", "cubic keys are not supported");
    // Used for translation, since rotation and scale replace it below and ReadClip skips weights.
    // A scale acts along the axes and is the same after mirroring.
    Vec4 mirror = kMirrorVector;
    if (source.target_path == "rotation") {
        channel.property = ClipChannel::Property::Rotation;
        mirror = kMirrorRotation;
    } else if (source.target_path == "scale") {
        channel.property = ClipChannel::Property::Scale;
        mirror = Vec4(1);
    }
    const Numbers values(file, sampler.output);
    for (std::size_t i = 0; i < channel.times.size(); ++i) channel.values.push_back(values.Vector(i) * mirror);
    return channel;
}

ClipData ReadClip(const tinygltf::Model& file, const tinygltf::Animation& source) {
    ClipData clip;
    clip.name = source.name;
    clip.extras = source.extras_json_string;
    for (const auto& channel : source.channels) {
        if (channel.target_path == "weights") continue;
        clip.channels.push_back(ReadChannel(file, channel, At(source.samplers, channel.sampler, "sampler")));
        // The times are sorted and not empty, so the last one is the channel's end, and the clip
        // lasts as long as its longest channel.
        clip.duration = std::max(clip.duration, clip.channels.back().times.back());
    }
    clip.Prepare();
    return clip;
}

tinygltf::Model Parse(std::string_view bytes) {
    tinygltf::TinyGLTF loader;
    // Has to be set before loading, since it makes tinygltf keep the extras as the JSON text that
    // ReadClip copies.
    loader.SetStoreOriginalJSONForExtrasAndExtensions(true);
    tinygltf::Model file;
    std::string error;
    std::string warning;
    const auto size = static_cast<unsigned>(bytes.size());
    const auto* binary = reinterpret_cast<const unsigned char*>(bytes.data());
    // The binary form of glTF begins with these four bytes; anything else is read as JSON text.
    const bool loaded = bytes.starts_with("glTF")
                            ? loader.LoadBinaryFromMemory(&file, &error, &warning, binary, size)
                            : loader.LoadASCIIFromString(&file, &error, &warning, bytes.data(), size, "");
    Require(loaded, "not a glTF file: " + error);
    return file;
}

}  // namespace

// Nodes come first because the skins need their new places. Any problem throws ModelError, so no
// half-read model is returned.
ModelData ModelData::FromGltf(std::string_view bytes) {
    const tinygltf::Model file = Parse(bytes);
    ModelData model;
    const std::vector<int> nodePlaces = ReadNodes(file, model.nodes);
    for (const auto& material : file.materials) model.materials.push_back(ReadMaterial(material));
    model.materials.emplace_back();  // for the parts that name none
    for (const auto& mesh : file.meshes) model.meshes.push_back(ReadMesh(file, mesh));
    for (const auto& skin : file.skins) model.skins.push_back(ReadSkin(file, skin, nodePlaces));
    // Waits for the skins, because a model without any is left as it is. With at least one, every
    // mesh is passed on, skinned or not.
    if (!model.skins.empty()) std::ranges::for_each(model.meshes, AddCoarseTriangles);
    for (const auto& animation : file.animations) model.clips.push_back(ReadClip(file, animation));
    return model;
}

}  // namespace engine
