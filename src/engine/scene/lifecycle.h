#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

/// Takes components through their steps: create, enable, start, the updates, disable and destroy.
class Lifecycle final : public System {
public:
    enum Step : uint8_t { kStart, kFixedUpdate, kUpdate, kLateUpdate, kStepCount };

    static Lifecycle& Get() { return World::Use<Lifecycle>(); }
    static constexpr uint8_t BitOf(Step step) { return 1 << step; }

    /// Brings the tree's activity in line with its switch and its parent, and returns the components affected.
    static std::vector<Ref<Component>> MarkActivity(Object& object);
    /// Runs whichever of the create, enable and disable steps each component is owed.
    void Refresh(const std::vector<Ref<Component>>& components);
    void Refresh(Component& component);

    void Doom(Object& object) { doomedObjects_.emplace_back(&object); }
    void Doom(Component& component) { doomedComponents_.emplace_back(&component); }
    /// Runs the disable and destroy steps of a whole tree, which may then be freed.
    void Retire(Object& object);

    void RunStarts();
    static void TellFocus(Component& component, bool focused);

    void Run(Phase phase) override;

private:
    static void MarkActivity(Object& object, bool parentActive, std::vector<Ref<Component>>& affected);
    static bool IsDoomed(const Component& component);
    static void EndLifetimes(Object& object);
    static void RunDestroyStep(Component& component);

    void Enlist(Component& component);
    void RunStep(Step step, void (Component::*method)());
    void DestroyDoomed();
    void DestroyNow(Component& component);

    std::array<std::vector<Ref<Component>>, kStepCount> lists_;
    std::vector<Ref<Object>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace engine
