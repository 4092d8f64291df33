#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator_file.h"
#include "engine/render/model_data.h"

namespace engine {

/// An animator file with its names turned into indices, shared by all the animators that use it.
struct AnimatorGraph {
    struct Parameter {
        std::string name;
        ParameterKind kind;
    };

    struct Condition {
        int parameter = 0;
        bool (*holds)(float value, float operand) = nullptr;
        float operand = 0;
    };

    struct Transition {
        int to = 0;
        std::vector<Condition> conditions;
        bool takesTrigger = false;
        float exitTime = 0;
        float duration = 0;
    };

    struct Track {
        int bone;
        const ClipChannel* keys;
    };

    struct Clip {
        float at = 0;                    ///< Its place in a blend.
        float duration = 1;              ///< Seconds, as it was made.
        float length = 1;                ///< Seconds, as it is played.
        const ClipData* data = nullptr;  ///< Null for a clip that was not found.
        std::vector<Track> tracks;
        int firstTimeline = 0;  ///< The place of its keys' timelines among all the graph's.
    };

    struct Event {
        double progress = 0;  ///< 0..1
        std::string call;
        Json argument;
    };

    struct State {
        std::string name;
        std::vector<Clip> clips;  ///< Never empty.
        int blendBy = 0;          ///< Counts only with several clips.
        bool loop = false;
        std::vector<Event> events;  ///< In order of time.
        std::vector<Transition> transitions;
    };

    /// Null, with a line in `errors` for each mistake, if the file cannot be used.
    static std::shared_ptr<const AnimatorGraph> Load(const AnimatorKey& key, std::vector<std::string>& errors);

    std::optional<int> FindParameter(std::string_view name) const;
    std::optional<int> FindState(std::string_view name) const;

    std::shared_ptr<const ModelData> model;  ///< Owns the tracks' keys.
    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> anyState;
    int start = 0;
    std::vector<std::string> bones;
    int head = 0;
    int spine = 0;
    std::optional<int> root;
    int timelineCount = 0;  ///< Over all the states' clips.
};

}  // namespace engine
