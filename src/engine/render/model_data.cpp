#include "engine/render/model_data.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The two keys around a time, and how far the time lies from the first to the second.
struct KeySpan {
    Vec4 from;
    Vec4 to;
    float fraction = 0;
    const ClipChannel::Turn* turn = nullptr;  ///< Between two rotation keys.
};

KeySpan SpanAt(const ClipChannel& channel, float time) {
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(channel.times, time) - channel.times.begin());
    if (next == 0) return {channel.values.front(), channel.values.front()};
    const std::size_t key = next - 1;
    if (next == channel.times.size() || channel.stepped) return {channel.values[key], channel.values[key]};
    const float fraction = (time - channel.times[key]) / (channel.times[next] - channel.times[key]);
    const ClipChannel::Turn* turn = key < channel.turns.size() ? &channel.turns[key] : nullptr;
    return {channel.values[key], channel.values[next], fraction, turn};
}

Quat AsQuat(Vec4 value) {
    return {value.w, value.x, value.y, value.z};
}

template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

Vec3 ClipChannel::SampleVector(float time) const {
    const KeySpan span = SpanAt(*this, time);
    return Vec3(glm::mix(span.from, span.to, span.fraction));
}

// The steps of glm::slerp, in its order, so that a pose is the same to the last bit.
void ClipChannel::PrepareTurns() {
    turns.clear();
    if (property != Property::Rotation) return;
    for (std::size_t key = 0; key + 1 < values.size(); ++key) {
        float cosine = glm::dot(AsQuat(values[key]), AsQuat(values[key + 1]));
        Turn& turn = turns.emplace_back();
        turn.flipped = cosine < 0;
        if (turn.flipped) cosine = -cosine;
        turn.straight = cosine > 1 - glm::epsilon<float>();
        turn.angle = std::acos(cosine);
        turn.sine = std::sin(turn.angle);
    }
}

Quat ClipChannel::SampleRotation(float time) const {
    const KeySpan span = SpanAt(*this, time);
    const Quat from = AsQuat(span.from), to = AsQuat(span.to);
    const float fraction = span.fraction;
    if (!span.turn) return glm::normalize(glm::slerp(from, to, fraction));

    const ClipChannel::Turn& turn = *span.turn;
    const Quat towards = turn.flipped ? -to : to;
    if (turn.straight) {
        return glm::normalize(Quat(glm::mix(from.w, towards.w, fraction), glm::mix(from.x, towards.x, fraction),
                                   glm::mix(from.y, towards.y, fraction), glm::mix(from.z, towards.z, fraction)));
    }
    return glm::normalize((std::sin((1 - fraction) * turn.angle) * from + std::sin(fraction * turn.angle) * towards) /
                          turn.sine);
}

const NodeData* ModelData::FindNode(std::string_view name) const {
    return FindNamed(nodes, name);
}

const ClipData* ModelData::FindClip(std::string_view name) const {
    return FindNamed(clips, name);
}

}  // namespace engine
