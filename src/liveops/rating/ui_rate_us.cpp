#include "liveops/rating/ui_rate_us.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(UiRateUs);

void UiRateUs::Display(IControllerManager* controllerManager, Action aCallback) {
    aCallback();  // PENDING
}

}  // namespace strivix
