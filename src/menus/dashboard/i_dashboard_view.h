#pragma once

#include "app/common.h"

namespace strivix {

class IControllerManager;
class IDashboardController;
struct GamePlayNarative;

class IDashboardView {
public:
    virtual ~IDashboardView() = default;

    /// Without `initView` the menu is set up but stays hidden. `showLevelDetail` presses play at once.
    virtual void InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager,
                                Ref<IDashboardController> dashboardController,
                                Shared<GamePlayNarative> gamePlayNarative, bool newLevelUnlocked, bool initView,
                                bool showLevelDetail) = 0;
    /// Opens the game modes, whatever the level.
    virtual void OnPlayPressed(int levelNo) = 0;
    virtual void OnLogoutPressed() = 0;
    /// Shows the menu, and refreshes it a frame later.
    virtual void UpdateReferences() = 0;
};

}  // namespace strivix
