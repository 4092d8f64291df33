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

/// The first key after the time, as `std::upper_bound` finds it; the cursor's key, or the one after it, is tried first.
std::size_t NextKey(const std::vector<float>& times, float time, ClipChannel::Cursor& cursor) {
    const auto after = [&](std::size_t next) {
        return next <= times.size() && (next == 0 || times[next - 1] <= time) &&
               (next == times.size() || time < times[next]);
    };
    if (!after(cursor.next)) {
        cursor.next = after(cursor.next + 1)
                          ? cursor.next + 1
                          : static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    }
    return cursor.next;
}

KeySpan SpanAt(const ClipChannel& channel, ClipChannel::Place place) {
    const std::size_t next = place.next;
    if (next == 0) return {channel.values.front(), channel.values.front()};
    const std::size_t key = next - 1;
    if (next == channel.times.size() || channel.stepped) return {channel.values[key], channel.values[key]};
    const ClipChannel::Turn* turn = key < channel.turns.size() ? &channel.turns[key] : nullptr;
    return {channel.values[key], channel.values[next], place.fraction, turn};
}

/// A straight blend of two unit quaternions, normalised, strays furthest from the spherical blend about a fifth of
/// the way from either key (at the fraction (3 - √3) / 6), and there by close to √3 θ³ / 432 for keys θ apart: under
/// 0.0098 degrees for keys up to 20 degrees apart, far below what anyone can see. The quaternions then lie half that
/// angle apart, so their dot product is at least cos 10°. Wider turns blend spherically.
constexpr float kStraightCosine = 0.98480775f;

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
    Cursor cursor;
    return SampleVector(time, cursor);
}

ClipChannel::Place ClipChannel::Find(float time, Cursor& cursor) const {
    const std::size_t next = NextKey(times, time, cursor);
    if (next == 0 || next == times.size()) return {next};
    return {next, (time - times[next - 1]) / (times[next] - times[next - 1])};
}

Vec3 ClipChannel::SampleVector(Place place) const {
    if (held) return Vec3(*held);
    const KeySpan span = SpanAt(*this, place);
    return Vec3(glm::mix(span.from, span.to, span.fraction));
}

void ClipChannel::Prepare() {
    turns.clear();
    held.reset();
    if (property == Property::Rotation) {
        for (std::size_t key = 0; key + 1 < values.size(); ++key) {
            float cosine = glm::dot(AsQuat(values[key]), AsQuat(values[key + 1]));
            Turn& turn = turns.emplace_back();
            turn.flipped = cosine < 0;
            if (turn.flipped) cosine = -cosine;
            turn.straight = cosine >= kStraightCosine;
            turn.angle = std::acos(std::min(cosine, 1.0f));
            turn.sine = std::sin(turn.angle);
        }
    }
    if (values.empty()) return;
    const Vec4 first = values.front();
    if (!std::ranges::all_of(values, [&](const Vec4& value) { return value == first; })) return;
    if (property != Property::Rotation) {
        held = first;
        return;
    }
    const Quat rotation = glm::normalize(AsQuat(first));
    held = Vec4(rotation.x, rotation.y, rotation.z, rotation.w);
}

Quat ClipChannel::SampleRotation(float time) const {
    Cursor cursor;
    return SampleRotation(time, cursor);
}

Quat ClipChannel::SampleRotation(Place place) const {
    if (held) return AsQuat(*held);
    const KeySpan span = SpanAt(*this, place);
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

void ClipData::Prepare() {
    timelines.clear();
    for (ClipChannel& channel : channels) {
        channel.Prepare();
        if (channel.held) continue;
        const auto shared =
            std::ranges::find_if(timelines, [&](std::size_t first) { return channels[first].times == channel.times; });
        channel.timeline = shared - timelines.begin();
        if (shared == timelines.end()) timelines.push_back(&channel - channels.data());
    }
}

const NodeData* ModelData::FindNode(std::string_view name) const {
    return FindNamed(nodes, name);
}

const ClipData* ModelData::FindClip(std::string_view name) const {
    return FindNamed(clips, name);
}

}  // namespace engine
