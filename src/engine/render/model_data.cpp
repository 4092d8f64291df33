#include "engine/render/model_data.h"

#include <algorithm>

namespace engine {
namespace {

// The two keys around a time, and how far the time lies from the first to the second.
struct KeySpan {
    Vec4 from;
    Vec4 to;
    float fraction = 0;
};

KeySpan SpanAt(const ClipChannel& channel, float time) {
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(channel.times, time) - channel.times.begin());
    if (next == 0) return {channel.values.front(), channel.values.front()};
    const std::size_t key = next - 1;
    if (next == channel.times.size() || channel.stepped) return {channel.values[key], channel.values[key]};
    const float fraction = (time - channel.times[key]) / (channel.times[next] - channel.times[key]);
    return {channel.values[key], channel.values[next], fraction};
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

Quat ClipChannel::SampleRotation(float time) const {
    const auto [from, to, fraction] = SpanAt(*this, time);
    return glm::normalize(glm::slerp(Quat(from.w, from.x, from.y, from.z), Quat(to.w, to.x, to.y, to.z), fraction));
}

const NodeData* ModelData::FindNode(std::string_view name) const {
    return FindNamed(nodes, name);
}

const ClipData* ModelData::FindClip(std::string_view name) const {
    return FindNamed(clips, name);
}

}  // namespace engine
