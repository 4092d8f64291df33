/*
 * Shows a panel and binds its two buttons at each Initialize. Cancelling runs the stored callback,
 * unbinds both buttons and hides the panel, so Initialize has to be called again before the next
 * use.
 */
#include "app/ui/widgets/delete_data.h"

#include "engine/scene/description.h"
#include "engine/ui/button.h"

namespace strivix {

ENGINE_COMPONENT(DeleteData);

void DeleteData::Describe(Description& description) {
    ENGINE_FIELDS(description, delete_, cancel);
}

void DeleteData::Initialize(Action showSettingPanel) {
    ShowSettingPanel = std::move(showSettingPanel);
    UpdateRefernces();
    Self()->SetActive(true);
}

void DeleteData::UpdateRefernces() {
    // Cleared first, so that a second Initialize does not leave a handler bound twice and run
    // twice for one click.
    RemoveListners();
    AddListners();
}

void DeleteData::AddListners() {
    delete_->onClick.Add(this, &DeleteData::OnDeleteDataClick);
    cancel->onClick.Add(this, &DeleteData::OnCancelClick);
}

void DeleteData::OnCancelClick() {
    ShowSettingPanel();
    RemoveListners();
    DisableGO();
}

void DeleteData::RemoveListners() {
    delete_->onClick.Clear();
    cancel->onClick.Clear();
}

}  // namespace strivix
