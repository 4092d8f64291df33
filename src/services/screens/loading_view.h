#pragma once

#include "app/ui/ui_base_panel.h"

namespace strivix {

/// The gauge of the loading chain. It closes when the chain ends, and after a failure offers to start over.
class LoadingView final : public UIBasePanel {
public:
    void InitializeView(Ref<CanvasGroup> panel, IControllerManager* controllerManager);
    void ActivateView() override;

    /// Moves the gauge on, as far as 1. `callback` runs only at the end of a tween that no later update has replaced.
    void UpdateLoading(float increment, Action callback, bool requireTween);
    /// `progress` is 0..1.
    void UpdateLabelForDownloading(float progress);
    float GetOverallLoadingProgress() const;
    void DeactivateListeners();

    void Describe(Description& description) override;

private:
    void OnLoadingSuccess();
    void OnLoadingFail(const std::string& message);

    Ref<Image> LoadingFill;
    Ref<Label> text;
};

}  // namespace strivix
