#pragma once

#include <deque>

#include "engine/render/drawable.h"
#include "engine/render/ribbon_style.h"

namespace engine {

/// A ribbon from its object back along the way that it has come. Disabling it clears it.
class TrailRenderer final : public Effect {
public:
    /// Call it after moving the object by a jump that should leave no mark.
    void Clear() { marks_.clear(); }
    RibbonStyle& Style() { return style_; }

    void AddTo(DrawList& list) const override;
    void Describe(Description& description) override;

private:
    struct Mark {
        Vec3 position;
        float age;
    };

    void OnDisable() override;
    void Advance(float seconds) override;

    float lifetime_ = 0.3f;  ///< Seconds.
    RibbonStyle style_;
    std::deque<Mark> marks_;  ///< Newest first. Only the last may be older than the lifetime.
};

}  // namespace engine
