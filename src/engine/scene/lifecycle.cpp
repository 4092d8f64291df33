/*
 * Works out which steps components are owed and runs them, reporting exceptions so that the others
 * still get their turn. MarkActivity first settles the activity of a whole tree without calling
 * any component; Refresh then runs create, enable and disable. Enabling enters a component in the
 * lists that Run goes through in each phase. Destruction is put off: Doom fills queues that the
 * Destruction phase empties. Steps may change the tree at any time, so lists hold Refs, which are
 * tested again before use.
 */
#include "engine/scene/lifecycle.h"

#include <utility>

#include "engine/scene/routine_scheduler.h"

namespace engine {
namespace {

/// Like Guarded, but the component's name is worked out only if there is something to report.
template <class Call>
void RunGuarded(Component& component, Call call) {
    try {
        call();
    } catch (...) {
        ReportCurrentException("a step of " + component.TypeName() + " on " + component.Self()->Path());
    }
}

}  // namespace

std::vector<Ref<Component>> Lifecycle::MarkActivity(Object& object) {
    std::vector<Ref<Component>> affected;
    MarkActivity(object, object.parent_ == nullptr || object.parent_->activeInScene_, affected);
    // Stamps the ancestors once for the whole tree; the recursion stamps just the objects that
    // switched.
    Object::NoteHierarchyChange(object);
    return affected;
}

void Lifecycle::MarkActivity(Object& object, bool parentActive, std::vector<Ref<Component>>& affected) {
    const bool active = parentActive && object.active_;
    // If this object's activity is unchanged, nothing below it can change either, so the subtree
    // is skipped.
    if (std::exchange(object.activeInScene_, active) == active) return;
    object.NoteSwitchFromAbove();
    for (const auto& component : object.components_) affected.emplace_back(component.get());
    for (const auto& child : object.children_) MarkActivity(*child, active, affected);
}

void Lifecycle::Refresh(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components) {
        // A step of an earlier component may have ended this one.
        if (component) Refresh(*component);
    }
}

// Any step may switch things on or off, so each decision is taken from the state as it is by then.
void Lifecycle::Refresh(Component& component) {
    const Object& object = *component.object_;
    if (object.activeInScene_ && !component.created_) {
        // Set before the call, so that a Refresh from within OnCreate does not create the
        // component again.
        component.created_ = true;
        RunGuarded(component, [&] { component.OnCreate(); });
    }
    const bool live = component.enabled_ && object.activeInScene_;
    // Recorded before the step runs, so a nested Refresh compares with the new state and does not
    // repeat the step.
    if (std::exchange(component.live_, live) != live) {
        Object::NoteHierarchyChange(*component.object_);
        if (live) Enlist(component);
        RunGuarded(component, [&] { live ? component.OnEnable() : component.OnDisable(); });
    }
    // Disabling just the component leaves its routines running; they stop when its object is
    // inactive.
    if (!object.activeInScene_) component.StopAllRoutines();
}

void Lifecycle::Enlist(Component& component) {
    for (const Step step : {kStart, kFixedUpdate, kUpdate, kLateUpdate}) {
        // Skips steps that the component has no use for or is already listed for. Switching off
        // and on between two runs thus leaves one entry, not two.
        if ((component.idleSteps_ | component.listedSteps_) & BitOf(step)) continue;
        component.listedSteps_ |= BitOf(step);
        lists_[step].emplace_back(&component);
    }
}

bool Lifecycle::IsDoomed(const Component& component) {
    // Destroy marks only the object it is called on, so the ancestors have to be asked too.
    for (const Object* object = component.object_; object != nullptr; object = object->parent_) {
        if (object->doomed_) return true;
    }
    return false;
}

void Lifecycle::RunStarts() {
    std::vector<Ref<Component>>& waiting = lists_[kStart];
    for (size_t i = 0; i < waiting.size(); ++i) {  // A start step may add to the list.
        Component* component = waiting[i].Pointer();
        if (component == nullptr) continue;
        // Cleared even if the start is skipped, so that enabling the component later lists it
        // again.
        component->listedSteps_ &= ~BitOf(kStart);
        if (!component->live_ || IsDoomed(*component)) continue;
        component->started_ = true;
        // Keeps Enlist from listing it for a second start. Since started_ is set first, a
        // component whose OnStart throws still gets its updates.
        component->idleSteps_ |= BitOf(kStart);
        RunGuarded(*component, [&] { component->OnStart(); });
    }
    waiting.clear();
}

void Lifecycle::RunStep(Step step, void (Component::*method)()) {
    std::vector<Ref<Component>>& list = lists_[step];
    // The count is taken once, so components enlisted during this step wait for its next run.
    // Indexing survives the list growing meanwhile.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Pointer();
        // A component can be listed for updates before its start has run; it keeps its entry and
        // waits.
        if (component == nullptr || !component->live_ || !component->started_) continue;
        RunGuarded(*component, [&] { (component->*method)(); });
    }
    // Entries go only after the loop, which relies on stable indices. Clearing the listed bit lets
    // Enlist add the component again, at the end of the list.
    std::erase_if(list, [step](const Ref<Component>& component) {
        if (!component) return true;
        if (component->live_ && !(component->idleSteps_ & BitOf(step))) return false;
        component->listedSteps_ &= ~BitOf(step);
        return true;
    });
}

void Lifecycle::TellFocus(Component& component, bool focused) {
    if (!component.live_) return;
    RunGuarded(component, [&] { component.OnFocus(focused); });
    RunGuarded(component, [&] { component.OnPause(!focused); });
}

void Lifecycle::RunDestroyStep(Component& component) {
    // A component that was never active has had no OnCreate, and so gets no OnDestroy.
    if (component.created_) RunGuarded(component, [&] { component.OnDestroy(); });
}

void Lifecycle::Retire(Object& object) {
    // From here on SetActive and SetParent ignore this object, so its own steps cannot revive or
    // move it.
    object.retiring_ = true;
    object.active_ = false;
    Refresh(MarkActivity(object));
    for (const Ref<Component>& component : object.GetAllInChildren<Component>(Search::All)) {
        if (component->Self()->IsWithin(&object)) RunDestroyStep(*component);  // Unless an earlier step rescued it.
    }
    // Lifetimes end only after all destroy steps, so that during these the components can still
    // reach each other.
    EndLifetimes(object);
}

void Lifecycle::EndLifetimes(Object& object) {
    for (const auto& component : object.components_) component->EndLifetime();
    for (const auto& child : object.children_) EndLifetimes(*child);
    object.EndLifetime();
}

void Lifecycle::DestroyNow(Component& component) {
    component.SetEnabled(false);
    RunDestroyStep(component);
    component.StopAllRoutines();
    component.EndLifetime();
    // Fetched before the erase below, which frees the component.
    Object& object = *component.object_;
    std::erase_if(object.components_, [&](const auto& owned) { return owned.get() == &component; });
    Object::NoteHierarchyChange(object);
}

void Lifecycle::DestroyDoomed() {
    while (!doomedComponents_.empty() || !doomedObjects_.empty()) {  // A destroy step may doom more.
        // Taking the queue out first lets a destroy step doom more without disturbing this loop;
        // the outer loop picks those up.
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (component) DestroyNow(*component);
        }
        for (const Ref<Object>& doomed : std::exchange(doomedObjects_, {})) {
            Object* object = doomed.Pointer();
            // Already gone, for instance with a doomed parent that came earlier in the queue.
            if (object == nullptr) continue;
            Retire(*object);
            // The returned owner is dropped at once, which frees the tree.
            object->Detach();
        }
    }
}

void Lifecycle::Run(Phase phase) {
    switch (phase) {
        case Phase::FixedUpdate: RunStep(kFixedUpdate, &Component::OnFixedUpdate); break;
        case Phase::Update:
            // Starts come right before updates, so a newly started component gets its first
            // OnUpdate in the same phase.
            RunStarts();
            RunStep(kUpdate, &Component::OnUpdate);
            break;
        case Phase::LateUpdate: RunStep(kLateUpdate, &Component::OnLateUpdate); break;
        case Phase::Destruction: DestroyDoomed(); break;
        default: break;
    }
}

}  // namespace engine
