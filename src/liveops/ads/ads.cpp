/*
 * Keeps a rewarded video ready and turns the ad service's reports into the game's own events. The
 * first instance to be created initializes the service; once that succeeds, it subscribes to the
 * reports and requests a video. A closed video or a failed display requests the next one at once,
 * while a failed load is tried again after a growing delay. The static calls go through that one
 * instance or straight to the service. Consent is passed on to the ad service and to the analytics
 * controller separately.
 */
#include "liveops/ads/ads.h"

#include <exception>
#include <functional>

#include "app/main_application.h"
#include "app/utilities/x_debug.h"
#include "engine/core/preferences.h"
#include "engine/scene/description.h"
#include "platform/services.h"
#include "services/analytics/i_analytics_controller.h"

namespace strivix {
namespace {

constexpr char kConsentEventOwedKey[] = "PendingSendCMPAnalytics";
constexpr char kAdsConsentKey[] = "pref_ads_user_consent";
constexpr int kMaxRetryDoublings = 6;  // 64 seconds

platform::RewardedAds& Service() {
    return platform::Get().ads;
}

void Log(std::string_view line) {
    XDebug::Log(line, Mask::Ads);
}

// Null while there is no hub, so callers test the result before they use it.
Ref<IAnalyticsController> Analytics() {
    const IControllerManager* hub = MainApplication::Hub();
    return hub ? hub->getAnalyticsController() : nullptr;
}

}  // namespace

ENGINE_COMPONENT(Ads);

void Ads::OnCreate() {
    if (!_instance) _instance = this;
}

void Ads::OnStart() {
    // Later copies do nothing here; otherwise each would initialize the service and subscribe to
    // its reports again.
    if (_instance.Pointer() == this) InitializeSDK();
}

void Ads::InitializeSDK() {
    Log("Initializing the ad service");
    Service().Initialize({this, &Ads::OnSDKInitialized});
}

void Ads::OnSDKInitialized(bool success) {
    // After a failure this stays false, so IsRewardedAdAvailable answers false and ShowRewarded
    // raises a false result without asking the service for a video.
    _initialized = success;
    if (!success) return XDebug::LogError("The ad service failed to initialize", Mask::Ads);

    if (Preferences::GetInt(kConsentEventOwedKey) == 1) SendCMPAnalyticsEvent();
    Log("The ad service is initialized");
    Service().SetExtraParameter("pisw", "true");
    InitializeRewardedAds();
}

void Ads::InitializeRewardedAds() {
    platform::RewardedAds& service = Service();
    // The handlers are added before the first load is requested, so that its outcome cannot come
    // before anyone listens.
    service.onLoaded.Add(this, &Ads::OnRewardedAdLoadedEvent);
    service.onLoadFailed.Add(this, &Ads::OnRewardedAdFailedEvent);
    service.onDisplayFailed.Add(this, &Ads::OnRewardedAdFailedToDisplayEvent);
    service.onDisplayed.Add(this, &Ads::OnRewardedAdDisplayedEvent);
    service.onClicked.Add(this, &Ads::OnRewardedAdClickedEvent);
    service.onHidden.Add(this, &Ads::OnRewardedAdDismissedEvent);
    service.onRewardReceived.Add(this, &Ads::OnRewardedAdReceivedRewardEvent);
    service.onRevenuePaid.Add(this, &Ads::OnRewardedAdRevenuePaidEvent);
    LoadRewardedAd();
}

void Ads::LoadRewardedAd() {
    Log("Loading a rewarded ad...");
    Service().Load(REWARDED_AD_UNIT_ID);
}

bool Ads::IsRewardedAdAvailable() {
    // The order matters: the instance is tested before it is read, and the service is not asked
    // about a video until it has been initialized.
    return _instance && _instance->_initialized && Service().IsReady(REWARDED_AD_UNIT_ID);
}

void Ads::ShowRewarded(const std::string& placement) {
    if (!IsRewardedAdAvailable()) return OnAdResult.Raise(false);
    _instance->ShowRewardedAd(placement);
}

void Ads::ShowRewardedAd(const std::string& placement) {
    Log("Showing rewarded ad");
    Service().Show(REWARDED_AD_UNIT_ID, placement);
}

void Ads::ShowMediationDebugger() {
    Service().ShowDebugger();
}

// ---- The service's reports

void Ads::OnRewardedAdLoadedEvent() {
    Log("Rewarded ad loaded");
    // The next failure then starts again from the shortest delay.
    _rewardedRetryAttempt = 0;
}

void Ads::OnRewardedAdFailedEvent(const platform::AdError& error) {
    // The count goes up before it is used, so failures in a row wait 2, 4, 8, 16, 32 and then 64
    // seconds. The cap holds the shift at 6 however long the failures go on, which also keeps it
    // from overflowing.
    const int seconds = 1 << std::min(++_rewardedRetryAttempt, kMaxRetryDoublings);
    Log(Format("Rewarded ad failed to load with error code: {0}\nRetrying in {1}s...", error.code, seconds));
    CallAfter(static_cast<float>(seconds), [this] { LoadRewardedAd(); });
}

void Ads::OnRewardedAdFailedToDisplayEvent(const platform::AdError& error) {
    Log(Format("Rewarded ad failed to display with error code: {0}", error.code));
    // The replacement is requested before the result is raised, so it is already under way when
    // the listeners run.
    LoadRewardedAd();
    OnAdResult.Raise(false);
}

void Ads::OnRewardedAdDisplayedEvent(const platform::AdInfo& ad) {
    Log("Rewarded ad displayed");
    platform::Get().analytics.LogEvent(platform::kAdImpressionEvent,
                                       {{"ad_unit_name", ad.adUnitId}, {"placement_id", ad.placement}});
}

void Ads::OnRewardedAdClickedEvent() {
    Log("Rewarded ad clicked");
}

void Ads::OnRewardedAdDismissedEvent() {
    Log("Rewarded ad dismissed");
    LoadRewardedAd();
    // Closing raises no result of its own; a true result comes only from the reward report.
    OnAdDimished.Raise();
}

void Ads::OnRewardedAdReceivedRewardEvent() {
    Log("Rewarded ad received reward");
    OnAdResult.Raise(true);
}

void Ads::OnRewardedAdRevenuePaidEvent() {
    Log("Rewarded ad revenue paid");
}

// ---- Consent

void Ads::SendCMPAnalyticsEvent() {
    const Ref<IAnalyticsController> analytics = Analytics();
    // Without analytics the owed mark stays at 1, so the event is tried again the next time the
    // service initializes.
    if (!analytics) return;
    analytics->TrackEvent("GoogleCMPConsentFlowFinished");
    // Cleared only after the event has been handed over, and saved at once so that a later run
    // does not send it again.
    Preferences::SetInt(kConsentEventOwedKey, 0);
    Preferences::Save();
}

void Ads::SetAdsConsent(bool userConsent) {
    Log(Format("--- SetAdsConsent userConsent: {0}", userConsent));
    // The two settings are opposites: consent given means "do not sell" is false, and consent
    // refused means it is true.
    Service().SetDoNotSell(!userConsent);
    Service().SetUserConsent(userConsent);
    Preferences::SetInt(kAdsConsentKey, userConsent ? 1 : 0);
}

void Ads::SetAnalyticsConsent(bool userConsent) {
    Log(Format("--- SetAnalyticsConsent userConsent: {0}", userConsent));
    const Ref<IAnalyticsController> analytics = Analytics();
    if (!analytics) return;
    // Each consent is given whatever became of the other. The error names where it was caught, in place of a trace.
    const auto guarded = [](std::string_view call, const std::function<void()>& give) {
        try {
            give();
        } catch (const std::exception& error) {
            XDebug::LogError(Format("[Ads] {0} failed: {1} at Ads.SetAnalyticsConsent!!", call, error.what()),
                             Mask::Analytics);
        }
    };
    // The lambdas can capture by reference because `guarded` runs them before it returns.
    guarded("SetAnalyticsServiceConsent", [&] { analytics->SetAnalyticsServiceConsent(userConsent); });
    guarded("SetAttributionConsent", [&] { analytics->SetAttributionConsent(userConsent); });
}

}  // namespace strivix
