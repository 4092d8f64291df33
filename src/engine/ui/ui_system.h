#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_node.h"

namespace engine {

/// The world's canvases: routes fingers to them and lays them out, when something has changed.
class UiSystem final : public System {
public:
    static UiSystem& Get() { return World::Use<UiSystem>(); }

    void AddCanvas(Ref<Canvas> canvas) { canvases_.push_back(canvas); }
    void InvalidateLayout() { layoutIsStale_ = true; }
    /// The trees of the outermost canvases, laid out, oldest first.
    std::span<const UiNode> Roots();

    void Run(Phase phase) override;

private:
    void CollectRoots();

    std::vector<Ref<Canvas>> canvases_;
    std::vector<UiNode> roots_;
    std::optional<uint64_t> hierarchyVersion_;
    Vec2 screenSize_{0};
    Vec4 unsafeMargins_{0};
    bool layoutIsStale_ = true;
    PointerRouter router_;
};

}  // namespace engine
