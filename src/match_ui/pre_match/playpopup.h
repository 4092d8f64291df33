#pragma once

#include "app/common.h"
#include "match_ui/pre_match/ai_play_popup_data.h"

namespace strivix {

class GamemodeView;
struct Level;

/// The popup between choosing a level and playing it.
class Playpopup : public Component {
public:
    // PENDING
    /// For a career level. The texts come translated.
    void Show(Ref<GamemodeView> gamemodeView, Shared<Level> level, std::vector<AIPlayPopupData> AIs,
              const Picture& backgroundSprite, const Picture& chestSprite, std::vector<std::string> levelDetails,
              const std::string& levelString, Action playCallback, Action lockerCallback, Action backCallback,
              bool isPlayButtonActive) {
        playCallback();
    }
    void closePopup(Action closingCallback = {}) { closingCallback(); }
};

}  // namespace strivix
