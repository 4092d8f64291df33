/*
 * Fills one mission's row: what it asks, its reward, how far it has come, and whether it can still
 * be collected. Init draws the reward, then asks the mission controller about the mission's id and
 * takes one of two paths, collected or in progress. The progress path offers the collect button
 * once the target is met; a press redraws the row as collected and reports the new state to the
 * controller. The same row can stand alone in a popup, where collecting or the close button also
 * closes that popup.
 */
#include "liveops/missions/mission_item.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/ui/ui_helper.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "liveops/missions/i_mission_controller.h"
#include "match_ui/audio/audio_keys.h"
#include "menus/common/popup.h"
#include "services/assets/addressable_controller.h"

namespace strivix {
namespace {

constexpr Color kUnderWay{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kReached{0, 1, 0, 1};

}  // namespace

ENGINE_COMPONENT(MissionItem);

void MissionItem::Describe(Description& description) {
    ENGINE_FIELDS(description, bG, item, progressSlider, requirementToGetItem, numberOfItemReceived, sliderText);
    ENGINE_FIELDS(description, progressBar, completed, m_button, close);
}

void MissionItem::Init(Shared<Mission> mission, IControllerManager* controllerManager, bool isdestroyed) {
    // ShowProgress sets a new handler only when the target is reached, so an old one is dropped
    // here first.
    m_button->onClick.Clear();
    this->controllerManager = controllerManager;
    missiondata = mission;
    destroyItem = isdestroyed;

    ShowReward(*mission->reward);
    requirementToGetItem->SetText(Translate("mission.id" + ToText(mission->missionId)));
    close->Self()->SetActive(destroyItem);
    close->SetOnClick({this, &MissionItem::ItemDestroy});
    controllerManager->getMissionController()->CheckID(mission->missionId) ? ShowCollected() : ShowProgress();
}

// Gives the picture key for the background; a value outside the three named cases gets the
// legendary one.
std::string_view MissionItem::GetRarity(Rarity rarity) {
    switch (rarity) {
        case Rarity::Normal: return "Icon_Rarity_Normal";
        case Rarity::Rare: return "Icon_Rarity_Rare";
        case Rarity::Epic: return "Icon_Rarity_Epic";
        default: return "Icon_Rarity_Legendary";
    }
}

// Only coins and tokens have their own picture and a visible amount. Other reward types share one
// picture, and their amount is written but hidden.
void MissionItem::ShowReward(const Reward& reward) {
    const bool coins = reward.rewardType == RewardType::Coins, tokens = reward.rewardType == RewardType::Tokens;
    AddressableController& assets = *controllerManager->getAddressableController();
    bG->SetPicture(assets.getImageData(GetRarity(reward.rarity)));
    item->SetPicture(assets.getImageData(coins    ? Constants::IMG_COINPACK
                                         : tokens ? Constants::IMG_TOKEN
                                                  : "mission_item_2"));
    numberOfItemReceived->SetText(ToText(reward.rewardMaxValue));
    numberOfItemReceived->Self()->SetActive(coins || tokens);
}

void MissionItem::ShowProgress() {
    const int target = missiondata->targetCount;
    // Capped at the target, so 7 collected out of 5 reads "5/5" and counts as reached.
    const int value =
        std::min(controllerManager->getMissionController()->GetNoOfCollected(missiondata->missionId), target);
    const bool reached = value == target;
    sliderText->SetText(Format("{0}/{1}", value, target));
    // The division runs only below the target: 2 of 5 fills 0.4. A count and target that are both
    // 0 count as reached, so nothing is divided by 0.
    progressSlider->SetFillAmount(reached ? 1 : static_cast<float>(value) / static_cast<float>(target));
    progressSlider->SetColor(reached ? kReached : kUnderWay);

    // Only a mission whose target is reached can be collected.
    m_button->Self()->SetActive(reached);
    if (!reached) return;
    m_button->Self()->GetInChildren<Label>()->SetText(Translate("collect"));
    m_button->SetOnClick({this, &MissionItem::OnCollectClicked});
}

void MissionItem::ShowCollected() {
    completed->SetActive(true);
    completed->GetInChildren<Label>()->SetText(Translate("complete"));
    m_button->Self()->SetActive(false);
    progressBar->SetActive(false);
}

void MissionItem::OnCollectClicked() {
    ShowCollected();
    controllerManager->getMissionController()->SaveActiveMissionID(missiondata->missionId, ItemState::MissionCollected);
    if (destroyItem) ItemDestroy();
    UIHelper::PlaySound(AudioSoundKey::Collect_Mission);
}

void MissionItem::ItemDestroy() {
    if (const Ref<Popup> popup = Self()->GetInParent<Popup>()) popup->closePopup();
    // Both handlers are dropped, so a further press on this row does nothing.
    close->SetOnClick({});
    m_button->SetOnClick({});
}

}  // namespace strivix
