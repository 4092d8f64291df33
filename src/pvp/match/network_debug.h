#pragma once

#include "app/common.h"

namespace strivix {

class NetworkBall;
class NetworkGameController;

/// A developer's overlay on an online match. It switches its object off, and only a developer switches it on.
class NetworkDebug final : public Component {
public:
    /// Adds the networking layer's statistics panel to the session's runner, once.
    void OnClick();

    void Describe(Description& description) override;

private:
    void OnCreate() override;
    void OnEnable() override { canvas->SetActive(true); }
    void OnUpdate() override;
    void ShowBall(const NetworkBall& ball);

    Ref<NetworkGameController> networkGameController;
    Ref<Object> canvas;
    Ref<Button> button;
    Ref<Label> netMode, pingLocal, ballOwner, ballInfo;
    Template statisticsPanel;
};

}  // namespace strivix
