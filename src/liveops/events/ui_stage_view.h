#pragma once

#include "app/common.h"
#include "engine/core/date_time.h"
#include "engine/tween/tween.h"

namespace strivix {

class IControllerManager;
class UIEventBanner;
class UIEventPopup;
class UiSEReward;
struct LevelData;
struct SpecialEvents;
struct SpecialEventsPlayerDifficultyDetails;

/// One event at one difficulty: its stages with a pointer over the current one, the current stage's reward, the
/// tickets with their refills, and the ways to the club, the store and the sponsor. The stages restart at 1 once all
/// are won.
class UiStageView final : public Component {
public:
    /// `teamSelected` is 1 or 2 for a side of an event of two teams; 0 keeps the match controller's choice.
    void Init(IControllerManager* controllerManager, Shared<SpecialEvents> specialEvents, int difficulty,
              int teamSelected);
    void SetData();
    void ShowEventOver();
    /// Whether it shows that event now.
    bool IsShowing(const std::string& eventId) const;
    void Hide();

    // Tickets.
    /// Gives back the tickets that have regenerated, and shows the rest with a countdown to the next.
    void UpdateTicketData();
    void OnAdWatchClick();
    void BuyTicketWithTokens();
    /// The tokens that the refill costs now.
    int CurrentRefillPrice() const { return _currentRefillEnergyWithTokensValue; }

    void Describe(Description& description) override;

private:
    void OnDisable() override;
    void OnUpdate() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;

    Shared<SpecialEventsPlayerDifficultyDetails> Progress() const;
    void SetEventDescription();
    void SetRewardInfo();
    void CheckForEventCompletion();
    void CreateButton();
    void UpdatePointerPosition();
    void UpdateScrollPosition();
    void ShowCurrency();
    void OnCurrencyClicked();
    void OnSponsorLinkClicked();
    void OnInfoBtnClicked();
    void OpenClub();
    void LeaveToList();

    void SetConsumedTicketCount();
    Routine TimerCountDown(TimeSpan wait);
    void OnShowAdResult(bool success);
    void StopListeningToAds();
    void OnAdCompleted();
    void OnAdFailedToLoad();
    void OfferTokens();
    void LogEventAdWatchAnalytics();
    void LogEventRefillEnergyTokensAnalytics();
    void LogTicketAnalytics(std::string_view method);

    Ref<Label> eventDesc, eventTimer, eventTicketText, eventTicketCountText, moreTicketText, moreTicketTimerText;
    Ref<Label> adtext, tokenText;
    Ref<Object> adObject;
    Ref<Button> adButton, tokensButton, teamManagementButton, storeButton;
    Ref<Object> _sponsorButtonContainer;
    Ref<Button> _sponsorButton;
    Ref<Image> bannerImg;
    Ref<Object> buttonPanel;  ///< Its first child is the pointer; the stages follow.
    Ref<ScrollView> scrollRect;
    Template buttonTemplate;
    Ref<Label> levelText, difficultyText;
    Template _buttonMatchPerDayTemplate;
    Ref<Label> rewardText;
    Ref<Image> currencyImg;
    Ref<Label> currencyValueText;
    Ref<Object> currencyObj;
    Ref<UiSEReward> sEReward;
    Ref<Button> infoBtn;
    Ref<Object> infoPanel;
    Template eventPopup;

    Shared<SpecialEvents> eventsData;
    IControllerManager* controllerManager = nullptr;
    int currentDifficulty = 0;
    std::string saveId;
    Shared<LevelData> levelData;
    Ref<UIEventBanner> bannerData;
    Routine ticketTimerCO;
    Shared<SpecialEventsPlayerDifficultyDetails> playerEventDetails;
    int _maxValueRefillEnergyWithTokens = 10;
    TimeSpan _maxTimeSpan;
    int _currentRefillEnergyWithTokensValue = 0;
    Tween bounce;
};

}  // namespace strivix
