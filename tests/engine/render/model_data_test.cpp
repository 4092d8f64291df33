#include "engine/render/model_data.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/same_bits.h"
#include "model_fixture.h"

namespace engine {
namespace {

TEST(ModelData, ListsParentsFirstAndMirrorsX) {
    const ModelData model = ModelData::FromGltf(test::FlagGlb());
    const NodeData& top = model.nodes.at(1);
    EXPECT_EQ(top.name, "Top");
    EXPECT_EQ(model.nodes.at(top.parent).name, "Base");
    EXPECT_EQ(top.position, Vec3(-1, 2, 0));
    EXPECT_EQ(model.skins.at(0).joints, (std::vector{0, 1}));
    EXPECT_EQ(model.skins.at(0).inverseBindMatrices.at(1) * Vec4(top.position, 1), Vec4(0, 0, 0, 1));
    EXPECT_EQ(model.meshes.at(0).vertices.at(0).position, Vec3(1, 0, 0));
}

TEST(ModelData, SamplesClipsBetweenKeysAndHoldsTheirEnds) {
    const ModelData model = ModelData::FromGltf(test::FlagGlb());
    const ClipData* clip = model.FindClip("Lean");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->duration, 1);
    EXPECT_EQ(clip->channels.at(0).SampleVector(-1).x, -1);
    EXPECT_EQ(clip->channels.at(0).SampleVector(0.25f).x, -1.5f);
    EXPECT_EQ(clip->channels.at(0).SampleVector(9).x, -3);
    EXPECT_NEAR(ToEuler(clip->channels.at(1).SampleRotation(0.5f)).y, 315, 0.01f);
}

Vec4 Key(float degrees, Vec3 axis) {
    const Quat turn = AngleAxis(degrees, axis);
    return Vec4(turn.x, turn.y, turn.z, turn.w);
}

/// The keys around a time, and how far it lies from the first to the second, found afresh.
struct Around {
    Around(const ClipChannel& channel, float time) {
        const auto count = static_cast<int>(channel.times.size());
        const auto next = static_cast<int>(std::ranges::upper_bound(channel.times, time) - channel.times.begin());
        from = channel.values[std::max(next - 1, 0)];
        to = channel.values[std::min(next, count - 1)];
        if (next > 0 && next < count) {
            fraction = (time - channel.times[next - 1]) / (channel.times[next] - channel.times[next - 1]);
        }
    }

    Quat Blended() const {
        return glm::normalize(glm::slerp(Quat(from.w, from.x, from.y, from.z), Quat(to.w, to.x, to.y, to.z), fraction));
    }
    Vec3 Mixed() const { return Vec3(glm::mix(from, to, fraction)); }

    Vec4 from, to;
    float fraction = 0;
};

/// How far a sampled rotation lies from the spherical blend of the keys around its time, worked out in doubles, in
/// degrees.
double DegreesFromSphericalBlend(const ClipChannel& channel, float time, Quat sample) {
    const Around around(channel, time);
    const auto exact = [](Vec4 key) { return glm::dquat(key.w, key.x, key.y, key.z); };
    const glm::dquat blend = glm::slerp(exact(around.from), exact(around.to), static_cast<double>(around.fraction));
    const glm::dquat apart = glm::conjugate(glm::normalize(blend)) * glm::dquat(sample);
    return glm::degrees(2 * std::atan2(glm::length(glm::dvec3(apart.x, apart.y, apart.z)), std::abs(apart.w)));
}

// Keys near each other blend straight, which no eye tells from a spherical blend: the difference peaks at about a
// fifth of the way between them, and grows with the cube of their angle, so that keys just beyond the threshold, and
// wide turns, must blend spherically. The same holds whether a sample searches for its keys or starts from where the
// last one found them: onwards, round a loop, or back.
TEST(ModelData, SamplesRotationsWithinAHundredthOfADegreeOfASphericalBlend) {
    const Vec3 tilted = Normalized(Vec3(1, 2, 3));
    const struct {
        Vec4 from, to;
        bool straight;
    } turns[] = {
        {Key(10, kUp), Key(10.00001f, kUp), true},
        {Key(-30, tilted), Key(-25, tilted), true},
        {Key(40, kRight), Key(59.9f, kRight), true},  // Just inside the threshold, where a straight blend strays most.
        {Key(40, kRight), Key(60.1f, kRight), false},
        {Key(0, kUp), Key(21, kUp), false},
        {Key(-50, tilted), Key(53, tilted), false},  // As far as a thigh swings in a shot.
        {Key(250, kRight), Key(-70, Normalized(Vec3(1, 1, 0))), false},
        {Key(-60, kUp), Key(118, kUp), false},  // Beyond half a turn: the short way is the other.
    };
    ClipChannel channel{.property = ClipChannel::Property::Rotation};
    for (const auto& turn : turns) {
        channel.times.insert(channel.times.end(),
                             {static_cast<float>(channel.times.size()), static_cast<float>(channel.times.size() + 1)});
        channel.values.insert(channel.values.end(), {turn.from, turn.to});
    }
    channel.Prepare();
    ASSERT_EQ(channel.turns.size(), channel.values.size() - 1);
    EXPECT_FALSE(channel.held);
    for (std::size_t i = 0; i < std::size(turns); ++i) EXPECT_EQ(channel.turns[2 * i].straight, turns[i].straight) << i;

    const auto end = static_cast<float>(channel.times.size());
    std::vector<float> times;
    for (float time = -0.5f; time <= end + 0.5f; time += 0.0037f) times.push_back(time);
    times.insert(times.end(), {4.2113f, 4.7887f, 1, 1, 1.5f, -1, 6.2f, 99, 0.1f});
    ClipChannel::Cursor cursor;
    double furthest = 0;
    for (const float time : times) {
        const Quat sample = channel.SampleRotation(time);
        EXPECT_TRUE(SameBits(channel.SampleRotation(time, cursor), sample)) << "at " << time;
        furthest = std::max(furthest, DegreesFromSphericalBlend(channel, time, sample));
    }
    EXPECT_LT(furthest, 0.01);
    EXPECT_GT(furthest, 0.005);  // The threshold lets keys well apart blend straight.
    cursor.next = 99;            // Even one that no sample could have left.
    EXPECT_TRUE(SameBits(channel.SampleRotation(2.5f, cursor), channel.SampleRotation(2.5f)));
}

// A channel whose keys all hold one value gives it without looking at its keys.
TEST(ModelData, HoldsAStillChannel) {
    const Vec4 twisted = Key(37, Normalized(Vec3(1, 2, 3)));
    const struct {
        ClipChannel::Property property;
        std::vector<Vec4> values;
        bool held;
    } cases[] = {
        {ClipChannel::Property::Rotation, {Vec4(0, 0, 0, 1), Vec4(0, 0, 0, 1), Vec4(0, 0, 0, 1)}, true},
        {ClipChannel::Property::Rotation, {Vec4(0, 0, 0, -1)}, true},
        {ClipChannel::Property::Rotation, {twisted, twisted, twisted}, true},
        {ClipChannel::Property::Rotation, {Vec4(0, 0, 0, 0.25f), Vec4(0, 0, 0, 0.25f)}, true},  // Normalised.
        {ClipChannel::Property::Rotation, {twisted, twisted, Key(37.01f, Normalized(Vec3(1, 2, 3)))}, false},
        {ClipChannel::Property::Position, {Vec4(0, 0.3f, 0, 0), Vec4(0, 0.3f, 0, 0)}, true},
        {ClipChannel::Property::Position, {Vec4(0, 0.3f, 0, 0), Vec4(0, 0.3f, 0, 0), Vec4(0, 0.3f, 1e-6f, 0)}, false},
        {ClipChannel::Property::Scale, {Vec4(1, 1, 1, 0), Vec4(1, 1, 1, 0)}, true},
    };
    for (const auto& [property, values, held] : cases) {
        ClipChannel channel{.property = property, .values = values};
        for (size_t key = 0; key < values.size(); ++key) channel.times.push_back(0.1f * static_cast<float>(key * key));
        channel.Prepare();
        EXPECT_EQ(channel.held.has_value(), held) << testing::PrintToString(values);
        for (float time = -0.1f; time < 0.6f; time += 0.0013f) {
            if (property == ClipChannel::Property::Rotation) {
                const Quat sample = channel.SampleRotation(time);
                ASSERT_NEAR(glm::length(sample), 1, 1e-6f) << testing::PrintToString(values) << " at " << time;
                ASSERT_LT(DegreesFromSphericalBlend(channel, time, sample), 1e-3)
                    << testing::PrintToString(values) << " at " << time;
            } else {
                const Vec3 sample = channel.SampleVector(time), mixed = Around(channel, time).Mixed();
                ASSERT_LT(glm::distance(sample, mixed), 1e-6f) << testing::PrintToString(values) << " at " << time;
                if (channel.held) ASSERT_EQ(sample, Vec3(values.front()));
            }
        }
    }
}

// A clip finds its place among the keys once for all the channels that share their key times, and only for those:
// a channel whose times differ by one key keeps a timeline of its own.
TEST(ModelData, ChannelsShareTheirPlaceOnlyWithTheSameKeyTimes) {
    const std::vector<float> times{0, 0.1f, 0.25f, 0.5f};
    std::vector<float> nudged = times;
    nudged[2] = 0.3f;
    const auto rotation = [](std::vector<float> keyTimes, float twist) {
        ClipChannel channel{.property = ClipChannel::Property::Rotation, .times = std::move(keyTimes)};
        for (size_t key = 0; key < channel.times.size(); ++key) {
            channel.values.push_back(Key(twist * static_cast<float>(key * key), Normalized(Vec3(1, 2, 3))));
        }
        return channel;
    };
    ClipData clip{.channels = {rotation(times, 15), rotation({0, 0.5f}, 0), rotation(nudged, 40), rotation(times, 7)}};
    clip.channels.push_back({.property = ClipChannel::Property::Position,
                             .times = nudged,
                             .values = {Vec4(0), Vec4(1, 0, 0, 0), Vec4(3, 0, 0, 0), Vec4(2, 0, 0, 0)}});
    clip.Prepare();
    ASSERT_TRUE(clip.channels[1].held);
    EXPECT_EQ(clip.timelines, (std::vector<std::size_t>{0, 2}));
    const std::size_t expected[] = {0, 0, 1, 0, 1};
    for (std::size_t i = 0; i < clip.channels.size(); ++i) {
        if (i != 1) EXPECT_EQ(clip.channels[i].timeline, expected[i]) << i;
    }

    std::vector<ClipChannel::Cursor> cursors(clip.timelines.size());
    for (const float time : {-0.1f, 0.05f, 0.27f, 0.28f, 0.45f, 0.6f, 0.12f, 0.01f}) {
        std::vector<ClipChannel::Place> places;
        for (std::size_t i = 0; i < clip.timelines.size(); ++i) {
            places.push_back(clip.channels[clip.timelines[i]].Find(time, cursors[i]));
        }
        for (const ClipChannel& channel : clip.channels) {
            const ClipChannel::Place place = channel.held ? ClipChannel::Place{} : places[channel.timeline];
            if (channel.property == ClipChannel::Property::Rotation) {
                EXPECT_TRUE(SameBits(channel.SampleRotation(place), channel.SampleRotation(time))) << time;
            } else {
                EXPECT_TRUE(SameBits(channel.SampleVector(place), channel.SampleVector(time))) << time;
            }
        }
    }
}

TEST(ModelData, RefusesBrokenFiles) {
    const std::pair<std::string, std::string> damages[] = {
        {R"("byteOffset": 352)", R"("byteOffset": 356)"},
        {R"("count": 6, "type": "VEC4")", R"("count": 5, "type": "VEC4")"},
        {R"("children": [0])", R"("children": [1])"},
        {R"("children": [0])", R"("children": [7])"},
        {R"("joints": [1, 0])", R"("joints": [1, 9])"},
        {R"("material": 0)", R"("material": 1)"},
        {R"("mesh": 0)", R"("mesh": 1)"},
        {R"("sampler": 1)", R"("sampler": 2)"},
        {R"("nodes")", R"(nodes)"},
    };
    for (const auto& [sound, broken] : damages) {
        std::string json = test::kFlagJson;
        json.replace(json.find(sound), sound.size(), broken);
        EXPECT_THROW(ModelData::FromGltf(test::FlagGlb(json)), ModelError) << broken;
    }
    EXPECT_THROW(ModelData::FromGltf(test::FlagGlb().substr(0, 900)), ModelError);
    EXPECT_THROW(ModelData::FromGltf(""), ModelError);
}

}  // namespace
}  // namespace engine
