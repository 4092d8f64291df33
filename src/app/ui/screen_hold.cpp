/*
 * Holds actions back until nothing covers the screen. `WhenFree` runs an action at once or queues
 * it, and the system's late update empties the queue in the first frame that finds `IsHeld` false.
 * The queue and the noted panels live in one system of the world.
 */
#include "app/ui/screen_hold.h"

#include <algorithm>

#include "app/ui/alert_view.h"
#include "app/ui/overlay_view.h"
#include "app/ui/ui_base_panel.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace strivix {
namespace {

struct Holds final : System {
    std::vector<Ref<UIBasePanel>> transitions;  ///< Screens whose transition may be under way.
    std::vector<Action> waiting;

    bool AnyTransition() {
        // Panels are only ever removed here, when somebody asks. One in transition but inactive
        // stays listed without holding the screen.
        std::erase_if(transitions, [](const Ref<UIBasePanel>& panel) { return !panel || !panel->IsInTransition(); });
        return std::ranges::any_of(transitions,
                                   [](const Ref<UIBasePanel>& panel) { return panel->Self()->IsActiveInScene(); });
    }

    void Run(Phase phase) override {
        if (phase != Phase::LateUpdate || waiting.empty()) return;
        std::erase_if(waiting, [](const Action& action) { return !action; });
        if (waiting.empty() || ScreenHold::IsHeld()) return;
        // The queue is emptied first, so an action that calls `WhenFree` adds to a fresh list, not
        // the one being walked.
        for (const Action& action : std::exchange(waiting, {})) {
            Guarded("what waited for the screen", [&] { action(); });
        }
    }
};

}  // namespace

bool ScreenHold::IsHeld() {
    if (Scenes::IsLoading() || AlertView::CoverIsUp()) return true;
    if (const Ref<OverlayView> overlay = OverlayView::GetInstance(); overlay && overlay->IsShowing()) return true;
    return World::Use<Holds>().AnyTransition();
}

void ScreenHold::WhenFree(Action action) {
    if (!action) return;
    // Comes before the check, so an older action is dropped even when the new one runs at once.
    Forget(action.GetOwner());
    if (!IsHeld()) return action();
    World::Use<Holds>().waiting.push_back(std::move(action));
}

void ScreenHold::Forget(Owner owner) {
    std::erase_if(World::Use<Holds>().waiting, [&](const Action& waiting) { return waiting.BelongsTo(owner); });
}

bool ScreenHold::AnyWaiting() {
    return std::ranges::any_of(World::Use<Holds>().waiting, [](const Action& waiting) { return bool(waiting); });
}

void ScreenHold::NoteTransition(UIBasePanel& panel) {
    std::vector<Ref<UIBasePanel>>& transitions = World::Use<Holds>().transitions;
    if (std::ranges::find(transitions, Ref<UIBasePanel>(&panel)) == transitions.end()) transitions.emplace_back(&panel);
}

}  // namespace strivix
