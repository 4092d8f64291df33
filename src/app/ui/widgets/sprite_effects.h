#pragma once

#include "app/common.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace strivix {

/// Fades a sprite nearly out and in again, for ever.
class SpriteFadePulse : public Component {
public:
    void Fade();
    void Describe(Description& description) override;

private:
    void OnStart() override;

    Ref<SpriteRenderer> spriteRenderer;  ///< The one on its own object unless set.
    float fadeDuration = 1;              ///< Seconds each way.
};

/// Scales its object to `size` and back, for ever.
class SpriteSizePulse : public Component {
public:
    void Resize();
    void Describe(Description& description) override;

private:
    void OnStart() override { Resize(); }

    float size = 2;
    float duration = 0.75f;       ///< Seconds each way.
    Ref<Object> spriteTransform;  ///< Its own object, once it has started.
};

/// Places its object beside another that has the same parent.
class SpritePositionByReferenceTransform : public Component {
public:
    Ref<Object> ReferenceTransform() const { return referenceTransform; }
    void SetReferenceTransform(Ref<Object> reference) { referenceTransform = reference; }
    void RepositionSprite();

    void Describe(Description& description) override;

    static constexpr float CANVAS_REFERENCE_RESOLUTION_X = 1920;
    static constexpr float CANVAS_REFERENCE_RESOLUTION_Y = 1080;
    static constexpr float screenRatio = CANVAS_REFERENCE_RESOLUTION_X / CANVAS_REFERENCE_RESOLUTION_Y;

private:
    Vec3 offset{0};  ///< It is multiplied by the reference canvas's aspect ratio.
    Ref<Object> referenceTransform;
};

/// Marks an object, and does nothing.
class FadeInAnimation : public Component {};

}  // namespace strivix
