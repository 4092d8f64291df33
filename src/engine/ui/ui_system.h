#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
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
    /// The nodes from the root of the tree that holds the object down to its own; none if it is in no tree.
    std::span<const UiNode* const> LineTo(const Object& object);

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
    /// The lines asked for, kept until the trees are gathered again: every move, switch or change of components below
    /// a canvas gathers its tree again, so a line kept in the same trees is the line that a search would find.
    std::unordered_map<const Object*, std::vector<const UiNode*>> lines_;
    Vec2 screenSize_{0};
    Vec4 unsafeMargins_{0};
    bool layoutIsStale_ = true;
    PointerRouter router_;
};

}  // namespace engine
