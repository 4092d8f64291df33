#include "liveops/calendars/qvd_daily_rewards_controller.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(QVDDailyRewardsController);

}  // namespace strivix
