#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

/// Adds the nodes down to the object, from the root above it; false if the line leaves the tree below the root.
bool Trace(const Object& object, std::span<const UiNode> roots, std::vector<const UiNode*>& line) {
    if (const Ref<Object> parent = object.Parent(); parent && !Trace(*parent, roots, line)) return false;
    const std::span<const UiNode> among = line.empty() ? roots : std::span(line.back()->children);
    const auto node = std::ranges::find(among, &object, &UiNode::object);
    if (node == among.end()) return line.empty();  // Above the root it is still to come.
    line.push_back(&*node);
    return true;
}

}  // namespace

void UpdateLayouts() {
    UiSystem::Get().Roots();
}

void UiSystem::Run(Phase phase) {
    if (phase == Phase::Pointers) router_.Route();
    if (phase == Phase::Layout) Roots();
}

std::span<const UiNode> UiSystem::Roots() {
    if (TreesChanged()) CollectRoots();

    const Host& host = World::Current().host;
    if (layoutIsStale_ || screenSize_ != host.screenSize || unsafeMargins_ != host.unsafeMargins) {
        for (const UiNode& root : roots_) LayoutPass(LayoutPass::Moves::WhatChanged).Run(root);
        screenSize_ = host.screenSize;
        unsafeMargins_ = host.unsafeMargins;
        layoutIsStale_ = false;
    }
    return roots_;
}

std::span<const UiNode* const> UiSystem::LineTo(const Object& object) {
    const std::span<const UiNode> roots = Roots();
    const auto [kept, isNew] = lines_.try_emplace(&object);
    if (isNew && !Trace(object, roots, kept->second)) kept->second.clear();
    return kept->second;
}

bool UiSystem::TreesChanged() {
    return treesAreStale_ || std::ranges::any_of(watched_, [](Watched& canvas) {
               return !canvas.object || canvas.subtree.Changed(*canvas.object);
           });
}

void UiSystem::CollectRoots() {
    std::erase(canvases_, nullptr);
    lines_.clear();
    // What has not changed since it was last gathered keeps its nodes, such as the match's controls when an alert
    // comes up on its own canvas, or the other buttons when one of them changes its face.
    std::vector<UiNode> gathered = std::exchange(roots_, {});
    for (const Ref<Canvas>& canvas : canvases_) {
        const Ref<Object> object = canvas->Self();
        if (!object->IsActiveInScene() || object->GetOrAdd<Widget>()->RootCanvas() != canvas) continue;
        const auto kept = std::ranges::find(gathered, object.Pointer(), &UiNode::object);
        roots_.push_back(UiNode::Build(*object, kept != gathered.end() ? std::move(*kept) : UiNode{}));
    }
    // Building gives widgets to the objects that lack one, so the versions are taken after it.
    watched_.clear();
    for (const Ref<Canvas>& canvas : canvases_) watched_.emplace_back(canvas->Self()).subtree.Keep(*canvas->Self());
    treesAreStale_ = false;
    layoutIsStale_ = true;
}

}  // namespace engine
