#pragma once

#include "app/common.h"

namespace strivix {

class IControllerManager;
class UIBasePanel;

/// Chooses the music outside matches, by the scene that has loaded and the screen that is shown.
class StrivixAudioMediaPlayer final : public Tracked {
public:
    explicit StrivixAudioMediaPlayer(IControllerManager* hub);

private:
    void ActivateEvents();
    void ListenTo(Ref<CanvasGroup> panel, Action onShown);
    void BootViewAudio();
    void DashView_onPanelActivated();
    void GameView_onPanelActivated();

    IControllerManager* controllerManager;
    Ref<UIBasePanel> view;  ///< The scene's one screen that it listens to.
};

}  // namespace strivix
