#include "liveops/missions/mission_counters.h"

#include "app/utilities/scene_helpers.h"
#include "app/utilities/x_debug.h"
#include "avatar/screen/avatar_option_button.h"
#include "economy/market/ferrova_market_view.h"
#include "economy/shop/lootbox_item.h"
#include "engine/scene/time.h"
#include "liveops/ads/ads.h"
#include "match/game_controller.h"
#include "match/tutorial/tutorial_manager.h"
#include "players/game_play_events.h"
#include "players/player_controller_v3.h"
#include "services/login/i_native_login_controller.h"

namespace strivix {
namespace {

using enum MissionAttributes;

constexpr float kSecondsPerMinute = 60;

bool IsCareerOrEventMatch() {
    return GameController::loadedlevel != 0 || GameController::_eventdata;
}

bool IsDrillWithSwitches() {
    const Ref<TutorialManager> tutorial = TutorialManager::instance;
    return tutorial && (tutorial->CurrentTutorial() == 2 || tutorial->CurrentTutorial() == 6);
}

void Leave(Owner listener, auto&... events) {
    (events.RemoveAll(listener), ...);
}

}  // namespace

// ---- Videos and menus

void MissionCounters::ListenToVideos() {
    Ads::OnAdResult.RemoveAll(this);
    Ads::OnAdResult.Add(this, &MissionCounters::OnAdResult);
}

void MissionCounters::OnAdResult(bool granted) {
    if (granted) Count(WatchAd);
}

void MissionCounters::DashboardEventSubscribe(Ref<INativeLoginController> login) {
    DashboardEventUnsubscribe();
    this->login = login;
    login->OnSuccessfulLogout.Add(this, &MissionCounters::DashboardEventUnsubscribe);
    FerrovaMarketView::OnStarPurchase.Add(this, [this] { Count(PurchaseStar); });
    FerrovaMarketView::OnRareStarPurchase.Add(this, [this] { Count(RareStarPurchase); });
    FerrovaMarketView::OnEpicStarPurchase.Add(this, [this] { Count(EpicStarPurchase); });
    FerrovaMarketView::OnLegendStarPurchase.Add(this, [this] { Count(LegendaryStarPurchase); });
    AvatarOptionButton::OnItemUpgrade.Add(this, [this] { Count(ItemUpgradeCount); });
    AvatarOptionButton::OnItemUnlock.Add(this, [this] { Count(UnlockNewItem); });
    LootboxItem::OnLootBoxOpen.Add(this, &MissionCounters::OnLootBoxOpen);
}

void MissionCounters::DashboardEventUnsubscribe() {
    if (login) Leave(this, login->OnSuccessfulLogout);
    Leave(this, FerrovaMarketView::OnStarPurchase, FerrovaMarketView::OnRareStarPurchase,
          FerrovaMarketView::OnEpicStarPurchase, FerrovaMarketView::OnLegendStarPurchase,
          AvatarOptionButton::OnItemUpgrade, AvatarOptionButton::OnItemUnlock, LootboxItem::OnLootBoxOpen);
}

void MissionCounters::OnLootBoxOpen(LootBoxType type) {
    Count(ChestOpenCount);
    if (type == LootBoxType::SILVER) Count(SilverChestOpenCount);
    if (type == LootBoxType::GOLD) Count(GetGoldChest);
}

// ---- Binding a match

void MissionCounters::OnGameStarted() {
    EventUnsubscribe();
    extraTime = false;
    const Ref<PlayerControllerV3> player = GeneralUtilities::getActivePlayer();
    if (!player) return XDebug::LogWarning("PlayerControllerV3 is null. CHECK!", Mask::Player);

    const bool counts = IsCareerOrEventMatch();
    if (counts) EventSubscribe(player);
    XDebug::Log(
        (counts ? "Event Subscribe level " : "Event Not Subscribe level ") + ToText(GameController::loadedlevel),
        Mask::Game);
}

void MissionCounters::UpdatePlayer(Ref<PlayerControllerV3> player) {
    if (!IsCareerOrEventMatch() || IsDrillWithSwitches()) return;
    EventUnsubscribe();
    EventSubscribe(player);
}

void MissionCounters::EventSubscribe(Ref<PlayerControllerV3> player) {
    XDebug::Log("Eventsubscribed", Mask::Game);
    playerControllerV3 = player;
    player->onPowerBoosterStared.Add(this, &MissionCounters::OnBoostStarted);
    player->onPowerBoosterEnded.Add(this, &MissionCounters::OnBoostEnded);
    player->onTeleportActivated.Add(this, &MissionCounters::OnTeleport);
    player->onShieldActivated.Add(this, [this] { OnPowerUp(ShieldUsageCount); });
    player->onGoalkeeperActivated.Add(this, [this] { OnPowerUp(GoalkeeperUsageCount); });
    player->onShootPerformed.Add(this, &MissionCounters::OnShootPerformed);
    player->onPlayerStateChanged.Add(this, &MissionCounters::OnStateChanged);
    GamePlayEvents::onPlayerGoal.Add(this, &MissionCounters::OnPlayerGoal);
    GamePlayEvents::onExtraTimeStart.Add(this, [this] { extraTime = true; });
    GamePlayEvents::endGame.Add(this, &MissionCounters::OnEndGame);
    GamePlayEvents::onShootButtonClick.Add(this, [this](ShotType type) { shotType = type; });
    GamePlayEvents::onGamePlayButtonClick.Add(this, &MissionCounters::OnButton);
}

void MissionCounters::EventUnsubscribe() {
    XDebug::Log("EventUnsubscribed", Mask::Game);
    speedBoosterStart.reset();
    Leave(this, GamePlayEvents::onPlayerGoal, GamePlayEvents::onExtraTimeStart, GamePlayEvents::endGame,
          GamePlayEvents::onShootButtonClick, GamePlayEvents::onGamePlayButtonClick);
    const Ref<PlayerControllerV3> player = std::exchange(playerControllerV3, {});
    if (!player) return;
    Leave(this, player->onPowerBoosterStared, player->onPowerBoosterEnded, player->onTeleportActivated,
          player->onShieldActivated, player->onGoalkeeperActivated, player->onShootPerformed,
          player->onPlayerStateChanged);
}

// ---- Counting in a match

bool MissionCounters::IsUserControlled() const {
    return playerControllerV3 && playerControllerV3->m_isPlayer;
}

void MissionCounters::OnShootPerformed(bool power) {
    if (IsUserControlled()) Count(power ? PowerShotCount : NormalShotCount);
}

void MissionCounters::OnPlayerGoal() {
    if (!IsUserControlled()) return;
    XDebug::Log("shot Type " + ToText(shotType), Mask::Game);
    if (extraTime) Count(OvertimeGoalCount);
    if (shotType == ShotType::PowerShot) Count(PowerShotGoalCount);
    if (shotType == ShotType::NormalShot) Count(NormalShotGoalCount);
    shotType = ShotType::NormalShot;
}

void MissionCounters::OnButton(ButtonType button) {
    if (button == ButtonType::Dash) Count(NormalTackleCount);
    if (button == ButtonType::PowerDash) Count(PowerTackleCount);
}

void MissionCounters::OnStateChanged(PlayerState state) {
    if (state == PlayerState::BLOCK) Count(PowerShotBlockCount);
}

void MissionCounters::OnBoostStarted() {
    if (IsUserControlled()) speedBoosterStart = Time::Now();
}

// The end is also announced when no boost is running.
void MissionCounters::OnBoostEnded() {
    const std::optional<float> start = std::exchange(speedBoosterStart, {});
    if (start && IsUserControlled()) Count(SpeedBoosterUsageTime, (Time::Now() - *start) / kSecondsPerMinute);
}

void MissionCounters::OnTeleport() {
    if (playerControllerV3->IsAttackerInTeleportPowerup()) OnPowerUp(TeleportUsageCount);
}

void MissionCounters::OnPowerUp(MissionAttributes attribute) {
    if (!IsUserControlled()) return;
    Count(attribute);
    Count(PowerUpsUsageCount);
}

void MissionCounters::OnEndGame(bool won) {
    if (won && IsUserControlled()) Count(MatchWinCount);
    EventUnsubscribe();
}

}  // namespace strivix
