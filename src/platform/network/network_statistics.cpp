/*
 * Shows the figures of the NetworkRunner on the same object in a panel, rewritten at each late
 * update. The panel is an object of its own, so this component makes it, keeps it across scene
 * loads and destroys it.
 */
#include "platform/network/network_statistics.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/enum.h"
#include "engine/scene/description.h"
#include "engine/ui/label.h"
#include "platform/network/network_runner.h"

namespace strivix::platform {

using namespace engine;

ENGINE_COMPONENT(NetworkStatistics);

void NetworkStatistics::SetUpPanel(const Template& panel) {
    // A second call replaces the panel instead of leaving two.
    if (panel_) panel_->Destroy();
    panel_ = Instantiate(panel);
    panel_->KeepAcrossScenes();  // As the runner does.
    text_ = panel_->GetInChildren<Label>();
    // Fills the label at once, so the template's own text does not show first.
    OnLateUpdate();
}

std::string NetworkStatistics::Text() const {
    const Ref<NetworkRunner> runner = Self()->Get<NetworkRunner>();
    if (!runner) return "No session";
    // The round trip is rounded to whole milliseconds, so 0.0456 s reads 46; without a link it
    // reads 0.
    return fmt::format("{} {}\n{} of {} players, tick {}\nRound trip {} ms\nSent {}, received {}\nObjects {}",
                       runner->SessionName().empty() ? "(no session)" : runner->SessionName(),
                       EnumName(runner->GetState()), runner->IsMaster() ? "Master" : "Client", runner->PlayerCount(),
                       runner->Tick(), std::lround(runner->RoundTripSeconds() * 1000), runner->MessagesSent(),
                       runner->MessagesReceived(), runner->ObjectCount());
}

void NetworkStatistics::OnLateUpdate() {
    if (text_) text_->SetText(Text());
}

void NetworkStatistics::OnDestroy() {
    if (panel_) panel_->Destroy();
}

}  // namespace strivix::platform
