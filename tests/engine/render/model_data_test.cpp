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

// Poses are worked out from what the keys give once, and must not drift from the blend by a single bit.
TEST(ModelData, SamplesRotationsExactlyAsASphericalBlendOfTheirKeys) {
    ClipChannel channel{.property = ClipChannel::Property::Rotation, .times = {0, 1, 2, 3, 4}};
    const auto key = [](float degrees, Vec3 axis) {
        const Quat turn = AngleAxis(degrees, axis);
        return Vec4(turn.x, turn.y, turn.z, turn.w);
    };
    // Near enough for a straight blend, then beyond half a turn (the short way is the other), then a small turn.
    channel.values = {key(10, kUp), key(10.00001f, kUp), key(250, kRight), key(-70, Normalized(Vec3(1, 1, 0))),
                      key(-60, kUp)};
    channel.PrepareTurns();
    ASSERT_EQ(channel.turns.size(), 4u);
    EXPECT_TRUE(channel.turns[0].straight);
    EXPECT_TRUE(channel.turns[1].flipped || channel.turns[2].flipped);

    for (float time = -0.5f; time <= 4.5f; time += 0.037f) {
        const auto next = static_cast<int>(std::ranges::upper_bound(channel.times, time) - channel.times.begin());
        const Vec4 from = channel.values[std::max(next - 1, 0)], to = channel.values[std::min(next, 4)];
        const float fraction = next == 0 || next == 5 ? 0 : time - channel.times[next - 1];
        const Quat blend =
            glm::normalize(glm::slerp(Quat(from.w, from.x, from.y, from.z), Quat(to.w, to.x, to.y, to.z), fraction));
        const Quat sampled = channel.SampleRotation(time);
        EXPECT_EQ(std::memcmp(&sampled, &blend, sizeof(Quat)), 0) << "at " << time;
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
