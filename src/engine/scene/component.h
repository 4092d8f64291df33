#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Description;
class Object;
class Reader;

/// A piece of behaviour or data attached to an Object. See description.h for making one known to scene files.
class Component : public Tracked {
public:
    /// The object that it is attached to. Not available in the constructor.
    Ref<Object> Self() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active all the way up.
    bool IsLive() const { return live_; }

    /// Removes this component alone, at the end of the frame. `Self()->Destroy()` removes the object.
    void Destroy();

    /// Runs the routine to its first wait, or on from where it was stopped. It survives disabling this component,
    /// and ends when the object is deactivated or destroyed. On an inactive object this only logs.
    Routine StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `action` after some game time, even if the object is inactive by then.
    void CallAfter(float seconds, std::function<void()> action, std::string_view name = {});
    void CallEvery(float firstAfter, float period, std::function<void()> action, std::string_view name = {});
    /// All pending calls, or those given this name.
    void CancelCalls(std::string_view name = {});
    bool HasPendingCall(std::string_view name = {}) const;

    /// Lists the fields that scene files may set and the methods that may be called by name.
    /// An override calls its base first.
    virtual void Describe(Description& description) {}

    /// The class's name without its namespace.
    std::string TypeName() const;

protected:
    // Each of these is guarded: an exception abandons that one call. An override calls its base when a class
    // between it and Component defines the same step.

    /// While a file is loaded: plain fields are set, references not yet. The place to add child objects that the
    /// file may refer to, and to complain of bad content. The content check runs it too.
    virtual void OnBuild(Reader& reader) {}
    /// Once, when its object first becomes active, with all fields set; even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if it was created.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool focused) {}
    virtual void OnPause(bool paused) {}

private:
    friend class Lifecycle;
    friend class Object;
    friend class RoutineScheduler;
    friend class SceneBuilder;

    // Override these freely. They are private because the defaults take the component off the frame's lists.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool hasRoutines_ = false;
    uint8_t idleSteps_ = 0;    ///< A bit for each frame step that it does not override.
    uint8_t listedSteps_ = 0;  ///< A bit for each of the frame's lists that it is on.
};

}  // namespace engine
