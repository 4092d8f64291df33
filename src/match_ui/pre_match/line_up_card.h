#pragma once

#include "match_ui/pre_match/ai_play_popup_data.h"

namespace strivix {

/// One footballer of either side in the pre-match popup.
class LineUpCard final : public Component {
public:
    void Show(const AIPlayPopupData& footballer);
    /// Invites the player to add a star.
    void ShowVacant();

    void Describe(Description& description) override;

private:
    Ref<Image> background;
    Ref<Image> photo;
    Ref<Label> playerName;
    Ref<Object> addStar;
};

}  // namespace strivix
