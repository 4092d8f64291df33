/*
 * Checks the records behind a match: which fields survive when one record is copied over another,
 * and how a list of levels is numbered and given its worlds. The copy tests give source and
 * receiver different values, so a kept field can't be mistaken for a copied one.
 */
#include <gtest/gtest.h>

#include "match/data/ai_data.h"
#include "match/data/game_play_button_data.h"
#include "match/data/level_data.h"

namespace strivix {
namespace {

TEST(LevelRecords, CopiesKeepTheReceiversAssistAndRecoveryTimes) {
    AIData receiver;
    receiver.autoAssistActivationDistance = 2;
    receiver.autoAssistAngle = 45;
    AIData source;
    source.autoAssistActivationDistance = 9;
    source.autoAssistAngle = 9;
    source.powerShootSpeed = 12;
    source.aiLevel = 7;
    receiver.UpdateData(source);
    EXPECT_EQ(receiver.powerShootSpeed, 12);
    EXPECT_EQ(receiver.aiLevel, 7);
    EXPECT_EQ(receiver.autoAssistActivationDistance, 2);
    EXPECT_EQ(receiver.autoAssistAngle, 45);

    // The cast picks the overload for the base record. It copies the speed 12 but keeps the angle
    // 50, just as the copy between two AIData kept 45.
    PlayerData plain;
    plain.autoAssistAngle = 50;
    plain.UpdateData(static_cast<const PlayerData&>(source));
    EXPECT_EQ(plain.powerShootSpeed, 12);
    EXPECT_EQ(plain.autoAssistAngle, 50);

    GamePlayButtonData buttons;
    buttons.passRecoveryTime = 1;
    buttons.switchRecoveryTime = 2;
    buttons.CopyDataFrom({.dashCoolDownDuration = 4, .passRecoveryTime = 8, .switchRecoveryTime = 8});
    EXPECT_EQ(buttons.dashCoolDownDuration, 4);
    EXPECT_EQ(buttons.passRecoveryTime, 1);
    EXPECT_EQ(buttons.switchRecoveryTime, 2);
}

TEST(LevelRecords, OnlyAWholeCareerIsNumberedAndPlacedInItsWorlds) {
    // Lists of 52 and 54 levels are left as they came, so the 99 at index 20 survives Resolve.
    for (const int length : {52, 54}) {
        LevelData list;
        for (int i = 0; i < length; ++i) list.levels.push_back(New<Level>(Level{.levelNo = 99}));
        list.Resolve();
        EXPECT_EQ(list.levels[20]->levelNo, 99) << length;
    }
    LevelData career;
    for (int i = 0; i < LevelData::kCareerLength; ++i) career.levels.push_back(New<Level>());
    career.Resolve();
    // The pairs are the first and last level of each world: 0 to 15, 16 to 32 and 33 to 52.
    // Numbers start at 0 and equal the index.
    for (const auto [levelNo, world] : {std::pair(0, LevelEnv::FarWest),
                                        {15, LevelEnv::FarWest},
                                        {16, LevelEnv::Mexico},
                                        {32, LevelEnv::Mexico},
                                        {33, LevelEnv::China_new},
                                        {52, LevelEnv::China_new}}) {
        EXPECT_EQ(career.levels[levelNo]->levelNo, levelNo);
        EXPECT_EQ(career.levels[levelNo]->sceneName, world) << levelNo;
    }
}

}  // namespace
}  // namespace strivix
