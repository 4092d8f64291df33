/*
 * Declares the controller that stands between the market screen and the rest of the game: it keeps
 * the manager and the menu scene's view, and fetches everything else when asked.
 */
#pragma once

#include "app/i_scene_controller.h"
#include "economy/market/i_ferrova_market_controller.h"

namespace strivix {

class FerrovaMarketView;

class FerrovaMarketController final : public Tracked, public IFerrovaMarketController {
public:
    void Initialize(IControllerManager* controllerManager) override;

    void ActivateFerrovaMarketView(FerrovaMarketNextScreen nextScreen,
                                   ClubManagerNextScreen lastScreenForClubManager) override;
    // Unlike ActivateFerrovaMarketView, this does not need ferrovaMarketView to have been found,
    // and it may lead to the club.
    void OpenAsTheMenuOffers(ClubManagerNextScreen lastScreenForClubManager, const std::string& starId) override;

    std::string getLocalisedCopy(std::string_view data) const override;
    Shared<Stars> getStarPlayersData() const override;
    Shared<StrivixPlayer> getCurrentPlayer() const override;
    Shared<ReRollStarConfigurator> getReRollPlayersData() const override;
    bool IsAdAvailable() const override;

private:
    void FerrovaMarketController_OnSceneLoaded(const std::string& arguments, const SceneObjects& objects);

    // Not owned. Null until Initialize, which must precede opening a screen or fetching data.
    IControllerManager* controllerManager = nullptr;
    Ref<FerrovaMarketView> ferrovaMarketView;  ///< Empty outside the menu scene.
};

}  // namespace strivix
