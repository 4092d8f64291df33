#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/json/codec.h"

namespace engine {

/// A named group of objects that cameras draw, and rays hit, or not. There is room for 32 names.
class Layer {
public:
    /// The layer "Default".
    Layer() = default;
    explicit Layer(std::string_view name);

    int Index() const { return index_; }
    const std::string& Name() const;
    bool operator==(const Layer&) const = default;

private:
    int index_ = 0;
};

class LayerMask {
public:
    /// Every layer.
    LayerMask() = default;
    static LayerMask Only(std::initializer_list<Layer> layers);

    LayerMask With(Layer layer) const { return LayerMask(bits_ | BitOf(layer)); }
    LayerMask Without(Layer layer) const { return LayerMask(bits_ & ~BitOf(layer)); }
    bool Contains(Layer layer) const { return (bits_ & BitOf(layer)) != 0; }

private:
    explicit LayerMask(uint32_t bits) : bits_(bits) {}
    static uint32_t BitOf(Layer layer) { return 1u << layer.Index(); }

    uint32_t bits_ = ~0u;
};

template <>
struct Codec<Layer> {
    static void Read(const Json& json, Layer& layer, Reader& reader);
};

/// A list of names, or {"except": [names]}.
template <>
struct Codec<LayerMask> {
    static void Read(const Json& json, LayerMask& mask, Reader& reader);
};

}  // namespace engine
