// The component and the record with which docs/architecture.md shows how to add one, kept working here.

#include "app/records/reward.h"
#include "engine/json/record.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "engine/scene/routine.h"
#include "players/game_play_events.h"
#include "support/world_test.h"

namespace strivix {
namespace {

using namespace engine;

struct Prize {
    Rarity rarity = Rarity::Normal;
    std::vector<Shared<Reward>> rewards;
    ENGINE_RECORD(rarity, rewards)
};

// Lights a lamp for a set time whenever the player's side scores. Describe names the fields that a
// scene's JSON fills in, and OnGoal leaves the waiting to a routine so that raising the event
// returns at once.
class GoalLight : public Component {
public:
    void Describe(Description& description) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGoal() { StartRoutine(Flash()); }
    Routine Flash();

    Ref<SpriteRenderer> lamp;
    float seconds = 1;
};

ENGINE_COMPONENT(GoalLight);

void GoalLight::Describe(Description& description) {
    ENGINE_FIELDS(description, lamp, seconds);
}
// The handler is held only while the component is enabled. OnDisable has to name the same owner
// and method, or a goal would still reach a light that is gone.
void GoalLight::OnEnable() {
    GamePlayEvents::onPlayerGoal.Add(this, &GoalLight::OnGoal);
}
void GoalLight::OnDisable() {
    GamePlayEvents::onPlayerGoal.Remove(this, &GoalLight::OnGoal);
}

// The part before co_await runs within StartRoutine itself: the test finds the lamp lit straight
// after the event, with no frame between.
Routine GoalLight::Flash() {
    lamp->SetEnabled(true);
    co_await Seconds(seconds);
    lamp->SetEnabled(false);
}

using GoalLightTest = WorldTest;

TEST_F(GoalLightTest, LightsItsLampForItsSecondsAfterEachGoal) {
    const Ref<Object> light = Spawn(R"({"GoalLight": {"lamp": "Lamp", "seconds": 2},
        "children": [{"name": "Lamp", "SpriteRenderer": {"enabled": false}}]})");
    const Ref<SpriteRenderer> lamp = light->FindChild("Lamp")->Get<SpriteRenderer>();
    RunFrames();

    GamePlayEvents::onPlayerGoal.Raise(1, 0);
    EXPECT_TRUE(lamp->IsEnabled());
    // Just past the 2 seconds given in the JSON, so the wait is over.
    RunFor(2.1);
    EXPECT_FALSE(lamp->IsEnabled());

    light->Destroy();
    RunFrames();
    GamePlayEvents::onPlayerGoal.Raise(2, 0);
    EXPECT_FALSE(GamePlayEvents::onPlayerGoal.HasHandlers());
}

TEST(PrizeTest, TravelsAsJson) {
    Prize prize{.rarity = Rarity::Epic, .rewards = {New<Reward>()}};
    prize.rewards[0]->rewardMaxValue = 50;
    const std::string text = ToJsonText(prize);
    const std::optional<Prize> read = FromJsonText<Prize>(text);
    // Stops here on failure, since the lines below dereference the optional.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->rarity, Rarity::Epic);
    ASSERT_EQ(read->rewards.size(), 1u);
    EXPECT_EQ(read->rewards[0]->rewardMaxValue, 50);
}

}  // namespace
}  // namespace strivix
