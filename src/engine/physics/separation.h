#pragma once

#include <array>

#include "engine/physics/shape.h"

namespace engine {

/// Solids this near to each other are touching.
inline constexpr float kContactSkin = 0.01f;

/// One place where two shapes come near each other.
struct Separation {
    Vec3 point{};   ///< On the second shape.
    Vec3 normal{};  ///< From the second towards the first.
    float gap = 0;  ///< Negative where they overlap.
};

/// Enough places to hold one shape steady on another.
class Separations {
public:
    void Add(const Separation& separation) {
        if (count_ < items_.size()) items_[count_++] = separation;
    }
    Separation* begin() { return items_.data(); }
    Separation* end() { return items_.data() + count_; }

private:
    std::array<Separation, 4> items_;
    size_t count_ = 0;
};

/// Exact at any distance, except that two boxes have none until they are within kContactSkin.
Separations FindSeparations(const Shape& first, const Shape& second);
bool Overlap(const Shape& first, const Shape& second);

}  // namespace engine
