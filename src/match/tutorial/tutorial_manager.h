#pragma once

#include "app/common.h"

namespace strivix {

struct Level;
struct LevelData;
struct StrivixPlayer;
struct StrivixPlayerData;

/// How far the player has come through the tutorial and the menus' first-time guidance. All of it is kept in the
/// device's plain preferences.
class TutorialManager final : public Tracked {
public:
    ENGINE_NESTED_ENUM(TutorialIds, NAME_AND_TEAM, AVATAR_EQUIP, FIRST_MATCH, SHOP_FREE_LOOTBOX, FIRST_PVP_MATCH)

    static constexpr char TUTORIAL_COMPLETED_PP[] = "IsTutorialCompleted";
    static constexpr char CURRENT_TUTORIAL_PP[] = "CurrentTutorial";
    static constexpr char IS_REPLAYING_TUTORIAL_PP[] = "IsReplayingTutorial";
    static constexpr char TUTORIAL_DATA_SCRIPTABLE_PATH[] = "InteractiveTutorials/InteractiveTutorialLevelsData";

    /// The first to be initialised. Without one, no tutorial is pending.
    static inline Ref<TutorialManager> instance;

    /// Whether there is a manager, and its tutorial is pending.
    static bool IsPending() { return instance && instance->IsTutorialPending(); }

    void Initialize();
    void RetrieveTutorialsInfo();

    bool IsTutorialPending() const;
    /// The position of the drill to play next. Setting it to the number of drills completes the tutorial.
    int CurrentTutorial() const { return currentTutorial; }
    void SetCurrentTutorial(int position);
    Shared<LevelData> TutorialsData() const { return tutorialsData; }
    /// Empty after the last drill.
    Shared<Level> CurrentTutorialData() const;

    bool IsTutorialCompleted(TutorialIds tutorialId) const;
    void MarkTutorialAsCompleted(TutorialIds tutorialId);
    /// Sets the flags of what a save shows to be done, for a player who comes from another device.
    void MarkOldUsersTutorialsAsCompleted(const StrivixPlayer& playerData, const StrivixPlayerData& playerGameData);

private:
    bool IsDrill(int position) const { return position >= 0 && position < totalNumberOfTutorials; }

    int totalNumberOfTutorials = 0;
    int currentTutorial = 0;
    Shared<LevelData> tutorialsData;
};

}  // namespace strivix
