#include "engine/ui/paint/shelf_packer.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr int kFinestStep = 8;

/// Four shelf heights to each doubling: few enough to fill up, and at most a fifth of a shelf is wasted.
int ShelfHeightFor(int height) {
    const int step = std::max(kFinestStep, static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 4);
    return (height + step - 1) / step * step;
}

}  // namespace

std::optional<glm::ivec2> ShelfPacker::Place(glm::ivec2 size) {
    const int height = ShelfHeightFor(size.y);
    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& candidate) {
        return candidate.height == height && candidate.used + size.x <= side_;
    });
    if (shelf == shelves_.end()) {
        if (size.x > side_ || usedHeight_ + height > side_) return std::nullopt;
        shelf = shelves_.insert(shelves_.end(), {.y = usedHeight_, .height = height});
        usedHeight_ += height;
    }
    shelf->used += size.x;
    return glm::ivec2(shelf->used - size.x, shelf->y);
}

void ShelfPacker::Clear() {
    shelves_.clear();
    usedHeight_ = 0;
}

}  // namespace engine
