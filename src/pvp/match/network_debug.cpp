/*
 * Shows the state of the connection and the ball on labels that are rewritten every frame while
 * the overlay is active. It reads everything through the game controller, whose runner and ball
 * may be absent, and changes nothing in the match. A click on its button adds the statistics panel
 * to the runner's own object.
 */
#include "pvp/match/network_debug.h"

#include "app/constants.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "platform/network/network_runner.h"
#include "platform/network/network_statistics.h"
#include "pvp/match/network_ball.h"
#include "pvp/match/network_game_controller.h"
#include "pvp/match/network_player.h"
#include "pvp/pvp_backend.h"

namespace strivix {

ENGINE_COMPONENT(NetworkDebug);

void NetworkDebug::Describe(Description& description) {
    ENGINE_FIELDS(description, networkGameController, canvas, button, netMode, pingLocal, ballOwner, ballInfo,
                  statisticsPanel);
}

void NetworkDebug::OnCreate() {
    button->onClick.Add(this, &NetworkDebug::OnClick);
    // The canvas is switched separately from this object: here both go off, and OnEnable brings
    // the canvas back.
    canvas->SetActive(false);
    Self()->SetActive(false);
}

void NetworkDebug::OnUpdate() {
    if (!networkGameController || !networkGameController->runner()) return;
    netMode->SetText(
        Format("<color=white>{0}</color>", networkGameController->runner()->IsMaster() ? "MASTER" : "SLAVE"));
    pingLocal->SetText(Format("{0} / {1}  ms", PVPBackend::GetCachedPlayerStat(Constants::PVP_SESSION_PING_AVERAGE, 0),
                              PVPBackend::GetCachedPlayerStat(Constants::PVP_SESSION_PING_MAX, 0)));
    // Without a spawned ball the two ball labels keep their last text.
    if (const Ref<NetworkBall> ball = networkGameController->getBall()) ShowBall(*ball);
}

void NetworkDebug::ShowBall(const NetworkBall& ball) {
    const Ref<NetworkPlayer> holder = ball.DribblePlayer();
    const std::string authority = ball.IsLocalControlled() ? "(M)" : "(S)";
    ballOwner->SetText(!holder ? "NO DRIBBLE " + authority : holder->IsLocal() ? "LOCAL " : "REMOTE " + authority);
    ballInfo->SetText(Format("Proxy: {0}", ball.skipProxySync));
}

void NetworkDebug::OnClick() {
    const Ref<NetworkRunner> runner = networkGameController ? networkGameController->runner() : nullptr;
    // The component on the runner serves as the mark that the panel exists, so a second click on
    // the same runner does nothing.
    if (!runner || runner->Self()->Get<platform::NetworkStatistics>()) return;
    runner->Self()->Add<platform::NetworkStatistics>()->SetUpPanel(statisticsPanel);
    XDebug::Log(Format("Network statistics added to session {0}", runner->SessionName()), Mask::PvP);
}

}  // namespace strivix
