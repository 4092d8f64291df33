/*
 * Finds levels by number and maintains the career's list. The two Resolve methods rewrite the
 * Level objects in place, and first make sure that the list has the career's exact length, as
 * numbers and worlds follow from the position alone.
 */
#include "match/data/level_data.h"

#include "app/records/find_by.h"
#include "engine/core/log.h"

namespace strivix {
namespace {

constexpr int kFirstLevelInMexico = 16;
constexpr int kFirstLevelInChina = 33;

bool IsCareer(const LevelData& list) {
    if (list.levels.size() == LevelData::kCareerLength) return true;
    LogError("Total level length is not 53..");
    return false;
}

// Levels 0 to 15 give FarWest, 16 to 32 Mexico, and 33 upwards China_new. The higher bound is
// tested first, since 40 would pass the test for Mexico too.
LevelEnv WorldOf(int levelNo) {
    if (levelNo >= kFirstLevelInChina) return LevelEnv::China_new;
    return levelNo >= kFirstLevelInMexico ? LevelEnv::Mexico : LevelEnv::FarWest;
}

}  // namespace

Shared<Level> LevelData::Find(int levelNo) const {
    return FindBy(levels, &Level::levelNo, levelNo);
}

void LevelData::Resolve() {
    if (!IsCareer(*this)) return;
    for (int levelNo = 0; levelNo < kCareerLength; ++levelNo) {
        levels[levelNo]->levelNo = levelNo;
        levels[levelNo]->sceneName = WorldOf(levelNo);
    }
}

void LevelData::ResolveNarrativeIds() {
    if (!IsCareer(*this)) return;
    for (const Shared<Level>& level : levels) {
        if (level->naratives->narrativeId == 0) level->naratives->narrativeId = GamePlayNarative::kNone;
    }
}

}  // namespace strivix
