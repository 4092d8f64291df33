#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Hands out places in a square, on shelves of things of about the same height.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : side_(side) {}

    /// The corner of a free place of that size, or nothing when the square is full.
    std::optional<glm::ivec2> Place(glm::ivec2 size);
    void Clear();

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    int side_;
    int usedHeight_ = 0;
    std::vector<Shelf> shelves_;
};

}  // namespace engine
