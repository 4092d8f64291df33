/*
 * Compiles an animator file into a graph whose parts refer to each other by index. Load asks the
 * content library for the record, for which ReadGraph reads the JSON into an AnimatorFile and has
 * Compiler fill a new graph from it. Parameters and states are listed before anything refers to
 * them, so a transition may lead to a state further on. Complaints go to the reader, and apart
 * from a model that can't be read they don't stop the compiling, so one load can report several.
 */
#include "engine/animation/animator_graph.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/render/assets.h"
#include "engine/scene/content_library.h"

namespace engine {
namespace {

using Graph = AnimatorGraph;

// In seconds. It keeps a clip of no duration from making the progress of an event at frame 0 a
// division of 0 by 0.
constexpr float kShortestClip = 1e-3f;

struct Comparison {
    std::string_view sign;
    bool (*holds)(float, float);
};

constexpr Comparison kEqual{"==", [](float a, float b) { return a == b; }};
constexpr Comparison kUnequal{"!=", [](float a, float b) { return a != b; }};
/// The longer signs first, since they contain the shorter.
constexpr Comparison kComparisons[] = {kEqual,
                                       kUnequal,
                                       {">=", [](float a, float b) { return a >= b; }},
                                       {"<=", [](float a, float b) { return a <= b; }},
                                       {">", [](float a, float b) { return a > b; }},
                                       {"<", [](float a, float b) { return a < b; }}};

std::string_view WithoutBlanks(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

template <class Named>
std::optional<int> IndexOf(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    return found != items.end() ? std::optional<int>(found - items.begin()) : std::nullopt;
}

/// Fills a graph from its file, and complains to the reader of what leads nowhere.
class Compiler {
public:
    Compiler(const AnimatorFile& file, Graph& graph, Reader& reader) : file_(file), graph_(graph), reader_(reader) {}

    void Run() {
        graph_.model = LoadModel(file_.clips);
        // ClipNamed looks into the model, so nothing can be compiled without it.
        if (!graph_.model) return reader_.Fail(fmt::format("the model \"{}\" cannot be read", file_.clips.key));
        for (const auto& [name, kind] : file_.parameters) graph_.parameters.push_back({name, kind});
        // The map yields names in sorted order, so indices follow that and not the file: "Run"
        // written before "Idle" still gets 1, and "Idle" 0.
        for (const auto& [name, state] : file_.states) graph_.states.push_back({name});
        graph_.start = StateNamed(file_.start);
        graph_.head = BoneNamed(file_.head);
        graph_.spine = BoneNamed(file_.spine);
        // Left unset when the file names no root, and the animator then applies no root motion.
        if (!file_.root.empty()) graph_.root = BoneNamed(file_.root);
        graph_.anyState = CompileAll(file_.anyState, "anyState");

        const Reader::Step step(reader_, "states");
        for (Graph::State& state : graph_.states) Compile(file_.states.at(state.name), state);
    }

private:
    int Require(std::optional<int> index, std::string_view kind, std::string_view name) {
        if (!index) reader_.Fail(fmt::format("there is no {} \"{}\"", kind, name));
        // The 0 only lets compiling go on after the complaint, so that the rest of the file is
        // checked too.
        return index.value_or(0);
    }
    int StateNamed(std::string_view name) { return Require(graph_.FindState(name), "state", name); }
    int ParameterNamed(std::string_view name) { return Require(graph_.FindParameter(name), "parameter", name); }

    // A bone is listed at its first mention and is never a failure here. With the default names
    // Head gets 0 and Spine 1, and a clip's channel for Head later finds 0 again.
    int BoneNamed(const std::string& name) {
        const int index = std::ranges::find(graph_.bones, name) - graph_.bones.begin();
        if (index == std::ssize(graph_.bones)) graph_.bones.push_back(name);
        return index;
    }

    void Compile(const AnimatorFile::State& source, Graph::State& state) {
        const Reader::Step step(reader_, state.name);
        state.loop = source.loop;
        for (const auto& point : source.blend) {
            state.clips.push_back(ClipNamed(point.clip, source.speed * point.speed));
            state.clips.back().at = point.at;
        }
        // Equal neighbours pass: 0, 0.5, 0.5, 1 is accepted, while 0, 1, 0.5 is not.
        if (!std::ranges::is_sorted(state.clips, {}, &Graph::Clip::at)) reader_.Fail("a blend must ascend");
        if (source.blend.empty()) {
            state.clips.push_back(ClipNamed(source.clip.value_or(state.name), source.speed));
        } else {
            state.blendBy = ParameterNamed(source.blendBy);
        }
        // After the clips, since frames are measured on the first of them, in a blend too. Both
        // branches above have added at least one.
        for (const auto& event : source.events) state.events.push_back(Compile(event, state.clips.front()));
        // Stable, so events on the same frame keep the order of the file.
        std::ranges::stable_sort(state.events, {}, &Graph::Event::progress);
        state.transitions = CompileAll(source.transitions, "transitions");
    }

    Graph::Clip ClipNamed(const std::string& name, float speed) {
        Graph::Clip clip;
        if (const ClipData* data = graph_.model->FindClip(name)) {
            clip.data = data;
            clip.duration = std::max(data->duration, kShortestClip);
            // The tracks point at the model's channels instead of copying them, so they are good
            // only as long as the model is.
            for (const ClipChannel& keys : data->channels) clip.tracks.push_back({BoneNamed(keys.bone), &keys});
        } else if (!name.empty()) {
            reader_.Fail(fmt::format("there is no clip \"{}\" in \"{}\"", name, file_.clips.key));
        }
        const auto timelines = static_cast<int>(clip.data ? clip.data->timelines.size() : 0);
        // Each use of a clip gets its own run of timeline numbers. Clips with 2, 0 and 3 timelines
        // start at 0, 2 and 2, and leave the count at 5.
        clip.firstTimeline = std::exchange(graph_.timelineCount, graph_.timelineCount + timelines);
        if (speed <= 0) reader_.Fail("a speed must be above 0");
        // A clip of 2 seconds at speed 0.5 lasts 4. The duration itself stays unscaled, because
        // event frames are counted on it.
        clip.length = clip.duration / speed;
        return clip;
    }

    Graph::Event Compile(const AnimatorFile::Event& event, const Graph::Clip& clip) {
        const double frames = clip.duration * file_.frameRate;
        // The limit is rounded up, so a clip of 30.3 frames accepts frame 31.
        if (event.frame < 0 || event.frame > std::ceil(frames)) {
            reader_.Fail(fmt::format("the clip has no frame {}", event.frame));
        }
        // Frame 15 of 30 gives 0.5. The cap brings a frame accepted only by the rounding back to
        // the clip's end.
        return {std::min(event.frame / frames, 1.0), event.call, event.argument};
    }

    std::vector<Graph::Transition> CompileAll(const std::vector<AnimatorFile::Transition>& sources,
                                              std::string_view member) {
        const Reader::Step list(reader_, member);
        std::vector<Graph::Transition> transitions;
        for (const auto& source : sources) {
            // The size so far is the index of the item about to be compiled, so a complaint names
            // its place in the list.
            const Reader::Step item(reader_, transitions.size());
            transitions.push_back(Compile(source));
        }
        return transitions;
    }

    Graph::Transition Compile(const AnimatorFile::Transition& source) {
        Graph::Transition transition{
            .to = StateNamed(source.to), .exitTime = source.exitTime.value_or(0), .duration = source.duration};
        // Asked of the source, since in the graph a missing exitTime has become 0 and looks like
        // one that was written.
        if (source.when.empty() && !source.exitTime) reader_.Fail("a transition needs \"when\" or \"exitTime\"");
        for (const std::string& text : source.when) {
            transition.conditions.push_back(ParseCondition(text));
            // The whole text is looked up, so only a trigger's bare name marks the transition as
            // taking it. "!Jump" or "Jump == 1" doesn't.
            const auto declared = file_.parameters.find(text);
            transition.takesTrigger |= declared != file_.parameters.end() && declared->second == ParameterKind::Trigger;
        }
        return transition;
    }

    Graph::Condition ParseCondition(std::string_view text) {
        for (const auto& [sign, holds] : kComparisons) {
            // "Speed >= 0.5" splits into Speed and 0.5. If ">" were tried first, the right side
            // would be "= 0.5", which is not a number.
            const size_t place = text.find(sign);
            if (place == std::string_view::npos) continue;
            return {ParameterNamed(WithoutBlanks(text.substr(0, place))), holds,
                    ParseNumber(WithoutBlanks(text.substr(place + sign.size())))};
        }
        // Without a sign no number is given, and the condition keeps its default value. A leading
        // "!" asks for equality with that, a bare name for the opposite.
        if (text.starts_with('!')) return {ParameterNamed(text.substr(1)), kEqual.holds};
        return {ParameterNamed(text), kUnequal.holds};
    }

    float ParseNumber(std::string_view text) {
        float number = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
        // from_chars stops at the first character that doesn't fit, so the end is compared too:
        // "0.5s" is refused instead of read as 0.5.
        if (error != std::errc() || end != text.end()) reader_.Fail(fmt::format("\"{}\" is not a number", text));
        return number;
    }

    const AnimatorFile& file_;
    Graph& graph_;
    Reader& reader_;
};

// The type is erased for the library. Load may cast the record back because it asks under
// typeid(Graph) with this very reader.
std::shared_ptr<void> ReadGraph(const Json& json, Reader& reader) {
    AnimatorFile file;
    ReadValue(json, file, reader);
    auto graph = std::make_shared<Graph>();
    // `file` ends with this function, so the graph has to hold copies of its names and not
    // references to them.
    Compiler(file, *graph, reader).Run();
    return graph;
}

}  // namespace

std::shared_ptr<const Graph> AnimatorGraph::Load(const AnimatorKey& key, std::vector<std::string>& errors) {
    const std::string path = fmt::format("animators/{}.json", key.key);
    return std::static_pointer_cast<const Graph>(ContentLibrary::Get().Record(path, typeid(Graph), ReadGraph, errors));
}

std::optional<int> AnimatorGraph::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}

std::optional<int> AnimatorGraph::FindState(std::string_view name) const {
    return IndexOf(states, name);
}

}  // namespace engine
