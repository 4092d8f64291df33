#pragma once

#include "app/common.h"
#include "app/constants.h"
#include "app/i_scene_controller.h"
#include "app/records/narrative.h"
#include "app/records/reward.h"
#include "app/ui/ui_base_panel.h"

namespace strivix {

class AssignValue;
class GamePlayUIButtons;
class NetworkGameController;
class PauseView;
class PlayfabLoginController;
class QVDNetworkController;
class UiHudView;
struct GamePlayButtonData;
struct GamePlayRulesData;

/// The popups of a match.
struct PopupData {
    Template popupPrefab;
    std::vector<PopupDetails> popupList;  ///< By popup id, 0..10.

    ENGINE_RECORD(popupPrefab, popupList)
};

/// The screen over every match: the countdown, the popups, and the road from the final whistle to the next scene.
/// It knows no rules; it listens to GamePlayEvents. The popups are in `popups/`, the end of a match in `result/`.
class GamePlayUIController final : public UIBasePanel {
public:
    static inline Ref<GamePlayUIController> instance;

    Shared<GamePlayButtonData> gamePlayButtonData;
    Shared<GamePlayRulesData> gamePlayRulesData;  ///< The match replaces it with the rules in force.
    bool isPvpGame = false;                       ///< Online, or against a bot.
    bool isPopupVisible = false;                  ///< From a popup's showing until it has closed.

    // ---- Before and during the match

    void InitializeView(Ref<CanvasGroup> panel, IControllerManager* hub, Ref<PlayfabLoginController> login = {});
    /// Each text is a name, which "&" and further parts may follow.
    void SetNetworkPlayerNames(std::string playerDisplayInfo, std::string rivalDisplayInfo);
    void StartCountdownTimer(int start);
    void SetScore(int aiGoal, int playerGoal);
    void DisablePauseButton();
    void DisableCurrencyInfo();
    /// Shows the narrative if it is unseen or forced, and in any case runs `onComplete`.
    void EnableNarrative(Shared<GamePlayNarative> narrative, Action onComplete, bool force = false);
    /// `customizedText` is a key that replaces the popup's own.
    void ShowGameplayPopup(int popupId, const std::string& customizedText = {}, bool shouldShowSkipLevelButton = false);
    /// At once, or after the popups ahead of it. Play is not restarted while a request waits.
    void WhenNoPopupIsVisible(Action request);

    // ---- The end. The code is 1 for a win, 2 for a loss and 3 for a draw.

    void OnEndGame(int matchResultCode, RewardList mRewards = {}, Shared<GamePlayNarative> postGameNarratives = {},
                   bool newLevelUnlocked = false, bool shouldShowSkipLevelButton = false,
                   bool shouldShowDoubleRewardButton = false);
    void OnEndGame_Network(int matchResultCode, Ref<QVDNetworkController> networkController,
                           Ref<NetworkGameController> networkGameController);
    static int GetPopupIDFromMatchCode(int matchCode);
    void SetUpForResultAnimation();

    // ---- For the popups' buttons

    void ShowStore();
    void CloseStore();
    void ShowInsufficientTokenPopup();
    void ShowNoTicketLevel();

    Shared<GamePlayButtonData> getGamePlayButtonData() const { return gamePlayButtonData; }
    Shared<GamePlayRulesData> getGamePlayRulesData() const { return gamePlayRulesData; }
    Shared<PopupData> getGamePlayPopupData() const { return gamePlayPopupData; }
    Ref<UiHudView> getHUDView() const { return hudView; }
    Ref<GamePlayUIButtons> getGameplayUIButtonsController() const { return uiButtonsController; }
    void SetGameplayRulesData(Shared<GamePlayRulesData> rules) { gamePlayRulesData = std::move(rules); }
    void SetGameplayButtonData(Shared<GamePlayButtonData> buttons) { gamePlayButtonData = std::move(buttons); }

    void Describe(Description& description) override;

private:
    struct MatchResult {
        int code = 0;
        RewardList rewards;
        Shared<GamePlayNarative> narrative;
        bool newLevelUnlocked = false;
        bool offersSkip = false;
        bool offersDouble = false;
    };

    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;

    Routine CountDown(int start);
    void OnPlayerGoal(int player, int ai);
    void OnAIGoal(int ai, int player);
    void OnHalfTimeReached();
    void OnExtraTime();
    void OnGamePause();
    bool IsNetworked() const;

    void RequestPopup(int popupId);
    Routine waitForPopupClose(Action request);
    void FillInfoPopup(int popupId, const PopupDetails& details, const std::string& text);
    void FillResultPopup(int popupId, const std::string& text);
    void ClosePopup(float seconds, Ease ease);
    void OnPopupClosed();
    void RemovePopup();
    void Replay();
    void Quit();
    void LeaveLostMatch();
    void GrantExtraTime(int seconds);

    RewardList BankWin(const RewardList& rewards);
    void EndMatch(MatchResult result);
    void ShowResultPopup(const MatchResult& result);
    void ShowChest(const MatchResult& result);
    void ShowRewards(const MatchResult& result);
    static std::string GetChestIconName();
    void GotoNextScene(const MatchResult& result);
    void ReturnToMenu(std::string argument, SceneObjects objects = {});
    static bool IsTutorialMatch();

    Shared<PopupData> gamePlayPopupData;
    Ref<GamePlayUIButtons> uiButtonsController;
    Ref<UiHudView> hudView;
    Ref<PauseView> pausePanel;
    Ref<CanvasGroup> countDownParent;
    Ref<Label> countDownText;
    Ref<Label> youText, rivalText;
    Ref<Object> tutorialHUD;       ///< Only the tutorial's scene has one.
    Ref<Object> _menuPanel;        ///< Hosts the store.
    Ref<Object> _currencyCounter;  ///< May be absent.

    int playerGoals = 0, aiGoals = 0;
    std::string timer;  ///< The clock at half time, once that has come.
    std::string networkPlayerDisplayInfo, networkRivalPDisplayInfo;
    Ref<Object> currentPopup;
    int waitingForPopupClose = 0;  ///< How many requests do.
};

}  // namespace strivix
