#pragma once

#include "app/common.h"
#include "engine/tween/tween.h"
#include "match_ui/pre_match/ai_play_popup_data.h"

namespace strivix {

class ButtonPointer;
class GamemodeView;
class IDashboardController;
class LevelPopupProgressBar;
class LineUpCard;
struct Level;
struct SpecialEvents;
struct Stars;

/// The popup between choosing a level and playing it. Its texts come translated. Unless `isPlayButtonActive`, play
/// leads to the locker room.
class Playpopup final : public Component {
public:
    /// For a career level. The callbacks close the popup where they need to.
    void Show(Ref<GamemodeView> gamemodeView, Shared<Level> level, std::vector<AIPlayPopupData> AIs,
              const Picture& backgroundSprite, const Picture& chestSprite, std::vector<std::string> levelDetails,
              const std::string& levelString, Action playCallback, Action lockerCallback, Action backCallback,
              bool isPlayButtonActive);
    /// For an event's stage. It closes before each callback, except before `okButton` in an event of two clubs.
    void Show(Ref<IDashboardController> dashboardController, std::vector<AIPlayPopupData> AIs, Shared<Level> level,
              const std::string& levelno, const Picture& chestSprite, const Picture& backgroundSprite,
              std::vector<std::string> levelDetails, Action okButton, Action cancelButton, Action lockerRoom,
              bool isPlayButtonActive, Shared<SpecialEvents> eventData);
    void closePopup(Action closingCallback = {});

    void ActivatePlayerDetailsContainer();
    void ActivateLevelDetailsContainer();

    void Describe(Description& description) override;

private:
    /// What the two forms hand to one opening. The actions run as they are.
    struct Opening {
        Shared<Level> level;
        std::string caption;
        Picture background;
        Picture chestSprite;
        std::vector<AIPlayPopupData> AIs;
        std::vector<std::string> levelDetails;
        bool isPlayButtonActive = false;
        bool isEvent = false;
        Action play;
        Action lockerRoom;
        Action back;  ///< Empty: there is no way back.
        Callback<int> openLevel;
    };

    void Open(Opening next);
    void WireButtons();
    void Wire(Ref<Button> button, Action action);
    Action AfterClosing(Action action);
    Action LockingPlay(Action action);
    void ShowArrows(int currentLevel);
    void ManageBackground(const Picture& backgroundSprite);
    void OnScreenScaled();

    void SelectTab(bool isPlayerTab);
    void ShowOwnSide();
    void CheckIfThereAreRemovedPlayers(const Stars& stars);
    void LevelDetailsRemoved();

    Ref<CanvasGroup> _parentContainer;
    Ref<CanvasGroup> _container;
    Ref<Image> _background;
    Picture _defaultBackgroundSprite;
    Ref<Label> levelNumber;
    Ref<LevelPopupProgressBar> _progressBar;
    Ref<Button> playButton;
    Ref<ButtonPointer> _buttonPointer;  ///< Beside the play button: below it, it would take its listeners.
    std::vector<Ref<Button>> cancelButtons;
    Ref<Button> _arrowLeftBt, _arrowRightBt;

    Ref<Button> playerDetailsButton, levelDetailsButton;
    Ref<Image> playerDetailsImage, levelDetailsImage;  ///< The tabs' icons, tinted by the next two.
    Color selectedColor, unselcetdColor;
    Color activeBtnColor, disabledBtnColor;

    Ref<Object> levelDetailsContainer;
    Ref<Image> _chest;
    Template specialLevel;  ///< One line of facts.
    Ref<Object> specialLevelHolder;

    Ref<Object> playerDetailsContainer;
    Ref<Image> _playerIcon;
    Ref<Label> _playerName;
    std::vector<Ref<LineUpCard>> teamStars;
    std::vector<Ref<Button>> _lockersBts;
    std::vector<Ref<LineUpCard>> AIData;

    Opening opening;
    Action _lockerRoomAction;  ///< As the opener gave it.
    Tween closing;
};

}  // namespace strivix
