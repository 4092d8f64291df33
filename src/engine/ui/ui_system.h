#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/version_watch.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_node.h"

namespace engine {

/// The world's canvases: routes fingers to them and lays them out, when something has changed.
class UiSystem final : public System {
public:
    static UiSystem& Get() { return World::Use<UiSystem>(); }

    void AddCanvas(Ref<Canvas> canvas) {
        canvases_.push_back(canvas);
        treesAreStale_ = true;
    }
    void InvalidateLayout() { layoutIsStale_ = true; }
    /// The trees of the outermost canvases, laid out, oldest first.
    std::span<const UiNode> Roots();

    void Run(Phase phase) override;

private:
    /// A canvas's object, and the version of its subtree when the trees were last gathered.
    struct Watched {
        Ref<Object> object;
        SubtreeWatch subtree;
    };

    bool TreesChanged();
    void CollectRoots();

    std::vector<Ref<Canvas>> canvases_;
    std::vector<UiNode> roots_;
    /// One for each canvas, nested ones too, since a canvas above one can come and go: a change anywhere else, such as
    /// in the pitch's scenery, leaves the gathered trees as they are.
    std::vector<Watched> watched_;
    bool treesAreStale_ = true;
    Vec2 screenSize_{0};
    Vec4 unsafeMargins_{0};
    bool layoutIsStale_ = true;
    PointerRouter router_;
};

}  // namespace engine
