/*
 * Fills the banners with texts and pictures and starts them. Those with a button share one
 * SetData: the base stores the controllers, the click is wired, the subclass fills its widgets,
 * and then the banner slides in. The single banners look up the first star or mission in the top
 * popup controller's lists, while the multiple ones show fixed texts and read no list. The in-game
 * banner has no button, so it has its own SetData and ends by time or when it is hidden from
 * outside.
 */
#include "liveops/popups/top_popup_views.h"

#include "app/i_controller_manager.h"
#include "app/records/missions.h"
#include "app/records/stars.h"
#include "app/ui/ui_helper.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "liveops/popups/i_top_popup_controller.h"
#include "menus/teams/teams_config.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr char kClubCaption[] = "topPopup.hubButton";
constexpr char kMissionsCaption[] = "topPopup.missionsButton";

void ShowFirstMission(const IControllerManager& hub, Label& title, Label& message) {
    const auto& missions = hub.getTopPopupController()->GetCompletedMissions();
    title.SetText(Translate("topPopup.title.singleMissionCompleted"));
    // With no mission in the list the message keeps the text it had. Mission 12 reads the key
    // "mission.id12".
    if (!missions.empty()) message.SetText(Translate("mission.id" + ToText(missions.front()->missionId)));
}

}  // namespace

ENGINE_COMPONENT(TopPopupSingleContractTermination);
ENGINE_COMPONENT(TopPopupMultipleContractTermination);
ENGINE_COMPONENT(TopPopupSingleMissionCompleted);
ENGINE_COMPONENT(TopPopupMultipleMissionCompleted);
ENGINE_COMPONENT(TopPopupInGameMissionCompleted);

void TopPopupWithButton::Describe(Description& description) {
    TopPopupBase::Describe(description);
    ENGINE_FIELDS(description, messageTxt, buttonTxt, button);
}

void TopPopupWithButton::SetData(IControllerManager* controllerManager, Action onButtonPopupClicked, Action callBack) {
    // Must come first, since Fill reads the controllers that the base stores here.
    TopPopupBase::SetData(controllerManager, onButtonPopupClicked, callBack);
    const auto onClick = [this, onButtonPopupClicked, callBack] {
        // The handler runs while the lists are still full, because they are cleared after the
        // slide. If it hides this banner itself, the Hide below puts the original callback back,
        // so the controller's flags are still reset.
        onButtonPopupClicked();
        Hide(callBack);
    };
    button->SetOnClick({this, onClick});
    // Fill comes before Show, so the banner has its contents when it starts to move.
    Fill();
    Show(callBack);
}

void TopPopupWithButton::Hide(Action callBack) {
    // The timed exit in the base calls this override too, so the button goes dead however the
    // banner leaves, and a second tap cannot run the handler again.
    button->SetInteractable(false);
    TopPopupBase::Hide(std::move(callBack));
}

// ---- Contracts

void TopPopupSingleContractTermination::Describe(Description& description) {
    TopPopupWithButton::Describe(description);
    ENGINE_FIELDS(description, contractsContainer, playerImage, playerBackgroundImage, badgeImage);
}

void TopPopupSingleContractTermination::Fill() {
    buttonTxt->SetText(Translate(kClubCaption));
    const std::vector<int>& ids = _controllerManager->getTopPopupController()->GetRemovedStars();
    // An empty list looks up id 0. If no star is found, the banner still shows, with the caption
    // of its button set and the rest as in the template.
    const auto star =
        _controllerManager->getPlayfabDataProvider()->getStarPlayersData()->Find(ids.empty() ? 0 : ids[0]);
    if (!star) return;

    messageTxt->SetText(Translate("topPopup.singleEmptyContract", star->playerName));
    for (const Ref<Object>& mark : contractsContainer->Children()) {
        // Sibling indices start at 0, so with five marks and a count of 3, marks 0 to 2 are on and
        // 3 and 4 are off. A count above the number of marks turns them all on.
        mark->SetActive(mark->SiblingIndex() < star->consumptionCount);
    }
    UIHelper::ShowOrHide(playerImage, _addressableController->getImageData(star->playerProfileImageKey));
    UIHelper::ShowOrHide(playerBackgroundImage, _addressableController->getImageData(star->playerBGImageKey));
    // The club table is searched by text, so the numeric id is converted first. An unknown club
    // gives an empty picture.
    const Shared<TeamConfig> club = _addressableController->getTeamsConfig()->Find(ToText(star->teamId));
    UIHelper::ShowOrHide(badgeImage, club ? club->Icon : Picture());
}

void TopPopupMultipleContractTermination::Fill() {
    messageTxt->SetText(Translate("topPopup.multipleEmptyContract"));
    buttonTxt->SetText(Translate(kClubCaption));
}

// ---- Missions

void TopPopupSingleMissionCompleted::Describe(Description& description) {
    TopPopupWithButton::Describe(description);
    ENGINE_FIELDS(description, titleTxt);
}

void TopPopupSingleMissionCompleted::Fill() {
    ShowFirstMission(*_controllerManager, *titleTxt, *messageTxt);
    buttonTxt->SetText(Translate(kMissionsCaption));
}

void TopPopupMultipleMissionCompleted::Fill() {
    messageTxt->SetText(Translate("topPopup.multipleMissionCompleted"));
    buttonTxt->SetText(Translate(kMissionsCaption));
}

void TopPopupInGameMissionCompleted::Describe(Description& description) {
    TopPopupBase::Describe(description);
    ENGINE_FIELDS(description, _titleTxt, _messageTxt);
}

void TopPopupInGameMissionCompleted::SetData(IControllerManager* controllerManager, Action onButtonPopupClicked,
                                             Action callBack) {
    TopPopupBase::SetData(controllerManager, onButtonPopupClicked, callBack);
    // Uses the manager just passed in. The click action goes unused, as there is no button to run
    // it.
    ShowFirstMission(*controllerManager, *_titleTxt, *_messageTxt);
    Show(callBack);
}

}  // namespace strivix
