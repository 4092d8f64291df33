#pragma once

#include <deque>

#include "app/common.h"
#include "engine/render/drawable.h"

namespace strivix {

class StreakEmitter;

/// One streak, which swells and shrinks as it travels. It runs while the game is paused.
class Streak final : public Component {
public:
    /// The places are local, and the duration is in seconds.
    void Begin(Color material, float travelTime, Vec3 start, Vec3 end, Ref<StreakEmitter> owner);
    /// Puts it at the share `l` of its way, at the share `sl` of its size.
    void Lerp(float l, float sl);
    /// Hands it back to its emitter, if it is travelling.
    void ResetStreak();

    void Describe(Description& description) override;

private:
    void OnUpdate() override;

    std::vector<Ref<PictureDrawable>> renderers;

    Ref<StreakEmitter> emitter;
    Vec3 from{}, to{};
    std::optional<Vec3> scale;  ///< Its full size, taken at the first launch.
    float duration = 0, normalisedDuration = 0;
    bool ready = false;  ///< It is travelling.
};

/// Sends streaks off at a steady pace, from a pool.
class StreakEmitter final : public Component {
public:
    void StreakFinished(Ref<Streak> streak);

    void Describe(Description& description) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    Vec3 GetRandomSpawnLocation() const;
    Color GetRandomMaterial() const;

    std::vector<Ref<Object>> streakSpawnPoints;
    Template streakPrefab;
    int totalNumberOfStreaks = 50;
    float spawnDurationOffset = 0.5f;  ///< Seconds between two launches.
    std::vector<Color> streakMaterials;
    Vec3 streakSpawnRange{};  ///< The size of the box around a spawn point.
    Vec3 travelDistance{0, 0, 3};
    float travelDuration = 3;

    std::vector<Ref<Streak>> allStreaks;
    std::deque<Ref<Streak>> inactiveStreaks;
    float timer = 0;
};

}  // namespace strivix
