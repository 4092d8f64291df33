/*
 * Plays the menu of a developer's game by script and checks that the level selector opens the
 * number typed and that its toggle writes the ContractConsumption preference. The options are set
 * before StartAtMenu.
 */
#include "legacy/tools/debug_level_selector.h"

#include <gtest/gtest.h>

#include "engine/core/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/toggle.h"
#include "support/game_test.h"

namespace strivix {
namespace {

class DebugLevelSelectorTest : public GameTest {
protected:
    DebugLevelSelectorTest() { options.developer = true; }

    Ref<DebugLevelSelector> Selector() { return Scenes::Find<DebugLevelSelector>(Search::All); }
};

TEST_F(DebugLevelSelectorTest, TheNumberTypedOpensItsLevelAndTheToggleSwitchesContracts) {
    StartAtMenu();
    Drive("tap \"Play\"\nuntil LevelSelector");
    ASSERT_TRUE(Selector());
    EXPECT_TRUE(Selector()->toggle->IsOn()) << "a fresh install counts contracts";
    EXPECT_EQ(Preferences::GetInt("ContractConsumption", 1), 1);
    Drive("expect screen /controls contains {\"path\":\"MenuUI/Gamemodes/LevelSelector/Contracts\"}");

    // The field goes from 12 to 1 to empty, so the last number read is 1.
    Drive("tap Level\ntype 12\nerase 2");
    EXPECT_EQ(Selector()->selectedLevel, 1) << "an empty field leaves the last number";
    Drive("type x");
    EXPECT_EQ(Selector()->selectedLevel, 1) << "a text that is no number leaves it too";
    // Clears the field and types 2, the level that Play then opens.
    Drive("erase 2\ntype 2\ntap Contracts");
    EXPECT_EQ(Preferences::GetInt("ContractConsumption", 1), 0);
    Drive("tap LevelSelector/Play\nuntil \"Level 2\"");

    Drive("tap Contracts");
    EXPECT_EQ(Preferences::GetInt("ContractConsumption", 0), 1);
}

TEST_F(DebugLevelSelectorTest, OnlyADevelopersGameHasOne) {
    options.developer = false;
    StartAtMenu();
    Drive("tap \"Play\"\nwait 1");
    // The same tap on Play leads to no selector without the developer option.
    EXPECT_FALSE(Selector());
}

}  // namespace
}  // namespace strivix
