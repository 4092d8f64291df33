#pragma once

#include "app/common.h"
#include "engine/tween/ease.h"

namespace strivix {

/// One kind of pitch hazard. Times are in seconds, and speeds in metres a second.
struct MiniEvent {
    ENGINE_NESTED_ENUM(SpawnType, ScaleUp, Falling, Fading)
    ENGINE_NESTED_ENUM(MovementType, Random, Configured)

    int timerMinValue = 0;  ///< The wait before it appears.
    int timerMaxValue = 0;  ///< Excluded.
    Template prefab;        ///< It carries a TriggerBroadcast.
    Vec3 scaleOfPrefab{};   ///< One that scales up grows to 1 instead.
    float duration = 100;   ///< Its pieces get what is left of it.
    SpawnType spawnType = SpawnType::ScaleUp;
    float fadeTime = 0;
    float scaleDuration = 1;
    Ease fadeEase = Ease::Unset;
    Ease reverseFadeEase = Ease::Unset;
    Ease scaleEase = Ease::Unset;
    Ease reverseScaleEase = Ease::Unset;
    float dropHeight = 10;
    float dropTime = 1;
    Ease dropEase = Ease::Unset;
    Ease reverseDropEase = Ease::Unset;
    MovementType movementType = MovementType::Random;
    float startMovementDelay = 0;
    float speed = 0.2f;
    std::string InteractionTag;                 ///< What it hits, and is split by.
    std::vector<Template> dividedObjectPrefab;  ///< Its pieces.
    float dividedObjectPrefabScale = 0;         ///< A divisor.
    std::string otherObjectInteractionTag;      ///< What splits it unharmed.
    float speedIncreasedAfterDivided = 0;       ///< The pieces' speed.
    ENGINE_RECORD(timerMinValue, timerMaxValue, prefab, scaleOfPrefab, duration, spawnType, fadeTime, scaleDuration,
                  fadeEase, reverseFadeEase, scaleEase, reverseScaleEase, dropHeight, dropTime, dropEase,
                  reverseDropEase, movementType, startMovementDelay, speed, InteractionTag, dividedObjectPrefab,
                  dividedObjectPrefabScale, otherObjectInteractionTag, speedIncreasedAfterDivided)
};

}  // namespace strivix
