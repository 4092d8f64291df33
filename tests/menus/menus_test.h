#pragma once

#include "app/records/strivix_player.h"
#include "engine/core/preferences.h"
#include "engine/scene/scenes.h"
#include "match/tutorial/tutorial_manager.h"
#include "menus/common/navigation.h"
#include "menus/i_dashboard_controller.h"
#include "services/services_test.h"

namespace strivix {

class MenusTest : public ServicesTest {
protected:
    using enum TutorialManager::TutorialIds;

    static bool IsShown(std::string_view path) { return bool(Scenes::FindObject(path)); }
    static IDashboardController& Dashboard() { return *Hub().getDashboardController(); }
    /// As if that first-time step were still to come.
    static void Forget(TutorialManager::TutorialIds step) { Preferences::SetInt(EnumName(step), 0); }

    void Reopen() {
        ReturnToDashboard(&Hub());
        Drive("wait 1");
    }

    /// Taps through whatever the coach says first.
    void ListenUntil(const std::string& path) { Drive("tap-until NextLine " + path + "\nwait 1"); }
};

}  // namespace strivix
