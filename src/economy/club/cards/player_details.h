#pragma once

#include "app/common.h"

namespace strivix {

class IControllerManager;
class StarContractView;
class StarPerformanceImpactUI;
struct StarPlayerData;

/// The card that the club and the market describe a player with (template "club/details").
class PlayerDetails : public Component {
public:
    /// With the matches that the save has counted for the star.
    void Show(const IControllerManager& hub, const StarPlayerData& star);
    void Show(const IControllerManager& hub, const StarPlayerData& star, int usedMatches);
    /// The player's own character, who has neither a position nor a contract.
    void ShowAvatar(const IControllerManager& hub);

    Ref<Image> CardImage() const { return cardImage; }

    void Describe(Description& description) override;

private:
    void ShowCrest(const IControllerManager& hub, std::string_view teamId);

    Ref<Image> teamIcon;
    Ref<Label> playerName;
    Ref<Image> playerPositionBG;
    Ref<Label> playerPosition;
    Ref<StarPerformanceImpactUI> playerPerformanceImpactUI;
    Ref<StarContractView> playerContractView;
    Ref<Image> cardImage;
};

}  // namespace strivix
