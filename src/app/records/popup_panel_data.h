#pragma once

#include "app/common.h"

namespace strivix {

/// A button of a promotional panel. The colours are HTML colour texts.
struct PopupPanelItemData {
    int type = 0;          ///< Where it leads; the popup controller knows the codes.
    std::string linkToId;  ///< The star, loot box or the like that it leads to.
    bool hasMoreContracts = false;
    std::string buttonText;
    std::string buttonColorText;
    std::string buttonColorBackground;
    std::string descriptionColorText;
    std::string descriptionColorBackground;
    ENGINE_RECORD(type, linkToId, hasMoreContracts, buttonText, buttonColorText, buttonColorBackground,
                  descriptionColorText, descriptionColorBackground)
};

/// A promotional panel: an element of the title data "popup_panel_data_v3". An empty filter admits everyone.
struct PopupPanelData {
    int id = 0;
    int type = 0;  ///< Its layout; the popup controller knows the codes.
    std::string title;
    std::string description;
    std::string startDateTime;  ///< "yyyy-MM-dd HH:mm:ss".
    std::string endDateTime;
    std::string bgImage;
    std::string bannerImage;
    std::vector<std::string> segmentsIDs;
    std::vector<PopupPanelItemData> items;
    int secondsToShow = 0;  ///< The least time between two showings.
    std::vector<std::string> countries;
    std::vector<std::string> operativeSystems;
    std::string gameVersion;
    ENGINE_RECORD(id, type, title, description, startDateTime, endDateTime, bgImage, bannerImage, segmentsIDs, items,
                  secondsToShow, countries, operativeSystems, gameVersion)
};

}  // namespace strivix
