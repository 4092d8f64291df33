#include "liveops/missions/mission_controller.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/i_scene_controller.h"
#include "app/records/find_by.h"
#include "app/records/strivix_player_data.h"
#include "app/ui/ui_base_panel.h"
#include "app/ui/view_resource.h"
#include "app/utilities/x_debug.h"
#include "engine/core/random.h"
#include "engine/scene/description.h"
#include "engine/ui/canvas_group.h"
#include "liveops/claims.h"
#include "liveops/popups/i_top_popup_controller.h"
#include "services/data/i_playfab_data_provider.h"
#include "services/login/i_login_controller.h"

namespace strivix {
namespace {

using enum ItemState;

bool IsCounted(MissionAttributes attribute) {
    using enum MissionAttributes;
    if (attribute < NormalShotCount || attribute > LegendaryStarPurchase) return false;
    return attribute != GetSilverChest && attribute != LevelCompletionCount && attribute != AdventureModeLevelCount;
}

void Log(const std::string& line) {
    XDebug::Log(line, Mask::Game);
}

}  // namespace

ENGINE_COMPONENT(MissionController);

void MissionController::OnCreate() {
    counters.onCount.Add(this, &MissionController::OnCount);
}

void MissionController::Initialize(IControllerManager* controllerManager) {
    this->controllerManager = controllerManager;
    GetMissionData();
    missionInventoryDetails = Provider().GetMissionInventoryDetails();
    SaveTime();
    CheckTimeout();
    Store();

    counters.ListenToVideos();
    auto& sceneLoaded = controllerManager->getSceneController()->OnSceneLoaded;
    sceneLoaded.RemoveAll(this);
    sceneLoaded.Add(this, &MissionController::OnSceneLoaded);
    HookPanel();
    ProcessNotificationScheduling();
}

void MissionController::OnDeInitialized() {
    controllerManager->getSceneController()->OnSceneLoaded.RemoveAll(this);
    counters.DashboardEventUnsubscribe();
    SaveTime();
}

void MissionController::GetMissionData() {
    catalogue = Provider().GetMission();
    std::erase_if(catalogue, [](const auto& mission) { return !IsCounted(mission->missionAttributeType); });
    Log(Format("Mission Data count {0}", catalogue.size()));
}

IPlayfabDataProvider& MissionController::Provider() const {
    return *controllerManager->getPlayfabDataProvider();
}

void MissionController::Store() {
    Provider().SetMissionInventoryData(missionInventoryDetails, /*setRemote=*/true);
}

// ---- Look-ups

Shared<Mission> MissionController::FindMission(int id) const {
    return FindBy(catalogue, &Mission::missionId, id);
}

Shared<CheckState> MissionController::FindEntry(int id) const {
    return FindBy(missionInventoryDetails->activeMissions, &CheckState::missionId, id);
}

IMissionController::Missions MissionController::ActiveMissions(MissionType type, std::optional<ItemState> state) const {
    Missions found;
    for (const Shared<Mission>& mission : catalogue) {
        const Shared<CheckState> entry = FindEntry(mission->missionId);
        if (entry && mission->missionType == type && (!state || entry->state == *state)) found.push_back(mission);
    }
    return found;
}

bool MissionController::HasEntryIn(ItemState state) const {
    return !ActiveMissions(MissionType::Daily, state).empty() || !ActiveMissions(MissionType::Weekly, state).empty();
}

MissionController::Scores& MissionController::ScoresOf(MissionType type) const {
    MissionInventoryDetails& saved = *missionInventoryDetails;
    return type == MissionType::Daily ? saved.currentDailyScores : saved.currentWeeklyScores;
}

bool& MissionController::BonusCollected(MissionType type) const {
    MissionInventoryDetails& saved = *missionInventoryDetails;
    return type == MissionType::Daily ? saved.dailyMissionCompleted : saved.weeklyMissionCompleted;
}

int MissionController::GetNoOfCollected(int id) const {
    const Shared<Mission> mission = FindMission(id);
    if (!mission) return 0;
    const auto score =
        FindBy(ScoresOf(mission->missionType), &MissionAttributeScore::MissionAttribute, mission->missionAttributeType);
    return score ? static_cast<int>(score->Value) : 0;
}

int MissionController::CheckStatus(int id) const {
    const Shared<Mission> mission = FindMission(id);
    return mission ? mission->targetCount - GetNoOfCollected(id) : INT32_MAX;  // A withdrawn one is never reached.
}

bool MissionController::CheckID(int id) const {
    const Shared<CheckState> entry = FindEntry(id);
    return entry && entry->state == MissionCollected;
}

int MissionController::GetActiveMissionCount(MissionType type) const {
    return static_cast<int>(ActiveMissions(type).size());
}

int MissionController::IDCount(MissionType type) const {
    return static_cast<int>(ActiveMissions(type, MissionCollected).size());
}

int MissionController::GetCompletedMissionCount(MissionType type) const {
    return HasEntryIn(MissionCollected) ? GetActiveMissionCount(type) : -1;
}

// ---- Counting

void MissionController::OnSceneLoaded() {
    if (!counters.HasPlayer()) counters.EventUnsubscribe();  // A match that is quit never says that it has ended.
    HookPanel();
}

void MissionController::HookPanel() {
    if (hookedPanel) std::exchange(hookedPanel, {})->onPanelActivated.RemoveAll(this);
    const Ref<ISceneController> scenes = controllerManager->getSceneController();
    const Ref<ViewResource> screens = controllerManager->getViewResource();
    if (!screens) return;

    if (scenes->GetCurrentSceneName() == Constants::SCENE_MENU && screens->DASHBOARD_UI_PANEL) {
        hookedPanel = screens->DASHBOARD_UI_PANEL->Self()->Get<UIBasePanel>();
        hookedPanel->onPanelActivated.Add(this, &MissionController::OnDashboardActivated);
        Log("Dashboard panel activated 1");
    } else if (scenes->IsSceneLoaded(Constants::SCENE_GAME) && screens->GAME_BUTTONS_PANEL) {
        hookedPanel = screens->GAME_BUTTONS_PANEL->Self()->GetInParent<UIBasePanel>();
        hookedPanel->onPanelActivated.Add(this, &MissionController::OnMatchScreenActivated);
    }
}

void MissionController::OnDashboardActivated() {
    if (controllerManager->getCurrentPlayerData()->avatarftue) {
        counters.DashboardEventSubscribe(controllerManager->getLoginController()->getNativeLoginController());
        Log("Event from Dashboard");
    }
    const size_t completed = GetData().size();
    Log("Mission count " + ToText(completed));
    if (completed == 0) Log("No mission is completed");
    Store();
}

void MissionController::OnMatchScreenActivated() {
    Store();
    counters.OnGameStarted();
}

void MissionController::UpdatePlayer(Ref<PlayerControllerV3> player) {
    if (counters.HasPlayer()) counters.UpdatePlayer(player);
}

void MissionController::OnCount(MissionAttributes attribute, float amount) {
    AddScoreToList(ScoresOf(MissionType::Daily), attribute, amount);
    AddScoreToList(ScoresOf(MissionType::Weekly), attribute, amount);
}

void MissionController::AddScoreToList(Scores& list, MissionAttributes attribute, float amount) {
    if (const auto score = FindBy(list, &MissionAttributeScore::MissionAttribute, attribute)) {
        score->Value += amount;
    } else {
        list.push_back(New<MissionAttributeScore>(attribute, amount));
    }
    if (controllerManager->getSceneController()->GetCurrentSceneName() != Constants::SCENE_MENU)
        AnnounceOneCompletion();
}

// ---- Completing

void MissionController::AnnounceOneCompletion() {
    for (const Shared<CheckState>& entry : missionInventoryDetails->activeMissions) {
        if (entry->state == MissionCompleted || entry->state == MissionCollected) continue;
        if (CheckStatus(entry->missionId) > 0) continue;
        entry->state = MissionCompleted;
        const Ref<ITopPopupController> popups = controllerManager->getTopPopupController();
        popups->AddOneCompletedMission(FindMission(entry->missionId));
        return popups->ShowInGameMissionCompletedPopUp();
    }
}

IMissionController::Missions MissionController::GetData() {
    Missions marked;
    for (const Shared<Mission>& mission : catalogue) {
        const Shared<CheckState> entry = FindEntry(mission->missionId);
        if (!entry || entry->state != MissionStart || CheckStatus(mission->missionId) > 0) continue;
        entry->state = MissionCompleted;
        marked.push_back(mission);
    }
    return marked;
}

bool MissionController::GetCompletedMission() {
    GetData();
    return HasEntryIn(MissionCompleted);
}

bool MissionController::GetCompletedMission(MissionType type) {
    if (!controllerManager) return false;
    GetData();
    const Missions completed = ActiveMissions(type, MissionCompleted);
    controllerManager->getTopPopupController()->AddCompletedMissions(completed);
    return !completed.empty() || IsBonusReady(type);
}

// ---- Collecting

void MissionController::SaveActiveMissionID(int id, ItemState state) {
    const Shared<Mission> mission = FindMission(id);
    if (!mission) return;
    const Shared<CheckState> entry = FindEntry(id);
    if (!entry) {
        missionInventoryDetails->activeMissions.push_back(New<CheckState>(id, MissionStart, mission->missionCategory));
        return;
    }

    if (std::exchange(entry->state, state) == MissionCollected || state != MissionCollected) return;
    PayClaim(controllerManager, {mission->reward}, "Mission");
    OnMissionCompletedValueIncreased.Raise();
}

void MissionController::SetCollectRewarBonusValue(MissionType type, bool value) {
    if (std::exchange(BonusCollected(type), value) || !value) return;

    std::vector<Shared<Bundle>> bundles = Provider().GetMissionsDetails()->bundle;
    std::erase_if(bundles, [&](const auto& bundle) { return bundle->missionType != type; });
    if (bundles.empty()) return;
    const Bundle& bundle = *bundles[Random().Range(0, static_cast<int>(bundles.size()))];
    PayClaim(controllerManager, bundle.reward, type == MissionType::Daily ? "Mission_Daily" : "Mission_Weekly");
}

}  // namespace strivix
