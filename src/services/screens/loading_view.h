#pragma once

#include "app/ui/ui_base_panel.h"

namespace strivix {

/// The gauge of the loading chain. It closes when the chain ends, and after a failure offers to start over.
class LoadingView final : public UIBasePanel {
public:
    void InitializeView(Ref<CanvasGroup> panel, IControllerManager* controllerManager);
    void ActivateView() override;

    /// Moves the gauge on, as far as 1. An update adds to where the gauge is heading, so that one which overtakes a
    /// running tween loses none of it. `callback` runs only at the end of a tween that no later update has replaced.
    void UpdateLoading(float increment, Action callback, bool requireTween);
    /// `progress` is 0..1.
    void UpdateLabelForDownloading(float progress);
    /// The fill shown now.
    float GetOverallLoadingProgress() const;
    void DeactivateListeners();

    void Describe(Description& description) override;

private:
    void OnLoadingSuccess();
    void OnLoadingFail(const std::string& message);

    Ref<Image> LoadingFill;
    Ref<Label> text;
    /// Where the gauge is heading: the sum of the updates so far.
    float heading = 0;
};

}  // namespace strivix
