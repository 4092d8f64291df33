#pragma once

#include "app/common.h"

namespace strivix {

class IControllerManager;
struct PopupPanelItemData;
struct StarPlayerData;

/// The market's card of a star.
class PlayerSlot : public Component {
public:
    // PENDING
    void Init(IControllerManager* controller, Shared<StarPlayerData> star, int index, bool isPurchased,
              const PopupPanelItemData* popupPanelItemData) {}
    void SetAsPopupItem() {}
};

}  // namespace strivix
