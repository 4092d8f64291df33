#include "match/tutorial/tutorial_manager.h"

#include "app/records/strivix_player.h"
#include "engine/core/preferences.h"

namespace strivix {

void TutorialManager::Initialize() {
    if (!instance) instance = this;
    // PENDING: the current tutorial and the level list.
}

bool TutorialManager::IsTutorialPending() const {
    return Preferences::GetInt(TUTORIAL_COMPLETED_PP) == 0;
}

bool TutorialManager::IsTutorialCompleted(TutorialIds tutorialId) const {
    return Preferences::GetInt(EnumName(tutorialId)) == 1;
}

void TutorialManager::MarkTutorialAsCompleted(TutorialIds tutorialId) {
    Preferences::SetInt(EnumName(tutorialId), 1);
}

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
