/*
 * At start, launches one routine for each entry of the list, so the delays run side by side and
 * not one after another: entries of 2 and 3 seconds act 2 and 3 seconds after the start.
 */
#include "app/ui/widgets/delay_action.h"

#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"

namespace strivix {
namespace {

/// Seconds, below which an action runs at once.
constexpr float kNoDelay = 0.001f;

}  // namespace

ENGINE_COMPONENT(DelayAction);

void DelayAction::Describe(Description& description) {
    ENGINE_FIELDS(description, actionList);
}

void DelayAction::OnStart() {
    for (const DelayedAction& entry : actionList) {
        // Hiding comes first: if a routine without a delay ran on the spot, hiding afterwards
        // would undo its showing.
        if (entry.action == DelayActionType::Activate && entry.target) entry.target->SetActive(false);
        StartRoutine(CR_ExecuteAction(entry));
    }
}

// The entry is taken by value because a coroutine keeps its own copy of such a parameter across
// the wait.
Routine DelayAction::CR_ExecuteAction(DelayedAction myAction) {
    if (myAction.delayTime >= kNoDelay) co_await Seconds(myAction.delayTime);
    DoAction(myAction);
}

void DelayAction::DoAction(const DelayedAction& myAction) {
    const Ref<Object> target = myAction.target;
    // An entry without a target ends here, before the log line asks for its name.
    if (!target) return;
    XDebug::Log(Format("DelayAction execute <color=#ffffcc>{0} {1}</color>", myAction.action, target->Name()),
                Mask::UI);
    switch (myAction.action) {
        case DelayActionType::Activate: return target->SetActive(true);
        case DelayActionType::Deactivate: return target->SetActive(false);
        case DelayActionType::Destroy: return target->Destroy();
        case DelayActionType::None: return;
    }
}

}  // namespace strivix
