#include "liveops/ads/ads.h"

#include "app/main_application.h"
#include "app/utilities/x_debug.h"
#include "services/analytics/i_analytics_controller.h"

namespace strivix {

void Ads::SetAnalyticsConsent(bool userConsent) {
    XDebug::Log(Format("--- SetAnalyticsConsent userConsent: {0}", userConsent), Mask::Ads);
    const IControllerManager* hub = MainApplication::Hub();
    if (!hub) return;
    hub->getAnalyticsController()->SetAnalyticsServiceConsent(userConsent);
    hub->getAnalyticsController()->SetAttributionConsent(userConsent);
}

}  // namespace strivix
