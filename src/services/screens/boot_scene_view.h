#pragma once

#include "app/ui/ui_base_panel.h"

namespace strivix {

/// The splash. It reports itself closed as soon as it has faded in, and stays drawn until the scene changes.
class BootSceneView final : public UIBasePanel {
public:
    void InitializeView(Ref<CanvasGroup> panel, IControllerManager* controllerManager);
    void OnActivated() override;
};

}  // namespace strivix
