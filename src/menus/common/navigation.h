#pragma once

#include "app/common.h"
#include "engine/ui/canvas_group.h"

namespace strivix {

class IControllerManager;

/// Opens the screen that a group of the ViewResource carries:
///
///     OpenScreen<TeamsView>(screens->TEAMS_UI_PANEL, hub, /*shouldShowProfile=*/false);
template <class View, class... Arguments>
void OpenScreen(Ref<CanvasGroup> group, IControllerManager* hub, Arguments&&... arguments) {
    group->Self()->Get<View>()->InitializeView(group, hub, std::forward<Arguments>(arguments)...);
}

/// The usual way back from a screen that took the main menu's place.
void ReturnToDashboard(IControllerManager* hub);
/// The same, with the profile panel open over it.
void ReturnToProfile(IControllerManager* hub);

}  // namespace strivix
