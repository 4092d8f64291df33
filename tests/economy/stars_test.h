#pragma once

#include "app/i_scene_controller.h"
#include "engine/scene/scenes.h"
#include "services/services_test.h"

namespace strivix {

/// A returning player in the club or the market.
class StarsTest : public ServicesTest {
protected:
    using Ids = std::vector<int>;

    /// `gameData` is the members to lay over the usual save's.
    void StartWith(const std::string& gameData) { StartAtMenu(R"({"gameData": {)" + gameData + "}}"); }
    void OpenClub() { Drive("tap ClubButton\nuntil MenuUI/Club\nwait 0.5"); }
    void OpenMarket() { Drive("tap MarketButton\nuntil MenuUI/Market\nwait 0.5"); }
    static bool IsShown(std::string_view path) { return bool(Scenes::FindObject(path)); }

    /// What closing the game does to these screens: all that was not stored is lost, and the menu is built anew.
    void Restart() {
        auto stored = FromJsonText<Shared<StrivixPlayer>>(Provider().GetString(Constants::PLAYER_DATA_SAVE_KEY));
        if (stored && *stored) {
            Provider().SetPlayerData(*stored);
        } else {
            Provider().GetPlayerData({});  // The backend has the latest.
        }
        Hub().getSceneController()->LoadSceneDirect(Constants::SCENE_MENU, {}, Constants::RELOAD_MENU_FROM_GAME_SCENE);
        Drive("wait 1");
        Hub().SetCurrentPlayer(Provider().GetPlayerDataFromCache(), /*saveRemote=*/false);
        Drive("until Dashboard\nwait 1");
    }

    static Ids Pool() {
        Ids ids;
        for (const auto& entry : Save().marketPlayerPool) ids.push_back(entry->playerId);
        return ids;
    }

    /// Stars 1 to `count`, each for 100 coins and selling for 30, with the members `extra` laid over star 3.
    void UseCatalogue(int count, std::string_view extra = "{}") {
        Json::Array stars;
        for (int id = 1; id <= count; ++id) {
            Json star = *Json::Parse(fmt::format(
                R"({{"id": {}, "purchaseType": 1, "purchaseValue": 100, "consumptionCount": 3, "sellAmounts": [30]}})",
                id));
            if (id == 3) star.Merge(*Json::Parse(extra));
            stars.push_back(star);
        }
        OverrideTitleData("starPlayer_data_v3", R"({"starPlayersData": )" + Json(stars).Dump() + "}");
    }
};

}  // namespace strivix
