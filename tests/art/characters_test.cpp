#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/description.h"
#include "support/world_test.h"

namespace engine {
namespace {

constexpr float kClipRate = 30;  // frames a second

/// Notes the length of the playing state at each release, which the match reads at that moment.
class KickListener final : public Component {
public:
    void TriggerShoot() { shots.push_back(Self()->Get<Animator>()->StateLength()); }
    void TriggerPass() { passes.push_back(Self()->Get<Animator>()->StateLength()); }

    void Describe(Description& description) override {
        ENGINE_METHOD(description, TriggerShoot);
        ENGINE_METHOD(description, TriggerPass);
    }

    std::vector<float> shots, passes;
};

ENGINE_COMPONENT(KickListener);

class CharacterArt : public WorldTest {
protected:
    CharacterArt() {
        avatar = Instantiate("characters/looks/avatar");
        animator = avatar->Get<Animator>();
        RunFrames();
    }

    void Trigger(std::string_view name) { animator->SetTrigger(name); }

    bool Reaches(std::string_view state) {
        return RunUntil([&] { return animator->StateName() == state && !animator->IsInTransition(); });
    }

    Ref<Object> avatar;
    Ref<Animator> animator;
};

TEST_F(CharacterArt, KicksReleaseOnceOnTheirFrameWithTheBootAtTheBall) {
    struct Kick {
        const char* trigger;
        std::vector<float> KickListener::* releases;
        float releaseFrame, frames;
    };
    const Ref<KickListener> listener = avatar->Add<KickListener>();
    for (const Kick& kick : {Kick{"Pass", &KickListener::passes, 4, 9}, Kick{"Shoot", &KickListener::shots, 6, 16},
                             Kick{"PowerShoot", &KickListener::shots, 12, 26}}) {
        SCOPED_TRACE(kick.trigger);
        std::vector<float>& releases = (*listener).*kick.releases;
        releases.clear();
        Trigger(kick.trigger);
        int frames = 0;
        for (; releases.empty() && frames < 60; ++frames) RunFrames();
        EXPECT_NEAR(frames * kFrameSeconds, kick.releaseFrame / kClipRate, 2.5 * kFrameSeconds);
        EXPECT_GT(animator->Bone("RightFoot")->Position().z, 0.3f);
        ASSERT_TRUE(Reaches("Run"));
        EXPECT_THAT(releases, testing::ElementsAre(testing::FloatNear(kick.frames / kClipRate, 1e-3f)));
    }
}

TEST_F(CharacterArt, AStunCancelsAShotThatIsAboutToLeave) {
    const Ref<KickListener> listener = avatar->Add<KickListener>();
    Trigger("Shoot");
    RunFor(5 / kClipRate);
    Trigger("Stun");
    RunFor(1);
    EXPECT_THAT(listener->shots, testing::IsEmpty());
}

TEST_F(CharacterArt, ActionsLastAsLongAsTheMatchAssumesAndLeadOn) {
    struct Action {
        const char* trigger;
        float seconds;
        const char* next;
    };
    const Action actions[] = {{"Dash", 0.8f, "Run"},       {"FailDash", 0.867f, "Run"},  {"BlockNormal", 0.9f, "Run"},
                              {"BlockPower", 2.1f, "Run"}, {"Stun", 0.767f, "Dizzy"},    {"DashStun", 2.1f, "Dizzy"},
                              {"Aeroplane", 1.8f, "Win"},  {"KneeSlide", 2.133f, "Win"}, {"Backflip", 2, "Win"},
                              {"Dance", 1.867f, "Win"}};
    animator->SetBool("StunEnded", false);
    for (const Action& action : actions) {
        SCOPED_TRACE(action.trigger);
        Trigger(action.trigger);
        ASSERT_TRUE(Reaches(action.trigger));
        EXPECT_NEAR(animator->StateLength(), action.seconds, 1e-3f);
        EXPECT_TRUE(Reaches(action.next));
        Trigger("TriggerIdle");
        EXPECT_TRUE(Reaches("Run"));
    }
}

TEST_F(CharacterArt, AStunOutlastsAnIdleTriggerOfTheSameFrame) {
    Trigger("TriggerIdle");
    animator->SetBool("StunEnded", false);
    Trigger("DashStun");
    ASSERT_TRUE(Reaches("Dizzy"));
    animator->SetBool("StunEnded", true);
    EXPECT_TRUE(Reaches("Run"));
}

TEST_F(CharacterArt, JugglingSurvivesDressingAndKeepsTheBallOnTheBoot) {
    animator->SetGraph("characters/menu");
    const Ref<Object> ball = Instantiate("characters/looks/menu_ball");
    ball->Get<Animator>()->SetTrigger("LittleKicks");
    Trigger("LittleKicks");
    RunFrames();
    Trigger("ClothChange");
    RunFor(2 * 72 / kClipRate);
    EXPECT_LT(glm::distance(ball->FindChild("JuggledBall")->Position(), animator->Bone("RightFoot")->Position()), 0.4f);
}

TEST_F(CharacterArt, PartsFitTheSkeletonAndOnlyHairTakesTheTint) {
    for (const std::string slot : {"Head", "UpperBody", "LowerBody", "Shoes"}) {
        const Ref<Model> part = Object::Create(slot, avatar)->Add<Model>();
        part->SetModel("characters/parts/Default_" + slot);
        ASSERT_EQ(part->Renderers().size(), 1u) << slot;
        EXPECT_TRUE(part->Renderers().front()->BindToSkeleton(avatar->FindChild("Root"))) << slot;
        EXPECT_EQ(part->Renderers().front()->HasColor("_SkinColor"), slot == "Head") << slot;
    }
}

}  // namespace
}  // namespace engine
