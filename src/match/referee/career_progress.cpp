/*
 * Applies a win, a skip or a loss to the career in the save: a result at or past currentLevel may
 * move the career on, while one below it can only touch skippedLevels.
 */
#include "match/referee/career_progress.h"

#include "app/records/strivix_player_data.h"
#include "app/utilities/list_helpers.h"
#include "match/data/level_data.h"

namespace strivix {
namespace {

constexpr int kLossesBeforeSkip = 3;

}  // namespace

bool CareerProgress::RecordWin(int levelNo) {
    const bool wasSkipped = std::erase(save.skippedLevels, levelNo) > 0;
    if (!IsAtEdge(levelNo)) return wasSkipped;
    AdvancePast(levelNo);
    return true;
}

void CareerProgress::RecordSkip(int levelNo) {
    if (IsAtEdge(levelNo)) AdvancePast(levelNo);
}

bool CareerProgress::RecordLoss(int levelNo) {
    const bool isListed = Contains(save.skippedLevels, levelNo);
    if (!IsAtEdge(levelNo)) return isListed;
    // The streak restarts only when the career advances. With a limit of 3, the first two losses
    // return false, the third lists the level and returns true, and a fourth returns true without
    // listing it twice.
    if (++save.looseStreak < kLossesBeforeSkip) return false;
    if (!isListed) save.skippedLevels.push_back(levelNo);
    return true;
}

bool CareerProgress::IsAtEdge(int levelNo) const {
    return levelNo >= save.currentLevel;
}

void CareerProgress::AdvancePast(int levelNo) {
    save.looseStreak = 0;
    save.currentLevel = std::min(levelNo + 1, LevelData::kCareerLength);
}

}  // namespace strivix
