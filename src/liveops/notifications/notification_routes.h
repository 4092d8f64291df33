#pragma once

#include "app/common.h"

namespace strivix {

class IControllerManager;

/// What it means that the game was started from a local notification.
struct NotificationRoute {
    std::string_view label;                           ///< For analytics.
    void (*open)(IControllerManager* hub) = nullptr;  ///< The first screen, unless that is the main menu.
};

/// Nothing for an id that is not registered.
std::optional<NotificationRoute> FindNotificationRoute(int id);

}  // namespace strivix
