/*
 * Leads from the final whistle to the next scene. A win is first banked in the save, then the
 * result passes by value through a chain of callbacks: result popup, animation, chest, rewards,
 * scene load. Steps that do not apply are skipped, as with no animator or no rewards, and an
 * offline match that was not won stops at the popup. A running event changes the chest's picture
 * and the place returned to.
 */
#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/ui/overlay_view.h"
#include "app/ui/tips_view.h"
#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "economy/shop/loot_box_unlocked_ui.h"
#include "match/game_controller.h"
#include "match/tutorial/tutorial_manager.h"
#include "match_ui/game_play_ui_controller.h"
#include "match_ui/pause/pause_view.h"
#include "match_ui/result/event_stage.h"
#include "match_ui/result/result_animator_controller.h"
#include "match_ui/rewards/crediting.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

// With an animation, the chest comes 1.5 seconds, the animation itself and 1 more second after the
// popup; without one it comes after 2.75 seconds.
constexpr float kSecondsBeforeAnimation = 1.5f;
constexpr float kSecondsAfterAnimation = 1;
constexpr float kSecondsWithoutAnimation = 2.75f;

}  // namespace

using GeneralUtilities::setDelayCR;

void GamePlayUIController::OnEndGame(int matchResultCode, RewardList mRewards,
                                     Shared<GamePlayNarative> postGameNarratives, bool newLevelUnlocked,
                                     bool shouldShowSkipLevelButton, bool shouldShowDoubleRewardButton) {
    const bool won = matchResultCode == Constants::PVP_MATCHCODE_WIN;
    XDebug::Log(Format("=== OnEndGame: WinState: {0} / Code: {1} ===", won, matchResultCode), Mask::Game);
    if (won) mRewards = BankWin(mRewards);
    EndMatch({matchResultCode, std::move(mRewards), postGameNarratives, newLevelUnlocked, shouldShowSkipLevelButton,
              shouldShowDoubleRewardButton});
}

void GamePlayUIController::OnEndGame_Network(int matchResultCode, Ref<QVDNetworkController>,
                                             Ref<NetworkGameController>) {
    XDebug::Log(Format("=== OnEndGame_Network: Match Result Code {0} ===", matchResultCode), Mask::Game);
    // The rewards stay empty, so ShowChest will go straight to the next scene.
    EndMatch({.code = matchResultCode});
}

/// Saves all that the win has earned at the whistle, since the game may be closed during the celebrations.
RewardList GamePlayUIController::BankWin(const RewardList& rewards) {
    const auto event = EventStage::Running(controllerManager);
    // An event's win is saved even without rewards, because its progress has changed; elsewhere an
    // empty list leaves nothing to save.
    if (!event && rewards.empty()) return {};
    // Advance changes just the cached save, so it has to precede SetPlayerData, which is called
    // once for progress and rewards together.
    if (event) event->Advance();
    const Ref<IPlayfabDataProvider> provider = controllerManager->getPlayfabDataProvider();
    RewardList due = OweRewards(*provider, rewards);
    provider->SetPlayerData();
    return due;
}

void GamePlayUIController::EndMatch(MatchResult result) {
    if (pausePanel) pausePanel->OnMatchEnded();
    // The result is copied into the callback, which may run after this method has returned.
    WhenNoPopupIsVisible({this, [this, result] { ShowResultPopup(result); }});
    if (TipsView::IsTipsVisible()) TipsView::CloseTips();
}

int GamePlayUIController::GetPopupIDFromMatchCode(int matchCode) {
    if (matchCode == Constants::PVP_MATCHCODE_WIN) return Constants::GAMEPLAY_YOU_WIN_STATE;
    // Any code other than win or loss counts as a draw.
    return matchCode == Constants::PVP_MATCHCODE_LOSS ? Constants::GAMEPLAY_YOU_LOSE_STATE
                                                      : Constants::GAMEPLAY_YOU_DRAW_STATE;
}

void GamePlayUIController::ShowResultPopup(const MatchResult& result) {
    const bool won = result.code == Constants::PVP_MATCHCODE_WIN;
    ShowGameplayPopup(GetPopupIDFromMatchCode(result.code), {}, result.offersSkip);
    // Ends the chain for an offline loss or draw: no animation, chest or scene change is started
    // from here.
    if (!won && !isPvpGame) return XDebug::Log("[UI Controller]: Skip ShowResultPopup (!win, !isPvpGame)", Mask::Game);

    const Action showChest{this, [this, result] { ShowChest(result); }};
    const Ref<ResultAnimatorController> animation = ResultAnimatorController::Instance;
    if (!animation) return setDelayCR(kSecondsWithoutAnimation, showChest);
    // Init calls this back even when it refuses to animate, so the chest still follows, then about
    // 1.5 + 1 = 2.5 seconds after the popup.
    const Action afterAnimation{this, [showChest] { setDelayCR(kSecondsAfterAnimation, showChest); }};
    setDelayCR(kSecondsBeforeAnimation, {animation, [=] { animation->Init(won, afterAnimation); }});
}

void GamePlayUIController::ShowChest(const MatchResult& result) {
    if (result.rewards.empty()) return GotoNextScene(result);
    const auto chest = Instantiate<LootBoxUnlockedUI>(OverlayView::GetLootboxUnlockedUI(), Self()->Parent());
    chest->Show(controllerManager->getAddressableController()->getImageData(GetChestIconName()), {},
                {this, [this, result] { ShowRewards(result); }}, Translate("tap.to.open"));
}

std::string GamePlayUIController::GetChestIconName() {
    // A running event takes precedence over the level's place; a place that is neither China_new
    // nor Mexico gets the farwest_chest picture.
    if (GameController::_eventdata) return "SE_Gift";
    const LevelEnv place = GameController::instance->currentLevel->sceneName;
    if (place == LevelEnv::China_new) return "china_chest";
    return place == LevelEnv::Mexico ? "mexico_chest" : "farwest_chest";
}

void GamePlayUIController::ShowRewards(const MatchResult& result) {
    // Holds its own copy of the result, as it is handed to the reward screen to be called later.
    // The log entry precedes the scene change.
    const auto leave = [this, result] {
        controllerManager->getAnalyticsDataController()->LogRewardObtained(result.rewards, "LevelComplete");
        GotoNextScene(result);
    };
    OverlayView::ShowRewardUI(controllerManager, result.rewards, {this, leave}, result.offersDouble);
}

void GamePlayUIController::GotoNextScene(const MatchResult& result) {
    const SceneObjects objects{result.narrative ? SceneObject(result.narrative) : SceneObject(),
                               result.newLevelUnlocked};
    if (!isPvpGame) {
        return ReturnToMenu(
            IsTutorialMatch() ? Constants::LOAD_MENU_FROM_TUTORIAL_MATCH : Constants::RELOAD_MENU_FROM_GAME_SCENE,
            objects);
    }
    controllerManager->getSceneController()->LoadScene(Constants::SCENE_PVP_MENU, {},
                                                       Constants::RELOAD_PVPMENU_FROM_GAME_SCENE, objects);
}

/// An event's match returns to its event instead.
void GamePlayUIController::ReturnToMenu(std::string argument, SceneObjects objects) {
    // Leave picks its own scene argument, so the argument and objects given here are dropped.
    if (const auto event = EventStage::Running(controllerManager)) return event->Leave();
    controllerManager->getSceneController()->LoadScene(Constants::SCENE_MENU, {}, std::move(argument),
                                                       std::move(objects));
}

bool GamePlayUIController::IsTutorialMatch() {
    // True for level 0 once no tutorial is pending. A missing singleton gives false rather than a
    // null access.
    return TutorialManager::instance && !TutorialManager::instance->IsTutorialPending() && GameController::instance &&
           GameController::instance->currentLevel->levelNo == 0;
}

}  // namespace strivix
