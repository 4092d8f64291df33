/*
 * Describes the fields of two ranking row components to the engine. It holds no logic, so whoever
 * uses a row sets its public fields directly.
 */
#include "menus/teams/ranking_rows.h"

#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace strivix {

ENGINE_COMPONENT(ChampionItem);
ENGINE_COMPONENT(playerDetails);

void ChampionItem::Describe(Description& description) {
    ENGINE_FIELDS(description, championText, posText, count, objRewards, trophy);
}

void playerDetails::Describe(Description& description) {
    ENGINE_FIELDS(description, teamImage, playername, playerPoints, playerRank, playerRankBg);
}

}  // namespace strivix
