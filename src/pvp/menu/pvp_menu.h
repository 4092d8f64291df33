#pragma once

#include "app/common.h"
#include "app/records/reward.h"
#include "pvp/pvp_backend.h"
#include "pvp/pvp_utils.h"

namespace strivix {

class AnalyticsDataController;
class IControllerManager;
class PVPLeaderboard;
class PVPSeasonBanner;
class PVPSeasonInfo;
class PVPTicketInfo;

/// The home of online play, in the scene "PVPMenu". Every opening fetches tickets and rating afresh.
class PVPMenu final : public Component {
public:
    void OnClickPlay();
    void OnClickBack();
    void OnClickRefreshLeaderboard();
    /// Shows the cached rating. Without one it may ask the backend, once.
    void UpdatePlayerStatus(bool allowQueryServer);
    int GetCurrentDivisionID() const;
    int GetCurrentSubDivisionID() const;
    /// For developers: places the cached status's rating afresh and shows it.
    void TestPlayerStatus();
    Ref<AnalyticsDataController> getAnalyticsDataControllerInstance() const;

    void Describe(Description& description) override;

private:
    void OnCreate() override;
    void OnStart() override;

    void SetupReferences();
    void SetupDeveloperButtons();
    void SyncTickets();
    PVPBackend::OnFailure LeaveWithAlert(std::string logPrefix);
    void OnFirstRecord(const PlayfabDataPVP& data);
    void ShowRecord(const PlayfabDataPVP& data);
    void EvaluateShowHelpScreen();
    void Redeem(const RewardList& rewards);
    void OfferVideo();
    void Leave();

    Ref<CanvasGroup> canvasGroup;
    Ref<Object> pvpSearchView, pvpPanelsRoot, pvpWaitingInfo;
    Ref<PVPLeaderboard> pvpLeaderboard;
    Ref<PVPSeasonInfo> pvpSeasonInfo;
    Ref<PVPTicketInfo> pvpTicketInfo;
    Ref<PVPSeasonBanner> pvpSeasonBanner;
    Ref<Button> btBack, btPlay, btPlayLock, btRefreshLeaderboard;
    // For developers, and absent from the shipped scene: their calls are real.
    Ref<Button> btClearCache, btAddMMR, btDecMMR, btConsumeTickets;
    Ref<Button> btPromotion, btDemotion, btSubdivisionPromotion, btSubdivisionDemotion;

    IControllerManager* _cm = nullptr;
    PvPSeasonPlayerStatus cachePlayerStatus;
};

}  // namespace strivix
