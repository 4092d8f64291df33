/*
 * Decides whether a screen's first-time narrative is still due, looks narratives up by id, and has
 * the overlay show them. Progress is a single number, ftueIndex, which is compared with the
 * screen's narrativeIndex. Both forms of ShowNarrative lead to Narrate, whose completion handler
 * records the progress, saves the player data and then runs the caller's callback.
 */
#include "app/i_controller_manager.h"
#include "app/records/narrative.h"
#include "app/records/strivix_player.h"
#include "app/ui/overlay_view.h"
#include "app/ui/ui_base_panel.h"
#include "app/utilities/x_debug.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

// Logs the cause of each failure and returns null. If two records share an id, the first is taken.
Shared<GamePlayNarative> FindNarrative(const IControllerManager& hub, int id) {
    const auto assets = hub.getAddressableController();
    if (!assets) {
        XDebug::LogError("The remote-asset controller is null, so no narrative can be shown", Mask::Game);
        return nullptr;
    }
    const auto data = assets->getNarrativeData("narrative_data", true);
    if (!data) {
        XDebug::LogError("narrative data null!!", Mask::Game);
        return nullptr;
    }
    for (const auto& narrative : data->narrative) {
        if (narrative->narrativeId == id) return narrative;
    }
    XDebug::LogError(fmt::format("Error => Could not find narrative id {} in narrative data", id), Mask::Game);
    return nullptr;
}

}  // namespace

bool UIBasePanel::shouldDisplayNarrative(IControllerManager* controllerManager, int mIndex) {
    // The id is kept, not just tested: ShowNarrative falls back on it when given no record, and
    // Narrate writes it as the player's progress.
    if (mIndex != kNoNarrative) narrativeIndex = mIndex;
    if (narrativeIndex == kNoNarrative || !controllerManager) return false;
    // With an ftueIndex of 3, narrative 4 is still due, while 3 and lower count as seen.
    return controllerManager->getPlayfabDataProvider()->GetPlayerDataFromCache()->gameData->ftueIndex < narrativeIndex;
}

void UIBasePanel::ShowNarrative(IControllerManager* controllerManager, int index, Action onCompleteCallback) {
    if (!controllerManager) return;
    const Shared<GamePlayNarative> narrative = FindNarrative(*controllerManager, index);
    if (!narrative) return onCompleteCallback();  // The road goes on without it.
    Narrate(controllerManager, *narrative, std::move(onCompleteCallback));
}

void UIBasePanel::ShowNarrative(IControllerManager* controllerManager, Shared<GamePlayNarative> gameplayNarrativeData,
                                Action onCompleteCallback) {
    if (!controllerManager) return;
    if (!gameplayNarrativeData) return ShowNarrative(controllerManager, narrativeIndex, std::move(onCompleteCallback));
    Narrate(controllerManager, *gameplayNarrativeData, std::move(onCompleteCallback));
}

void UIBasePanel::Narrate(IControllerManager* hub, const GamePlayNarative& narrative, Action onCompleteCallback) {
    // This runs after Narrate has returned, so it holds its own copy of the callback. The hub is
    // held as a plain pointer and must still exist by then.
    const auto markSeen = [this, hub, onCompleteCallback] {
        const Ref<IPlayfabDataProvider> provider = hub->getPlayfabDataProvider();
        // The screen's own narrative is the one recorded, even below what was seen before. A screen without one,
        // such as the match screen showing a forced narrative, records nothing.
        if (narrativeIndex != kNoNarrative) provider->GetPlayerDataFromCache()->gameData->ftueIndex = narrativeIndex;
        provider->SetPlayerData();
        // Comes last, so the callback already finds the new index in the cached player data.
        onCompleteCallback();
    };
    OverlayView::ShowNarrativeEvent(hub, narrative, {this, markSeen});
}

}  // namespace strivix
