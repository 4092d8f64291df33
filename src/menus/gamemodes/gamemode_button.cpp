/*
 * Switches a game mode's card between open and locked. EnableButton and DisableButton both go
 * through SetOpen, which keeps the lock image and the button's touch state opposite to each other.
 */
#include "menus/gamemodes/gamemode_button.h"

#include "app/ui/ui_helper.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"

namespace strivix {

ENGINE_COMPONENT(GamemodeButton);

void GamemodeButton::Describe(Description& description) {
    ENGINE_FIELDS(description, _button, _particleSystem, _buttonPointer, _lockImage);
}

void GamemodeButton::SetCallback(Action action) {
    UIHelper::SetupButton(_button, std::move(action));
}

void GamemodeButton::EnableButton(bool highlight) {
    XDebug::Log("EnableButton: " + Self()->Name(), Mask::UI);
    SetOpen(true);
    // A false highlight does not remove an earlier one.
    if (highlight) HighlightButton();
}

void GamemodeButton::DisableButton() {
    XDebug::Log("DisableButton: " + Self()->Name(), Mask::UI);
    // Leaves the particles and pointer as they are, so a highlighted card stays highlighted when
    // locked.
    SetOpen(false);
}

void GamemodeButton::HighlightButton() {
    if (_particleSystem) _particleSystem->SetActive(true);
    if (_buttonPointer) _buttonPointer->SetActive(true);
}

void GamemodeButton::SetOpen(bool open) {
    // Each part is tested on its own, so a card without a lock image still has its button
    // switched.
    if (_lockImage) _lockImage->SetActive(!open);
    if (_button) _button->SetInteractable(open);
}

}  // namespace strivix
