#include "avatar/screen/performance_impact_ui.h"

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "avatar/configure_character.h"
#include "avatar/screen/avatar_inventory_view.h"
#include "avatar/screen/avatar_option_button.h"
#include "avatar/screen/avatar_part_info.h"
#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr std::array kStats{Perfromance::Speed, Perfromance::Dash, Perfromance::Shoot};

/// A gauge is an image that fills its row's track from the left, so the share of the track is what shows: a width of
/// amount / 100 times a hundredth of the track's width is the same length, and it stays right when the track's
/// width changes with the screen's shape, where a width taken once at start-up would not.
float ShareOfGauge(int amount) {
    return static_cast<float>(amount) / kMaxStat;
}

/// In the palette's green and red. The named "green" is a dark 008000 that cannot be read on the panel's dark blue
/// at arm's length; these are the palette's "go" and "alert".
std::string ChangeText(int change) {
    if (change > 0) return fmt::format("<color=#A8E92F>+{}", change);
    return change < 0 ? fmt::format("<color=#FF5A5F>-{}", -change) : "";
}

}  // namespace

ENGINE_COMPONENT(PowerStatusInfo);
ENGINE_COMPONENT(PerformanceUI);
ENGINE_COMPONENT(PerformanceImpactUI);

void PowerStatusInfo::Describe(Description& description) {
    ENGINE_FIELDS(description, icon, title, desc);
}

void PowerStatusInfo::Init(const Picture& sprite, const std::string& titleText, const std::string& description) {
    icon->SetPicture(sprite);
    title->SetText(titleText);
    desc->SetText(description);
}

void PerformanceUI::Describe(Description& description) {
    ENGINE_FIELDS(description, currentText, nextText, currentSlider, nextSlider, infoParent, button, icon, explanation);
}

void PerformanceUI::Show(int current, int next) {
    currentText->SetText(std::to_string(current));
    currentSlider->SetFillAmount(ShareOfGauge(current));
    nextText->SetText(ChangeText(next - current));
    nextSlider->SetFillAmount(next > current ? ShareOfGauge(next) : 0);  // Empty is hidden.
}

void PerformanceImpactUI::Describe(Description& description) {
    ENGINE_FIELDS(description, run, dash, shoot, powerInfoPrefab);
}

void PerformanceImpactUI::Init(IControllerManager* hub) {
    controllerManager = hub;
    if (IsLive()) SetStatus();
}

void PerformanceImpactUI::OnEnable() {
    AvatarOptionButton::OnItemSelected.Add(this, &PerformanceImpactUI::SetNextStatus);
    AvatarOptionButton::OnItemUpgrade.Add(this, &PerformanceImpactUI::SetStatus);
    ConfigureCharacter::OnItemEquip.Add(this, &PerformanceImpactUI::SetStatus);
    AvatarInventoryView::OnTabChanged.Add(this, &PerformanceImpactUI::SetStatus);
    AvatarPartInfo::OnClose.Add(this, &PerformanceImpactUI::SetStatus);
    for (const Perfromance stat : kStats) Row(stat)->button->SetOnClick({this, [this, stat] { OnClick(stat); }});
    SetStatus();
}

void PerformanceImpactUI::OnDisable() {
    AvatarOptionButton::OnItemSelected.RemoveAll(this);
    AvatarOptionButton::OnItemUpgrade.RemoveAll(this);
    ConfigureCharacter::OnItemEquip.RemoveAll(this);
    AvatarInventoryView::OnTabChanged.RemoveAll(this);
    AvatarPartInfo::OnClose.RemoveAll(this);
    DestroyAll();
}

Ref<PerformanceUI> PerformanceImpactUI::Row(Perfromance stat) const {
    return std::array{run, dash, shoot}[static_cast<size_t>(stat)];
}

int PerformanceImpactUI::GetNextImpact(Perfromance stat, int itemId) const {
    const IPlayfabDataProvider& provider = *controllerManager->getPlayfabDataProvider();
    PlayerAvatarData outfit = *provider.GetPlayerAvatarData();
    if (const auto item = provider.GetAvatarInventoryData(itemId)) ItemIn(outfit, item->ItemCategory) = itemId;
    return StatOfOutfit(provider, outfit, stat);
}

void PerformanceImpactUI::SetNextStatus(int itemId) {
    if (!controllerManager) return;
    for (const Perfromance stat : kStats) Row(stat)->Show(GetCurrentImpact(stat), GetNextImpact(stat, itemId));
}

// ---- The bubble

void PerformanceImpactUI::OnClick(Perfromance stat) {
    DestroyAll();
    const PerformanceUI& row = *Row(stat);
    powerInfoGO = Instantiate(powerInfoPrefab, row.infoParent);
    powerInfoGO->Get<PowerStatusInfo>()->Init(row.icon->GetPicture(), "", Translate(row.explanation.key));
    controllerManager->getAnalyticsDataController()->LogInfoMenuTap("AvatrCustomization", Format("{0}_info", stat));
}

void PerformanceImpactUI::OnUpdate() {
    if (Input::Get().PointerWentDown()) DestroyAll();
}

void PerformanceImpactUI::DestroyAll() {
    if (powerInfoGO) powerInfoGO->Destroy();
}

}  // namespace strivix
