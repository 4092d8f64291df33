/*
 * Keeps the position in the tutorial and the first-time guidance flags, with preferences as the
 * store. Initialize loads the drill data and works out the starting position. SetCurrentTutorial
 * then moves the position and saves it at once, and CurrentTutorialData turns it into a drill.
 */
#include "match/tutorial/tutorial_manager.h"

#include "app/records/strivix_player.h"
#include "engine/core/preferences.h"
#include "engine/scene/content.h"
#include "match/data/level_data.h"

namespace strivix {

void TutorialManager::Initialize() {
    if (!instance) instance = this;
    RetrieveTutorialsInfo();
}

void TutorialManager::RetrieveTutorialsInfo() {
    tutorialsData = Content::Data<LevelData>(TUTORIAL_DATA_SCRIPTABLE_PATH);
    totalNumberOfTutorials = tutorialsData ? static_cast<int>(tutorialsData->levels.size()) : 0;
    const int stored = Preferences::GetInt(CURRENT_TUTORIAL_PP);
    const bool isReplaying = Preferences::GetInt(IS_REPLAYING_TUTORIAL_PP) == 1;
    // A stored position outside the data, such as 6 with 6 drills, falls back to 0, and so does a
    // replay; the preference itself is left as it was.
    currentTutorial = IsDrill(stored) && !isReplaying ? stored : 0;
}

void TutorialManager::SetCurrentTutorial(int position) {
    currentTutorial = position;
    Preferences::SetInt(CURRENT_TUTORIAL_PP, position);
    // One past the last drill means done: with 6 drills, positions 0 to 5 are drills and 6 sets
    // the flag.
    if (position == totalNumberOfTutorials) Preferences::SetInt(TUTORIAL_COMPLETED_PP, 1);
}

Shared<Level> TutorialManager::CurrentTutorialData() const {
    return IsDrill(currentTutorial) ? tutorialsData->levels[currentTutorial] : nullptr;
}

bool TutorialManager::IsTutorialPending() const {
    return Preferences::GetInt(TUTORIAL_COMPLETED_PP) == 0;
}

bool TutorialManager::IsTutorialCompleted(TutorialIds tutorialId) const {
    // The enumerator's name is the key, so renaming one loses the flag already stored.
    return Preferences::GetInt(EnumName(tutorialId)) == 1;
}

void TutorialManager::MarkTutorialAsCompleted(TutorialIds tutorialId) {
    Preferences::SetInt(EnumName(tutorialId), 1);
}

// Flags are set here but not cleared, so a save that shows less leaves what the device already
// has.
void TutorialManager::MarkOldUsersTutorialsAsCompleted(const StrivixPlayer& playerData,
                                                       const StrivixPlayerData& playerGameData) {
    if (!playerData.username.empty() && !playerGameData.favoriteTeam.empty()) {
        MarkTutorialAsCompleted(TutorialIds::NAME_AND_TEAM);
    }
    if (playerGameData.avatarftue) MarkTutorialAsCompleted(TutorialIds::AVATAR_EQUIP);
    if (playerGameData.currentLevel > 1) MarkTutorialAsCompleted(TutorialIds::FIRST_MATCH);
    if (playerGameData.shopftue) MarkTutorialAsCompleted(TutorialIds::SHOP_FREE_LOOTBOX);
}

}  // namespace strivix
