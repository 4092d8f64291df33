#pragma once

#include "app/common.h"

namespace strivix {

// These two only name the parts of a ranking's row.

class ChampionItem : public Component {
public:
    void Describe(Description& description) override;

    Ref<Label> championText;
    Ref<Label> posText;
    Ref<Label> count;
    Ref<Object> objRewards;
    Ref<Object> trophy;
};

class playerDetails : public Component {
public:
    void Describe(Description& description) override;

    Ref<Image> teamImage;
    Ref<Label> playername;
    Ref<Label> playerPoints;
    Ref<Label> playerRank;
    Ref<Image> playerRankBg;
};

}  // namespace strivix
