/*
 * Runs the chain of steps between the login and the first real screen: version, localisation,
 * policy, game data, level reset, starting stars, avatar catalogue and asset download. Each step
 * sets off the next from its success handler, and most wait through Await for one of two events. A
 * failure raises onLoadingFail and starts nothing further. The steps share the cached player save,
 * which they change in place before it is uploaded, and the gauge of the loading view.
 */
#include "app/loading_controller.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/i_policy_controller.h"
#include "app/i_scene_controller.h"
#include "app/i_version_controller.h"
#include "app/localisation/i_localisation_provider.h"
#include "app/localisation/translate.h"
#include "app/records/application_details.h"
#include "app/records/game_data.h"
#include "app/records/strivix_player.h"
#include "app/starting_stars.h"
#include "app/ui/alert_view.h"
#include "app/ui/view_resource.h"
#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "liveops/remote/i_dynamic_parameter_controller.h"
#include "platform/links.h"
#include "platform/services.h"
#include "services/assets/addressable_controller.h"
#include "services/data/playfab_data_provider.h"
#include "services/login/login_controller.h"
#include "services/screens/loading_view.h"

namespace strivix {
namespace {

// Shares of the loading screen's fill.
constexpr float kStepShare = 0.1f;
// Four steps call AdvanceFill, and 4 × 0.1 = 0.4 leaves this 0.6 for the download to fill the
// gauge.
constexpr float kDownloadShare = 0.6f;
// From this fill on, the last tween is skipped, which also absorbs rounding in the added shares.
constexpr float kAsGoodAsFull = 0.98f;

constexpr int kFirstLevel = 1;

}  // namespace

ENGINE_COMPONENT(LoadingController);

void LoadingController::Initialize(IControllerManager* controllerManager) {
    XDebug::Log("Initializing loading controller ", Mask::Game);
    this->controllerManager = controllerManager;
    // The chain starts after a delay of one frame's length, not inside this call.
    GeneralUtilities::setDelay(Time::Delta(), {this, &LoadingController::OnInitialized});
}

void LoadingController::OnInitialized() {
    XDebug::Log("Loaded <color=white>Loading Controller</color>", Mask::Game);
    const Ref<CanvasGroup> panel = controllerManager->getViewResource()->LOADING_UI_PANEL;
    loadingView = panel->Self()->Get<LoadingView>();
    XDebug::Log("Activating Loading UI", Mask::Game);
    // The view has to be ready before the first step, because the steps move its gauge.
    loadingView->InitializeView(panel, controllerManager);
    XDebug::Log("Beginning processing...", Mask::Game);
    ProcessVersioning();
}

// Waits for whichever of two events comes first. The events are captured by reference, so they
// must outlive the wait. Call this before starting the request, or an answer given at once would
// be missed.
void LoadingController::Await(Event<>& success, Event<>& failure, Action onSuccess, Action onFailure) {
    const auto once = [this, &success, &failure](Action handler) {
        return [this, &success, &failure, handler] {
            // Both listeners go before the handler runs. A later raise then cannot run the step
            // twice, and a handler that waits on the same events again keeps its new listeners.
            success.RemoveAll(this);
            failure.RemoveAll(this);
            handler();
        };
    };
    success.Add(this, once(onSuccess));
    failure.Add(this, once(onFailure));
}

// Builds a failure handler for later use; nothing is logged or raised until it runs.
Action LoadingController::FailWith(std::string logLine) {
    return {this, [this, logLine] {
                XDebug::Log(logLine, Mask::Game);
                Fail();
            }};
}

void LoadingController::Fail() {
    onLoadingFail.Raise(Translate(LocalisationKeys::ERROR_SYNCHRONIZING_DATA));
}

void LoadingController::AdvanceFill(Action then) {
    loadingView->UpdateLoading(kStepShare, std::move(then), /*requireTween=*/true);
}

void LoadingController::ProcessVersioning() {
    XDebug::Log("Fetching latest version", Mask::Game);
    const Ref<IVersionController> versions = controllerManager->getVersionController();
    const auto onFetched = [this] {
        XDebug::Log("Version fetch successful", Mask::Game);
        // Called before the gauge moves, so the next step may already be under way, or an update
        // popup open, when this share is added.
        CheckForUpdate();
        AdvanceFill();
    };
    Await(versions->onSuccess, versions->onFail, {this, onFetched}, FailWith("Version fetch failed"));
    versions->FetchLatestVersion();
}

void LoadingController::CheckForUpdate() {
    XDebug::Log("Checking for version update..", Mask::Game);
    bool isForcedUpdate = false;
    // isForcedUpdate is filled in either way, but it matters only when there is an update to
    // offer.
    if (!controllerManager->getVersionController()->isLatestUpdateAvailable(isForcedUpdate))
        return ProcessLocalisation();

    const std::string header = Translate(LocalisationKeys::UPDATE_AVAILABLE);
    const Action update{this, &LoadingController::GoToAppUpdate};
    // A forced update offers no way on, so the chain rests here. With an optional one, the second
    // choice carries on to the localisation.
    if (isForcedUpdate) {
        AlertView::ShowPopupWithOneOption(header, Translate(LocalisationKeys::A_NECESSARY_UPDATE_IS_AVAILABLE), update);
    } else {
        AlertView::ShowPopupWithTwoOptions(header, Translate(LocalisationKeys::A_NEW_UPDATE_IS_AVAILBALE_FOR_DOWNLOAD),
                                           update, {this, &LoadingController::ProcessLocalisation});
    }
}

void LoadingController::GoToAppUpdate() {
    loadingView->DeactivateListeners();
    const Shared<Links> links = controllerManager->getPlayfabDataProvider()->getAllLinksInformation();
    // With no links record, or an empty store link in it, the built-in address is opened instead.
    const bool published = links && !links->googlePlayStore.empty();
    platform::Get().links.Open(published ? links->googlePlayStore : Constants::APPLICATION_GOOGLE_STORE_LINK);
    // The chain was left at the popup, so the game goes back to boot for a fresh start.
    controllerManager->getSceneController()->LoadScene(Constants::SCENE_BOOT);
}

void LoadingController::ProcessLocalisation() {
    XDebug::Log("Processing localisation now. Initializing localisation controller", Mask::Game);
    const Ref<ILocalisationProvider> texts = controllerManager->getLocalisationProvider();
    const auto onLoaded = [this] {
        XDebug::Log("Localisation loaded successfully", Mask::Game);
        ProcessPolicy();
        AdvanceFill();
    };
    Await(texts->onDataLoadedSuccessfully, texts->onDataFailedToLoad, {this, onLoaded},
          FailWith("Localisation failed to load"));
    texts->LoadOnlineData();
}

void LoadingController::ProcessPolicy() {
    XDebug::Log("Loading policy", Mask::Game);
    const Ref<IPolicyController> policy = controllerManager->getPolicyController();
    const auto onFetched = [this] {
        XDebug::Log("Loading Policy successfil", Mask::Game);
        ProcessGameData();
        AdvanceFill();
    };
    Await(policy->onPolicyFetchedSuccessfully, policy->onPolicyFetchFailed, {this, onFetched},
          FailWith("Loading policy failed"));
    policy->FetchPolicy();
}

void LoadingController::ProcessGameData() {
    XDebug::Log("Loading Game data", Mask::Game);
    const Ref<IPlayfabDataProvider> provider = controllerManager->getPlayfabDataProvider();
    const auto onFetched = [this] {
        // Asked for without waiting: currentTime is set whenever the answer comes, and a failure
        // does not stop the chain.
        GetPlayFabTime();
        controllerManager->GetDynamicParameterController()->ApplyDynamicParameterActions();
        ProcessDataClearCheck();
    };
    Await(provider->onGameDataFetchSuccessfully, provider->onGameDataFetchFail, {this, onFetched},
          {this, &LoadingController::Fail});
    provider->GetGameData();
}

void LoadingController::GetPlayFabTime() {
    const auto onTime = [this](DateTime time) { currentTime = time.ToLocalTime(); };
    controllerManager->getPlayfabDataProvider()->GetPlayFabTime({this, onTime}, {});
}

// Never null: a default record stands in for missing game data, so callers can read its fields
// without a check. That record is not stored in the provider.
Shared<QVD_CustomGameData> LoadingController::GameData() const {
    const Shared<QVD_CustomGameData> gameData = controllerManager->getPlayfabDataProvider()->getGameData();
    return gameData ? gameData : New<QVD_CustomGameData>();
}

void LoadingController::ProcessDataClearCheck() {
    const Ref<PlayfabDataProvider> provider = controllerManager->getPlayfabDataProvider().As<PlayfabDataProvider>();
    const Shared<StrivixPlayerData> save = provider->GetPlayerDataFromCache()->gameData;
    // The flag in the save makes this a one-time matter; once it is set, the segment is not looked
    // at again.
    if (save->hasReceivedLevelResetReward) return ProcessInitalAssigments();

    const std::string segment = GameData()->segmentToClearData;
    // At level 1 there is nothing to take back, and without a segment there is nobody to pick out.
    // A level 7 save with a segment named waits for the provider's answer, and ResetCareerIf then
    // continues the chain.
    if (save->currentLevel > kFirstLevel && !segment.empty()) {
        return provider->CheckIfPlayerAPartOfSegment(segment, {this, &LoadingController::ResetCareerIf});
    }
    // Marks the save as settled, so that a player who starts now is not reset after gaining
    // levels. The upload in ProcessInitalAssigments carries the flag.
    save->hasReceivedLevelResetReward = true;
    provider->requireLevelsReset = false;
    ProcessInitalAssigments();
}

void LoadingController::ResetCareerIf(bool inSegment) {
    const Ref<PlayfabDataProvider> provider = controllerManager->getPlayfabDataProvider().As<PlayfabDataProvider>();
    // For a player outside the segment the save's flag stays unset, so the next loading asks
    // again.
    provider->requireLevelsReset = inSegment;
    if (inSegment) {
        const Shared<StrivixPlayerData> save = provider->GetPlayerDataFromCache()->gameData;
        save->currentLevel = kFirstLevel;
        // The main menu sets this when it pays the compensation. With none to pay, the reset would repeat for ever.
        if (GameData()->levelClearReward.empty()) save->hasReceivedLevelResetReward = true;
        provider->SetPlayerData();
    }
    ProcessInitalAssigments();
}

void LoadingController::ProcessInitalAssigments() {
    const Ref<IPlayfabDataProvider> provider = controllerManager->getPlayfabDataProvider();
    const Shared<StrivixPlayer> player = provider->GetPlayerDataFromCache();
    const Ref<LoginController> login = controllerManager->getLoginController().As<LoginController>();
    // Works on the cached save ahead of the upload below, so that the stars are part of what is
    // uploaded. The upload's callback then continues the chain.
    AssignStartingStars(*player->gameData, *GameData(), login->assignStarsAutomaticallyToPlayerOnCreate);
    provider->SetPlayerData(player, {this, &LoadingController::ProcessAvatarInventoryData});
}

void LoadingController::ProcessAvatarInventoryData() {
    XDebug::Log("Loading Avatar data", Mask::Game);
    const Ref<IPlayfabDataProvider> provider = controllerManager->getPlayfabDataProvider();
    const auto onCatalogue = [this, provider](const std::string& catalogue) {
        // An empty text counts as a failed fetch, and a catalogue that the provider refuses ends
        // the chain in the same way.
        if (catalogue.empty()) return Fail();
        XDebug::Log("Avatar data result" + catalogue, Mask::Game);
        if (!provider->SetAvatarInventoryData(catalogue)) return Fail();
        // The next step is handed to the gauge here, not called beside it, so the download's own
        // gauge moves begin only after this one reports back.
        AdvanceFill({this, &LoadingController::ProcessAddressables});
    };
    provider->GetTitleData(Constants::AVATAR_CUSTOMIZATION_DATA_KEY, {this, onCatalogue});
}

void LoadingController::ProcessAddressables() {
    XDebug::Log("Loading addressables now", Mask::Resources);
    // ShowDownloadProgress adds differences from this value, so each download has to begin at
    // zero.
    loadingProgress = 0;
    const Ref<AddressableController> assets = controllerManager->getAddressableController();
    Await(assets->onAddressablesLoadedSuccessfully, assets->onAddresablesFailedToLoad,
          {this, &LoadingController::OnAssetsLoaded}, {this, &LoadingController::OnAssetsFailed});
    // Await does not cover this listener, so both outcomes must remove it themselves.
    assets->onAddressableLoading.Add(this, &LoadingController::ShowDownloadProgress);
    assets->RegisterMonoHandle(this);
}

void LoadingController::ShowDownloadProgress() {
    const float progress = controllerManager->getAddressableController()->GetLoadingProgress();
    const float target = kDownloadShare * std::max(progress, 0.0f);
    // UpdateLoading takes an increment, not a position. Progress going from 0.25 to 0.5 moves the
    // target from 0.15 to 0.3 and adds 0.15. A negative progress counts as zero.
    loadingView->UpdateLoading(target - std::exchange(loadingProgress, target), {}, /*requireTween=*/false);
    if (progress > 0) loadingView->UpdateLabelForDownloading(progress);
}

void LoadingController::OnAssetsLoaded() {
    controllerManager->getAddressableController()->onAddressableLoading.RemoveAll(this);
    XDebug::Log("Addressable loaded successfully", Mask::Resources);
    const float fill = loadingView->GetOverallLoadingProgress();
    // A fill of 0.99 finishes at once, while 0.9 first tweens the missing 0.1 and finishes from
    // the callback.
    if (fill >= kAsGoodAsFull) return OnGaugeFull();
    loadingView->UpdateLoading(1 - fill, {this, &LoadingController::OnGaugeFull}, /*requireTween=*/true);
}

void LoadingController::OnGaugeFull() {
    // The label keeps the download's last reading while the gauge fills the rest, and says a hundred per cent only
    // once the gauge it labels is full.
    loadingView->UpdateLabelForDownloading(1);
    OnSuccessfulLoad();
}

void LoadingController::OnAssetsFailed() {
    // Stops progress reports from moving the gauge after the failure; Await has already dropped
    // the other two listeners.
    controllerManager->getAddressableController()->onAddressableLoading.RemoveAll(this);
    XDebug::Log("Failed to load addressable", Mask::Resources);
    Fail();
}

}  // namespace strivix
