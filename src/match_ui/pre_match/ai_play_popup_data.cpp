/*
 * Builds the rows of opponents for the pre-match popup by looking up each computer player's star
 * record and its pictures.
 */
#include "match_ui/pre_match/ai_play_popup_data.h"

#include "app/i_controller_manager.h"
#include "app/records/game_data.h"
#include "app/records/stars.h"
#include "match/data/level_data.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

AIPlayPopupData AIPlayPopupData::OfStar(const StarPlayerData& star, AddressableController& assets) {
    return {assets.getImageData(star.playerBGImageKey), assets.getImageData(star.playerProfileImageKey),
            star.playerName};
}

std::vector<AIPlayPopupData> AIPlayPopupData::OpponentsOf(const Level& level, const IControllerManager& hub) {
    if (level.levelType != LevelType::THREE_VS_THREE) return {};
    const Ref<IPlayfabDataProvider> provider = hub.getPlayfabDataProvider();
    const Ref<AddressableController> assets = hub.getAddressableController();
    const auto rowOf = [&](const AI_Player& opponent) -> AIPlayPopupData {
        const Shared<StarPlayerData> star = provider->getStarPlayersData()->Find(opponent.id);
        // An unknown id gives an empty row instead of none, so the rows after it keep their
        // places.
        return star ? OfStar(*star, *assets) : AIPlayPopupData();
    };

    // The main opponent comes first, then the teammates in the level's order.
    std::vector rows{rowOf(level.mainAI)};
    for (const AI_Player& teammate : level.aiTeamData) rows.push_back(rowOf(teammate));
    // Cuts or pads with empty rows to the allies plus one: 2 allies make 3 rows, and a negative
    // setting still leaves 1.
    rows.resize(std::max(0, provider->getGameData()->maxPlayerAllies) + 1);
    return rows;
}

}  // namespace strivix
