#pragma once

#include "app/common.h"

namespace strivix {

/// The panel in the settings that asks before data is deleted. It deletes nothing itself.
class DeleteData : public Component {
public:
    /// Shows the panel. `showSettingPanel` opens the settings again after a cancel.
    void Initialize(Action showSettingPanel);
    /// Binds the two buttons afresh.
    void UpdateRefernces();
    /// Deletes nothing: the settings' own confirmation does that.
    void OnDeleteDataClick() {}
    void OnCancelClick();
    void DisableGO() { Self()->SetActive(false); }

    void Describe(Description& description) override;

private:
    void AddListners();
    void RemoveListners();

    Ref<Button> delete_;
    Ref<Button> cancel;
    Action ShowSettingPanel;
};

}  // namespace strivix
