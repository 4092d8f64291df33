#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

struct PopupPanelData;

/// The promotional popups that title data describes.
class IPopupPanelController : public IControllerBase {
public:
    virtual std::vector<Shared<PopupPanelData>> GetAllValidPopupPanelDataForFootballStarPresentation() = 0;
    /// The popup that a link asked for, to be opened from the main menu.
    virtual int PopupPanelIdFromDeepLink() const = 0;
    virtual void SetPopupPanelIdFromDeepLink(int id) = 0;
};

}  // namespace strivix
