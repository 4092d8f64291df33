/*
 * Runs the game frame by frame. RunFrame moves the clocks on, then takes the installed systems
 * through the phases, with the fixed steps that have come due in between. Systems arrive through
 * Use, which gives each type a slot number and installs its system in the current World. The
 * constructor and destructor set and clear the pointer that Current reads.
 */
#include "engine/scene/world.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// After a stall the game carries on from where it was, rather than racing to catch up.
constexpr double kLongestFrame = 0.25;

World* currentWorld = nullptr;

}  // namespace

struct World::ClockScope : ScopedClock {
    using ScopedClock::ScopedClock;
};

World::World(Clock& clock, Options options)
    : clock_(clock), clockScope_(std::make_unique<ClockScope>(clock)), options_(options) {
    if (currentWorld != nullptr) throw std::logic_error("There is a World already");
    currentWorld = this;
    // Both start at the present, so the first frame covers just the time since construction.
    clocks_.realAtStart = clocks_.realAtLastFrame = clock.Seconds();
    Random() = RandomSource(options.seed);
    CosmeticRandom() = RandomSource(~options.seed);
}

World::~World() {
    // Objects go first, while the systems and Current still work for whatever their ending calls.
    SceneManager::Get().DestroyEverything();
    while (!systems_.empty()) {
        const std::unique_ptr<System> last = std::move(systems_.back());
        systems_.pop_back();
        // The system is out of both lists before its destructor runs at the end of this pass. One
        // installed meanwhile is caught by the loop's next check.
        std::ranges::replace(systemsBySlot_, last.get(), nullptr);
    }
    currentWorld = nullptr;
}

World& World::Current() {
    if (currentWorld == nullptr) throw std::logic_error("There is no World");
    return *currentWorld;
}

bool World::Exists() {
    return currentWorld != nullptr;
}

size_t World::NextSystemSlot() {
    // The count runs on for the whole process, so a type keeps its slot from one World to the
    // next.
    static size_t next = 0;
    return next++;
}

System& World::Install(size_t slot, std::unique_ptr<System> system) {
    if (slot >= systemsBySlot_.size()) systemsBySlot_.resize(slot + 1);
    systemsBySlot_[slot] = system.get();
    return *systems_.emplace_back(std::move(system));
}

void World::RunFrame() {
    AdvanceClocks();
    for (const Phase phase : {Phase::SceneLoads, Phase::Input, Phase::Pointers}) Run(phase);
    RunFixedSteps();
    for (const Phase phase :
         {Phase::AfterFixedSteps, Phase::Answers, Phase::Update, Phase::Navigation, Phase::Tweens, Phase::Routines,
          Phase::Animation, Phase::LateUpdate, Phase::Effects, Phase::Layout, Phase::Draw}) {
        Run(phase);
    }
    onDraw.Raise();
    Run(Phase::EndOfFrame);
    Run(Phase::Destruction);
}

void World::AdvanceClocks() {
    const double now = clock_.Seconds();
    // A stall of 2 s counts as 0.25 s. The other 1.75 s are dropped for good, since
    // realAtLastFrame has already moved to now.
    const double elapsed = std::min(now - std::exchange(clocks_.realAtLastFrame, now), kLongestFrame);
    clocks_.unscaledDelta = static_cast<float>(elapsed);
    clocks_.delta = static_cast<float>(elapsed * clocks_.scale);
    clocks_.unscaled += elapsed;
    clocks_.game += elapsed * clocks_.scale;
    ++clocks_.frame;
}

void World::RunFixedSteps() {
    clocks_.inFixedStep = true;
    // With fixed at 1.00 and game at 1.05, steps run at 1.02 and 1.04, and the remaining 0.01
    // waits for a later frame. At scale 0 no new step comes due.
    while (clocks_.fixed + Time::kFixedDelta <= clocks_.game) {
        clocks_.fixed += Time::kFixedDelta;
        Run(Phase::FixedUpdate);
        Run(Phase::Physics);
    }
    clocks_.inFixedStep = false;
}

void World::Run(Phase phase) {
    // The size is read again on each pass, so a system installed during a phase still gets that
    // phase.
    for (size_t i = 0; i < systems_.size(); ++i) {  // A system may bring another into being.
        Guarded("a system's step", [&] { systems_[i]->Run(phase); });
    }
}

void World::SetFocus(bool focused) {
    // The new value is stored before anyone is told, so HasFocus already agrees with the news.
    if (std::exchange(focused_, focused) == focused) return;
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) Lifecycle::TellFocus(*component, focused);
    onFocus.Raise(focused);
}

}  // namespace engine
