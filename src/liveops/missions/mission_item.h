#pragma once

#include "app/common.h"
#include "app/records/missions.h"

namespace strivix {

class IControllerManager;

/// A row of the missions list.
class MissionItem final : public Component {
public:
    /// `isdestroyed` says that it stands alone in a popup, which it closes.
    void Init(Shared<Mission> mission, IControllerManager* controllerManager, bool isdestroyed);

    static std::string_view GetRarity(Rarity rarity);

    void Describe(Description& description) override;

private:
    void ShowReward(const Reward& reward);
    void ShowProgress();
    void ShowCollected();
    void OnCollectClicked();
    void ItemDestroy();

    Ref<Image> bG, item, progressSlider;
    Ref<Label> requirementToGetItem, numberOfItemReceived, sliderText;
    Ref<Object> progressBar, completed;
    Ref<Button> m_button, close;

    IControllerManager* controllerManager = nullptr;
    Shared<Mission> missiondata;
    bool destroyItem = false;
};

}  // namespace strivix
