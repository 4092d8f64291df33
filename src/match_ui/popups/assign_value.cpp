/*
 * Fills a result popup and sells extra time from it. SetScore is the way in: it writes the score,
 * keeps the caller's choices, and from them and the prices decides which buttons appear. The ad
 * and the gem purchase both end in Grant, which uses up the stored callback, so one popup gives
 * time once. Ticket details have to be set after SetScore, since that hides their container.
 */
#include "match_ui/popups/assign_value.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/main_application.h"
#include "app/records/game_data.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "match/game_controller.h"
#include "match_ui/popups/ui_info_popup_view.h"
#include "match_ui/rewards/offers.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

void Offer(Ref<Button> button, Ref<Label> caption, const std::string& text, const Action& action) {
    // An empty action is false, which hides the button. It is still assigned, so no earlier action
    // stays behind.
    button->Self()->SetActive(bool(action));
    button->SetOnClick(action);
    caption->SetText(text);
}

/// Time is sold in career and event matches, but not in the tutorial's.
bool SellsExtraTime() {
    // Refuses when no match or level is loaded, for level 0, and for a match against a bot.
    const Ref<GameController> match = GameController::instance;
    return match && match->currentLevel && match->currentLevel->levelNo != 0 && !GameController::isPvpBotMode();
}

/// 0 for an offer that is missing or unreadable, and so is not made.
int SecondsOf(const auto& offer) {
    return offer ? ParseInt(offer->value).value_or(0) : 0;
}

}  // namespace

ENGINE_COMPONENT(AssignValue);

void AssignValue::Describe(Description& description) {
    ENGINE_FIELDS(description, playerScore, aiScore, _playerName, _rivalName, _tapToContinueText, _popuptext,
                  ReplayButton, QuitButton, _seContainer, _seTicketText, _seTicketCountText, _extraTimeButtons,
                  _extraTimeButtonsCurrency, _extraTimeWithAdsButton, _extraTimeWithGemsButton, _extraTimeWithAdsText,
                  _extraTimeWithGemsText, _extraTimeWithGemsCostText);
}

void AssignValue::SetScore(int playerGoals, int aiGoals, const std::string& tapToContinueText,
                           const std::string& popuptext, Choices waysOn) {
    playerScore->SetText(ToText(playerGoals));
    aiScore->SetText(ToText(aiGoals));
    if (_tapToContinueText) _tapToContinueText->SetText(tapToContinueText);
    if (_popuptext) _popuptext->SetText(popuptext);
    // A template lacking either button ends here: the choices are not kept, and the ticket and
    // extra time parts stay as they are.
    if (!ReplayButton || !QuitButton) return;

    choices = std::move(waysOn);
    Offer(ReplayButton, ReplayButton->Self()->GetInChildren<Label>(), Translate("replay"), choices.replay);
    Offer(QuitButton, QuitButton->Self()->GetInChildren<Label>(), Translate("quit"), choices.quit);
    // Hidden by default. A caller with an event running shows it again through SetSEDeatils.
    CheckHideSeContainer();
    InitializeExtraTimeData();
}

void AssignValue::SetSEDeatils(const std::string& ticketText, const std::string& ticketCountText) {
    // Only the container is checked, so a template that has it must have both ticket labels too.
    if (!_seContainer) return;
    _seContainer->SetActive(true);
    _seTicketText->SetText(ticketText);
    _seTicketCountText->SetText(ticketCountText);
}

void AssignValue::CheckHideSeContainer() {
    if (_seContainer) _seContainer->SetActive(false);
}

void AssignValue::SetNetworkNames(std::string_view playerDisplayInfo, std::string_view rivalDisplayInfo) {
    ShowPlayerName(_playerName, playerDisplayInfo);
    ShowPlayerName(_rivalName, rivalDisplayInfo);
}

void AssignValue::InitializeExtraTimeData() {
    if (!_extraTimeButtons) return XDebug::Log("Extra time buttons not assigned", Mask::UI);
    // Without a sale there are no prices, both offers come to 0 seconds, and everything below is
    // hidden by the same path as a missing offer.
    const Shared<MonetizationData> prices =
        SellsExtraTime() && choices.grantExtraTime
            ? MainApplication::Hub()->getPlayfabDataProvider()->GetMonetizationData()
            : nullptr;
    const auto gems = prices ? prices->FindGemOffer(Constants::MONETIZATION_EXTRATIME) : nullptr;
    const int adSeconds = SecondsOf(prices ? prices->FindAdOffer(Constants::MONETIZATION_EXTRATIME) : nullptr);
    const int gemSeconds = SecondsOf(gems), cost = gems ? gems->cost : 0;

    // With 30 seconds for an ad and no gem offer, the group shows, the ad button reads "+30s", and
    // the currency and the gem button are hidden.
    _extraTimeButtons->SetActive(adSeconds > 0 || gemSeconds > 0);
    if (_extraTimeButtonsCurrency) _extraTimeButtonsCurrency->SetActive(gemSeconds > 0);
    // Seconds and cost are captured by value, so a tap gives and charges exactly what the button
    // shows.
    const Action watch{this, [=, this] { GetExtraTimeByAd(adSeconds); }};
    const Action pay{this, [=, this] { GetExtraTimeByGems(cost, gemSeconds); }};
    Offer(_extraTimeWithAdsButton, _extraTimeWithAdsText, Format("+{0}s", adSeconds), adSeconds > 0 ? watch : Action());
    Offer(_extraTimeWithGemsButton, _extraTimeWithGemsText, Format("+{0}s", gemSeconds),
          gemSeconds > 0 ? pay : Action());
    _extraTimeWithGemsCostText->SetText(ToText(cost));
}

void AssignValue::GetExtraTimeByAd(int seconds) {
    // Hidden at once, so that a second video cannot be started from it. The time is granted in the
    // video's callback, not here.
    _extraTimeWithAdsButton->Self()->SetActive(false);
    WatchRewardedVideo(Constants::AD_CONTINUE, {this, [this, seconds] { Grant(seconds); }});
    IControllerManager& hub = *MainApplication::Hub();
    if (const Shared<Level> level = LoadedCareerLevel(hub)) {
        hub.getAnalyticsDataController()->LogSkipLevelButton(level, "GameScreen");
    }
}

void AssignValue::GetExtraTimeByGems(int gemsToPay, int seconds) {
    // Grant leaves the callback empty, so another tap after a purchase stops here, before any
    // tokens are taken.
    if (!choices.grantExtraTime) return;
    const Ref<IPlayfabDataProvider> provider = MainApplication::Hub()->getPlayfabDataProvider();
    // Nothing is taken on a shortfall. With a cost of 50, a balance of 49 brings up the popup and
    // exactly 50 buys.
    if (provider->GetTokens() < gemsToPay) return choices.showInsufficientTokenPopup();
    provider->AddTokens(-gemsToPay, "Extra Time");
    // The save is forced before the time is granted, so the charge is on its way first.
    provider->SetPlayerData({}, {}, /*forcedSave=*/true);
    Grant(seconds);
}

void AssignValue::Grant(int seconds) {
    // The callback is moved out before it runs. GrantExtraTime, which the match screen passes in,
    // starts by destroying the popup that holds this component, so it must not be running from the
    // member.
    std::exchange(choices.grantExtraTime, {})(seconds);
}

}  // namespace strivix
