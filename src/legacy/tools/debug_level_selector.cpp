/*
 * Lets a developer open a career level by number and switch whether matches count contracts. Typed
 * text updates selectedLevel as it changes, and the button hands that number to the dashboard and
 * the game-mode screen, whichever of them are present. The toggle's state lives in Preferences, so
 * a new selector starts from the stored value. Selectors arrive through a handler on scene
 * loading, which puts one under each game-mode screen that has none.
 */
#include "legacy/tools/debug_level_selector.h"

#include "app/constants.h"
#include "engine/core/format.h"
#include "engine/core/preferences.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "menus/dashboard/dashboard_view.h"
#include "menus/gamemodes/gamemode_view.h"

namespace strivix {
namespace {

constexpr char kTemplate[] = "developer/level_selector";

// With nothing stored the default 1 applies, so contracts count until the toggle is switched off.
bool ContractsCounted() {
    return Preferences::GetInt(Constants::TOOL_CONTRACT_CONSUMPTION, 1) == 1;
}

}  // namespace

ENGINE_COMPONENT(DebugLevelSelector);

void DebugLevelSelector::Describe(Description& description) {
    ENGINE_FIELDS(description, playButton, levelInputField, dashboard, toggle);
    ENGINE_METHOD(description, PlayeLevel);
}

void DebugLevelSelector::OnCreate() {
    gamemodeView = Self()->GetInParent<GamemodeView>();
    if (playButton) playButton->onClick.Add(this, &DebugLevelSelector::PlayeLevel);
    if (levelInputField) levelInputField->onValueChanged.Add(this, &DebugLevelSelector::OnLevelTyped);
    if (toggle) {
        toggle->onValueChanged.Add(this, &DebugLevelSelector::OnContractsSwitched);
        toggle->SetOn(ContractsCounted());
    }
}

void DebugLevelSelector::OnEnable() {
    if (levelInputField) levelInputField->SetText("");
}

void DebugLevelSelector::OnLevelTyped(const std::string& text) {
    if (text.empty()) return;
    // Text that is not a number keeps the last level: after "12", typing "x" still opens 12.
    if (const std::optional<int> level = ParseInt(text)) selectedLevel = *level;
}

void DebugLevelSelector::OnContractsSwitched(bool on) {
    Preferences::SetInt(Constants::TOOL_CONTRACT_CONSUMPTION, on ? 1 : 0);
}

void DebugLevelSelector::PlayeLevel() {
    if (dashboard) dashboard->OnPlayPressed(selectedLevel);
    if (gamemodeView) gamemodeView->OnClickCarrerMode(selectedLevel);
}

void DebugLevelSelector::AttachToGameModeScreens() {
    Scenes::OnLoaded().Add(kNoOwner, [](const std::string&, LoadMode) {
        for (const Ref<GamemodeView>& screen : Scenes::FindAll<GamemodeView>(Search::All)) {
            // The search keeps a screen that outlives a scene load from getting a second selector.
            if (!screen->Self()->GetInChildren<DebugLevelSelector>(Search::All)) {
                Instantiate(Template(kTemplate), screen->Self());
            }
        }
    });
}

}  // namespace strivix
