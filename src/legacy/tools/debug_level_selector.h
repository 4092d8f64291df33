#pragma once

#include "app/common.h"

namespace strivix {

class DashboardView;
class GamemodeView;

/// A developer's way into any career level: the number typed into its field opens that level's pre-match popup,
/// and its toggle switches whether a match counts the selected stars' contracts.
class DebugLevelSelector final : public Component {
public:
    void Describe(Description& description) override;
    void PlayeLevel();

    /// For a game started by a developer: each game-mode screen of every scene that loads gets a selector.
    static void AttachToGameModeScreens();

    Ref<Button> playButton;
    Ref<TextField> levelInputField;
    Ref<DashboardView> dashboard;
    Ref<Toggle> toggle;
    int selectedLevel = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLevelTyped(const std::string& text);
    void OnContractsSwitched(bool on);

    Ref<GamemodeView> gamemodeView;
};

}  // namespace strivix
