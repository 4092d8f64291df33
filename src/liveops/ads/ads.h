#pragma once

#include "app/common.h"
#include "platform/rewarded_ads.h"

namespace strivix {

/// Rewarded videos. The first one created starts the service, and keeps one video loaded.
class Ads final : public Component {
public:
    static constexpr char REWARDED_AD_UNIT_ID[] = "5f0c2a9e7b41d836";

    /// True when the reward was earned, false when no video could be shown. One that is closed early gives neither.
    static inline Event<bool> OnAdResult;
    /// The video was closed.
    static inline Event<> OnAdDimished;

    static bool IsRewardedAdAvailable();
    /// Without a video, the result is raised inside the call.
    static void ShowRewarded(const std::string& placement = {});

    /// Passes the player's answer on to the analytics and attribution services.
    static void SetAnalyticsConsent(bool userConsent);
    static void SetAdsConsent(bool userConsent);
    static void ShowMediationDebugger();

private:
    void OnCreate() override;
    void OnStart() override;

    void InitializeSDK();
    void OnSDKInitialized(bool success);
    void InitializeRewardedAds();
    void LoadRewardedAd();
    void ShowRewardedAd(const std::string& placement);
    static void SendCMPAnalyticsEvent();

    void OnRewardedAdLoadedEvent();
    void OnRewardedAdFailedEvent(const platform::AdError& error);
    void OnRewardedAdFailedToDisplayEvent(const platform::AdError& error);
    void OnRewardedAdDisplayedEvent(const platform::AdInfo& ad);
    void OnRewardedAdClickedEvent();
    void OnRewardedAdDismissedEvent();
    void OnRewardedAdReceivedRewardEvent();
    void OnRewardedAdRevenuePaidEvent();

    static inline Ref<Ads> _instance;
    int _rewardedRetryAttempt = 0;  ///< Failed loads in a row.
    bool _initialized = false;
};

}  // namespace strivix
