/*
 * Mirrors an animator file as plain records that refer to clips, states, parameters and bones by
 * name. The compiler in animator_graph.cpp turns those names into indices and checks them.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/record.h"
#include "engine/scene/content_key.h"

namespace engine {

ENGINE_ENUM(ParameterKind, Float, Integer, Bool, Trigger)

/// A file of animators/, as it is written. See docs/content/animation.md.
struct AnimatorFile {
    struct Transition {
        std::string to;
        std::vector<std::string> when;
        std::optional<float> exitTime;
        float duration = 0.1f;
        ENGINE_RECORD(to, when, exitTime, duration)
    };

    struct Event {
        // Counted at the file's frameRate, before any speed: at 30, frame 15 lies 0.5 seconds into
        // the clip.
        float frame = 0;
        std::string call;
        Json argument;
        ENGINE_RECORD(frame, call, argument)
    };

    struct BlendPoint {
        float at = 0;
        std::string clip;
        // Multiplies the state's speed: 2 there and 0.5 here give 1.
        float speed = 1;
        ENGINE_RECORD(at, clip, speed)
    };

    struct State {
        // When absent, and without a blend, the state's own name is the clip's.
        std::optional<std::string> clip;
        std::string blendBy;
        std::vector<BlendPoint> blend;
        float speed = 1;
        bool loop = false;
        std::vector<Event> events;
        std::vector<Transition> transitions;
        ENGINE_RECORD(clip, blendBy, blend, speed, loop, events, transitions)
    };

    ModelKey clips;
    float frameRate = 30;
    std::map<std::string, ParameterKind> parameters;
    std::string start;
    std::map<std::string, State> states;
    std::vector<Transition> anyState;
    std::string head = "Head";
    std::string spine = "Spine";
    std::string root;
    ENGINE_RECORD(clips, frameRate, parameters, start, states, anyState, head, spine, root)
};

}  // namespace engine
