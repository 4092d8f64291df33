#include "engine/render/model_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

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

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Poses are worked out from what the keys give once, and must not drift from the blend by a single bit, whether a
// sample searches for its keys or starts from where the last one found them: onwards, round a loop, or back.
TEST(ModelData, SamplesRotationsExactlyAsASphericalBlendOfTheirKeys) {
    ClipChannel channel{.property = ClipChannel::Property::Rotation, .times = {0, 1, 2, 3, 4}};
    // Near enough for a straight blend, then beyond half a turn (the short way is the other), then a small turn.
    channel.values = {Key(10, kUp), Key(10.00001f, kUp), Key(250, kRight), Key(-70, Normalized(Vec3(1, 1, 0))),
                      Key(-60, kUp)};
    channel.Prepare();
    ASSERT_EQ(channel.turns.size(), 4u);
    EXPECT_TRUE(channel.turns[0].straight);
    EXPECT_TRUE(channel.turns[1].flipped || channel.turns[2].flipped);
    EXPECT_FALSE(channel.held);

    std::vector<float> times;
    for (float time = -0.5f; time <= 4.5f; time += 0.037f) times.push_back(time);
    times.insert(times.end(), {0.2f, 3.9f, 3.95f, 1, 1, 1.5f, -1, 2.2f, 9, 0.1f});
    ClipChannel::Cursor cursor;
    for (const float time : times) {
        EXPECT_TRUE(SameBits(channel.SampleRotation(time), Around(channel, time).Blended())) << "at " << time;
        EXPECT_TRUE(SameBits(channel.SampleRotation(time, cursor), Around(channel, time).Blended())) << "at " << time;
    }
    cursor.next = 99;  // Even one that no sample could have left.
    EXPECT_TRUE(SameBits(channel.SampleRotation(2.5f, cursor), Around(channel, 2.5f).Blended()));
}

// A channel that stands still gives its one value without looking at its keys, but only where blending the keys would
// give that value back to the bit at every fraction.
TEST(ModelData, HoldsAStillChannelOnlyWhereEveryBlendGivesItBack) {
    const Vec4 twisted = Key(37, Normalized(Vec3(1, 2, 3)));
    const struct {
        ClipChannel::Property property;
        std::vector<Vec4> values;
        bool held;
    } cases[] = {
        {ClipChannel::Property::Rotation, {Vec4(0, 0, 0, 1), Vec4(0, 0, 0, 1), Vec4(0, 0, 0, 1)}, true},
        {ClipChannel::Property::Rotation, {Vec4(0.5f, -0.5f, 0.5f, 0.5f), Vec4(0.5f, -0.5f, 0.5f, 0.5f)}, true},
        {ClipChannel::Property::Rotation, {Vec4(0, 0, 0, -1)}, true},
        {ClipChannel::Property::Rotation, {twisted, twisted, twisted}, false},
        {ClipChannel::Property::Rotation, {Vec4(0, 0, 0, 0.25f), Vec4(0, 0, 0, 0.25f)}, false},  // Blends round.
        {ClipChannel::Property::Rotation, {Vec4(0, 0, 0, 1), Vec4(0, 0, 0.0001f, 1)}, false},
        {ClipChannel::Property::Position, {Vec4(0, 2, -0.125f, 0), Vec4(0, 2, -0.125f, 0)}, true},
        {ClipChannel::Property::Position, {Vec4(0, 0.3f, 0, 0), Vec4(0, 0.3f, 0, 0)}, false},
        {ClipChannel::Property::Position, {Vec4(-0.0f, 1, 1, 0), Vec4(0, 1, 1, 0)}, false},  // Signed zeros blend to 0.
        {ClipChannel::Property::Scale, {Vec4(1, 1, 1, 0), Vec4(1, 1, 1, 0)}, true},
    };
    for (const auto& [property, values, held] : cases) {
        ClipChannel channel{.property = property, .values = values};
        for (size_t key = 0; key < values.size(); ++key) channel.times.push_back(0.1f * static_cast<float>(key * key));
        channel.Prepare();
        EXPECT_EQ(channel.held.has_value(), held) << testing::PrintToString(values);
        for (float time = -0.1f; time < 0.6f; time += 0.0013f) {
            const Around around(channel, time);
            ASSERT_TRUE(property == ClipChannel::Property::Rotation
                            ? SameBits(channel.SampleRotation(time), around.Blended())
                            : SameBits(channel.SampleVector(time), around.Mixed()))
                << testing::PrintToString(values) << " at " << time;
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
