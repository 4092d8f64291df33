/*
 * Declares a plain statistics row and a leaderboard row built on it, which works out from the
 * player ID whether the row is the player's own and colours it accordingly.
 */
#pragma once

#include "app/common.h"

namespace strivix {

class PvPTeamListIco;

/// A row of position, crest, name and rating.
class PVPPlayerStatsItem : public Component {
public:
    // An empty picture leaves the icon untouched, which keeps the crest that PVPRankItem has set
    // beforehand.
    void SetData(int playerPosition, const std::string& playerDisplayName, int playerStatValue,
                 const Picture& teamSprite = {});
    Ref<Image> TeamIcon() const { return teamIcon; }

    void Describe(Description& description) override;

protected:
    Ref<Label> txtRank, txtName, txtScore;
    Ref<Image> teamIcon;
};

/// A row of the leaderboard.
class PVPRankItem final : public PVPPlayerStatsItem {
public:
    void SetData(const std::string& playerId, int playerPosition, const std::string& displayInfo, int playerStatValue,
                 const PvPTeamListIco& teamListIco);
    bool IsMe() const { return isMe; }

    void Describe(Description& description) override;

private:
    static constexpr Color kMeColor{1, 235 / 255.0f, 4 / 255.0f, 1};

    // Holds its real value only after SetData.
    bool isMe = false;
    Ref<Object> mePanel;
    Color meRankColor = kMeColor;
    Color meScoreColor = kMeColor;
    Color meNameColor = kMeColor;
    Color otherRankColor;
    Color otherScoreColor;
    Color otherNameColor;
};

}  // namespace strivix
