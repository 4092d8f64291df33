#pragma once

#include <cstring>
#include <string>
#include <vector>

namespace engine::test {

/// A flag 2 wide and 2 high that faces the file's +z. Its top edge follows the bone "Top" and takes the tint
/// "_SkinColor"; its bottom edge follows "Base" and stays blue. The clip "Lean" moves and turns "Top" in a second.
inline const std::string kFlagJson = R"({
  "asset": {"version": "2.0"},
  "nodes": [{"name": "Top", "translation": [1, 2, 0]}, {"name": "Base", "children": [0]},
            {"name": "Flag", "mesh": 0, "skin": 0}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 1, "JOINTS_0": 2}, "material": 0}]}],
  "materials": [{"extras": {"tint": "_SkinColor", "unlit": true}}],
  "skins": [{"joints": [1, 0], "inverseBindMatrices": 3}],
  "animations": [{"name": "Lean",
    "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}},
                 {"sampler": 1, "target": {"node": 0, "path": "rotation"}}],
    "samplers": [{"input": 4, "output": 5}, {"input": 4, "output": 6}]}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "byteOffset": 0, "count": 6, "type": "VEC3"},
    {"bufferView": 0, "componentType": 5126, "byteOffset": 72, "count": 6, "type": "VEC4"},
    {"bufferView": 0, "componentType": 5126, "byteOffset": 168, "count": 6, "type": "SCALAR"},
    {"bufferView": 0, "componentType": 5126, "byteOffset": 192, "count": 2, "type": "MAT4"},
    {"bufferView": 0, "componentType": 5126, "byteOffset": 320, "count": 2, "type": "SCALAR"},
    {"bufferView": 0, "componentType": 5126, "byteOffset": 328, "count": 2, "type": "VEC3"},
    {"bufferView": 0, "componentType": 5126, "byteOffset": 352, "count": 2, "type": "VEC4"}],
  "bufferViews": [{"buffer": 0, "byteLength": 384}],
  "buffers": [{"byteLength": 384}]
})";

/// The flag as a .glb file, described by `json`.
inline std::string FlagGlb(std::string json = kFlagJson) {
    // clang-format off
    const std::vector<float> numbers = {
        -1, 0, 0,   1, 0, 0,   1, 2, 0,   -1, 0, 0,   1, 2, 0,   -1, 2, 0,             // positions
        0, 0, 1, 0,  0, 0, 1, 0,  1, 1, 1, 1,  0, 0, 1, 0,  1, 1, 1, 1,  1, 1, 1, 1,   // colours
        0, 0, 1, 0, 1, 1,                                                              // joints
        1, 0, 0, 0,  0, 1, 0, 0,  0, 0, 1, 0,  0, 0, 0, 1,                             // inverse bind matrices
        1, 0, 0, 0,  0, 1, 0, 0,  0, 0, 1, 0,  -1, -2, 0, 1,
        0, 1,   1, 2, 0,  3, 2, 0,   0, 0, 0, 1,  0, 0.70710678f, 0, 0.70710678f};     // times and keys
    // clang-format on
    const auto word = [](std::size_t value) {
        const auto narrow = static_cast<std::uint32_t>(value);
        return std::string(reinterpret_cast<const char*>(&narrow), sizeof narrow);
    };
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string binary(reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(float));
    const std::string chunks =
        word(json.size()) + "JSON" + json + word(binary.size()) + std::string("BIN\0", 4) + binary;
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

}  // namespace engine::test
