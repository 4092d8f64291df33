#include "pvp/menu/pvp_rank_item.h"

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/teams/pvp_team_list_ico.h"
#include "pvp/pvp_backend.h"

namespace strivix {

ENGINE_COMPONENT(PVPPlayerStatsItem);
ENGINE_COMPONENT(PVPRankItem);

void PVPPlayerStatsItem::Describe(Description& description) {
    ENGINE_FIELDS(description, txtRank, txtName, txtScore, teamIcon);
}

void PVPPlayerStatsItem::SetData(int playerPosition, const std::string& playerDisplayName, int playerStatValue,
                                 const Picture& teamSprite) {
    txtRank->SetText(ToText(playerPosition));
    txtName->SetPlainText(playerDisplayName);
    txtScore->SetText(ToText(playerStatValue));
    if (teamSprite) teamIcon->SetPicture(teamSprite);
}

void PVPRankItem::Describe(Description& description) {
    PVPPlayerStatsItem::Describe(description);
    ENGINE_FIELDS(description, mePanel, meRankColor, meScoreColor, meNameColor, otherRankColor, otherScoreColor,
                  otherNameColor);
}

void PVPRankItem::SetData(const std::string& playerId, int playerPosition, const std::string& displayInfo,
                          int playerStatValue, const PvPTeamListIco& teamListIco) {
    isMe = PVPBackend::IsMe(playerId);
    const std::vector<std::string> fields = Split(displayInfo, '&');
    if (fields.size() > 1) teamListIco.GetTeam(fields[1], teamIcon);
    mePanel->SetActive(isMe);
    PVPPlayerStatsItem::SetData(playerPosition, fields[0], playerStatValue);
    // Each label takes its row's colour as a whole rather than through markup wrapped round the text: a name is the
    // player's own, and read as markup it could close the colour and restyle the row.
    txtRank->SetColor(isMe ? meRankColor : otherRankColor);
    txtName->SetColor(isMe ? meNameColor : otherNameColor);
    txtScore->SetColor(isMe ? meScoreColor : otherScoreColor);
}

}  // namespace strivix
