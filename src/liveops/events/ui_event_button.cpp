/*
 * Handles the stage buttons of an event, from the click to the start of the match. The base class
 * compares the button's stage number with the saved current stage and opens the pre-match popup or
 * a notice; the two subclasses add how a button looks. From the popup, Play may first ask about a
 * kit change, then PlayEventGame records the event and loads the match scene. Static members of
 * GameController carry the side, the outfit and the event across that scene change. BaseInit has
 * to come first, since the other steps read the hub, the event and the levels it stores.
 */
#include "liveops/events/ui_event_button.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/i_scene_controller.h"
#include "app/localisation/translate.h"
#include "app/records/game_data.h"
#include "app/records/special_events.h"
#include "app/records/stars.h"
#include "app/records/strivix_player.h"
#include "app/records/strivix_player_data.h"
#include "app/ui/alert_view.h"
#include "app/ui/overlay_view.h"
#include "app/ui/ui_generic_two_button_popup.h"
#include "app/utilities/server_time.h"
#include "economy/club/i_club_manager_controller.h"
#include "engine/core/format.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "match/data/level_data.h"
#include "match/game_controller.h"
#include "match_ui/audio/audio_keys.h"
#include "match_ui/pre_match/ai_play_popup_data.h"
#include "match_ui/pre_match/playpopup.h"
#include "menus/i_dashboard_controller.h"
#include "menus/teams/teams_config.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr size_t kStarsInTeam = 2;
constexpr size_t kSkinsInKit = 4;
// An id with this value stands for an opponent without a star record.
constexpr int kGenericOpponent = -1;

/// The three opponents of a three-a-side stage. A generic one wears the main opponent's crest and a running number.
std::vector<AIPlayPopupData> OpponentRows(const Level& level, const IControllerManager& hub) {
    const Ref<IPlayfabDataProvider> provider = hub.getPlayfabDataProvider();
    const Ref<AddressableController> assets = hub.getAddressableController();
    const auto teams = assets->getTeamsConfig();
    // Stays null when the config or the club is missing; generic opponents then get an empty
    // crest.
    const auto club = teams ? teams->Find(std::to_string(level.mainAI.teamId)) : nullptr;

    // The list is filled up to three ids, main opponent first, with 0 for a missing teammate: a
    // main id of 7 and one teammate 12 give 7, 12, 0.
    std::vector<int> ids{level.mainAI.id};
    for (size_t i = 0; i < 2; ++i) ids.push_back(i < level.aiTeamData.size() ? level.aiTeamData[i].id : 0);
    // One row more than the allowed allies, and at least one even for a negative setting. With one
    // ally allowed there are two rows, and the third id is dropped by the loop below.
    std::vector<AIPlayPopupData> rows(std::max(0, provider->getGameData()->maxPlayerAllies) + 1);
    int generic = 0;
    for (size_t i = 0; i < ids.size() && i < rows.size(); ++i) {
        // An id that is neither a star nor generic, such as the filler 0 when no star has it,
        // leaves its row at the defaults.
        if (const auto star = provider->getStarPlayersData()->Find(ids[i])) {
            rows[i] = AIPlayPopupData::OfStar(*star, *assets);
        } else if (ids[i] == kGenericOpponent) {
            rows[i].AIImage = club ? club->Icon : Picture();
            // The number counts generic opponents, not rows: generic, star, generic are numbered 1
            // and 2.
            rows[i].AIName = Format("{0} {1}", Translate("rank.name"), ++generic);
        }
    }
    return rows;
}

}  // namespace

// ---- What every stage shares

void UiEventButtonBase::BaseInit(IControllerManager* hub, Shared<SpecialEvents> event, Shared<LevelData> levels,
                                 int number, int difficulty) {
    controllerManager = hub;
    eventsData = std::move(event);
    levelData = std::move(levels);
    // Stage numbers start at 1, so lookups in the level lists subtract one.
    levelNo = number;
    currentDifficulty = difficulty;
}

// Looked up at each call, so progress made since the button was built is seen. The side comes from
// GameController's static selection, which must be set before the buttons are initialised.
Shared<SpecialEventsPlayerDifficultyDetails> UiEventButtonBase::GetDataLevel() const {
    return controllerManager->getPlayfabDataProvider()
        ->GetPlayerDataFromCache()
        ->gameData->GetSpecialEventsPlayerDifficultyDetails(GameController::WithSelectedTeam(eventsData->unique_id),
                                                            currentDifficulty);
}

void UiEventButtonBase::OnButtonClick() {
    const auto progress = GetDataLevel();
    // With stage 3 current, button 3 plays while fewer tickets are used than maxTicket, button 2
    // shows the completed notice, and button 4 does nothing.
    if (levelNo == progress->currentLevel) {
        progress->ticketConsumed < eventsData->maxTicket ? OnPlayPressed() : ShowNoTicketLevel();
    } else if (levelNo < progress->currentLevel) {
        ShowCompletedLevel();
    }
}

// Takes translation keys rather than finished text. The popup's one labelled button destroys it.
void UiEventButtonBase::ShowInfo(const std::string& header, const std::string& description, const std::string& image) {
    const auto popup = Instantiate<UiGenericTwoButtonPopup>(OverlayView::GetGenricPopup(), Self()->Root());
    if (!popup) return;
    popup->Show(Translate(header), Translate(description), Translate("OK"), "",
                controllerManager->getAddressableController()->getImageData(image),
                {popup, [popup] { popup->Destroy(); }}, {}, {}, /*showCross=*/false);
}

void UiEventButtonBase::ShowNoTicketLevel() {
    ShowInfo("no.ticket.header", "no.ticket.desc", "SE_TicketIcon");
}

void UiEventButtonBase::ShowCompletedLevel() {
    ShowInfo("level.completed.header", "level.completed.desc", "SE_Gift_Completed");
}

void UiEventButtonBase::OnPlayPressed() {
    const Ref<IDashboardController> dashboard = controllerManager->getDashboardController();
    const Ref<Playpopup> popup = dashboard->GetPlaypopup();
    const Ref<AddressableController> assets = controllerManager->getAddressableController();
    // at() throws on a stage number outside the list instead of reading past its end.
    const Shared<Level> level = levelData->levels.at(levelNo - 1);
    const Shared<StrivixPlayerData> save = controllerManager->getCurrentPlayerData();

    const bool hasRows = level->levelType == LevelType::THREE_VS_THREE;
    std::vector<AIPlayPopupData> rows =
        hasRows ? OpponentRows(*level, *controllerManager) : std::vector<AIPlayPopupData>();
    // The stars count whatever the format, as in the career's popup: otherwise a stage with allies could never start.
    const size_t selected =
        controllerManager->getClubManagerController()->getCurrentPlayer()->gameData->selectedStars.size();

    std::vector<std::string> details;
    // The description lines come from the event's own difficulty entry, not from the level data,
    // so both lists need an entry for this stage.
    for (const std::string& key : eventsData->difficulty.at(currentDifficulty).levelInfo.at(levelNo - 1).leveldesc) {
        details.push_back(Translate(key));
    }
    const auto& backgrounds = eventsData->backgroundMatchScreen;
    // Backgrounds repeat when there are more stages than pictures: with three, stage 4 takes index
    // 3 % 3 = 0. The empty test also prevents a division by zero.
    const Picture background =
        backgrounds.empty() ? Picture() : assets->getImageData(backgrounds[(levelNo - 1) % backgrounds.size()]);
    // A one-on-one stage can be started at once. Other formats need the team management flag in
    // the save and exactly two selected stars.
    const bool isPlayable =
        (save->isTeamManagementftue && selected == kStarsInTeam) || level->levelType == LevelType::ONE_VS_ONE;

    popup->Show(dashboard, std::move(rows), level, Format("{0} {1}", Translate("level"), levelNo),
                assets->getImageData("SE_Gift"), background, std::move(details), {this, &UiEventButtonBase::Play}, {},
                {this, &UiEventButtonBase::OpenLockerRoom}, isPlayable, eventsData);
    dashboard->PlayAudioFromDashboard(AudioSoundKey::MenuClick);
}

void UiEventButtonBase::Play() {
    // Static, so an outfit from an earlier match would otherwise carry over into one that sets
    // none.
    GameController::specificAvatarData = nullptr;
    const Shared<Level> level = levelData->levels.at(levelNo - 1);
    const TeamData& first = eventsData->team1;
    const TeamData& second = eventsData->team2;
    // The kit code below reads skins 0 to 3, so both sides need exactly four. Otherwise the match
    // starts without a warning.
    if (first.skins.size() != kSkinsInKit || second.skins.size() != kSkinsInKit) return PlayEventGame(level);

    const int side = GameController::teamSelected;
    // Names the side whose kit will be worn: side 1 is told the second team's name.
    const std::string message = Translate("teamEvent.warning.changeSkins", side == 1 ? second.name : first.name);
    // Runs on confirmation. The side is captured by value, so the kit matches the name in the
    // message even if the static selection changes meanwhile.
    const auto dress = [this, level, side] {
        // The first side plays in the second's kit, and the other way round.
        if (side == 1 || side == 2) {
            const std::vector<int>& skins = side == 1 ? eventsData->team2.skins : eventsData->team1.skins;
            GameController::specificAvatarData = New<PlayerAvatarData>(skins[0], skins[1], skins[2], skins[3]);
        }
        PlayEventGame(level);
    };
    // Cancelling has no callback: no match starts and the outfit stays cleared.
    AlertView::ShowPopupWithTwoOptions(Translate("warning"), message, {this, dress}, {}, "ok", "cancel");
}

void UiEventButtonBase::PlayEventGame(Shared<Level> level) {
    GameController::_eventdata = nullptr;
    // Set before the scene is loaded, so that the match finds its event, difficulty and stage in
    // place.
    GameController::_eventdata =
        New<GameController::GameEventData>(eventsData->unique_id, currentDifficulty, levelNo, eventsData->fieldBanner);
    controllerManager->getSceneController()->LoadScene(Constants::SCENE_GAME, {}, "", {});
    const auto analytics = controllerManager->getAnalyticsDataController();
    analytics->LogMatchStarted(level, controllerManager->getCurrentPlayerData()->selectedStars);
    analytics->LogMatchEquipment();
}

void UiEventButtonBase::OpenLockerRoom() {
    const Ref<IEventsController> events = controllerManager->getEventsController();
    // The difficulty is stored along with the id, so the way back can return to the same stage
    // list.
    events->currentEventID = eventsData->unique_id;
    events->currentDifficulty = currentDifficulty;
    events->OpenClubManagerPanel();
}

// ---- A numbered stage

ENGINE_COMPONENT(UiEventButton);

void UiEventButton::Describe(Description& description) {
    ENGINE_FIELDS(description, completed, selected, locked, buttonImage, button, levelText);
}

void UiEventButton::Init(IControllerManager* hub, Shared<SpecialEvents> event, Shared<LevelData> levels, int number,
                         int difficulty) {
    BaseInit(hub, std::move(event), std::move(levels), number, difficulty);
    levelText->SetText(Format("{0:D2}", levelNo));
    button->SetOnClick({this, &UiEventButton::OnButtonClick});
    const int current = GetDataLevel()->currentLevel;
    // Chosen once per Init: with stage 3 current, 2 is completed, 3 selected and 4 locked. Later
    // progress shows after another Init.
    buttonImage->SetPicture(levelNo == current ? selected : levelNo < current ? completed : locked);
}

// ---- A day

ENGINE_COMPONENT(UiMatchPerDayEventButton);

void UiMatchPerDayEventButton::Describe(Description& description) {
    ENGINE_FIELDS(description, buttonImage, button, levelText, statusSprites);
}

void UiMatchPerDayEventButton::Init(IControllerManager* hub, Shared<SpecialEvents> event, Shared<LevelData> levels,
                                    int number, int difficulty) {
    BaseInit(hub, std::move(event), std::move(levels), number, difficulty);
    // The old click handler is cleared before the new one is set, so a button initialised again
    // reacts once per click.
    UnsubscribeFromEvents();
    SubscribeToEvents();
    SetData();
}

// ApplyStatus reads the stored status, so it has to follow SetStatus, which returns a value
// without storing it. Calling this again refreshes the button without touching its click handler.
void UiMatchPerDayEventButton::SetData() {
    SetTexts();
    status = SetStatus();
    ApplyStatus();
}

std::string UiMatchPerDayEventButton::MonthTag(DateTime time) {
    // The invariant culture keeps the name English whatever the device's language, so cutting
    // after three letters gives the same tag everywhere.
    std::string month = time.ToString("MMMM", Culture::Invariant()).substr(0, 3);
    // The cast to unsigned char is required: std::toupper is undefined for negative char values.
    for (char& letter : month) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return month;
}

void UiMatchPerDayEventButton::SetTexts() {
    // The stage number serves as the day, and the month is the server's current one at the time of
    // the call.
    levelText->SetText(Format("{0} {1}", levelNo, MonthTag(ServerTime::GetCurrentTime())));
}

UiMatchPerDayEventButton::EventStatus UiMatchPerDayEventButton::SetStatus() const {
    const int current = GetDataLevel()->currentLevel;
    // Three of the five states are used here. With stage 4 current, 3 is COMPLETED, 4 is TO_PLAY
    // and 5 is LOCKED.
    return levelNo == current ? EventStatus::TO_PLAY : levelNo > current ? EventStatus::LOCKED : EventStatus::COMPLETED;
}

void UiMatchPerDayEventButton::ApplyStatus() {
    const auto index = static_cast<size_t>(status);
    // The sprites follow the declared order of EventStatus, so reordering the enum would shift the
    // pictures. A list that is too short leaves the current picture in place.
    if (index < statusSprites.size()) buttonImage->SetPicture(statusSprites[index]);
}

void UiMatchPerDayEventButton::SubscribeToEvents() {
    button->SetOnClick({this, &UiMatchPerDayEventButton::OnButtonClick});
}

void UiMatchPerDayEventButton::UnsubscribeFromEvents() {
    button->SetOnClick({});
}

}  // namespace strivix
