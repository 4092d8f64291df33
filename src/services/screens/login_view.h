#pragma once

#include "app/ui/ui_base_panel.h"

namespace strivix {

class INativeLoginController;

class ILoginView {
public:
    virtual ~ILoginView() = default;

    /// Binds the buttons and opens the screen.
    virtual void UpdateReferences() = 0;
};

/// Offers the ways to sign in, and closes once one has succeeded.
class LoginView final : public UIBasePanel, public ILoginView {
public:
    void InitializeView(Ref<CanvasGroup> panel, IControllerManager* controllerManager,
                        Ref<INativeLoginController> nativeLoginController);
    void UpdateReferences() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void Describe(Description& description) override;

private:
    void onLoginWithGooglePressed();
    void onLoginWithApplePressed();
    void onLoginWithEditorPressed();
    void NativeLoginController_OnSuccessfulLogin();

    Ref<INativeLoginController> nativeLoginController;
    Ref<Button> googleButton;
    Ref<Button> appleButton;
    Ref<Button> editorButton;  ///< Signs in with the device.
    Ref<Object> loginPanel;    ///< Optional: the card that holds the buttons.
    Ref<Image> bgImage;
};

}  // namespace strivix
