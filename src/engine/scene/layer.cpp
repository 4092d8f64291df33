/*
 * Gives each layer name an index on first use, and reads layers and masks from JSON. The index is
 * also the layer's bit in a 32-bit mask, so the table is limited to 32 names and an index never
 * changes its name.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <deque>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr size_t kMaxLayers = 32;

std::deque<std::string>& Names() {
    // "Default" comes first to match the index 0 of a default Layer. A deque keeps references from
    // Name() valid while names are appended.
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
    std::deque<std::string>& names = Names();
    const size_t index = std::ranges::find(names, name) - names.begin();
    // Reached only by a new name when the table is full; known names are found at 0 to 31. The
    // layer then stays "Default".
    if (index == kMaxLayers) {
        LogError("No room for the layer \"{}\"", name);
        return;
    }
    if (index == names.size()) names.emplace_back(name);
    index_ = static_cast<int>(index);
}

const std::string& Layer::Name() const {
    return Names()[index_];
}

LayerMask LayerMask::Only(std::initializer_list<Layer> layers) {
    LayerMask mask(0);
    for (const Layer layer : layers) mask = mask.With(layer);
    return mask;
}

void Codec<Layer>::Read(const Json& json, Layer& layer, Reader& reader) {
    if (!json.IsString()) return reader.Expected("a layer's name", json);
    layer = Layer(json.AsString());
}

void Codec<LayerMask>::Read(const Json& json, LayerMask& mask, Reader& reader) {
    const bool except = json.IsObject();
    std::vector<Layer> layers;
    ReadValue(except ? json["except"] : json, layers, reader);
    // If "UI" has index 1, ["UI"] starts from no bits and gives 2, while {"except": ["UI"]} starts
    // from all bits and gives 0xFFFFFFFD.
    mask = except ? LayerMask() : LayerMask::Only({});
    for (const Layer layer : layers) mask = except ? mask.Without(layer) : mask.With(layer);
}

}  // namespace engine
