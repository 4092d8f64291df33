#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

class Clock;

/// The steps of a frame, in order. FixedUpdate and Physics repeat for each fixed step that is due.
enum class Phase {
    SceneLoads,
    Input,
    Pointers,
    FixedUpdate,
    Physics,
    AfterFixedSteps,
    Answers,
    Update,
    Navigation,
    Tweens,
    Routines,
    Animation,
    LateUpdate,
    Effects,
    Layout,
    Draw,
    EndOfFrame,
    Destruction,
};

/// State that one module keeps for the whole World, such as the physics simulation.
class System {
public:
    virtual ~System() = default;

    /// Called for every phase of every frame.
    virtual void Run(Phase phase) {}
};

/// How the device is held. A desktop's is Unknown.
enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, Automatic };

/// What the game and the program that runs it tell each other.
struct Host {
    Vec2 screenSize{1280, 720};  ///< Pixels.
    Vec4 unsafeMargins{};        ///< Pixels hidden by notches: left, bottom, right, top.
    Orientation orientation = Orientation::Unknown;
    std::optional<glm::ivec2> requestedFullScreenSize;  ///< Pixels; the program takes it out when it has obeyed.
    int targetFrameRate = 60;
    bool keepScreenAwake = false;
    bool quitRequested = false;
    bool developer = false;  ///< Whether keys reach the game.
};

/// Everything that runs: scenes, clocks and the modules' systems. One exists at a time, on the main thread.
class World {
public:
    struct Options {
        uint64_t seed = 0;
        /// Services do their work inside the request rather than on a thread, so that a run can be repeated exactly.
        bool deterministic = false;
    };

    struct Clocks {
        double game = 0;
        double unscaled = 0;
        double fixed = 0;  ///< The game time of the last fixed step.
        double realAtStart = 0;
        double realAtLastFrame = 0;
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        int64_t frame = 0;
        bool inFixedStep = false;
    };

    /// The clock must outlive the world.
    World(Clock& clock, Options options);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    /// The world's one T, made on first use. Systems outlive every object, and end in reverse order.
    template <class T>
    static T& Use() {
        static const size_t slot = NextSystemSlot();
        World& world = Current();
        if (System* system = world.SystemAt(slot)) return static_cast<T&>(*system);
        return static_cast<T&>(world.Install(slot, std::make_unique<T>()));
    }

    /// Runs one frame over the time that the clock has moved since the last one.
    void RunFrame();

    /// Tells every live component that the player has left the game or come back to it.
    void SetFocus(bool focused);
    bool HasFocus() const { return focused_; }

    bool IsDeterministic() const { return options_.deterministic; }
    Clock& GetClock() const { return clock_; }
    Clocks& GetClocks() { return clocks_; }

    Host host;
    /// Raised in the Draw phase; the program that owns the display draws here.
    Event<> onDraw;
    /// Raised after the components have been told of a change of focus.
    Event<bool> onFocus;

private:
    struct ClockScope;

    static size_t NextSystemSlot();
    System* SystemAt(size_t slot) const { return slot < systemsBySlot_.size() ? systemsBySlot_[slot] : nullptr; }
    System& Install(size_t slot, std::unique_ptr<System> system);
    void AdvanceClocks();
    void RunFixedSteps();
    void Run(Phase phase);

    Clock& clock_;
    std::unique_ptr<ClockScope> clockScope_;
    Options options_;
    Clocks clocks_;
    bool focused_ = true;
    std::vector<System*> systemsBySlot_;
    std::vector<std::unique_ptr<System>> systems_;
};

}  // namespace engine
