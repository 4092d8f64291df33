#pragma once

#include "app/ui/ui_base_panel.h"
#include "economy/club/star_helpers.h"
#include "economy/routes.h"
#include "engine/core/date_time.h"

namespace strivix {

class FerrovaMarketNarrative;
class IPlayfabDataProvider;
class PlayerAcquired;
class PlayerSlot;
class StarPurchasedCard;
struct PopupPanelData;

/// The star market: three rolled stars, which the save keeps as its pool, and a special offer.
class FerrovaMarketView final : public UIBasePanel {
public:
    using NextScreen = FerrovaMarketNextScreen;

    // After a purchase's celebration: the first, and then that of the star's rarity.
    static inline Event<> OnStarPurchase;
    static inline Event<> OnRareStarPurchase;
    static inline Event<> OnEpicStarPurchase;
    static inline Event<> OnLegendStarPurchase;

    /// `autoClickId` is a star to buy as soon as the screen is up.
    void InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager,
                        ClubManagerNextScreen lastScreenToPassToClubManager, const std::string& autoClickId = {});
    void DeactivateView(bool direct = false) override;
    void OnActivated() override;
    void OnDeactivated() override;

    /// Back leads to the club for CLUBMANAGER, and otherwise to the main menu. It holds for later openings too.
    NextScreen PreSecreen() const { return preScreen; }
    void SetPreSecreen(NextScreen screen) { preScreen = screen; }
    Ref<PlayerSlot> getFirstSlot() const { return playerSlots.front(); }

    void Describe(Description& description) override;

private:
    // ---- Opening and leaving: ferrova_market_view.cpp
    void OnEnable() override;
    void OnDisable() override;
    Routine Init(std::string autoClickId);
    void SetUpControls();
    void OnBackPressed();
    void OnTeamManagementBtnClicked();
    NextScreen BackRoute() const;
    void Leave(NextScreen route);
    void GiveUp();
    void OpenNextScreen();
    void OpenStore(StoreWindow window);

    // ---- The pool and its countdown: ferrova_market_view_pool.cpp
    void RestorePool();
    void DropStaleEntries();
    void ShowPool();
    void RollPool();
    void ReRollIfSoldOut();
    void OnReRollPressed();
    void ReRollForFree(bool shouldTimerReset);
    void ReRoll();
    void RestartCountdown();
    Routine AutoReRollTimerCountDown();
    void SetReRollBtn();
    DateTime LastReRollTime() const;
    void RerollNotification() const;
    void OnShowAD();
    void OnShowAdResult(bool success);
    void StopWaitingForAd();
    void OnAdCompleted();

    // ---- The offer, and buying: ferrova_market_view_purchase.cpp
    void ProcessSpecialSlot();
    bool FillSpecialSlot();
    void SetTimerData();
    Routine PopupTimerCountDown(std::string endDateTime);
    void ProcessAutoClick(const std::string& autoClickId);
    void OnGetIndex(int index) { selectedIndex = index; }
    void OnGetClicked(int playerID, std::optional<int> discountedCost);
    bool TryPayForStar(const StarPlayerData& star, int price);
    bool TryPay(LootBoxUnlockType currency, int price, const std::string& reason);
    void ShowGenericPopup(LootBoxUnlockType unlockType);
    void OnPurchessPlayerSuccessfull(int playerID);
    void OkPressed();

    StrivixPlayerData& Save() const { return SaveOf(*controllerManager); }
    IPlayfabDataProvider& Provider() const;

    Ref<Object> playerSlotsPnl;
    Ref<Widget> playerSlotsReroll;  ///< The three slots, which make room for the offer.
    std::vector<Ref<PlayerSlot>> playerSlots;
    Ref<StarPurchasedCard> playerPurchaseCard;
    Ref<PlayerAcquired> playerAcquired;
    Ref<Button> backButton, reRollButton, teamManagementBtn, watchAdBtn;
    Ref<Label> reRoolAmountText;
    Ref<Image> reRollCurrencyImg;
    Ref<Label> autoReRollTimerText;
    Ref<Object> normalReRollObj, autoReRollObj;
    Ref<Label> timeReduceText;
    Ref<Object> _specialSlotContainer;
    Ref<PlayerSlot> _playerSpecialSlot;
    Ref<Object> _timerContainer;
    Ref<Label> _timerText;
    Ref<Label> _limitedOfferText;
    Ref<FerrovaMarketNarrative> _ferrovaMarketNarrative;  ///< Empty once it has been completed.
    float _slotYPositionWithoutOffer = 0;
    float _slotYPositionWithOffer = 0;

    Shared<Stars> starPlayersData;
    Shared<ReRollStarConfigurator> reRollStarData;
    Shared<PopupPanelData> _popupPanelDataFootballStarPresentation;
    Routine initRoutine, autoReRollRoutine;  ///< These run on the application, and so outlive the screen.
    Routine _timerCountDown;
    int selectedIndex = -1;  ///< Of the slot tapped last.
    TimeSpan reRollLeftTime;
    bool isReRollDue = false;             ///< The countdown has ended, and its re-roll is about to happen.
    std::optional<DateTime> adStartTime;  ///< While a video plays.
    NextScreen nextScreen = NextScreen::NONE;
    NextScreen preScreen = NextScreen::NONE;
    ClubManagerNextScreen lastScreenToPassToClubManager = ClubManagerNextScreen::DASHBOARD;
};

}  // namespace strivix
