#include "menus/dashboard_controller.h"

namespace strivix {

void DashboardController::ViewCalender() {}  // PENDING

void DashboardController::ProcessPreRegistration() {}  // PENDING

}  // namespace strivix
