#include "engine/ui/ui_system.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/widget.h"

namespace engine {

void UpdateLayouts() {
    UiSystem::Get().Roots();
}

void UiSystem::Run(Phase phase) {
    if (phase == Phase::Pointers) router_.Route();
    if (phase == Phase::Layout) Roots();
}

std::span<const UiNode> UiSystem::Roots() {
    if (hierarchyVersion_ != Object::HierarchyVersion()) CollectRoots();

    const Host& host = World::Current().host;
    if (layoutIsStale_ || screenSize_ != host.screenSize || unsafeMargins_ != host.unsafeMargins) {
        for (const UiNode& root : roots_) LayoutPass(LayoutPass::Moves::WhatChanged).Run(root);
        screenSize_ = host.screenSize;
        unsafeMargins_ = host.unsafeMargins;
        layoutIsStale_ = false;
    }
    return roots_;
}

void UiSystem::CollectRoots() {
    std::erase(canvases_, nullptr);
    roots_.clear();
    for (const Ref<Canvas>& canvas : canvases_) {
        const Ref<Object> object = canvas->Self();
        if (!object->IsActiveInScene() || object->GetOrAdd<Widget>()->RootCanvas() != canvas) continue;
        roots_.push_back(UiNode::Build(*object));
    }
    hierarchyVersion_ = Object::HierarchyVersion();
    layoutIsStale_ = true;
}

}  // namespace engine
