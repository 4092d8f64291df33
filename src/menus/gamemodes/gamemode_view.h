#pragma once

#include "app/ui/ui_base_panel.h"

namespace strivix {

class GamemodeButton;
class Playpopup;
struct Level;

/// The choice between the career, online matches and events, which a new player unlocks in turn.
class GamemodeView final : public UIBasePanel {
public:
    /// `openLastLevel` also opens the pre-match popup: of the level shown last, or else of the player's own.
    void InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager, bool openLastLevel);

    /// Opens the pre-match popup of a career level. An unknown level opens nothing.
    void OnClickCarrerMode(int levelNo);
    void OnClickOnlineMode();
    void OnClickEventMode();
    void OnClickBackButton();

    void Describe(Description& description) override;

private:
    void ButtonsCheck();
    /// Logs the press, with the level that a career press opens; false, and silent, once the screen has begun to
    /// close.
    bool AcceptPress(const Component& button, std::optional<int> levelNo = std::nullopt) const;

    void ShowPlaypopup(Shared<Level> level);
    std::vector<std::string> DetailsOf(int levelNo) const;
    bool CanPlay(const Level& level) const;
    void Play(int levelNo);
    void OpenLockerRoom();

    Ref<GamemodeButton> _careerModeButton;
    Ref<GamemodeButton> _onlineModeButton;
    Ref<GamemodeButton> _eventModeButton;
    Ref<Button> _backButton;
    Ref<Playpopup> _playpopupUI;

    int _careerModeUnlockedLevel = 0;                ///< The level that the career button opens.
    std::optional<int> _currentGamemodeCareerLevel;  ///< The level shown last.
};

}  // namespace strivix
