/*
 * Decides what opens once a scene has loaded. The scene's name picks the route first, then the
 * load's argument string: boot starts the boot screen, or the whole hub after a logout, and the
 * menu leads either straight to the dashboard or to the login. What the earlier scene handed over
 * is read by position and type, with defaults for whatever is absent. The routes to the dashboard
 * do not touch the login controller.
 */
#include "app/constants.h"
#include "app/controller_manager.h"
#include "app/records/narrative.h"
#include "app/ui/alert_view.h"
#include "app/ui/view_resource.h"
#include "app/utilities/x_debug.h"
#include "avatar/i_avatar_customization_controller.h"
#include "engine/ui/canvas_group.h"
#include "match/tutorial/tutorial_manager.h"
#include "menus/i_dashboard_controller.h"
#include "services/data/i_playfab_data_provider.h"
#include "services/login/i_login_controller.h"
#include "services/login/i_playfab_login_controller.h"

namespace strivix {
namespace {

constexpr float kOnlineMenuCoverSeconds = 0.25f;

/// What a match hands to the main menu.
struct MatchHandOver {
    // Null when the load brought no narrative, or when either handed-over object had the wrong
    // type.
    Shared<GamePlayNarative> narrative;
    bool newLevelUnlocked = false;
};

/// The default for an object that is missing or empty, and nothing for one of another type.
template <class T>
std::optional<T> ObjectAt(const SceneObjects& objects, size_t index) {
    // Absent still counts as an answer: the optional holds false, 0, an empty string or a null
    // pointer. A caller's fallback therefore applies only to an object of the wrong type.
    if (index >= objects.size() || std::holds_alternative<std::monostate>(objects[index])) return T{};
    // The type must match exactly, with no conversion: an int where a bool is expected gives
    // nothing.
    const T* object = std::get_if<T>(&objects[index]);
    return object ? std::optional(*object) : std::nullopt;
}

MatchHandOver ReadHandOver(const SceneObjects& objects) {
    const auto narrative = ObjectAt<Shared<GamePlayNarative>>(objects, 0);
    const auto newLevelUnlocked = ObjectAt<bool>(objects, 1);
    // Both or neither: {narrative} alone gives the narrative and false, but {narrative, 5} drops
    // the narrative too, because 5 is not a bool.
    return narrative && newLevelUnlocked ? MatchHandOver{*narrative, *newLevelUnlocked} : MatchHandOver{};
}

/// A text or a number, as text.
std::string TextAt(const SceneObjects& objects, size_t index) {
    // A missing object ends here as an empty string. Only an object of another type reaches the
    // next line, where the int 3 becomes "3" and a bool becomes "0".
    if (const auto text = ObjectAt<std::string>(objects, index)) return *text;
    return ToText(ObjectAt<int>(objects, index).value_or(0));
}

}  // namespace

void ControllerManager::SceneController_OnSceneLoaded(const std::string& sceneLoadArguments, const SceneObjects& args) {
    // Without the scene's view resource nothing is routed.
    if (!FindViewResource()) return;
    const std::string scene = sceneController->GetCurrentSceneName();
    XDebug::Log(" ← OnSceneLoaded SceneController Event SCENE: <color=white>" + scene + "</color> ARGS: <color=white>" +
                    sceneLoadArguments + "</color>",
                Mask::Game);
    if (scene == Constants::SCENE_BOOT) {
        RouteBoot(sceneLoadArguments);
    } else if (scene == Constants::SCENE_MENU) {
        RouteMenu(sceneLoadArguments, args);
    } else if (scene == Constants::SCENE_PVP_MENU && sceneLoadArguments == Constants::RELOAD_PVPMENU_FROM_GAME_SCENE) {
        XDebug::Log("Loaded PVPMenu scene after a match", Mask::Game);
        // This scene needs no controller started from here, only the cover of the scene change
        // lifted.
        AlertView::ShowFadeOut(kOnlineMenuCoverSeconds);
    }
}

void ControllerManager::RouteBoot(const std::string& sceneLoadArguments) {
    AlertView::ShowFadeOut(0);
    // After a logout the hub has to build its missing controllers again, and Initialize starts the
    // boot screen as well. Otherwise the boot screen is all that is needed.
    if (!isLoggedOut) return StartBootScreen(sceneLoadArguments);
    Initialize(this, sceneLoadArguments);
    isLoggedOut = false;
}

void ControllerManager::RouteMenu(const std::string& sceneLoadArguments, const SceneObjects& args) {
    if (sceneLoadArguments == Constants::LOAD_MENU_FROM_TUTORIAL_MATCH) {
        // Both outcomes open the dashboard with the same hand-over. They differ in whether it also
        // shows the customization tutorial, which comes up only while this step is incomplete.
        const bool hasNameAndTeam = tutorialManager->IsTutorialCompleted(TutorialManager::TutorialIds::NAME_AND_TEAM);
        return hasNameAndTeam ? LoadMenuScene(args) : ShowNameAndTeamTutorial(args);
    }
    if (sceneLoadArguments == Constants::RELOAD_MENU_FROM_GAME_SCENE) return LoadMenuScene(args);
    if (sceneLoadArguments == Constants::RELOAD_MENU_FROM_GAME_SCENE_FROM_EVENT) return OpenMenuAfterEvent(args);

    // Any argument not matched above, an empty one included, ends at the login controller. Only a
    // load from boot also turns on the loading panel.
    if (sceneLoadArguments == Constants::LOAD_MENU_FROM_BOOT) {
        XDebug::Log("  Menu Load from Boot. Activate ViewResource Panel", Mask::Game);
        // Switched on before the cover is lifted below, so that the panel is already there when
        // the scene becomes visible.
        if (viewResource && viewResource->LOADING_UI_PANEL) viewResource->LOADING_UI_PANEL->Self()->SetActive(true);
    } else {
        XDebug::Log("Loading login controller with Args:" + sceneLoadArguments, Mask::Game);
    }
    AlertView::ShowFadeOut(0);
    ActivateLoginController(sceneLoadArguments);
}

void ControllerManager::LoadMenuScene(const SceneObjects& args) {
    XDebug::Log("Loaded menu scene, loading dashboard view directly", Mask::Game);
    OpenMenuAfterMatch(args, /*showCustomizationTutorial=*/false);
}

void ControllerManager::ShowNameAndTeamTutorial(const SceneObjects& args) {
    AlertView::ShowFadeOut(0);
    OpenMenuAfterMatch(args, /*showCustomizationTutorial=*/true);
}

void ControllerManager::OpenMenuAfterMatch(const SceneObjects& args, bool showCustomizationTutorial) {
    const auto [narrative, newLevelUnlocked] = ReadHandOver(args);
    dashboardController->Initialize(this, narrative, newLevelUnlocked, /*initView=*/true, showCustomizationTutorial,
                                    /*showLevelDetail=*/false);
    avatarCustomizationController->Initialize(this);
}

void ControllerManager::OpenMenuAfterEvent(const SceneObjects& args) {
    AlertView::ShowFadeOut(0);
    // Initialised without its own first view, because the event panel is what opens. This has to
    // come before OpenEventPanel, which works on the same controller.
    dashboardController->Initialize(this, nullptr, /*newLevelUnlocked=*/false, /*initView=*/false,
                                    /*showCustomizationTutorial=*/false, /*showLevelDetail=*/false);
    avatarCustomizationController->Initialize(this);
    // The difficulty may come as a number or as text: the int 2 becomes "2" and then 2 again,
    // while text that does not parse gives 0.
    dashboardController->OpenEventPanel(TextAt(args, 0), ParseInt(TextAt(args, 1)).value_or(0));
}

void ControllerManager::ActivateLoginController(const std::string& loadArgument) {
    loginController->Initialize(this, loadArgument);
    loginController->getPlayfabLoginController()->OnSuccessfulLogin.Add(
        this, &ControllerManager::ControllerManager_OnSuccessfulLogin);
}

void ControllerManager::ControllerManager_OnSuccessfulLogin() {
    XDebug::Log("Adding user details in analytics", Mask::Game);
    if (!playfabDataProvider) return XDebug::Log("Playfab data provider seems to null ", Mask::Game);
    if (!playfabDataProvider->GetPlayerDataFromCache()) XDebug::Log("mPlayer is null", Mask::Game);
}

}  // namespace strivix
