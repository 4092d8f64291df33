/*
 * Fills and times the special offer, and takes a purchase from the tap on a slot to the star's
 * arrival in the club. OnGetClicked checks the limits, takes the payment, saves the star and opens
 * the purchase card. OnPurchessPlayerSuccessfull later marks the slot as sold, saves again and
 * returns to the slots. The star therefore belongs to the player before its presentation begins,
 * and only the sold mark waits for the end. Payments for stars and for re-rolls both go through
 * TryPay.
 */
#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/game_data.h"
#include "app/ui/alert_view.h"
#include "app/ui/countdown.h"
#include "app/ui/overlay_view.h"
#include "app/ui/ui_generic_two_button_popup.h"
#include "app/utilities/date_rules.h"
#include "app/utilities/server_time.h"
#include "economy/market/ferrova_market_narrative.h"
#include "economy/market/ferrova_market_view.h"
#include "economy/market/player_acquired.h"
#include "economy/market/player_slot.h"
#include "economy/market/star_purchased_card.h"
#include "engine/core/format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "liveops/popups/i_popup_panel_controller.h"
#include "match/tutorial/tutorial_manager.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

using enum LootBoxUnlockType;

// Shrinks the ordinary slots while the special offer is shown beside them.
constexpr float kSlotScaleWithOffer = 0.8f;

bool IsReadyForOffers() {
    using enum TutorialManager::TutorialIds;
    const Ref<TutorialManager> tutorials = TutorialManager::instance;
    return tutorials->IsTutorialCompleted(FIRST_MATCH) && tutorials->IsTutorialCompleted(SHOP_FREE_LOOTBOX);
}

void AnnouncePurchase(Rarity rarity) {
    // Raised for every rarity; the three below come in addition, so a Normal star raises this one
    // alone.
    FerrovaMarketView::OnStarPurchase.Raise();
    if (rarity == Rarity::Rare) FerrovaMarketView::OnRareStarPurchase.Raise();
    if (rarity == Rarity::Epic) FerrovaMarketView::OnEpicStarPurchase.Raise();
    if (rarity == Rarity::Legendary) FerrovaMarketView::OnLegendStarPurchase.Raise();
}

}  // namespace

// ---- The special offer

void FerrovaMarketView::ProcessSpecialSlot() {
    // Has to run before SetTimerData, which reads the offer that this call stores.
    const bool hasOffer = FillSpecialSlot();
    // Initialising without a star clears the one from an earlier offer, so ProcessAutoClick and
    // the purchase check no longer match this slot.
    if (!hasOffer) _playerSpecialSlot->Init(controllerManager, nullptr, PlayerSlot::kOfferIndex, /*isPurchased=*/false);

    // An offer can be filled in and still stay hidden until both tutorials are completed; the
    // ordinary slots then keep their full size and position.
    const bool shown = hasOffer && IsReadyForOffers();
    _specialSlotContainer->SetActive(shown);
    playerSlotsReroll->Self()->SetLocalScale(Vec3(shown ? kSlotScaleWithOffer : 1));
    playerSlotsReroll->SetAnchoredPosition(
        {playerSlotsReroll->AnchoredPosition().x, shown ? _slotYPositionWithOffer : _slotYPositionWithoutOffer});
    _limitedOfferText->SetText(Translate("popupPanel.limitedOffer"));
    SetTimerData();
}

/// False if no star of the catalogue is on offer.
bool FerrovaMarketView::FillSpecialSlot() {
    constexpr int kPresentation = static_cast<int>(IPopupPanelController::PopupPanelType::FOOTBALL_STAR_PRESENTATION);
    constexpr int kStarItem = static_cast<int>(IPopupPanelController::PopupPanelItemType::STAR_HUB);

    const auto offers =
        controllerManager->GetPopupPanelController()->GetAllValidPopupPanelDataForFootballStarPresentation();
    const Shared<PopupPanelData> offer = FindBy(offers, &PopupPanelData::type, kPresentation);
    // Stored before the checks below, so that finding no offer also replaces an earlier one and
    // SetTimerData starts no countdown.
    _popupPanelDataFootballStarPresentation = offer;
    if (!offer) return false;
    const auto item = std::ranges::find(offer->items, kStarItem, &PopupPanelItemData::type);
    if (item == offer->items.end()) return false;
    // A link that is not a number becomes kNoStar and goes through the same catalogue check as an
    // unknown id.
    const Shared<StarPlayerData> star = starPlayersData->Find(ParseInt(item->linkToId).value_or(kNoStar));
    if (!star) return false;

    _playerSpecialSlot->Init(controllerManager, star, PlayerSlot::kOfferIndex, HoldsStar(Save(), star->id), &*item);
    return true;
}

void FerrovaMarketView::SetTimerData() {
    // Stopped first, since two countdowns would otherwise write to the same label.
    _timerCountDown.Stop();
    if (!_popupPanelDataFootballStarPresentation) return;
    _timerCountDown = StartRoutine(PopupTimerCountDown(_popupPanelDataFootballStarPresentation->endDateTime));
}

// Takes the date by value, because the routine goes on after its caller has returned and a
// reference could outlive the offer's data.
Routine FerrovaMarketView::PopupTimerCountDown(std::string endDateTime) {
    // An unreadable date counts as long past, so the loop is skipped and the timer is hidden again
    // straight away.
    const DateTime end = DateTime::ParseExact(endDateTime, kYearFirstPattern).value_or(DateTime::MinValue());
    _timerContainer->SetActive(true);
    // Compares with the server's time on each round instead of counting down, so late wake-ups do
    // not add up.
    while (ServerTime::GetCurrentTimeUTC() < end) {
        _timerText->SetText(Countdown::Full(end - ServerTime::GetCurrentTimeUTC()));
        co_await RealSeconds(1);
    }
    _timerContainer->SetActive(false);
}

void FerrovaMarketView::ProcessAutoClick(const std::string& autoClickId) {
    const std::optional<int> starId = ParseInt(autoClickId);
    // Ids that are not numbers and stars already held are ignored, so a repeated request does not
    // start a second purchase.
    if (!starId || HoldsStar(Save(), *starId)) return;

    // The special offer comes first: if its star is also in the pool, the offer's slot is the one
    // tapped, with the offer's index.
    std::vector slots{_playerSpecialSlot};
    slots.insert(slots.end(), playerSlots.begin(), playerSlots.end());
    for (const Ref<PlayerSlot>& slot : slots) {
        if (slot->PlayerData() && slot->PlayerData()->id == *starId) return slot->OnGetBtnClicked();
    }
}

// ---- Buying

void FerrovaMarketView::OnGetClicked(int playerID, std::optional<int> discountedCost) {
    // An active purchase card means that the previous purchase is still being presented; a tap
    // meanwhile must not charge for another star.
    if (HoldsStar(Save(), playerID) || playerPurchaseCard->Self()->IsActive()) return;
    // Reaching the limit is enough to refuse: with a limit of 20, the 20th star can be bought and
    // the 21st cannot. Checked before payment, so nothing has to be given back.
    if (std::ssize(Save().inventoryStars) >= Provider().getGameData()->maxStarsInInventory) {
        return AlertView::ShowPopupWithOneOption(Translate("hub_max_limit_header"), Translate("hub_max_limit_msg"));
    }
    const Shared<StarPlayerData> star = starPlayersData->Find(playerID);
    // The id must be in the catalogue, since the star is dereferenced here; the slots take theirs
    // from it. A discounted cost of 0 is a real price and does not fall back to purchaseValue.
    if (!TryPayForStar(*star, discountedCost.value_or(star->purchaseValue))) return;

    Save().AddStarToInventory(playerID);
    // Stores payment and star together before the card opens. Should the session end during the
    // presentation, the star is kept, and DropStaleEntries removes its unmarked pool entry next
    // time.
    Provider().SetPlayerData();
    FerrovaMarketNarrative::OnShowFTUEStep.Raise(FerrovaMarketFTUE::FM_FTUE_003);
    controllerManager->getAnalyticsDataController()->LogEvent("PlayerPurchased",
                                                              {{"fv_starid", ToText(playerID)},
                                                               {"currency", std::string(EnumName(star->purchaseType))},
                                                               {"amount", ToText(star->purchaseValue)}});
    playerPurchaseCard->Self()->SetActive(true);
    playerPurchaseCard->Init(controllerManager, star, discountedCost);
}

bool FerrovaMarketView::TryPayForStar(const StarPlayerData& star, int price) {
    const bool inCoins = star.purchaseType == COIN;
    // Any other currency is refused here, because TryPay would treat it as tokens.
    if (!inCoins && star.purchaseType != TOKEN) return false;

    // The same flag makes ShowStarPrice write "Free"; the two have to agree, or the player would
    // pay for a star shown as free.
    const bool isFree = !Save().isTeamManagementftue;
    const char* reason = inCoins ? "Purchased Player with coins" : "Purchased Player with gems";
    // When the star is free TryPay is skipped altogether, so even an empty balance is enough.
    if (!isFree && !TryPay(star.purchaseType, price, reason)) return false;
    if (inCoins)
        controllerManager->GetPopupPanelController()->TrySendPopupPanelInteractionWithBuyAnalytic(ToText(star.id));
    return true;
}

/// A player who is short is offered the store. The caller saves.
bool FerrovaMarketView::TryPay(LootBoxUnlockType currency, int price, const std::string& reason) {
    // A price equal to the balance can be paid: 100 coins buy a star for 100, while a price of 101
    // leads to the store popup.
    if (price > (currency == COIN ? Provider().GetCoins() : Provider().GetTokens())) {
        ShowGenericPopup(currency);
        return false;
    }
    if (currency == COIN) {
        Provider().AddCoins(-price, reason);
    } else {
        Provider().AddTokens(-price, reason);
    }
    return true;
}

void FerrovaMarketView::ShowGenericPopup(LootBoxUnlockType unlockType) {
    const bool coins = unlockType == COIN;
    const auto popup = Instantiate<UiGenericTwoButtonPopup>(OverlayView::GetGenricPopup(), Self()->Root());
    // Holds its own reference to the popup, as it runs after this method has returned. The popup
    // is closed before the market is left.
    const auto openStore = [this, popup, coins] {
        popup->Destroy();
        Leave(coins ? NextScreen::STORE_VIEW_COINS : NextScreen::STORE_VIEW_TOKENS);
    };
    popup->Show(Translate(coins ? "insufficient.game.coins" : "insufficient.game.tokens"),
                Translate(coins ? "insufficient.game.coins.for.purchase" : "do.not.have.sufficient.token"),
                Translate("cancel"), Translate(coins ? "get.coins" : "get.tokens"),
                RemoteImage(*controllerManager, coins ? "GameCoin_Warning" : "GameGems_Warning"),
                {popup, &UiGenericTwoButtonPopup::Destroy}, {this, openStore}, {}, /*showCross=*/false);
}

void FerrovaMarketView::OnPurchessPlayerSuccessfull(int playerID) {
    const Shared<StarPlayerData> star = starPlayersData->Find(playerID);
    playerPurchaseCard->Self()->SetActive(false);
    playerAcquired->Init(controllerManager, *star);

    for (const Shared<MarketPoolData>& entry : Save().marketPlayerPool) {
        // Both must match. The special offer's index is -1 and pool slots start at 0, so buying
        // the offer leaves a pool entry for the same star unmarked; ShowPool still shows it as
        // purchased because the star is held.
        if (entry->slotID == selectedIndex && entry->playerId == playerID) entry->isPurchased = true;
    }
    // Compares the shared pointers, not the ids, which works as long as the catalogue hands out
    // the same object for an id.
    if (_playerSpecialSlot->PlayerData() == star) _playerSpecialSlot->ProcessPurchasedState(true);
    // Saves the sold mark before OkPressed, which may replace the whole pool.
    Provider().SetPlayerData();
    AnnouncePurchase(star->playerRarity);

    OkPressed();
    if (_ferrovaMarketNarrative && _ferrovaMarketNarrative->IsActive()) OnTeamManagementBtnClicked();
}

void FerrovaMarketView::OkPressed() {
    playerSlotsPnl->SetActive(true);
    playerAcquired->Self()->SetActive(false);
    // Redraws the slots from the updated entries first; the check after it may then roll a new
    // pool, which is drawn in turn.
    ShowPool();
    ReRollIfSoldOut();
}

}  // namespace strivix
