/*
 * Provides a component that records its own lifecycle as text, so a test can compare a whole run
 * of steps with one string. The engine's callbacks go through Note, which writes the step and then
 * runs a test's reaction to it.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/scene/description.h"
#include "engine/scene/scene_event.h"

namespace engine {

struct Tuning {
    float speed = 1;
    ENGINE_RECORD(speed)
};

/// Notes each of its steps as "name.step " in one shared trace.
class Probe : public Component {
public:
    static std::string TakeTrace() { return std::exchange(trace, {}); }
    static inline std::string trace;

    // The step is written before its reaction runs, so it stays in the trace even if the reaction
    // throws or destroys the object.
    void Note(const std::string& step) {
        trace += Self()->Name() + "." + step + " ";
        if (const auto reaction = reactions.find(step); reaction != reactions.end()) reaction->second();
    }

    void Describe(Description& description) override {
        ENGINE_FIELDS(description, number, text, color, picture, spawns, partner, others, tuning, onPoke, notesFrames);
        ENGINE_METHOD(description, Note);
    }

    std::map<std::string, std::function<void()>> reactions;
    int number = 0;
    std::string text;
    Color color;
    Picture picture;
    Template spawns;
    Ref<Probe> partner;
    std::vector<Ref<Object>> others;
    Shared<Tuning> tuning;
    SceneEvent<> onPoke;
    bool notesFrames = false;

private:
    void OnCreate() override { Note(partner ? "create-wired" : "create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { NoteFrameStep("fixed"); }
    void OnUpdate() override { NoteFrameStep("update"); }
    void OnLateUpdate() override { NoteFrameStep("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }

    // With notesFrames off, the reactions to "fixed", "update" and "late" do not run either.
    void NoteFrameStep(const std::string& step) {
        if (notesFrames) Note(step);
    }
};

// A distinct type, so a scene's "createFirst" can name it apart from Probe.
class EarlyProbe : public Probe {};

}  // namespace engine
