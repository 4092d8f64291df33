#pragma once

#include "app/common.h"

namespace strivix {

ENGINE_ENUM(DelayActionType, None, Activate, Deactivate, Destroy)

struct DelayedAction {
    std::string tag;      ///< A note for designers.
    float delayTime = 0;  ///< Seconds of game time.
    DelayActionType action = DelayActionType::None;
    Ref<Object> target;
    ENGINE_RECORD(tag, delayTime, action, target)
};

/// Shows, hides or destroys objects some time after it starts. What it will show stays hidden until then.
class DelayAction : public Component {
public:
    static void DoAction(const DelayedAction& myAction);

    void Describe(Description& description) override;

private:
    void OnStart() override;
    Routine CR_ExecuteAction(DelayedAction myAction);

    std::vector<DelayedAction> actionList;
};

}  // namespace strivix
