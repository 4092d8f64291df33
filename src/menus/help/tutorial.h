#pragma once

#include "app/common.h"

namespace strivix {

class IControllerManager;
struct TutorialData;

/// The slides, in the overlay, that explain the controls. They work while the game is paused.
class Tutorial final : public Component {
public:
    /// `mandatory` slides have no way back: after the last one the first match starts.
    void Display(IControllerManager* controllerManager, Action aCallBack, bool mandatory);
    /// Closes them as the way back does, if they are open.
    void Dismiss();

    void Describe(Description& description) override;

private:
    void AssginValuesToButton();
    void ShowSlide(int index);
    bool IsOnLastSlide() const;
    void OnNextPressed();
    void OnPrevPressed();
    void OnClickBack();
    void StartFirstLevel();
    void Close(Action then);

    Ref<CanvasGroup> canvasGroup;
    Ref<Label> tutorialText;
    Ref<Label> pageText;
    Ref<Image> gameplayImage;
    Ref<Button> backButton, nextButton, prevButton;
    Ref<Object> leftTextBox, rightTextBox;
    Ref<Label> leftHeading, leftDescription, rightHeading, rightDescription;

    IControllerManager* controllerManager = nullptr;
    Shared<TutorialData> tutorialDataSO;
    Action aCallBack;
    bool ismandatory = false;
    bool isOpen = false;
    int _tutorialIndex = 0;
};

}  // namespace strivix
