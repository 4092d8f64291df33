#pragma once

#include "app/i_loading_controller.h"
#include "engine/core/date_time.h"

namespace strivix {

class LoadingView;
enum class PolicyShowType;
struct QVD_CustomGameData;

/// A chain of steps, each started by the end of the one before: version, texts, policy, game data, the checks on the
/// save, the avatar catalogue, remote assets and the location prompt.
class LoadingController final : public Component, public ILoadingController {
public:
    /// Opens a screen in place of the main menu, once; for a game that was started from a notification.
    static inline Action CustomLoadingSceneCallback;

    void Initialize(IControllerManager* controllerManager) override;
    void OnInitialized() override;

    /// The backend's time during the last load, as local time.
    DateTime GetTime() const { return currentTime; }

private:
    /// Runs one of the two handlers, once, when a controller raises one of its two events.
    void Await(Event<>& success, Event<>& failure, Action onSuccess, Action onFailure);
    Action FailWith(std::string logLine);
    void Fail();
    void AdvanceFill(Action then = {});
    /// The defaults when title data has none.
    Shared<QVD_CustomGameData> GameData() const;

    void ProcessVersioning();
    void CheckForUpdate();
    void GoToAppUpdate();
    void ProcessLocalisation();
    void ProcessPolicy();
    void ProcessGameData();
    void GetPlayFabTime();
    void ProcessDataClearCheck();
    void ResetCareerIf(bool inSegment);
    void ProcessInitalAssigments();
    void ProcessAvatarInventoryData();
    void ProcessAddressables();
    void ShowDownloadProgress();
    void OnAssetsLoaded();
    void OnGaugeFull();
    void OnAssetsFailed();

    // The arrival: loading_controller_arrival.cpp.
    void OnSuccessfulLoad();
    void LoadingController_onLoadingSuccess();
    void AskForLocation();
    void ProcessSuccessLoading();
    void OpenConsentScreen(PolicyShowType reason);
    void OpenFirstScreen();
    void OpenMenu();
    void ScheduleSeasonReminders();

    IControllerManager* controllerManager = nullptr;
    Ref<LoadingView> loadingView;
    DateTime currentTime;
    float loadingProgress = 0;  ///< The share of the fill already credited to the download.
};

}  // namespace strivix
