/*
 * Lets a developer swap the opponent during a match. A hook on scene loading clones the match's
 * opponent, leaves the clone disabled and then instantiates the switcher. The switcher lists the
 * opponents once, on creation, and each click trades an enabled one for a disabled one and hands
 * the latter to the match controller.
 */
#include "legacy/ai/ai_behaviour_switcher.h"

#include "engine/core/log.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "match/game_controller.h"
#include "players/ai/ai_behaviour_v3.h"

namespace strivix {

ENGINE_COMPONENT(AIBehaviourSwitcher);

void AIBehaviourSwitcher::OnCreate() {
    // A teammate's behaviour derives from the opponent's, but is no opponent.
    for (const Ref<AIBehaviourV3>& ai : Scenes::FindAll<AIBehaviourV3>()) {
        if (ai->TypeName() == "AIBehaviourV3") aiBehaviours.push_back(ai);
    }
    const Ref<Object> button = Instantiate("developer/switch_button", Self())->FindChild("Switch");
    button->Get<Button>()->onClick.Add(this, &AIBehaviourSwitcher::SwitchBehaviour);
}

namespace {

constexpr char kSecondOpponent[] = "characters/computer/opponent";
constexpr Vec3 kBeside{0, 0, 2.5f};

void AddSecondOpponent(GameController& match) {
    const Ref<AIBehaviourV3> first = match.ai;
    const Ref<Object> spawned = Instantiate(kSecondOpponent, first->Self()->Position() + kBeside,
                                            first->Self()->Rotation(), first->Self()->Parent());
    spawned->SetName(first->Self()->Name() + "Second");
    const Ref<AIBehaviourV3> second = spawned->Get<AIBehaviourV3>();
    second->m_PlayerData = first->m_PlayerData;
    second->SetPlayer(match.player);
    second->InitCharacter();
    // SwitchBehaviour looks for one enabled and one disabled opponent, so the clone has to start
    // disabled.
    second->SetEnabled(false);
    // Comes last because a switcher collects its opponents when it is created; a clone spawned
    // later would not be in its list.
    Instantiate("developer/opponent_switcher", match.Self()->Parent());
}

}  // namespace

void AIBehaviourSwitcher::AttachToMatches() {
    Scenes::OnLoaded().Add(kNoOwner, [](const std::string&, LoadMode) {
        const Ref<GameController> match = GameController::instance;
        // A switcher that already exists means the match has its second opponent, so loading a
        // further scene adds no third.
        if (!match || !match->ai || Scenes::Find<AIBehaviourSwitcher>(Search::All)) return;
        AddSecondOpponent(*match);
    });
}

void AIBehaviourSwitcher::SwitchBehaviour() {
    // The first match in list order wins: with A enabled and B and C disabled, one click picks B
    // and the next picks A again.
    const auto disabled = std::ranges::find_if(aiBehaviours, [](const auto& ai) { return ai && !ai->IsEnabled(); });
    const auto enabled = std::ranges::find_if(aiBehaviours, [](const auto& ai) { return ai && ai->IsEnabled(); });
    if (disabled == aiBehaviours.end() || enabled == aiBehaviours.end()) {
        LogWarning("Switching opponents needs an enabled and a disabled one");
        return;
    }
    const Ref<AIBehaviourV3> next = *disabled;
    const Ref<AIBehaviourV3> current = *enabled;
    next->SetEnabled(true);
    current->ResetGame();
    current->SetEnabled(false);
    current->StopAllRoutines();
    if (GameController::instance) {
        GameController::instance->SetNewAI(next);
    } else {
        LogWarning("No match is running to hand {} to", next->Self()->Name());
    }
    // An opponent that already holds the ball is not sent through its start again.
    if (!next->HasBall()) next->BeginGame();
    LogInfo("Switched from {} to {}", current->Self()->Name(), next->Self()->Name());
}

}  // namespace strivix
