#pragma once

#include "app/common.h"

namespace strivix {

class INotificationsController;

/// A developer's trial of a local notification with an id typed into its field. Its object goes at the end of the
/// frame in which it is created, so that it never stays in a scene; what it was asked in that frame still happens.
class NotificationTester final : public Component {
public:
    void Describe(Description& description) override;
    /// A decimal id: any notification of that id is cancelled, and then a new one is scheduled `notificationTime`
    /// seconds from now. Any other text does nothing.
    void OnSubmit(const std::string& input);

    float notificationTime = 15;
    Ref<TextField> inputField;
    Ref<Button> button;

private:
    void OnCreate() override;

    Ref<INotificationsController> notificationsController;
};

}  // namespace strivix
