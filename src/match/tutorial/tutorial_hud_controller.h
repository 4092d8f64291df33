#pragma once

#include "app/common.h"

namespace strivix {

class TutorialController;

/// The drill's title, and a gauge for each of its steps.
class TutorialHUDController final : public Component {
public:
    /// Empties the gauges, and shows as many as the drill has.
    void InitializeProgressBars();
    void SetTutorialTitle(const std::string& title);

    void Describe(Description& description) override;

private:
    void OnStart() override;
    void OnDisable() override;

    void OnTutorialStepCompleted(int tutorialStepsCompleted);

    Ref<Label> tutorialTitle;
    std::vector<Ref<Image>> progressBars;
    Ref<Object> extraProgressBarContainer;  ///< Holds the fourth gauge.
    Ref<Widget> progressBarContainerBgRT;
    Ref<TutorialController> tutorialController;
};

}  // namespace strivix
